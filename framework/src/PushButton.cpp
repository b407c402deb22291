/*
 * Declares the push button, creates its peer and raises its event. Style changes are stored first
 * and then announced through changed_(), so a peer syncs from the new values.
 */
#include "framework/PushButton.h"

#include "Peers.h"
#include "framework/ClassDeclaration.h"

namespace framework {

const ClassTable* PushButton::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "PushButton",
        .base = RectControl::Lookup_(),
        .properties = PushButton::Properties::kOwn,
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
    // A push on a disabled button is dropped, even when it comes from a direct call.
    if (enabled_) fire_("Action");
}

} // namespace framework
