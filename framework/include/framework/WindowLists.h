#pragma once

#include "framework/String.h"
#include "framework/Window.h"

// The framework's lists of windows: all open windows, and the implicit instance of each class.
namespace framework {

// A window enters the lists when it is constructed and leaves them when it closes.
void EnterWindow_(Window* window);
void LeaveWindow_(Window* window);

// The implicit window entered under a class name, or nil.
Ref<Window> GetImplicitWindow_(const String& className);

// Steps of module tear-down.
void ReleaseImplicitWindowList_();
void ReleaseWindowList_();
// The peers keep track of what needs repainting, so this list is always empty.
inline void ReleaseDirtyWindows_() {}

} // namespace framework
