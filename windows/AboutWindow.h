#pragma once

#include "framework/Object.h"
#include "framework/Window.h"

// The about window: the picture, the release history, and the ways to reach the author.
namespace AboutWindow {

struct AboutWindow {
    static constexpr const char* kClassName = "AboutWindow.AboutWindow";

    static const framework::ClassTable* Lookup_();
    static void ctblinit_();

    static void Layout(framework::Object* self);
    static void CreateControls(framework::Object* self);
    static void CreateControls0_(framework::Object* self);
    static void PushButton1_Action(framework::Object* sender);
    static void PushButton2_Action(framework::Object* sender);
    static void AboutCancel_Action(framework::Object* sender);                       // release 1.2
    static void Event_Open(framework::Object* self);                                 // release 1.2
    static void AddMenuHandlers(framework::Object* self, framework::Object* window); // release 1.1
};

// The one implicit instance, built when none exists.
framework::Ref<framework::Window> ImplicitInstance();

namespace Delegate {
// Release 1.1's own invoker: calls the target with the delegate's object.
void IM_Invoke(framework::Delegate* delegate);
} // namespace Delegate

} // namespace AboutWindow
