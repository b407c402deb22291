#pragma once

#include <cstdint>
#include <memory>

#include "framework/Forward.h"
#include "framework/Runtime.h"
#include "framework/String.h"

// The boundary between the model and its Qt peers. The model decides; a peer shows
// the model's state when told to sync and reports the user's actions back into it.
namespace framework {

class TextEdit;

class WindowPeer {
public:
    virtual ~WindowPeer() = default;
    virtual void sync() = 0;         // title, size, buttons, visibility, menu bar
    virtual void* content() = 0;     // the parent of the window's top-level controls
    virtual void renderIcon() = 0;   // the face, at icon size, as the window's icon
    virtual void bringToFront() = 0; // a shown window comes forward, restored if minimized
};

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void sync() = 0;    // place, size, parent and look
    virtual void* widget() = 0; // the peer's own widget, a parent for nested controls
};

class TimerPeer {
public:
    virtual ~TimerPeer() = default;
    // Wakes the timer at the deadline, or as soon as the clock is found set back before `sinceMs`,
    // the reading that the deadline was worked out from.
    virtual void wakeAt(std::int64_t deadlineMs, std::int64_t sinceMs) = 0;
    virtual void stop() = 0;
};

std::unique_ptr<WindowPeer> CreateWindowPeer(Window& window);
std::unique_ptr<ControlPeer> CreateStaticTextPeer(StaticText& label);
std::unique_ptr<ControlPeer> CreatePushButtonPeer(PushButton& button);
std::unique_ptr<ControlPeer> CreateTextEditPeer(TextEdit& field);
std::unique_ptr<ControlPeer> CreateImageWellPeer(ImageWell& well);
std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer);

// The Qt side of the runtime.
namespace qt {
void start(const char* programName);
void stop();
void runLoop();
void exitLoop();
void openUrl(const String& url);

// Runs a callback from Qt, handing any exception to the unhandled-exception path.
template <class F>
void guarded(F&& f)
{
    try {
        f();
    } catch (...) {
        UnhandledException_(std::current_exception());
    }
}
} // namespace qt

} // namespace framework
