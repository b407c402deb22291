/*
 * Builds a window by raising its class's events, holds its controls by name and takes it down
 * again. The constructor enters the window in the lists, lets the events create and add controls,
 * and only then allows the peer to sync. Closing and a failed construction both end in takeDown_,
 * which hides the window, lets go of its controls and removes it from the lists. Since a window
 * and its timers can hold each other, that release is needed before either can be freed.
 */
#include "framework/Window.h"

#include "Peers.h"
#include "framework/ClassDeclaration.h"
#include "framework/Control.h"
#include "framework/Dispatch.h"
#include "framework/DockItem.h"
#include "framework/Exceptions.h"
#include "framework/PaneChild.h"
#include "framework/Timer.h"
#include "framework/WindowLists.h"

namespace framework {

namespace {

// Runs the method that the window's class binds to the event, if it binds one.
template <class... A>
void raiseEvent(Window* window, std::string_view event, A... args)
{
    if (const EventBinding* binding = window->classTable()->findEvent(event))
        callMethod(window, binding->slot, args...);
}

} // namespace

const ClassTable* Window::Lookup_()
{
    // The entries "Window" and "Constructor" run the same function; the second is limited to the
    // current form.
    static const ClassTable* cls = DeclareClass({
        .name = "Window",
        .members =
            {
                Operation("Show", "%%", &Show),
                Unsupported<"ShowWithin">("%%o<Window>"),
                Unsupported<"ShowModalWithin">("%%o<Window>"),
                Operation("Hide", "%%", &Hide),
                Operation("Close", "%%", &Close),
                Operation("Refresh", "%%", &Refresh),
                Unsupported<"RefreshRect">("%%i4i4i4i4"),
                Unsupported<"ShowModal">("%%"),
                Unsupported<"NewDragItem">("%o<DragItem>%i4i4i4i4"),
                Unsupported<"AcceptTextDrop">("%%"),
                Unsupported<"AcceptPictureDrop">("%%"),
                Unsupported<"AcceptFileDrop">("%%s"),
                Unsupported<"AcceptMacDataDrop">("%%s"),
                Unsupported<"AcceptRawDataDrop">("%%s"),
                Unsupported<"Control">("%o<RectControl>%i4"),
                Unsupported<"SetFocus">("%%"),
                Unsupported<"DrawInto">("%%o<Graphics>i4i4"),
                Unsupported<"_DrawBackground">("%%o<Graphics>"),
                Unsupported<"UpdateNow">("%%"),
                Operation("_AddControl", "%%so<Object>", &AddControl_),
                Unsupported<"_AddMenuHandler">("%%sp"),
                Operation("Window", "%%", &Constructor).constructs(),
                Unsupported<"Operator_Convert">("%o<Window>%"),
                Operation("__New", "%o<Object>%p", &New_),
                Unsupported<"_Move">("%%i4i4"),
                Unsupported<"Maximize">("%%"),
                Unsupported<"Minimize">("%%"),
                Unsupported<"Restore">("%%"),
                Unsupported<"_Update">("%%"),
                Unsupported<"_CallMoved">("%%"),
                Unsupported<"_EnableMenuItems">("%%"),
                Unsupported<"_CallActivated">("%%"),
                Unsupported<"_CallDeactivated">("%%"),
                Unsupported<"_HandleMenuCommand">("%b%o<MenuItem>"),
                Operation("_UnifiedClose", "%%", &UnifiedClose_),
                Unsupported<"_CallMouseDown">("%b%i4i4"),
                Unsupported<"_CallResized">("%%"),
                Unsupported<"_CallResizing">("%%"),
                Unsupported<"_RemoveControl">("%%o<RectControl>"),
                Unsupported<"_MouseEnter">("%%"),
                Unsupported<"_MouseExit">("%%"),
                Unsupported<"_MouseMove">("%%i4i4"),
                Unsupported<"_Paint">("%%o<Graphics>"),
                Unsupported<"_MouseWheel">("%b%i4i4i4i4"),
                Unsupported<"_KeyDown">("%b%s"),
                Unsupported<"__DependencyList">("%%"),
                Operation("Constructor", "%%", &Constructor).constructs().in(Forms::CurrentOnly),
                Unsupported<"TrueWindow">("%o<Window>%").in(Forms::CurrentOnly),
                Unsupported<"FocusNext">("%%").in(Forms::CurrentOnly),
                Unsupported<"FocusPrevious">("%%").in(Forms::CurrentOnly),
            },
        .properties = Window::Properties::kOwn,
        .factory = &factory_,
    });
    return cls;
}

Object* Window::factory_(const ClassTable* cls) { return new Window(cls); }

Window::Window(const ClassTable* cls) : Object(cls)
{
    dockItem_ = make<framework::DockItem>(this);
    peer_ = CreateWindowPeer(*this);
}

Window::~Window()
{
    // DockItem_ hands out references, so the dock item can outlive the window and must lose its
    // pointer to it.
    if (dockItem_) dockItem_->window_ = nullptr;
    // A control held elsewhere must not keep pointing at this window.
    for (auto& entry : controls_)
        if (entry.control->isA(Control::Lookup_())) static_cast<Control*>(entry.control.get())->detach_();
    controls_.clear();
    peer_.reset();
}

bool Window::Visible() const { return visible_; }

void Window::SetVisible(bool visible)
{
    visible_ = visible;
    changed_();
    // Showing a window the user has put behind others, or minimized, brings it to them.
    if (visible) peer_->bringToFront();
}

void Window::SetTitle(const String& title)
{
    title_ = title;
    changed_();
}

Ref<DockItem> Window::DockItem_() const { return dockItem_; }

void Window::changed_()
{
    // A window reaches the display once, complete: the peer hears nothing of it while it is being built.
    if (built_) peer_->sync();
}

// Names are compared exactly. If two controls share a name, the one added first is found; an
// unknown name gives null.
Ref<Object> Window::controlByName(const String& name) const
{
    for (const auto& entry : controls_)
        if (entry.name == name) return entry.control;
    return nullptr;
}

Ref<Object> RuntimeWindowControlByName(Window* window, const String& name)
{
    return NotNil(window)->controlByName(name);
}

void Window::Show(Object* self) { static_cast<Window*>(self)->SetVisible(true); }
void Window::Hide(Object* self) { static_cast<Window*>(self)->SetVisible(false); }
// Goes through the slot, so the method the window's class has bound there decides how it closes.
void Window::Close(Object* self) { callMethod<void>(self, WindowSlot::UnifiedClose); }
void Window::Refresh(Object* self) { static_cast<Window*>(self)->changed_(); }

Object* Window::New_(Object* self, const ClassTable* cls)
{
    auto* w = static_cast<Window*>(NotNil(self));
    // Held in a Ref so that the control is released if one of the following steps throws.
    Ref<Object> control = NotNil(RuntimeNewObject(cls));
    // A timer learns its window now, before it can fire.
    SetPaneChildWindow_(control.get(), w);
    if (control->isA(Control::Lookup_())) static_cast<Control*>(control.get())->attach_(w);
    // The caller takes over the reference. The control is not yet in controls_; AddControl_ puts
    // it there.
    return control.leak();
}

void Window::AddControl_(Object* self, const String* name, Object* control)
{
    if (!self || !control || !name) RaiseNilObjectException();
    auto* w = static_cast<Window*>(self);
    // The window keeps its own reference, next to whatever the caller holds.
    w->controls_.push_back({*name, Ref<Object>(control)});
}

void Window::Constructor(Object* self)
{
    auto* w = static_cast<Window*>(self);
    // takeDown_ removes the window from the lists, which may hold the last other references to it.
    const Ref<Window> keep(w);
    // Entered before the events, so code that runs in them finds this window by its class name
    // instead of building another.
    EnterWindow_(w);
    try {
        raiseEvent(w, "Layout");
        raiseEvent(w, "CreateControls");
        // Only the classic form has this event, and its handler gets the window as an argument.
        if (RuntimeForm() == FrameworkForm::Classic) raiseEvent(w, "AddMenuHandlers", self);
        raiseEvent(w, "Open");
    } catch (...) {
        // A window whose building failed is half made: it leaves the lists, so the next
        // call of its accessor builds it afresh instead of showing the broken one.
        w->takeDown_();
        throw;
    }
    // In the current form, changes made while building do not count as changes to the contents.
    if (RuntimeForm() == FrameworkForm::Current) w->contentsChanged_ = false;
    // Must be set before changed_, which does nothing until then; this call is the first sync.
    w->built_ = true;
    w->changed_();
}

void Window::UnifiedClose_(Object* self)
{
    auto* w = static_cast<Window*>(self);
    // Makes a second close harmless, including one made from within the Close event.
    if (w->closed_) return;
    const Ref<Window> keep(w);
    // A handler that returns true keeps the window open. closed_ is not yet set at that point, so
    // a later attempt asks again.
    if (const EventBinding* cancel = w->classTable()->findEvent("CancelClose"))
        if (callMethod<bool, bool>(w, cancel->slot, false)) return;
    // Set before the event is raised, so that a Close handler which closes the window again
    // returns at the check above.
    w->closed_ = true;
    raiseEvent(w, "Close");
    w->takeDown_();
}

void Window::takeDown_()
{
    // Set here as well, because a failed construction arrives without passing through
    // UnifiedClose_.
    closed_ = true;
    visible_ = false;
    // The peer syncs with visible_ already false and the controls still in place, so the window is
    // hidden before they are detached.
    changed_();
    disposeControls_();
    LeaveWindow_(this);
}

void Window::disposeControls_()
{
    // The list is moved out first, so the loop walks a vector that nothing called from it can
    // change through the window.
    auto controls = std::move(controls_);
    controls_.clear();
    for (auto& entry : controls) {
        Object* c = entry.control.get();
        // Clearing the control's window breaks the cycle in which a timer and its window keep each
        // other alive.
        SetPaneChildWindow_(c, nullptr);
        // A timer may be held elsewhere and live on, so it is stopped here to keep it from firing
        // for a window that is gone.
        if (c->isA(Timer::Lookup_())) static_cast<Timer*>(c)->stop_();
        if (c->isA(Control::Lookup_())) static_cast<Control*>(c)->detach_();
    }
}

} // namespace framework
