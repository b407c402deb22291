/*
 * Finds a window by its class name, and creates and constructs a new one only when none is listed.
 */
#include "windows/ImplicitWindow.h"

#include "framework/Dispatch.h"
#include "framework/WindowLists.h"

using namespace framework;

Ref<Window> ImplicitWindow(const ClassTable* cls)
{
    Ref<Object> window = GetImplicitWindow_(String(cls->name));
    if (!window) {
        window = RuntimeNewObject(cls);
        callConstructor(window.get());
    }
    return RuntimeCheckCast<Window>(window, cls);
}
