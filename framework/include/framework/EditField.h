#pragma once

#include "framework/TextEdit.h"

namespace framework {

// The classic form's text field; multi-line when its MultiLine is set.
class EditField : public TextEdit {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);

protected:
    explicit EditField(const ClassTable* cls) : TextEdit(cls) {}
};

inline constexpr PropertyDesc kEditFieldOwnProperties[] = {
    {"Text", PropType::Text, Forms::Both, &TextEdit::Props::text}, // 32
    {"SelStart", PropType::Int32, Forms::Both, nullptr},
    {"Border", PropType::Boolean, Forms::Both, &TextEdit::Props::border},
    {"MultiLine", PropType::Boolean, Forms::Both, &TextEdit::Props::multiLine},
    {"ReadOnly", PropType::Boolean, Forms::Both, &TextEdit::Props::readOnly},
    {"Password", PropType::Boolean, Forms::Both, &TextEdit::Props::password},
    {"Styled", PropType::Boolean, Forms::Both, &TextEdit::Props::styled},
    {"AcceptTabs", PropType::Boolean, Forms::Both, &TextEdit::Props::acceptTabs},
    {"TextColor", PropType::Color, Forms::Both, &TextEdit::Props::textColor}, // 40
    {"BackColor", PropType::Color, Forms::Both, &TextEdit::Props::backColor},
    {"ScrollBarHorizontal", PropType::Boolean, Forms::Both, &TextEdit::Props::scrollBarHorizontal},
    {"ScrollBarVertical", PropType::Boolean, Forms::Both, &TextEdit::Props::scrollBarVertical},
    {"SelLength", PropType::Int32, Forms::Both, nullptr},
    {"TextFont", PropType::Text, Forms::Both, &TextEdit::Props::textFont}, // 45
    {"TextSize", PropType::Int32, Forms::Both, &TextEdit::Props::textSize},
    {"Bold", PropType::Boolean, Forms::Both, &TextEdit::Props::bold},
    {"Italic", PropType::Boolean, Forms::Both, &TextEdit::Props::italic},
    {"Underline", PropType::Boolean, Forms::Both, &TextEdit::Props::underline},
    {"SelText", PropType::Text, Forms::Both, nullptr}, // 50
    {"SelTextColor", PropType::Color, Forms::Both, nullptr},
    {"SelBold", PropType::Boolean, Forms::Both, nullptr},
    {"LimitText", PropType::Int32, Forms::Both, &TextEdit::Props::limitText},
    {"SelItalic", PropType::Boolean, Forms::Both, nullptr},
    {"SelUnderline", PropType::Boolean, Forms::Both, nullptr}, // 55
    {"SelAlignment", PropType::Int32, Forms::Both, nullptr},
    {"SelTextFont", PropType::Text, Forms::Both, nullptr},
    {"SelTextSize", PropType::Int32, Forms::Both, nullptr},
    {"ScrollPosition", PropType::Int32, Forms::Both, nullptr},
    {"ScrollPositionX", PropType::Int32, Forms::Both, nullptr}, // 60
    {"LineHeight", PropType::Int32, Forms::Both, nullptr},
    {"LineSpacing", PropType::Int32, Forms::Both, nullptr},
    {"StyledText", PropType::Text, Forms::Both, nullptr},
    {"CueText", PropType::Text, Forms::Both, nullptr},
    {"InsertionPoint", PropType::Int32, Forms::Both, nullptr}, // 65
    {"UseFocusRing", PropType::Boolean, Forms::Both, &TextEdit::Props::useFocusRing},
    {"DataSource", PropType::Text, Forms::Both, &TextEdit::Props::dataSource},
    {"DataField", PropType::Text, Forms::Both, &TextEdit::Props::dataField},
    {"Alignment", PropType::Int32, Forms::Both, &TextEdit::Props::alignment},
    {"TextEncoding", PropType::Int32, Forms::Both, nullptr}, // 70
    {"Format", PropType::Text, Forms::Both, &TextEdit::Props::format},
    {"ValidationMask", PropType::Text, Forms::Both, nullptr},
    {"Mask", PropType::Text, Forms::Both, &TextEdit::Props::mask}, // 73
};

inline constexpr std::span<const PropertyDesc> kEditFieldProperties[] = {
    kControlOwnProperties, kRectControlOwnProperties, kEditFieldOwnProperties};

} // namespace framework
