#include "windows/ClockWindowTimers.h"

#include <string>

#include "app/Release.h"
#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Runtime.h"

using namespace framework;

namespace ClockWindow {

namespace {
const ClassTable*& table(int n)
{
    static const ClassTable* tables[3] = {};
    return tables[n];
}
} // namespace

template <int N>
const ClassTable* WindowTimer<N>::Lookup_()
{
    if (!table(N)) ctblinit_();
    return table(N);
}

template <int N>
void WindowTimer<N>::ctblinit_()
{
    if (table(N)) return;
    const ClassTable* base = Timer::Lookup_();
    ClassTable* cls = NewClassTable(kClassName, base);
    cls->finaliser = &Exit_;
    cls->factory = &factory_;
    const std::string me = std::string("o<") + kClassName + ">";
    auto text = [](std::string t) { return kRelease12 ? std::string() : t; };

    const std::size_t setWindow = AddMethod(cls, "_SetWindow", asRoutine(&SetWindow_), text("_SetWindow%%" + me + "o<Window>"));
    const std::size_t window = AddMethod(cls, "Window", asRoutine(&Window), text("Window%o<Window>%" + me));
    const std::size_t index = AddMethod(cls, "_Index", asRoutine(&Index_), text("_Index%i4%" + me));
    const std::size_t setIndex = AddMethod(cls, "_SetIndex", asRoutine(&SetIndex_), text("_SetIndex%%" + me + "i4"));
    AddMethod(cls, "Constructor", asRoutine(&Constructor), text("Constructor%%" + me));

    if constexpr (kRelease12) {
        // Each method's invoker is the framework's for its signature.
        const auto method = [&](const char* name, const char* sig, Routine r, Routine invoker, std::vector<Attribute> attrs) {
            cls->members.push_back({name, MemberKind::Method, sig, r, invoker, attrs});
        };
        method("_SetWindow", "%%o<Window>", asRoutine(&SetWindow_), asRoutine(&Introspection::InvokeWithObject),
               {Scope("Public"), Hidden()});
        method("Window", "%o<Window>%", asRoutine(&Window), asRoutine(&Introspection::InvokeObjectMethod), {Scope("Public")});
        method("_Index", "%i4%", asRoutine(&Index_), asRoutine(&Introspection::InvokeInt32Method), {Scope("Public"), Hidden()});
        method("_SetIndex", "%%i4", asRoutine(&SetIndex_), asRoutine(&Introspection::InvokeWithInt32),
               {Scope("Public"), Hidden()});
        method("Constructor", "%%", asRoutine(&Constructor), asRoutine(&Introspection::InvokeMethod), {Scope("Public")});
    }
    // Each field with the framework's accessors for its type.
    cls->fields.push_back({"Index", MemberKind::Field, kRelease12 ? "i4" : "Index%i4%", nullptr, nullptr,
                           kRelease12 ? std::vector{Scope("Public")} : std::vector<Attribute>{},
                           asRoutine(&Introspection::GetInt32Field<WindowTimer, &WindowTimer::Index>),
                           asRoutine(&Introspection::SetInt32Field<WindowTimer, &WindowTimer::Index>)});
    cls->fields.push_back({"ownerWindow", MemberKind::Field, kRelease12 ? "o<Window>" : "ownerWindow%o<Window>%", nullptr,
                           nullptr, kRelease12 ? std::vector{Scope("Private")} : std::vector<Attribute>{},
                           asRoutine(&Introspection::GetObjectField<WindowTimer, framework::Window, &WindowTimer::ownerWindow>),
                           asRoutine(&Introspection::SetObjectField<WindowTimer, framework::Window, &WindowTimer::ownerWindow>)});
    if constexpr (kRelease12) cls->attributes.push_back(Scope("Private"));

    // actionSource, served by Timer's own routines; then the pane child, served by ours.
    const auto& slots = cls->methods;
    cls->interfaces.push_back({kActionSourceInterface,
                               {slots[TimerSlot::AddActionNotificationReceiver], slots[TimerSlot::RemoveActionNotificationReceiver]}});
    cls->interfaces.push_back({kPaneChildInterface, {slots[setWindow], slots[window], slots[index], slots[setIndex]}});
    table(N) = cls;
}

template <int N>
void WindowTimer<N>::SetWindow_(Object* self, Object* window)
{
    if (!self) RaiseNilObjectException();
    auto* timer = static_cast<WindowTimer*>(self);
    // The new reference is taken before the old one goes, so handing the same window keeps it alive.
    Ref<framework::Window> taken(static_cast<framework::Window*>(window));
    timer->ownerWindow = std::move(taken);
}

template <int N>
Object* WindowTimer<N>::Window(Object* self)
{
    if (!self) RaiseNilObjectException();
    return Ref<framework::Window>(static_cast<WindowTimer*>(self)->ownerWindow).leak();
}

template <int N>
std::int32_t WindowTimer<N>::Index_(Object* self)
{
    if (!self) RaiseNilObjectException();
    return static_cast<WindowTimer*>(self)->Index;
}

template <int N>
void WindowTimer<N>::SetIndex_(Object* self, std::int32_t index)
{
    if (!self) RaiseNilObjectException();
    static_cast<WindowTimer*>(self)->Index = index;
}

// The timer's own set-up is the framework's, done when the object was created.
template <int N>
void WindowTimer<N>::Constructor(Object*)
{
}

template <int N>
void WindowTimer<N>::Exit_(Object* self)
{
    static_cast<WindowTimer*>(self)->ownerWindow = nullptr;
}

template class WindowTimer<1>;
template class WindowTimer<2>;

} // namespace ClockWindow
