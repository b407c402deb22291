#pragma once

#include "framework/String.h"

namespace framework {

class Window;

// The framework's lists of windows: all open windows, and the implicit instance of each class.
// A window enters them when it is constructed and leaves them when it closes.
void EnterWindow_(Window* window);
void LeaveWindow_(Window* window);

} // namespace framework
