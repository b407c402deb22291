#pragma once

#include "framework/TextEdit.h"

namespace framework {

// The current form's multi-line text control.
class TextArea : public TextEdit {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);

protected:
    explicit TextArea(const ClassTable* cls) : TextEdit(cls) {}
};

// Named only, so the order is free; the classic form has no TextArea.
inline constexpr PropertyDesc kTextAreaOwnProperties[] = {
    {"Text", PropType::Text, Forms::CurrentOnly, &TextEdit::Props::text},
    {"Border", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::border},
    {"MultiLine", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::multiLine},
    {"ReadOnly", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::readOnly},
    {"Styled", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::styled},
    {"AcceptTabs", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::acceptTabs},
    {"TextColor", PropType::Color, Forms::CurrentOnly, &TextEdit::Props::textColor},
    {"BackColor", PropType::Color, Forms::CurrentOnly, &TextEdit::Props::backColor},
    {"ScrollBarHorizontal", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::scrollBarHorizontal},
    {"ScrollBarVertical", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::scrollBarVertical},
    {"TextFont", PropType::Text, Forms::CurrentOnly, &TextEdit::Props::textFont},
    {"TextSize", PropType::Single, Forms::CurrentOnly, nullptr},
    {"TextUnit", PropType::UnitCode, Forms::CurrentOnly, nullptr},
    {"Bold", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::bold},
    {"Italic", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::italic},
    {"Underline", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::underline},
    {"LimitText", PropType::Int32, Forms::CurrentOnly, &TextEdit::Props::limitText},
    {"UseFocusRing", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::useFocusRing},
    {"DataSource", PropType::Text, Forms::CurrentOnly, &TextEdit::Props::dataSource},
    {"DataField", PropType::Text, Forms::CurrentOnly, &TextEdit::Props::dataField},
    {"Alignment", PropType::Int32, Forms::CurrentOnly, &TextEdit::Props::alignment},
    {"Format", PropType::Text, Forms::CurrentOnly, &TextEdit::Props::format},
    {"Mask", PropType::Text, Forms::CurrentOnly, &TextEdit::Props::mask},
    {"HideSelection", PropType::Boolean, Forms::CurrentOnly, &TextEdit::Props::hideSelection},
};

inline constexpr std::span<const PropertyDesc> kTextAreaProperties[] = {
    kControlOwnProperties, kRectControlOwnProperties, kTextAreaOwnProperties};

} // namespace framework
