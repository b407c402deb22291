#pragma once

#include "framework/ClassTable.h"
#include "framework/String.h"
#include "framework/Window.h"

// How a control's event reaches a method of its window.
namespace framework {

// Binds a control's event to a routine that takes the control.
void InstallInstanceEventHandler_(Object* control, const String& event, Routine routine);

// The two objects of a control's handler: the window it runs on and the control whose event fired.
struct HandlerObjects {
    Ref<Window> self;
    Ref<Object> me;
};

// A handler's first step: from the object that it was called with to its two objects.
HandlerObjects RuntimeSwapSelfAndMe(Object* received);

} // namespace framework
