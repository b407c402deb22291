#include "framework/PushButton.h"

#include "Peers.h"
#include "framework/ClassDeclaration.h"

namespace framework {

const ClassTable* PushButton::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "PushButton",
        .base = RectControl::Lookup_(),
        .properties = kPushButtonOwnProperties,
        .factory = &factory_,
    });
    return cls;
}

Object* PushButton::factory_(const ClassTable* cls) { return new PushButton(cls); }

std::unique_ptr<ControlPeer> PushButton::makePeer_() { return CreatePushButtonPeer(*this); }

void PushButton::SetTextSize(double size)
{
    style_.size = size;
    changed_();
}
void PushButton::SetTextUnit(std::uint8_t unit)
{
    style_.unit = unit;
    changed_();
}

void PushButton::push()
{
    if (enabled_) fire_("Action");
}

namespace {
PushButton& pb(Object& o) { return static_cast<PushButton&>(o); }
} // namespace

void PushButton::Props::caption(Object& o, const PropertyValue& v)
{
    pb(o).caption_ = String(v.text);
    pb(o).changed_();
}
void PushButton::Props::isDefault(Object& o, const PropertyValue& v)
{
    pb(o).default_ = v.b;
    pb(o).changed_();
}
void PushButton::Props::cancel(Object& o, const PropertyValue& v)
{
    pb(o).cancel_ = v.b;
    pb(o).changed_();
}
void PushButton::Props::textFont(Object& o, const PropertyValue& v)
{
    pb(o).style_.font = String(v.text);
    pb(o).changed_();
}
void PushButton::Props::textSize(Object& o, const PropertyValue& v) { pb(o).SetTextSize(v.i); }
void PushButton::Props::bold(Object& o, const PropertyValue& v)
{
    pb(o).style_.bold = v.b;
    pb(o).changed_();
}
void PushButton::Props::italic(Object& o, const PropertyValue& v)
{
    pb(o).style_.italic = v.b;
    pb(o).changed_();
}
void PushButton::Props::underline(Object& o, const PropertyValue& v)
{
    pb(o).style_.underline = v.b;
    pb(o).changed_();
}

} // namespace framework
