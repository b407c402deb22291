#pragma once

#include <cstdint>
#include <exception>

#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Object.h"
#include "framework/Properties.h"
#include "framework/String.h"

namespace framework {

class Window;
class Delegate;

// Process life of the runtime. The program states the framework form it was built for.
void RuntimeInit(FrameworkForm form, const char* programName);
std::int32_t RuntimeExit();
FrameworkForm RuntimeForm();

// Module set-up's first step: the class tables of the framework's own classes.
void RuntimeInitClasses_();
// Prepares the classes that plug-ins supply.
void RuntimeInitExternalClasses_();
void InitPluginEntrypoints_();

// Runs the start-up routine once, inside this call; exceptions pass on to the caller.
void RunFrameworkInitialization_(void (*startup)());
// The event loop; returns when Quit was called.
void RuntimeRun_();
void Quit(std::int32_t status = 0);

// Reports an exception that no handler took; the loop, if running, goes on.
void UnhandledException_(std::exception_ptr error);

void RuntimeRegisterAppObject_(Object* app);
Ref<Object> GetAppObject_();

// A new instance of the class, not yet constructed; nil when the class cannot make one.
Ref<Object> RuntimeNewObject(const ClassTable* cls);

// The object as an instance of `cls`, or nil when it is nil or of another class.
Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassTable* cls);

template <class T>
Ref<T> RuntimeCheckCast(const Ref<Object>& object, const ClassTable* cls)
{
    Ref<Object> checked = RuntimeCheckCast(object, cls);
    return Ref<T>(static_cast<T*>(checked.get()));
}

// The two objects of a control's handler: the window it runs on and the control whose event fired.
struct HandlerObjects {
    Ref<Window> self;
    Ref<Object> me;
};
HandlerObjects RuntimeSwapSelfAndMe(Object* received);

Ref<Object> RuntimeWindowControlByName(Window* window, const String& name);

template <class T>
Ref<T> RuntimeWindowControlByName(const Ref<Window>& window, const String& name)
{
    Ref<Object> found = RuntimeWindowControlByName(window.get(), name);
    return Ref<T>(static_cast<T*>(found.get()));
}

// Binds a control's event to a routine that takes the control.
void InstallInstanceEventHandler_(Object* control, const String& event, Routine routine);

// Raises a window event through the class's event table; false when no method is bound.
bool RaiseWindowEvent_(Object* window, const String& event);

// The implicit window entered under a class name, or nil.
Ref<Window> GetImplicitWindow_(const String& className);

// Module tear-down of the framework's lists.
void ReleaseImplicitWindowList_();
void ReleaseDirtyWindows_();
void ReleaseWindowList_();
void ReleaseIntrospectionMaps_();

// Hands a URL to the system's opener.
void ShowURL(const String& url);

// The introspection invokers of the member metadata.
namespace Introspection {
void InvokeMethod(Object* self, Routine method);               // no parameters, no result
bool InvokeBooleanMethod(Object* self, Routine method);        // no parameters, Boolean result
Ref<Object> InvokeObjectMethod(Object* self, Routine method);  // no parameters, an object ("%o<...>%")
std::int32_t InvokeInt32Method(Object* self, Routine method);  // no parameters, an Int32 ("%i4%")
void InvokeWithObject(Object* self, Routine method, Object* argument);        // "%%o<...>"
void InvokeWithInt32(Object* self, Routine method, std::int32_t argument);    // "%%i4"
Ref<Object> InvokeControl(Object* window, const String& name, const ClassTable* cls);

// A field's get and set accessors, one pair per field type.
template <class C, std::int32_t C::*Field>
std::int32_t GetInt32Field(Object* self)
{
    if (!self) RaiseNilObjectException();
    return static_cast<C*>(self)->*Field;
}

template <class C, std::int32_t C::*Field>
void SetInt32Field(Object* self, std::int32_t value)
{
    if (!self) RaiseNilObjectException();
    static_cast<C*>(self)->*Field = value;
}

// One reference for the caller.
template <class C, class T, Ref<T> C::*Field>
Object* GetObjectField(Object* self)
{
    if (!self) RaiseNilObjectException();
    return Ref<T>(static_cast<C*>(self)->*Field).leak();
}

// The new reference is taken before the old one goes, so storing the same object keeps it alive.
template <class C, class T, Ref<T> C::*Field>
void SetObjectField(Object* self, Object* value)
{
    if (!self) RaiseNilObjectException();
    Ref<T> taken(static_cast<T*>(value));
    static_cast<C*>(self)->*Field = std::move(taken);
}
} // namespace Introspection

} // namespace framework
