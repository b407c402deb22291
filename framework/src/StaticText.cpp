#include "framework/StaticText.h"

#include "Peers.h"
#include "framework/ClassDeclaration.h"

namespace framework {

const ClassTable* StaticText::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "StaticText",
        .base = RectControl::Lookup_(),
        .properties = kStaticTextOwnProperties,
        .factory = &factory_,
    });
    return cls;
}

Object* StaticText::factory_(const ClassTable* cls) { return new StaticText(cls); }

std::unique_ptr<ControlPeer> StaticText::makePeer_() { return CreateStaticTextPeer(*this); }

void StaticText::SetText(const String& text)
{
    // The tick sets the same text twice a second; only a real change redraws.
    if (text == text_) return;
    text_ = text;
    changed_();
}

void StaticText::SetTextSize(double size)
{
    style_.size = size;
    changed_();
}
void StaticText::SetTextUnit(std::uint8_t unit)
{
    style_.unit = unit;
    changed_();
}

namespace {
StaticText& st(Object& o) { return static_cast<StaticText&>(o); }
} // namespace

void StaticText::Props::text(Object& o, const PropertyValue& v) { st(o).SetText(String(v.text)); }
void StaticText::Props::textAlign(Object& o, const PropertyValue& v)
{
    st(o).style_.align = v.i;
    st(o).changed_();
}
void StaticText::Props::textColor(Object& o, const PropertyValue& v)
{
    st(o).style_.color = v.rgb;
    st(o).changed_();
}
void StaticText::Props::textFont(Object& o, const PropertyValue& v)
{
    st(o).style_.font = String(v.text);
    st(o).changed_();
}
void StaticText::Props::textSize(Object& o, const PropertyValue& v) { st(o).SetTextSize(v.i); }
void StaticText::Props::bold(Object& o, const PropertyValue& v)
{
    st(o).style_.bold = v.b;
    st(o).changed_();
}
void StaticText::Props::italic(Object& o, const PropertyValue& v)
{
    st(o).style_.italic = v.b;
    st(o).changed_();
}
void StaticText::Props::underline(Object& o, const PropertyValue& v)
{
    st(o).style_.underline = v.b;
    st(o).changed_();
}
void StaticText::Props::multiLine(Object& o, const PropertyValue& v)
{
    st(o).multiLine_ = v.b;
    st(o).changed_();
}
void StaticText::Props::dataSource(Object& o, const PropertyValue& v) { st(o).dataSource_ = String(v.text); }
void StaticText::Props::dataField(Object& o, const PropertyValue& v) { st(o).dataField_ = String(v.text); }

} // namespace framework
