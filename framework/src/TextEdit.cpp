#include "framework/TextEdit.h"

#include "Peers.h"

namespace framework {

std::unique_ptr<ControlPeer> TextEdit::makePeer_() { return CreateTextEditPeer(*this); }

void TextEdit::SetTextUnit(std::uint8_t unit)
{
    style_.unit = unit;
    changed_();
}

namespace {
TextEdit& te(Object& o) { return static_cast<TextEdit&>(o); }
} // namespace

#define TEXT_SETTER(fn, member, field)                                                                                 \
    void TextEdit::Props::fn(Object& o, const PropertyValue& v)                                                        \
    {                                                                                                                  \
        te(o).member = v.field;                                                                                        \
        te(o).changed_();                                                                                              \
    }
#define TEXT_STRING_SETTER(fn, member)                                                                                 \
    void TextEdit::Props::fn(Object& o, const PropertyValue& v)                                                        \
    {                                                                                                                  \
        te(o).member = String(v.text);                                                                                 \
        te(o).changed_();                                                                                              \
    }

TEXT_STRING_SETTER(text, text_)
TEXT_SETTER(border, border_, b)
TEXT_SETTER(multiLine, multiLine_, b)
TEXT_SETTER(readOnly, readOnly_, b)
TEXT_SETTER(password, password_, b)
TEXT_SETTER(styled, styled_, b)
TEXT_SETTER(acceptTabs, acceptTabs_, b)
TEXT_SETTER(textColor, style_.color, rgb)
TEXT_SETTER(backColor, backColor_, rgb)
TEXT_SETTER(scrollBarHorizontal, scrollH_, b)
TEXT_SETTER(scrollBarVertical, scrollV_, b)
TEXT_STRING_SETTER(textFont, style_.font)
TEXT_SETTER(textSize, style_.size, i)
TEXT_SETTER(bold, style_.bold, b)
TEXT_SETTER(italic, style_.italic, b)
TEXT_SETTER(underline, style_.underline, b)
TEXT_SETTER(limitText, limitText_, i)
TEXT_SETTER(useFocusRing, useFocusRing_, b)
TEXT_STRING_SETTER(dataSource, dataSource_)
TEXT_STRING_SETTER(dataField, dataField_)
TEXT_SETTER(alignment, alignment_, i)
TEXT_STRING_SETTER(format, format_)
TEXT_STRING_SETTER(mask, mask_)
TEXT_SETTER(hideSelection, hideSelection_, b)
#undef TEXT_SETTER
#undef TEXT_STRING_SETTER

} // namespace framework
