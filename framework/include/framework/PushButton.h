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

    struct Properties;

protected:
    explicit PushButton(const ClassTable* cls) : RectControl(cls) {}
    std::unique_ptr<ControlPeer> makePeer_() override;

private:
    String caption_;
    bool default_ = false, cancel_ = false;
    TextStyle style_;
};

struct PushButton::Properties {
    static constexpr PropertyDesc kOwn[] = {
        Stored<&PushButton::caption_>("Caption"), // 32
        Stored<&PushButton::default_>("Default"),
        Stored<&PushButton::cancel_>("Cancel"),
        Stored<&PushButton::style_, &TextStyle::font>("TextFont"),
        Stored<&PushButton::style_, &TextStyle::size>("TextSize", Forms::ClassicOnly),
        Stored<&PushButton::style_, &TextStyle::bold>("Bold"),
        Stored<&PushButton::style_, &TextStyle::italic>("Italic"),
        Stored<&PushButton::style_, &TextStyle::underline>("Underline"), // 39
        NoSetter("TextSize", PropType::Single, Forms::CurrentOnly),
        NoSetter("TextUnit", PropType::UnitCode, Forms::CurrentOnly),
    };
};

inline constexpr std::span<const PropertyDesc> kPushButtonProperties[] = {
    Control::Properties::kOwn, RectControl::Properties::kOwn, PushButton::Properties::kOwn};

} // namespace framework
