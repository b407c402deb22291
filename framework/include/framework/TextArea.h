/*
 * Gives TextEdit a concrete class and a property table to go with it. No state is added: the rows
 * tie names to fields that TextEdit holds or, for TextSize and TextUnit, name a property without a
 * setter. kTextAreaProperties then puts the Control and RectControl rows ahead of these.
 */
#pragma once

#include "framework/TextEdit.h"

namespace framework {

// The current form's multi-line text control.
class TextArea : public TextEdit {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);
    struct Properties;

protected:
    explicit TextArea(const ClassTable* cls) : TextEdit(cls) {}
};

// Named only, so the order is free; the classic form has no TextArea.
struct TextArea::Properties {
    // The fields are protected in TextEdit, so this nested struct may take their addresses only
    // through TextArea; &TextEdit::text_ would not compile. Each row carries CurrentOnly, as a new
    // one must to stay out of the classic form.
    static constexpr PropertyDesc kOwn[] = {
        Stored<&TextArea::text_>("Text", Forms::CurrentOnly),
        Stored<&TextArea::border_>("Border", Forms::CurrentOnly),
        Stored<&TextArea::multiLine_>("MultiLine", Forms::CurrentOnly),
        Stored<&TextArea::readOnly_>("ReadOnly", Forms::CurrentOnly),
        Stored<&TextArea::styled_>("Styled", Forms::CurrentOnly),
        Stored<&TextArea::acceptTabs_>("AcceptTabs", Forms::CurrentOnly),
        Stored<&TextArea::style_, &TextStyle::color>("TextColor", Forms::CurrentOnly),
        Stored<&TextArea::backColor_>("BackColor", Forms::CurrentOnly),
        Stored<&TextArea::scrollH_>("ScrollBarHorizontal", Forms::CurrentOnly),
        Stored<&TextArea::scrollV_>("ScrollBarVertical", Forms::CurrentOnly),
        Stored<&TextArea::style_, &TextStyle::font>("TextFont", Forms::CurrentOnly),
        NoSetter("TextSize", PropType::Single, Forms::CurrentOnly),
        NoSetter("TextUnit", PropType::UnitCode, Forms::CurrentOnly),
        Stored<&TextArea::style_, &TextStyle::bold>("Bold", Forms::CurrentOnly),
        Stored<&TextArea::style_, &TextStyle::italic>("Italic", Forms::CurrentOnly),
        Stored<&TextArea::style_, &TextStyle::underline>("Underline", Forms::CurrentOnly),
        Stored<&TextArea::limitText_>("LimitText", Forms::CurrentOnly),
        Stored<&TextArea::useFocusRing_>("UseFocusRing", Forms::CurrentOnly),
        Stored<&TextArea::dataSource_>("DataSource", Forms::CurrentOnly),
        Stored<&TextArea::dataField_>("DataField", Forms::CurrentOnly),
        Stored<&TextArea::alignment_>("Alignment", Forms::CurrentOnly),
        Stored<&TextArea::format_>("Format", Forms::CurrentOnly),
        Stored<&TextArea::mask_>("Mask", Forms::CurrentOnly),
        Stored<&TextArea::hideSelection_>("HideSelection", Forms::CurrentOnly),
    };
};

// TextEdit has no table of its own to list here, so a field added there needs a row in TextArea's
// table to become a named property.
inline constexpr std::span<const PropertyDesc> kTextAreaProperties[] = {
    Control::Properties::kOwn, RectControl::Properties::kOwn, TextArea::Properties::kOwn};

} // namespace framework
