#pragma once

#include "framework/Object.h"
#include "framework/Window.h"

// The clock window: the UTC time above the UTC date, refreshed twice a second.
namespace ClockWindow {

struct ClockWindow {
    static constexpr const char* kClassName = "ClockWindow.ClockWindow";

    static const framework::ClassTable* Lookup_();
    static void ctblinit_();

    static void Layout(framework::Object* self);
    static void CreateControls(framework::Object* self);
    static void CreateControls0_(framework::Object* self);
    static void Timer1_Action(framework::Object* sender);
    static void Timer2_Action(framework::Object* sender);
    static void AddMenuHandlers(framework::Object* self, framework::Object* window); // release 1.1
    static void Event_Close(framework::Object* self);
};

// The one implicit instance, built when none exists.
framework::Ref<framework::Window> ImplicitInstance();

namespace Delegate {
// Release 1.1's own invoker: calls the target with the delegate's object.
void IM_Invoke(framework::Delegate* delegate);
} // namespace Delegate

} // namespace ClockWindow
