#include "windows/ImplicitWindow.h"

#include "framework/Dispatch.h"
#include "framework/Runtime.h"

using namespace framework;

Ref<Window> ImplicitWindow(const char* className, const ClassTable* cls)
{
    Ref<Object> window = GetImplicitWindow_(className);
    if (!window) {
        window = RuntimeNewObject(cls);
        callMethod<void>(window.get(), WindowSlot::constructor());
    }
    return RuntimeCheckCast<Window>(window, cls);
}
