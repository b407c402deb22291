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
    bool LockLeft() const { return lockLeft_; }
    bool LockTop() const { return lockTop_; }
    bool LockRight() const { return lockRight_; }
    bool LockBottom() const { return lockBottom_; }
    // The control inside which this one is placed, or nil for the window itself.
    RectControl* parentControl_() const;

    ControlPeer* peer() const { return peer_.get(); }
    void attach_(framework::Window* window) override;
    void detach_() override;
    // Tells the peer that a property changed.
    void changed_() override;

    struct Properties;

protected:
    explicit RectControl(const ClassTable* cls);
    ~RectControl() override;
    // Each kind of control makes its own peer once it is on a window.
    virtual std::unique_ptr<ControlPeer> makePeer_() = 0;

    std::int32_t left_ = 0, top_ = 0, width_ = 80, height_ = 22;
    bool visible_ = true, enabled_ = true, autoDeactivate_ = true;
    bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
    String helpTag_, initialParent_;
    std::int32_t tabIndex_ = 0;
    bool tabStop_ = true;
    std::unique_ptr<ControlPeer> peer_;
};

struct RectControl::Properties {
    static constexpr PropertyDesc kOwn[] = {
        Stored<&RectControl::helpTag_>("HelpTag"), // 14
        NoSetter("Active", PropType::Boolean),
        NoSetter("Parent", PropType::Int32),
        NoSetter("TrueWindow", PropType::Int32),
        Stored<&RectControl::visible_>("Visible"),
        Stored<&RectControl::left_>("Left"), // 19
        Stored<&RectControl::top_>("Top"),
        Stored<&RectControl::width_>("Width"),
        Stored<&RectControl::height_>("Height"),
        Stored<&RectControl::enabled_>("Enabled"),
        NoSetter("UseSystemColors", PropType::Boolean),
        Stored<&RectControl::autoDeactivate_>("AutoDeactivate"), // 25
        Stored<&RectControl::lockLeft_>("LockLeft"),
        Stored<&RectControl::lockTop_>("LockTop"),
        Stored<&RectControl::lockRight_>("LockRight"),
        Stored<&RectControl::lockBottom_>("LockBottom"),
        NoSetter("Selectable", PropType::Boolean), // 30
        Stored<&RectControl::initialParent_>("InitialParent"),
        Stored<&RectControl::tabIndex_>("TabIndex", Forms::CurrentOnly),
        Stored<&RectControl::tabStop_>("TabStop", Forms::CurrentOnly),
    };
};

} // namespace framework
