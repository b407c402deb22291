#pragma once

#include "framework/TextEdit.h"

namespace framework {

// The classic form's text field; multi-line when its MultiLine is set.
class EditField : public TextEdit {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);
    struct Properties;

protected:
    explicit EditField(const ClassTable* cls) : TextEdit(cls) {}
};

struct EditField::Properties {
    static constexpr PropertyDesc kOwn[] = {
        Stored<&EditField::text_>("Text"), // 32
        NoSetter("SelStart", PropType::Int32),
        Stored<&EditField::border_>("Border"),
        Stored<&EditField::multiLine_>("MultiLine"),
        Stored<&EditField::readOnly_>("ReadOnly"),
        Stored<&EditField::password_>("Password"),
        Stored<&EditField::styled_>("Styled"),
        Stored<&EditField::acceptTabs_>("AcceptTabs"),
        Stored<&EditField::style_, &TextStyle::color>("TextColor"), // 40
        Stored<&EditField::backColor_>("BackColor"),
        Stored<&EditField::scrollH_>("ScrollBarHorizontal"),
        Stored<&EditField::scrollV_>("ScrollBarVertical"),
        NoSetter("SelLength", PropType::Int32),
        Stored<&EditField::style_, &TextStyle::font>("TextFont"), // 45
        Stored<&EditField::style_, &TextStyle::size>("TextSize"),
        Stored<&EditField::style_, &TextStyle::bold>("Bold"),
        Stored<&EditField::style_, &TextStyle::italic>("Italic"),
        Stored<&EditField::style_, &TextStyle::underline>("Underline"),
        NoSetter("SelText", PropType::Text), // 50
        NoSetter("SelTextColor", PropType::Color),
        NoSetter("SelBold", PropType::Boolean),
        Stored<&EditField::limitText_>("LimitText"),
        NoSetter("SelItalic", PropType::Boolean),
        NoSetter("SelUnderline", PropType::Boolean), // 55
        NoSetter("SelAlignment", PropType::Int32),
        NoSetter("SelTextFont", PropType::Text),
        NoSetter("SelTextSize", PropType::Int32),
        NoSetter("ScrollPosition", PropType::Int32),
        NoSetter("ScrollPositionX", PropType::Int32), // 60
        NoSetter("LineHeight", PropType::Int32),
        NoSetter("LineSpacing", PropType::Int32),
        NoSetter("StyledText", PropType::Text),
        NoSetter("CueText", PropType::Text),
        NoSetter("InsertionPoint", PropType::Int32), // 65
        Stored<&EditField::useFocusRing_>("UseFocusRing"),
        Stored<&EditField::dataSource_>("DataSource"),
        Stored<&EditField::dataField_>("DataField"),
        Stored<&EditField::alignment_>("Alignment"),
        NoSetter("TextEncoding", PropType::Int32), // 70
        Stored<&EditField::format_>("Format"),
        NoSetter("ValidationMask", PropType::Text),
        Stored<&EditField::mask_>("Mask"), // 73
    };
};

inline constexpr std::span<const PropertyDesc> kEditFieldProperties[] = {
    Control::Properties::kOwn, RectControl::Properties::kOwn, EditField::Properties::kOwn};

} // namespace framework
