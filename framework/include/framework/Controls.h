#pragma once

#include <cstddef>

#include "framework/ClassTable.h"
#include "framework/Delegate.h"
#include "framework/Runtime.h"
#include "framework/String.h"
#include "framework/Window.h"

namespace framework {

// The first step of the control creation pattern: a new control of `cls` for the window
// (Window.__New), its constructor from its own method table, and its entry in the window
// under `name` (Window._AddControl). The creation's reference is dropped; the window holds it.
void CreateControl(Window* window, const ClassTable* cls, const String& name, std::size_t constructorSlot);

// Binds the control's event to the window's method in `handlerSlot`, through a delegate.
void BindControlEvent(Window* window, const String& controlName, const String& event, std::size_t handlerSlot,
                      Routine invoker, const String& signature);

} // namespace framework
