/*
 * Gives a control its visible peer and keeps the two in step. attach_ makes the peer once the
 * window is known, changed_ syncs it and tells the window that its face has changed, and detach_
 * takes it away.
 */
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
        .properties = RectControl::Properties::kOwn,
    });
    return cls;
}

RectControl::RectControl(const ClassTable* cls) : Control(cls) {}
RectControl::~RectControl() = default;

RectControl* RectControl::parentControl_() const
{
    if (!window_ptr_ || initialParent_.empty()) return nullptr;
    Ref<Object> parent = window_ptr_->controlByName(initialParent_);
    // A name that finds nothing, a control of another kind or this control itself gives null, so a
    // control is never its own parent.
    if (!parent || !parent->isA(RectControl::Lookup_()) || parent.get() == this) return nullptr;
    // The local reference ends on return, so the pointer is good only while something else holds
    // the parent.
    return static_cast<RectControl*>(parent.get());
}

void RectControl::attach_(framework::Window* window)
{
    // The window link is set first so that changed_() below reaches the window. Attaching again
    // keeps the existing peer.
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

} // namespace framework
