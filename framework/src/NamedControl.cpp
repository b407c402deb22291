/*
 * Creates controls from a class and a name, and binds a window's methods to a control's events.
 * Binding works on the control object itself, and the handler record supplies the slot, invoker
 * and signature.
 */
#include "framework/NamedControl.h"

#include "framework/ControlEvents.h"
#include "framework/Delegate.h"
#include "framework/Dispatch.h"

namespace framework {

void CreateControl(Window* window, const ClassTable* cls, const String& name)
{
    const auto control = Ref<Object>::adopt(callMethod<Object*>(window, WindowSlot::New, cls));
    callConstructor(control.get());
    callMethod(window, WindowSlot::AddControl, &name, control.get());
}

void BindControlEvent(Window* window, Object* control, const String& event, const EventHandler& handler)
{
    const Routine method = methodOf(window, handler.slot);
    const Ref<Delegate> delegate = RuntimeCreateDelegate(handler.invoker, method, window, handler.signature);
    // The delegate is null when the handler has no invoker or the slot no routine, so it is
    // checked before use.
    InstallInstanceEventHandler_(control, event, NotNil(delegate)->entry());
}

} // namespace framework
