#include "framework/WindowLists.h"

#include <utility>
#include <vector>

#include "framework/ClassTable.h"

namespace framework {

namespace {

std::vector<Ref<Window>> windows, implicitWindows;

void release(std::vector<Ref<Window>>& list)
{
    // A window and the timers on it hold each other; closing its controls breaks that.
    for (const Ref<Window>& window : std::exchange(list, {})) window->disposeControls_();
}

} // namespace

void EnterWindow_(Window* window)
{
    windows.emplace_back(window);
    if (!GetImplicitWindow_(String(window->classTable()->name))) implicitWindows.emplace_back(window);
}

void LeaveWindow_(Window* window)
{
    // Held here, so that its last release does not happen inside a list.
    const Ref<Window> leaving(window);
    std::erase(windows, leaving);
    std::erase(implicitWindows, leaving);
}

Ref<Window> GetImplicitWindow_(const String& className)
{
    for (const Ref<Window>& window : implicitWindows)
        if (window->classTable()->name == className.bytes()) return window;
    return nullptr;
}

void ReleaseImplicitWindowList_() { release(implicitWindows); }
void ReleaseWindowList_() { release(windows); }

} // namespace framework
