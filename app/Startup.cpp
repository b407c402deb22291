#include "app/Startup.h"

#include <exception>

#include "app/BuildSettings.h"
#include "app/MenuBar1.h"
#include "app/Release.h"
#include "app/Talvaro.h"
#include "framework/Application.h"
#include "framework/Delegate.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/Runtime.h"
#include "resources/Quorvel2.h"
#include "windows/AboutWindow.h"
#include "windows/ClockWindow.h"
#include "windows/ClockWindowTimers.h"

using namespace framework;

Ref<Object> App() { return RuntimeCheckCast(GetAppObject_(), Talvaro::Lookup_()); }

namespace Startup {

namespace {

const char* const kHandlerSignature = kRelease12 ? "(  ) as Boolean" : "(  as Boolean";

void Bind(const String& itemName, std::size_t handlerSlot)
{
    const Ref<Object> receiver = App();
    if (!receiver) RaiseNilObjectException();
    const Ref<Object> object = App();
    if (!object) RaiseNilObjectException();
    // Taken from the object's own table now, so a subclass's override is the one bound.
    const Routine handler = object->classTable()->methods.at(handlerSlot).routine;
    const Ref<framework::Delegate> delegate =
        RuntimeCreateDelegate(asRoutine(&framework::Delegate::IM_InvokeBoolean), handler, object.get(), kHandlerSignature);
    if (!delegate) RaiseNilObjectException();
    callMethod<void, const String*, Routine>(receiver.get(), ApplicationSlot::AddMenuHandler, &itemName, delegate->entry());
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
    if constexpr (kRelease12) {
        Ref<framework::Delegate> startup;
        try {
            startup = RuntimeCreateDelegate(asRoutine(&framework::Delegate::Invoke), asRoutine(&Startup_), nullptr, "(  )");
            if (!startup) RaiseNilObjectException();
            RunFrameworkInitialization_(startup->entry());
            startup = nullptr;
            RuntimeRun_();
        } catch (...) {
            UnhandledException_(std::current_exception());
        }
    } else {
        try {
            Startup_();
            RuntimeRun_();
        } catch (...) {
            UnhandledException_(std::current_exception());
        }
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
    const Ref<Object> object = RuntimeNewObject(Talvaro::Lookup_());
    if (!object) RaiseNilObjectException();
    static_cast<Application*>(object.get())->SetMenuBar(MenuBar1::ImplicitInstance());
    RuntimeRegisterAppObject_(object.get());
}

void ApplicationAddMenuHandlers_()
{
    Bind(MenuBar1::kAboutAboutTalvaro, Talvaro::AboutAboutTalvaroSlot());
    Bind(MenuBar1::kAboutTamsekWebPage, Talvaro::AboutTamsekWebPageSlot());
}

void MakeDefaultView_() { ClockWindow::ImplicitInstance(); }

} // namespace Startup
