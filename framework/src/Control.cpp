/*
 * Declares the class record that other controls build on, ties a control to its window on attach
 * and unties it on detach, and runs the handler stored under an event's name when that event
 * fires.
 */
#include "framework/Control.h"

#include "framework/ClassDeclaration.h"
#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace framework {

const ClassTable* Control::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "Control",
        .members =
            {
                Operation("Constructor", "%%", &Constructor).constructs(),
            },
        .properties = Control::Properties::kOwn,
    });
    return cls;
}

// The framework's initial values come with the object; the constructor adds nothing.
void Control::Constructor(Object* self) { NotNil(self); }

Control::~Control() = default;

Ref<framework::Window> Control::Window() const { return Ref<framework::Window>(window_ptr_); }

void Control::attach_(framework::Window* window) { window_ptr_ = window; }
void Control::detach_() { window_ptr_ = nullptr; }

void Control::fire_(const std::string& event)
{
    const auto it = handlers_.find(event);
    // An event with no handler, or with an empty one, is silently ignored.
    if (it == handlers_.end() || !it->second) return;
    // The handler may drop the last other reference to this control; this one keeps it alive until
    // the call returns.
    const Ref<Object> keep(this);
    callRoutine<void>(it->second, this);
}

} // namespace framework
