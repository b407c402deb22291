#pragma once

#include <cstdint>
#include <memory>

#include "framework/Control.h"

namespace framework {

class ControlPeer;

// A control with a place on the window: position, size, nesting, visibility.
class RectControl : public Control {
public:
    static const ClassTable* Lookup_();

    std::int32_t Left() const { return left_; }
    std::int32_t Top() const { return top_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    bool AutoDeactivate() const { return autoDeactivate_; }
    const String& HelpTag() const { return helpTag_; }
    const String& InitialParent() const { return initialParent_; }
    std::int32_t TabIndex() const { return tabIndex_; }
    bool TabStop() const { return tabStop_; }
    bool LockLeft() const { return locks_[0]; }
    bool LockTop() const { return locks_[1]; }
    bool LockRight() const { return locks_[2]; }
    bool LockBottom() const { return locks_[3]; }
    // The control inside which this one is placed, or nil for the window itself.
    RectControl* parentControl_() const;

    ControlPeer* peer() const { return peer_.get(); }
    void attach_(framework::Window* window) override;
    void detach_() override;
    // Tells the peer that a property changed.
    void changed_();

    struct Props {
        static void helpTag(Object&, const PropertyValue&);
        static void visible(Object&, const PropertyValue&);
        static void left(Object&, const PropertyValue&);
        static void top(Object&, const PropertyValue&);
        static void width(Object&, const PropertyValue&);
        static void height(Object&, const PropertyValue&);
        static void enabled(Object&, const PropertyValue&);
        static void autoDeactivate(Object&, const PropertyValue&);
        static void lockLeft(Object&, const PropertyValue&);
        static void lockTop(Object&, const PropertyValue&);
        static void lockRight(Object&, const PropertyValue&);
        static void lockBottom(Object&, const PropertyValue&);
        static void initialParent(Object&, const PropertyValue&);
        static void tabIndex(Object&, const PropertyValue&);
        static void tabStop(Object&, const PropertyValue&);
    };

protected:
    explicit RectControl(const ClassTable* cls);
    ~RectControl() override;
    // Each kind of control makes its own peer once it is on a window.
    virtual std::unique_ptr<ControlPeer> makePeer_() = 0;

    std::int32_t left_ = 0, top_ = 0, width_ = 80, height_ = 22;
    bool visible_ = true, enabled_ = true, autoDeactivate_ = true;
    bool locks_[4] = {true, true, false, false};
    String helpTag_, initialParent_;
    std::int32_t tabIndex_ = 0;
    bool tabStop_ = true;
    std::unique_ptr<ControlPeer> peer_;
};

inline constexpr PropertyDesc kRectControlOwnProperties[] = {
    {"HelpTag", PropType::Text, Forms::Both, &RectControl::Props::helpTag}, // 14
    {"Active", PropType::Boolean, Forms::Both, nullptr},
    {"Parent", PropType::Int32, Forms::Both, nullptr},
    {"TrueWindow", PropType::Int32, Forms::Both, nullptr},
    {"Visible", PropType::Boolean, Forms::Both, &RectControl::Props::visible},
    {"Left", PropType::Int32, Forms::Both, &RectControl::Props::left}, // 19
    {"Top", PropType::Int32, Forms::Both, &RectControl::Props::top},
    {"Width", PropType::Int32, Forms::Both, &RectControl::Props::width},
    {"Height", PropType::Int32, Forms::Both, &RectControl::Props::height},
    {"Enabled", PropType::Boolean, Forms::Both, &RectControl::Props::enabled},
    {"UseSystemColors", PropType::Boolean, Forms::Both, nullptr},
    {"AutoDeactivate", PropType::Boolean, Forms::Both, &RectControl::Props::autoDeactivate}, // 25
    {"LockLeft", PropType::Boolean, Forms::Both, &RectControl::Props::lockLeft},
    {"LockTop", PropType::Boolean, Forms::Both, &RectControl::Props::lockTop},
    {"LockRight", PropType::Boolean, Forms::Both, &RectControl::Props::lockRight},
    {"LockBottom", PropType::Boolean, Forms::Both, &RectControl::Props::lockBottom},
    {"Selectable", PropType::Boolean, Forms::Both, nullptr}, // 30
    {"InitialParent", PropType::Text, Forms::Both, &RectControl::Props::initialParent},
    {"TabIndex", PropType::Int32, Forms::CurrentOnly, &RectControl::Props::tabIndex},
    {"TabStop", PropType::Boolean, Forms::CurrentOnly, &RectControl::Props::tabStop},
};

} // namespace framework
