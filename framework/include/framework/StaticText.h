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

    struct Props {
        static void text(Object&, const PropertyValue&);
        static void textAlign(Object&, const PropertyValue&);
        static void textColor(Object&, const PropertyValue&);
        static void textFont(Object&, const PropertyValue&);
        static void textSize(Object&, const PropertyValue&);
        static void bold(Object&, const PropertyValue&);
        static void italic(Object&, const PropertyValue&);
        static void underline(Object&, const PropertyValue&);
        static void multiLine(Object&, const PropertyValue&);
        static void dataSource(Object&, const PropertyValue&);
        static void dataField(Object&, const PropertyValue&);
    };

protected:
    explicit StaticText(const ClassTable* cls) : RectControl(cls) {}
    std::unique_ptr<ControlPeer> makePeer_() override;

private:
    String text_;
    TextStyle style_;
    bool multiLine_ = false;
    String dataSource_, dataField_;
};

inline constexpr PropertyDesc kStaticTextOwnProperties[] = {
    {"Text", PropType::Text, Forms::Both, &StaticText::Props::text}, // 32
    {"AutoResize", PropType::Boolean, Forms::Both, nullptr},
    {"TextAlign", PropType::Int32, Forms::Both, &StaticText::Props::textAlign},
    {"TextColor", PropType::Color, Forms::Both, &StaticText::Props::textColor},
    {"TextFont", PropType::Text, Forms::Both, &StaticText::Props::textFont},
    {"TextSize", PropType::Int32, Forms::ClassicOnly, &StaticText::Props::textSize},
    {"Bold", PropType::Boolean, Forms::Both, &StaticText::Props::bold},
    {"Italic", PropType::Boolean, Forms::Both, &StaticText::Props::italic},
    {"Underline", PropType::Boolean, Forms::Both, &StaticText::Props::underline}, // 40
    {"MultiLine", PropType::Boolean, Forms::Both, &StaticText::Props::multiLine},
    {"DataSource", PropType::Text, Forms::Both, &StaticText::Props::dataSource},
    {"DataField", PropType::Text, Forms::Both, &StaticText::Props::dataField},
    {"TextSize", PropType::Single, Forms::CurrentOnly, nullptr},   // set by call
    {"TextUnit", PropType::UnitCode, Forms::CurrentOnly, nullptr}, // set by call
};

inline constexpr std::span<const PropertyDesc> kStaticTextProperties[] = {
    kControlOwnProperties, kRectControlOwnProperties, kStaticTextOwnProperties};

} // namespace framework
