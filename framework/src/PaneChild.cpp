/*
 * Sets and reads the window of an object through the pane-child interface in its class table. An
 * object without that interface is left alone when setting and gives null when reading.
 */
#include "framework/PaneChild.h"

#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace framework {

void SetPaneChildWindow_(Object* object, Window* window)
{
    if (const InterfaceEntry* pane = object->classTable()->findInterface(kPaneChildInterface))
        callRoutine<void, Object*>(pane->routines.at(PaneChildOp::SetWindow).routine, object, window);
}

Ref<Window> PaneChildWindow_(Object* object)
{
    const InterfaceEntry* pane = object->classTable()->findInterface(kPaneChildInterface);
    if (!pane) return nullptr;
    Object* window = callRoutine<Object*>(pane->routines.at(PaneChildOp::Window).routine, object);
    // The routine returns an owned reference, so it is adopted, not counted again.
    return Ref<Window>::adopt(static_cast<Window*>(window));
}

} // namespace framework
