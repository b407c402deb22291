#include "framework/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Date.h"
#include "framework/Delegate.h"
#include "framework/DockItem.h"
#include "framework/Dispatch.h"
#include "framework/EditField.h"
#include "framework/FolderItem.h"
#include "framework/ImageWell.h"
#include "framework/MenuBar.h"
#include "framework/Picture.h"
#include "framework/PushButton.h"
#include "framework/ResourceFork.h"
#include "framework/StaticText.h"
#include "framework/TextArea.h"
#include "framework/Testing.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "Peers.h"
#include "WindowLists.h"

namespace framework {

namespace {

struct ImplicitEntry {
    String className;
    Ref<Window> window;
};

struct RuntimeState {
    FrameworkForm form = FrameworkForm::Current;
    std::string programName = "Talvaro";
    Ref<Object> app;
    std::vector<ImplicitEntry> implicitWindows;
    std::vector<Ref<Window>> windows;
    std::vector<Ref<Window>> dirtyWindows;
    std::map<std::string, const ClassTable*> introspectionTypes, introspectionMembers, introspectionAttributes;
    bool quitRequested = false;
    std::int32_t quitStatus = 0;
    bool loopRunning = false;
    testing::RuntimeCounters counters;
    std::function<void(const String&)> urlSink;
    std::string failNewObjectOf;
};

RuntimeState& state()
{
    static RuntimeState s;
    return s;
}

std::string describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        return e.kind() + ": " + e.what();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

} // namespace

void RuntimeInit(FrameworkForm form, const char* programName)
{
    state().form = form;
    if (programName) state().programName = programName;
    qt::start(state().programName.c_str());
}

std::int32_t RuntimeExit()
{
    qt::stop();
    RuntimeState& s = state();
    if (s.quitRequested) return s.quitStatus;
    return s.counters.unhandledExceptions > 0 ? 1 : 0;
}

FrameworkForm RuntimeForm() { return state().form; }

void RuntimeInitExternalClasses_() { ImageWell::Lookup_(); }

void RuntimeInitClasses_()
{
    for (auto lookup : {&Application::Lookup_, &Window::Lookup_, &Control::Lookup_, &RectControl::Lookup_,
                        &StaticText::Lookup_, &PushButton::Lookup_, &Timer::Lookup_,
                        &DockItem::Lookup_, &MenuItem::Lookup_, &MenuBar::Lookup_, &Delegate::Lookup_,
                        &Date::Lookup_, &Picture::Lookup_, &FolderItem::Lookup_, &ResourceFork::Lookup_})
        lookup();
    (state().form == FrameworkForm::Current ? TextArea::Lookup_ : EditField::Lookup_)();
}

void RunFrameworkInitialization_(void (*startup)())
{
    if (!startup) RaiseNilObjectException();
    startup();
}

void RuntimeRun_()
{
    RuntimeState& s = state();
    if (s.quitRequested) return;
    ++s.counters.loopsRun;
    s.loopRunning = true;
    qt::runLoop();
    s.loopRunning = false;
}

void Quit(std::int32_t status)
{
    RuntimeState& s = state();
    if (!s.quitRequested) s.quitStatus = status;
    s.quitRequested = true;
    qt::exitLoop();
}

void UnhandledException_(std::exception_ptr error)
{
    RuntimeState& s = state();
    ++s.counters.unhandledExceptions;
    s.counters.lastUnhandled = describe(error);
    const char* what = s.loopRunning ? "unhandled" : "cannot start:";
    std::fprintf(stderr, "%s: %s %s\n", s.programName.c_str(), what, s.counters.lastUnhandled.c_str());
    std::fflush(stderr);
}

void ReportFromEventLoop_(std::exception_ptr error) { UnhandledException_(error); }

void RuntimeRegisterAppObject_(Object* app)
{
    if (!app) RaiseNilObjectException();
    state().app = Ref<Object>(app);
}

Ref<Object> GetAppObject_() { return state().app; }

Ref<Object> RuntimeNewObject(const ClassTable* cls)
{
    if (!cls || !cls->factory) return nullptr;
    if (!state().failNewObjectOf.empty() && state().failNewObjectOf == cls->name) return nullptr;
    return Ref<Object>::adopt(cls->factory(cls));
}

Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassTable* cls)
{
    if (!object || !object->isA(cls)) return nullptr;
    return object;
}

HandlerObjects RuntimeSwapSelfAndMe(Object* received)
{
    if (!received) RaiseNilObjectException();
    HandlerObjects h;
    h.me = Ref<Object>(received);
    if (received->isA(Control::Lookup_())) {
        h.self = static_cast<Control*>(received)->Window();
    } else if (const InterfaceEntry* pane = received->classTable()->findInterface(kPaneChildInterface)) {
        Object* window = callRoutine<Object*>(pane->routines.at(PaneChildOp::Window).routine, received);
        h.self = Ref<Window>::adopt(static_cast<Window*>(window));
    } else if (received->isA(Window::Lookup_())) {
        h.self = Ref<Window>(static_cast<Window*>(received));
    }
    return h;
}

Ref<Object> RuntimeWindowControlByName(Window* window, const String& name)
{
    if (!window) RaiseNilObjectException();
    return window->controlByName(name);
}

void InstallInstanceEventHandler_(Object* control, const String& event, Routine routine)
{
    if (!control) RaiseNilObjectException();
    if (control->isA(Timer::Lookup_())) {
        if (event.bytes() != "Action") throw RuntimeException("UnsupportedOperationException", "a timer has no event " + event.str());
        static_cast<Timer*>(control)->bindAction_(routine);
    } else if (control->isA(Control::Lookup_())) {
        static_cast<Control*>(control)->bind_(event.str(), routine);
    } else {
        throw RuntimeException("UnsupportedOperationException", control->classTable()->name + " has no events");
    }
}

bool RaiseWindowEvent_(Object* window, const String& event)
{
    const EventBinding* binding = window->classTable()->findEvent(event.bytes());
    if (!binding) return false;
    if (event.bytes() == "AddMenuHandlers")
        callMethod<void, Object*>(window, binding->slot, window);
    else
        callMethod<void>(window, binding->slot);
    return true;
}

Ref<Window> GetImplicitWindow_(const String& className)
{
    for (const auto& e : state().implicitWindows)
        if (e.className == className) return e.window;
    return nullptr;
}

void EnterWindow_(Window* window)
{
    RuntimeState& s = state();
    const String className(window->classTable()->name);
    s.windows.push_back(Ref<Window>(window));
    if (!GetImplicitWindow_(className)) s.implicitWindows.push_back({className, Ref<Window>(window)});
}

void LeaveWindow_(Window* window)
{
    RuntimeState& s = state();
    // Taken out of the lists only after the loop over them, so the last release happens outside.
    std::vector<Ref<Window>> keep;
    std::erase_if(s.windows, [&](const Ref<Window>& w) { return w.get() == window && (keep.push_back(w), true); });
    std::erase_if(s.implicitWindows, [&](const ImplicitEntry& e) {
        return e.window.get() == window && (keep.push_back(e.window), true);
    });
    std::erase_if(s.dirtyWindows, [&](const Ref<Window>& w) { return w.get() == window && (keep.push_back(w), true); });
}

namespace {
template <class List>
void releaseWindows(List& list)
{
    List taken;
    std::swap(taken, list);
    // A window and the timers on it hold each other; closing its controls breaks that.
    for (auto& entry : taken) {
        Window* w;
        if constexpr (std::is_same_v<typename List::value_type, ImplicitEntry>) w = entry.window.get();
        else w = entry.get();
        if (w) w->disposeControls_();
    }
}
} // namespace

void ReleaseImplicitWindowList_() { releaseWindows(state().implicitWindows); }
void ReleaseDirtyWindows_() { releaseWindows(state().dirtyWindows); }
void ReleaseWindowList_() { releaseWindows(state().windows); }
void ReleaseIntrospectionMaps_()
{
    state().introspectionTypes.clear();
    state().introspectionMembers.clear();
    state().introspectionAttributes.clear();
}

void ShowURL(const String& url)
{
    if (state().urlSink) {
        state().urlSink(url);
        return;
    }
    qt::openUrl(url);
}

namespace Introspection {

void InvokeMethod(Object* self, Routine method)
{
    if (!self) RaiseNilObjectException();
    callRoutine<void>(method, self);
}

bool InvokeBooleanMethod(Object* self, Routine method)
{
    if (!self) RaiseNilObjectException();
    return callRoutine<bool>(method, self);
}

Ref<Object> InvokeObjectMethod(Object* self, Routine method)
{
    if (!self) RaiseNilObjectException();
    return Ref<Object>::adopt(callRoutine<Object*>(method, self));
}

std::int32_t InvokeInt32Method(Object* self, Routine method)
{
    if (!self) RaiseNilObjectException();
    return callRoutine<std::int32_t>(method, self);
}

void InvokeWithObject(Object* self, Routine method, Object* argument)
{
    if (!self) RaiseNilObjectException();
    callRoutine<void, Object*>(method, self, argument);
}

void InvokeWithInt32(Object* self, Routine method, std::int32_t argument)
{
    if (!self) RaiseNilObjectException();
    callRoutine<void, std::int32_t>(method, self, argument);
}

Ref<Object> InvokeControl(Object* window, const String& name, const ClassTable* cls)
{
    if (!window) RaiseNilObjectException();
    return RuntimeCheckCast(RuntimeWindowControlByName(static_cast<Window*>(window), name), cls);
}

} // namespace Introspection

void RaiseNilObjectException() { throw NilObjectException(); }

namespace testing {

void InterceptShowURL(std::function<void(const String&)> sink) { state().urlSink = std::move(sink); }
void FailNewObjectOf(const std::string& className) { state().failNewObjectOf = className; }
const RuntimeCounters& Counters() { return state().counters; }

void ResetRuntime()
{
    RuntimeState& s = state();
    ReleaseImplicitWindowList_();
    ReleaseDirtyWindows_();
    ReleaseWindowList_();
    s.app = nullptr;
    s.quitRequested = false;
    s.quitStatus = 0;
    s.counters = {};
    s.failNewObjectOf.clear();
}

} // namespace testing

} // namespace framework
