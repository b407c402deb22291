#pragma once

#include "framework/String.h"

namespace framework {

class Window;

// The framework's lists of windows: all open windows, and the implicit instance of each class.
void EnterWindow_(Window* window);
void LeaveWindow_(Window* window);
void ForEachWindow_(void (*visit)(Window*));

} // namespace framework
