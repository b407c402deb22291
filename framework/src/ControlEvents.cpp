/*
 * Attaches handler routines to the objects that raise events, and works out the window and the
 * object that a handler should serve. A control is given the event name as it comes, a timer
 * accepts only "Action", and other objects raise an exception.
 */
#include "framework/ControlEvents.h"

#include "framework/Control.h"
#include "framework/Exceptions.h"
#include "framework/PaneChild.h"
#include "framework/Timer.h"

namespace framework {

void InstallInstanceEventHandler_(Object* control, const String& event, Routine routine)
{
    if (NotNil(control)->isA(Control::Lookup_()))
        static_cast<Control*>(control)->bind_(event.str(), routine);
    else if (control->isA(Timer::Lookup_()) && event == "Action")
        static_cast<Timer*>(control)->bindAction_(routine);
    else
        throw UnsupportedOperationException(control->classTable()->name + " has no event " + event.str());
}

// The window comes first in the result and the received object second. A window is paired with
// itself; an object that is neither control nor window is asked through its pane-child interface
// and may yield a null window.
HandlerObjects RuntimeSwapSelfAndMe(Object* received)
{
    const Ref<Object> me(NotNil(received));
    if (const auto control = RuntimeCheckCast<Control>(me, Control::Lookup_())) return {control->Window(), me};
    if (const auto window = RuntimeCheckCast<Window>(me, Window::Lookup_())) return {window, me};
    return {PaneChildWindow_(received), me};
}

} // namespace framework
