/*
 * Implements the class behind both of the clock window's timers, once for each template argument.
 * Each instantiation has its own table, declared on first lookup, through which the framework
 * reaches the factory, the finaliser and the accessors for the index and owning window. The timer
 * holds a counted reference to its window from SetWindow_ until it is replaced or Exit_ runs.
 */
#include "windows/ClockWindowTimers.h"

#include "framework/ClassDeclaration.h"
#include "framework/PaneChild.h"

using namespace framework;

namespace ClockWindow {

template <int N>
void WindowTimer<N>::ctblinit_()
{
    if (table_) return;
    table_ = DeclareClass({
        .name = kClassName,
        .base = Timer::Lookup_(),
        .scope = "Private",
        .members =
            {
                Method("_SetWindow", "%%o<Window>", &SetWindow_).hidden(),
                Method("Window", "%o<Window>%", &Window),
                Method("_Index", "%i4%", &Index_).hidden(),
                Method("_SetIndex", "%%i4", &SetIndex_).hidden(),
                Method("Constructor", "%%", &Constructor).constructs(),
                Field<&WindowTimer::Index>("Index", "i4"),
                Field<&WindowTimer::ownerWindow>("ownerWindow", "o<Window>").scoped("Private"),
            },
        .interfaces =
            {
                {kActionSourceInterface, kActionSourceOperations},
                {kPaneChildInterface, kPaneChildOperations},
            },
        .factory = &factory_,
        .finaliser = &Exit_,
    });
}

template <int N>
const ClassTable* WindowTimer<N>::Lookup_()
{
    if (!table_) ctblinit_();
    return table_;
}

// The new reference is taken before the old one goes, so handing the same window keeps it alive.
template <int N>
void WindowTimer<N>::SetWindow_(Object* self, Object* window)
{
    timer(self).ownerWindow = Ref<framework::Window>(static_cast<framework::Window*>(window));
}

template <int N>
Object* WindowTimer<N>::Window(Object* self)
{
    // The temporary Ref adds a reference and leak hands that one to the caller, so the field keeps
    // its own.
    return Ref<framework::Window>(timer(self).ownerWindow).leak();
}

template <int N>
std::int32_t WindowTimer<N>::Index_(Object* self)
{
    return timer(self).Index;
}

template <int N>
void WindowTimer<N>::SetIndex_(Object* self, std::int32_t index)
{
    timer(self).Index = index;
}

// The timer's own set-up is the framework's, done when the object was created.
template <int N>
void WindowTimer<N>::Constructor(Object*)
{
}

template <int N>
void WindowTimer<N>::Exit_(Object* self)
{
    timer(self).ownerWindow = nullptr;
}

// The member bodies are in this source file, so other files can link only to the instantiations
// named here. Another number would need its own line, and its own name in kClassName, where
// everything but 1 gets Timer2's.
template class WindowTimer<1>;
template class WindowTimer<2>;

} // namespace ClockWindow
