#pragma once

#include <cstdint>

#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Object.h"
#include "framework/String.h"

namespace framework {
// A step of module tear-down. The metadata lives in the class tables, so there are no maps to release.
inline void ReleaseIntrospectionMaps_() {}
} // namespace framework

// The invokers and field accessors through which member metadata reaches a member.
namespace framework::Introspection {

void InvokeMethod(Object* self, Routine method);                           // "%%"
bool InvokeBooleanMethod(Object* self, Routine method);                    // "%b%"
Ref<Object> InvokeObjectMethod(Object* self, Routine method);              // "%o<...>%"
std::int32_t InvokeInt32Method(Object* self, Routine method);              // "%i4%"
void InvokeWithObject(Object* self, Routine method, Object* argument);     // "%%o<...>"
void InvokeWithInt32(Object* self, Routine method, std::int32_t argument); // "%%i4"

// The invoker that fits a method's type.
inline Routine InvokerFor(void (*)(Object*)) { return asRoutine(&InvokeMethod); }
inline Routine InvokerFor(bool (*)(Object*)) { return asRoutine(&InvokeBooleanMethod); }
inline Routine InvokerFor(Object* (*)(Object*)) { return asRoutine(&InvokeObjectMethod); }
inline Routine InvokerFor(std::int32_t (*)(Object*)) { return asRoutine(&InvokeInt32Method); }
inline Routine InvokerFor(void (*)(Object*, Object*)) { return asRoutine(&InvokeWithObject); }
inline Routine InvokerFor(void (*)(Object*, std::int32_t)) { return asRoutine(&InvokeWithInt32); }

// A control member's invoker: the window's control of that name, as the class it is declared as.
Ref<Object> InvokeControl(Object* window, const String& name, const ClassTable* cls);

template <class Cls>
Ref<Object> InvokeControlAs(Object* window, const String& name)
{
    return InvokeControl(window, name, Cls::Lookup_());
}

// The get and set accessors of the field that `Field` points to, one pair per field type.
template <auto Field>
struct Accessors;

template <class C, std::int32_t C::*Field>
struct Accessors<Field> {
    static std::int32_t get(Object* self) { return static_cast<C*>(NotNil(self))->*Field; }
    static void set(Object* self, std::int32_t value) { static_cast<C*>(NotNil(self))->*Field = value; }
};

template <class C, class T, Ref<T> C::*Field>
struct Accessors<Field> {
    // One reference for the caller.
    static Object* get(Object* self) { return Ref<T>(static_cast<C*>(NotNil(self))->*Field).leak(); }
    // The new reference is taken before the old one goes, so storing the same object keeps it alive.
    static void set(Object* self, Object* value)
    {
        static_cast<C*>(NotNil(self))->*Field = Ref<T>(static_cast<T*>(value));
    }
};

} // namespace framework::Introspection
