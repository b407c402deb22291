/*
 * Takes the program from runtime set-up through the event loop to tear-down. Start-up creates and
 * registers the application object, binds the menu handlers to it and then asks for the clock
 * window. The binding step fetches the application through App(), so it depends on the
 * registration before it. An exception from start-up or the loop ends up in the one handler in
 * Main_.
 */
#include "app/Startup.h"

#include <exception>

#include "app/MenuBar1.h"
#include "app/Talvaro.h"
#include "common/App.h"
#include "common/BuildSettings.h"
#include "common/Release.h"
#include "framework/Application.h"
#include "framework/Delegate.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/MemberInvokers.h"
#include "framework/Runtime.h"
#include "framework/WindowLists.h"
#include "resources/Quorvel2.h"
#include "windows/AboutWindow.h"
#include "windows/ClockWindow.h"
#include "windows/ClockWindowTimers.h"

using namespace framework;

namespace Startup {

namespace {

constexpr std::string_view kHandlerSignature = kRelease12 ? "(  ) as Boolean" : "(  as Boolean";

// The slot is found by function address in Talvaro's table, and slotOf raises when no slot holds
// it, so a method has to be declared there before it can be bound.
void Bind(const String& itemName, bool (*method)(Object*))
{
    const Ref<Application> receiver = NotNil(App());
    const Ref<Application> object = NotNil(App());
    // Taken from the object's own table now, so a subclass's override is the one bound.
    const Routine handler = methodOf(object.get(), Talvaro::Lookup_()->slotOf(method));
    const Ref<Delegate> delegate =
        RuntimeCreateDelegate(asRoutine(&Delegate::IM_InvokeBoolean), handler, object.get(), kHandlerSignature);
    // entry() is the handler routine itself, a plain function pointer, so it remains usable after
    // the local delegate reference is gone.
    callMethod(receiver.get(), ApplicationSlot::AddMenuHandler, &itemName, NotNil(delegate)->entry());
}

} // namespace

std::int32_t programMain()
{
    RuntimeInit(kForm, BuildSettings::kProgramName);
    initialize();
    Main_();
    finalize();
    return RuntimeExit();
}

void initialize()
{
    // The framework's tables come first because the program's classes name them as bases, as
    // Talvaro does with Application.
    RuntimeInitClasses_();
    Talvaro::ctblinit_();
    ClockWindow::ClockWindow::ctblinit_();
    ClockWindow::Timer1::ctblinit_();
    ClockWindow::Timer2::ctblinit_();
    MenuBar1::MenuBar1::ctblinit_();
    AboutWindow::AboutWindow::ctblinit_();
}

void finalize()
{
    // This is not a template, so both branches must compile in either release, even though only
    // one runs.
    if constexpr (kRelease12) {
        ReleaseImplicitWindowList_();
        ReleaseDirtyWindows_();
        ReleaseWindowList_();
        ReleaseIntrospectionMaps_();
    } else {
        Quorvel2::permapic_Exit_();
        ReleaseImplicitWindowList_();
        ReleaseWindowList_();
    }
    MenuBar1::implicitInstance_Exit_();
}

void Main_()
{
    try {
        if constexpr (kRelease12) {
            // The object is nil because Startup_ is a plain function with no instance to pass.
            const Ref<Delegate> startup =
                RuntimeCreateDelegate(asRoutine(&Delegate::Invoke), asRoutine(&Startup_), nullptr, "(  )");
            RunFrameworkInitialization_(NotNil(startup)->entry());
        } else {
            Startup_();
        }
        RuntimeRun_();
    } catch (...) {
        UnhandledException_(std::current_exception());
    }
}

void Startup_()
{
    RuntimeInitExternalClasses_();
    InitPluginEntrypoints_();
    InitFileTypes_();
    NewAppInstance_();
    ApplicationAddMenuHandlers_();
    MakeDefaultView_();
}

void InitFileTypes_() {}

void NewAppInstance_()
{
    const Ref<Object> object = NotNil(RuntimeNewObject(Talvaro::Lookup_()));
    static_cast<Application*>(object.get())->SetMenuBar(MenuBar1::ImplicitInstance());
    // From here the framework holds the object, so it outlives the local reference. The menu bar
    // is already set when App() can first return it.
    RuntimeRegisterAppObject_(object.get());
}

void ApplicationAddMenuHandlers_()
{
    Bind(MenuBar1::kAboutAboutTalvaro, &Talvaro::AboutAboutTalvaro_Action_);
    Bind(MenuBar1::kAboutTamsekWebPage, &Talvaro::AboutTamsekWebPage_Action_);
}

void MakeDefaultView_() { ClockWindow::ImplicitInstance(); }

} // namespace Startup
