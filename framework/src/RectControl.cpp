#include "framework/RectControl.h"

#include "Peers.h"
#include "framework/ClassDeclaration.h"
#include "framework/Window.h"

namespace framework {

const ClassTable* RectControl::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "RectControl",
        .base = Control::Lookup_(),
        .members =
            {
                Operation("RectControl", "%%", &Constructor).replaces("Constructor").in(Forms::ClassicOnly),
            },
        .properties = kRectControlOwnProperties,
    });
    return cls;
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

void RectControl::Props::helpTag(Object& o, const PropertyValue& v)
{
    rc(o).helpTag_ = String(v.text);
    rc(o).changed_();
}
void RectControl::Props::visible(Object& o, const PropertyValue& v)
{
    rc(o).visible_ = v.b;
    rc(o).changed_();
}
void RectControl::Props::left(Object& o, const PropertyValue& v)
{
    rc(o).left_ = v.i;
    rc(o).changed_();
}
void RectControl::Props::top(Object& o, const PropertyValue& v)
{
    rc(o).top_ = v.i;
    rc(o).changed_();
}
void RectControl::Props::width(Object& o, const PropertyValue& v)
{
    rc(o).width_ = v.i;
    rc(o).changed_();
}
void RectControl::Props::height(Object& o, const PropertyValue& v)
{
    rc(o).height_ = v.i;
    rc(o).changed_();
}
void RectControl::Props::enabled(Object& o, const PropertyValue& v)
{
    rc(o).enabled_ = v.b;
    rc(o).changed_();
}
void RectControl::Props::autoDeactivate(Object& o, const PropertyValue& v) { rc(o).autoDeactivate_ = v.b; }
void RectControl::Props::lockLeft(Object& o, const PropertyValue& v) { rc(o).locks_[0] = v.b; }
void RectControl::Props::lockTop(Object& o, const PropertyValue& v) { rc(o).locks_[1] = v.b; }
void RectControl::Props::lockRight(Object& o, const PropertyValue& v) { rc(o).locks_[2] = v.b; }
void RectControl::Props::lockBottom(Object& o, const PropertyValue& v) { rc(o).locks_[3] = v.b; }
void RectControl::Props::tabIndex(Object& o, const PropertyValue& v)
{
    rc(o).tabIndex_ = v.i;
    rc(o).changed_();
}
void RectControl::Props::tabStop(Object& o, const PropertyValue& v)
{
    rc(o).tabStop_ = v.b;
    rc(o).changed_();
}

void RectControl::Props::initialParent(Object& o, const PropertyValue& v)
{
    rc(o).initialParent_ = String(v.text);
    rc(o).changed_();
}

} // namespace framework
