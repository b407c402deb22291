#pragma once

#include "framework/RectControl.h"
#include "framework/TextStyle.h"

namespace framework {

// A push button; its Action event fires when it is pressed. Return reaches the
// window's default button and Escape its cancel button.
class PushButton : public RectControl {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);

    const String& Caption() const { return caption_; }
    bool Default() const { return default_; }
    bool Cancel() const { return cancel_; }
    double TextSize() const { return style_.size; }
    void SetTextSize(double size);
    std::uint8_t TextUnit() const { return style_.unit; }
    void SetTextUnit(std::uint8_t unit);
    const TextStyle& style() const { return style_; }
    // Presses the button as a click would.
    void push();

    struct Props {
        static void caption(Object&, const PropertyValue&);
        static void isDefault(Object&, const PropertyValue&);
        static void cancel(Object&, const PropertyValue&);
        static void textFont(Object&, const PropertyValue&);
        static void textSize(Object&, const PropertyValue&);
        static void bold(Object&, const PropertyValue&);
        static void italic(Object&, const PropertyValue&);
        static void underline(Object&, const PropertyValue&);
    };

protected:
    explicit PushButton(const ClassTable* cls) : RectControl(cls) {}
    std::unique_ptr<ControlPeer> makePeer_() override;

private:
    String caption_;
    bool default_ = false, cancel_ = false;
    TextStyle style_;
};

inline constexpr PropertyDesc kPushButtonOwnProperties[] = {
    {"Caption", PropType::Text, Forms::Both, &PushButton::Props::caption}, // 32
    {"Default", PropType::Boolean, Forms::Both, &PushButton::Props::isDefault},
    {"Cancel", PropType::Boolean, Forms::Both, &PushButton::Props::cancel},
    {"TextFont", PropType::Text, Forms::Both, &PushButton::Props::textFont},
    {"TextSize", PropType::Int32, Forms::ClassicOnly, &PushButton::Props::textSize},
    {"Bold", PropType::Boolean, Forms::Both, &PushButton::Props::bold},
    {"Italic", PropType::Boolean, Forms::Both, &PushButton::Props::italic},
    {"Underline", PropType::Boolean, Forms::Both, &PushButton::Props::underline}, // 39
    {"TextSize", PropType::Single, Forms::CurrentOnly, nullptr},
    {"TextUnit", PropType::UnitCode, Forms::CurrentOnly, nullptr},
};

inline constexpr std::span<const PropertyDesc> kPushButtonProperties[] = {
    kControlOwnProperties, kRectControlOwnProperties, kPushButtonOwnProperties};

} // namespace framework
