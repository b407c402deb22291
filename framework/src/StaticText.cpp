/*
 * Declares the StaticText class and makes its peer. Setters store the new value first and then
 * call changed_, so whatever reacts to the change finds the value in place.
 */
#include "framework/StaticText.h"

#include "Peers.h"
#include "framework/ClassDeclaration.h"

namespace framework {

const ClassTable* StaticText::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "StaticText",
        .base = RectControl::Lookup_(),
        .properties = StaticText::Properties::kOwn,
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
    // Unlike SetText, this does not compare first, so setting the same size again still calls
    // changed_.
    style_.size = size;
    changed_();
}
void StaticText::SetTextUnit(std::uint8_t unit)
{
    style_.unit = unit;
    changed_();
}

} // namespace framework
