/*
 * Keeps a label's text and style and describes them in a property table. Most rows of the table
 * tie a name to a field, and kStaticTextProperties puts the tables of the two base classes in
 * front of it. StaticTextPeer::sync reads the fields back through the accessors to fill the
 * widget.
 */
#pragma once

#include "framework/RectControl.h"
#include "framework/TextStyle.h"

namespace framework {

// A label.
class StaticText : public RectControl {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);

    const String& Text() const { return text_; }
    void SetText(const String& text);
    double TextSize() const { return style_.size; }
    void SetTextSize(double size);
    std::uint8_t TextUnit() const { return style_.unit; }
    void SetTextUnit(std::uint8_t unit);
    bool MultiLine() const { return multiLine_; }
    const TextStyle& style() const { return style_; }
    const String& DataSource() const { return dataSource_; }
    const String& DataField() const { return dataField_; }

    struct Properties;

protected:
    explicit StaticText(const ClassTable* cls) : RectControl(cls) {}
    std::unique_ptr<ControlPeer> makePeer_() override;

private:
    String text_;
    TextStyle style_;
    bool multiLine_ = false;
    String dataSource_, dataField_;
};

struct StaticText::Properties {
    // Order matters: classic keys count on from the base tables, so Text is 32 and Underline,
    // eight rows later, is 40. A row put in between would shift the keys after it. TextSize
    // appears twice, once per form, and the rows for the current form alone stand last, where they
    // move no classic key.
    static constexpr PropertyDesc kOwn[] = {
        Stored<&StaticText::text_>("Text"), // 32
        NoSetter("AutoResize", PropType::Boolean),
        Stored<&StaticText::style_, &TextStyle::align>("TextAlign"),
        Stored<&StaticText::style_, &TextStyle::color>("TextColor"),
        Stored<&StaticText::style_, &TextStyle::font>("TextFont"),
        Stored<&StaticText::style_, &TextStyle::size>("TextSize", Forms::ClassicOnly),
        Stored<&StaticText::style_, &TextStyle::bold>("Bold"),
        Stored<&StaticText::style_, &TextStyle::italic>("Italic"),
        Stored<&StaticText::style_, &TextStyle::underline>("Underline"), // 40
        Stored<&StaticText::multiLine_>("MultiLine"),
        Stored<&StaticText::dataSource_>("DataSource"),
        Stored<&StaticText::dataField_>("DataField"),
        NoSetter("TextSize", PropType::Single, Forms::CurrentOnly),   // set by call
        NoSetter("TextUnit", PropType::UnitCode, Forms::CurrentOnly), // set by call
    };
};

inline constexpr std::span<const PropertyDesc> kStaticTextProperties[] = {
    Control::Properties::kOwn, RectControl::Properties::kOwn, StaticText::Properties::kOwn};

} // namespace framework
