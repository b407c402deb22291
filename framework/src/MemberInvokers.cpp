/*
 * Calls methods through untyped routine pointers, with one invoker for each shape of argument and
 * result. The routine carries no type to check, so the caller has to pick the invoker that matches
 * its real signature.
 */
#include "framework/MemberInvokers.h"

#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace framework::Introspection {

void InvokeMethod(Object* self, Routine method) { callRoutine(method, NotNil(self)); }

bool InvokeBooleanMethod(Object* self, Routine method) { return callRoutine<bool>(method, NotNil(self)); }

Ref<Object> InvokeObjectMethod(Object* self, Routine method)
{
    // The routine hands over a reference that the caller owns; adopting it avoids a second count
    // that would never be released.
    return Ref<Object>::adopt(callRoutine<Object*>(method, NotNil(self)));
}

std::int32_t InvokeInt32Method(Object* self, Routine method) { return callRoutine<std::int32_t>(method, NotNil(self)); }

void InvokeWithObject(Object* self, Routine method, Object* argument) { callRoutine(method, NotNil(self), argument); }

void InvokeWithInt32(Object* self, Routine method, std::int32_t argument)
{
    callRoutine(method, NotNil(self), argument);
}

Ref<Object> InvokeControl(Object* window, const String& name, const ClassTable* cls)
{
    // The cast to Window is unchecked, so the object passed has to be a window; the control found
    // is then checked against cls.
    return RuntimeCheckCast(RuntimeWindowControlByName(static_cast<Window*>(window), name), cls);
}

} // namespace framework::Introspection
