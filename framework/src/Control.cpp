#include "framework/Control.h"

#include "framework/ClassTable.h"
#include "framework/Dispatch.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "Peers.h"

namespace framework {

namespace {
void nothing(Object*) {}
} // namespace

const ClassTable* Control::Lookup_()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("Control", nullptr);
        c->methods.push_back({"Constructor", asRoutine(&nothing), "Constructor%%o<Control>"});
        c->ownProperties = kControlOwnProperties;
        return c;
    }();
    return cls;
}

Control::~Control() = default;

Ref<framework::Window> Control::Window() const { return Ref<framework::Window>(window_ptr_); }

void Control::attach_(framework::Window* window) { window_ptr_ = window; }
void Control::detach_() { window_ptr_ = nullptr; }

bool Control::fire_(const std::string& event)
{
    const auto it = handlers_.find(event);
    if (it == handlers_.end() || !it->second) return false;
    const Ref<Object> keep(this);
    callRoutine<void>(it->second, this);
    return true;
}

void Control::Props::name(Object& o, const PropertyValue& v) { static_cast<Control&>(o).name_ = String(v.text); }
void Control::Props::index(Object& o, const PropertyValue& v) { static_cast<Control&>(o).index_ = v.i; }
void Control::Props::tabPanelIndex(Object& o, const PropertyValue& v) { static_cast<Control&>(o).tabPanelIndex_ = v.i; }

const ClassTable* RectControl::Lookup_()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("RectControl", Control::Lookup_());
        const bool classic = RuntimeForm() == FrameworkForm::Classic;
        c->methods[ControlSlot::Constructor] = {classic ? "RectControl" : "Constructor", asRoutine(&RectControl::Constructor),
                                                classic ? "RectControl%%o<RectControl>" : ""};
        c->ownProperties = kRectControlOwnProperties;
        return c;
    }();
    return cls;
}

// The framework's initial values come with the object; the constructor adds nothing.
void RectControl::Constructor(Object* self)
{
    if (!self) RaiseNilObjectException();
}

RectControl::RectControl(const ClassTable* cls) : Control(cls) {}
RectControl::~RectControl() = default;

RectControl* RectControl::parentControl_() const
{
    if (!window_ptr_ || initialParent_.empty()) return nullptr;
    Ref<Object> parent = window_ptr_->controlByName(initialParent_);
    if (!parent || !parent->isA(RectControl::Lookup_()) || parent.get() == this) return nullptr;
    return static_cast<RectControl*>(parent.get());
}

void RectControl::attach_(framework::Window* window)
{
    Control::attach_(window);
    if (!peer_) peer_ = makePeer_();
    changed_();
}

void RectControl::detach_()
{
    peer_.reset();
    Control::detach_();
}

void RectControl::changed_()
{
    if (peer_) peer_->sync();
    if (window_ptr_) window_ptr_->faceChanged_();
}

namespace {
RectControl& rc(Object& o) { return static_cast<RectControl&>(o); }
} // namespace

void RectControl::Props::helpTag(Object& o, const PropertyValue& v) { rc(o).helpTag_ = String(v.text); rc(o).changed_(); }
void RectControl::Props::visible(Object& o, const PropertyValue& v) { rc(o).visible_ = v.b; rc(o).changed_(); }
void RectControl::Props::left(Object& o, const PropertyValue& v) { rc(o).left_ = v.i; rc(o).changed_(); }
void RectControl::Props::top(Object& o, const PropertyValue& v) { rc(o).top_ = v.i; rc(o).changed_(); }
void RectControl::Props::width(Object& o, const PropertyValue& v) { rc(o).width_ = v.i; rc(o).changed_(); }
void RectControl::Props::height(Object& o, const PropertyValue& v) { rc(o).height_ = v.i; rc(o).changed_(); }
void RectControl::Props::enabled(Object& o, const PropertyValue& v) { rc(o).enabled_ = v.b; rc(o).changed_(); }
void RectControl::Props::autoDeactivate(Object& o, const PropertyValue& v) { rc(o).autoDeactivate_ = v.b; }
void RectControl::Props::lockLeft(Object& o, const PropertyValue& v) { rc(o).locks_[0] = v.b; }
void RectControl::Props::lockTop(Object& o, const PropertyValue& v) { rc(o).locks_[1] = v.b; }
void RectControl::Props::lockRight(Object& o, const PropertyValue& v) { rc(o).locks_[2] = v.b; }
void RectControl::Props::lockBottom(Object& o, const PropertyValue& v) { rc(o).locks_[3] = v.b; }
void RectControl::Props::tabIndex(Object& o, const PropertyValue& v) { rc(o).tabIndex_ = v.i; rc(o).changed_(); }
void RectControl::Props::tabStop(Object& o, const PropertyValue& v) { rc(o).tabStop_ = v.b; rc(o).changed_(); }

void RectControl::Props::initialParent(Object& o, const PropertyValue& v)
{
    rc(o).initialParent_ = String(v.text);
    rc(o).changed_();
}

} // namespace framework
