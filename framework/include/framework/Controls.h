#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/ClassTable.h"
#include "framework/Delegate.h"
#include "framework/Runtime.h"
#include "framework/String.h"
#include "framework/Window.h"

namespace framework {

// The first step of the control creation pattern: a new control of `cls` for the window
// (Window.__New), its constructor from its own method table, and its entry in the window
// under `name` (Window._AddControl). The creation's reference is dropped; the window holds it.
void CreateControl(Window* window, const ClassTable* cls, const String& name, std::size_t constructorSlot);

// A later step of the pattern: the control found again by its name, taken as its class.
template <class T>
Ref<T> ControlAs(Window* window, const String& name, const ClassTable* cls)
{
    return RuntimeCheckCast<T>(RuntimeWindowControlByName(window, name), cls);
}

// Binds the event of the control, found again and taken as `cls`, to the window's method in
// `handlerSlot`, through a delegate.
void BindControlEvent(Window* window, const String& controlName, const ClassTable* cls, const String& event,
                      std::size_t handlerSlot, Routine invoker, std::string_view signature);

// Member metadata of a window class: a public method without parameters and result, with the
// framework's invoker for that signature.
void AddMethodMember(ClassTable* cls, std::string name, void (*method)(Object*),
                     std::vector<Attribute> attributes = {Scope("Public")});

// The invoker of a control member declared as class `Cls`: the window's control of that name, as `Cls`.
template <class Cls>
Ref<Object> InvokeControlAs(Object* window, const String& name)
{
    return Introspection::InvokeControl(window, name, Cls::Lookup_());
}

// Member metadata: a control of the window, declared as the framework class `Cls` ("%o<Cls>%s").
template <class Cls>
void AddControlMember(ClassTable* cls, std::string name, std::string signature)
{
    const Routine byName = asRoutine(static_cast<Ref<Object> (*)(Window*, const String&)>(&RuntimeWindowControlByName));
    cls->members.push_back({std::move(name), MemberKind::Control, std::move(signature), byName,
                            asRoutine(&InvokeControlAs<Cls>), {Scope("Public")}});
}

} // namespace framework
