/*
 * Creates a window's controls through its dispatch slots and binds their events to the window's
 * own methods. Binding finds the control by name, so a control has to be added before its events
 * are bound.
 */
#include "framework/Controls.h"

#include "framework/Dispatch.h"

namespace framework {

void CreateControl(Window* window, const ClassTable* cls, const String& name, std::size_t constructorSlot)
{
    // The New slot returns a reference that the caller owns, so it is adopted rather than counted
    // again.
    Ref<Object> control =
        Ref<Object>::adopt(callMethod<Object*, const ClassTable*>(window, WindowSlot::New, cls));
    // Construction comes before AddControl, so the window receives a control whose constructor has
    // run.
    callMethod<void>(control.get(), constructorSlot);
    callMethod<void, const String*, Object*>(window, WindowSlot::AddControl, &name, control.get());
}

void BindControlEvent(Window* window, const String& controlName, const ClassTable* cls, const String& event,
                      std::size_t handlerSlot, Routine invoker, std::string_view signature)
{
    const Ref<Object> control = ControlAs<Object>(window, controlName, cls);
    // A slot outside the method table makes at() throw; an empty invoker or routine gives a null
    // delegate, which raises below.
    const Ref<Delegate> delegate =
        RuntimeCreateDelegate(invoker, window->classTable()->methods.at(handlerSlot).routine, window, signature);
    if (!delegate) RaiseNilObjectException();
    InstallInstanceEventHandler_(control.get(), event, delegate->entry());
}

void AddMethodMember(ClassTable* cls, std::string name, void (*method)(Object*), std::vector<Attribute> attributes)
{
    cls->members.push_back({std::move(name), MemberKind::Method, "%%", asRoutine(method),
                            asRoutine(&Introspection::InvokeMethod), std::move(attributes)});
}

} // namespace framework
