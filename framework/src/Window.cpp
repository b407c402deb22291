#include "framework/Window.h"

#include <algorithm>

#include "framework/Control.h"
#include "framework/Dispatch.h"
#include "framework/DockItem.h"
#include "framework/Exceptions.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "Peers.h"
#include "WindowLists.h"

namespace framework {

namespace {

void nothing(Object*) {}

// Window's operations in slot order, with the parameter types the classic form records.
struct SlotSpec {
    const char* name;
    const char* types;   // result between percent signs, then the parameters after the window
    Routine routine;
};

const SlotSpec kSlots[] = {
    {"Show", "%%", asRoutine(&Window::Show)},
    {"ShowWithin", "%%o<Window>", nullptr},
    {"ShowModalWithin", "%%o<Window>", nullptr},
    {"Hide", "%%", asRoutine(&Window::Hide)},
    {"Close", "%%", asRoutine(&Window::Close)},
    {"Refresh", "%%", asRoutine(&Window::Refresh)},
    {"RefreshRect", "%%i4i4i4i4", nullptr},
    {"ShowModal", "%%", nullptr},
    {"NewDragItem", "%o<DragItem>%i4i4i4i4", nullptr},
    {"AcceptTextDrop", "%%", nullptr},
    {"AcceptPictureDrop", "%%", nullptr},
    {"AcceptFileDrop", "%%s", nullptr},
    {"AcceptMacDataDrop", "%%s", nullptr},
    {"AcceptRawDataDrop", "%%s", nullptr},
    {"Control", "%o<RectControl>%i4", nullptr},
    {"SetFocus", "%%", nullptr},
    {"DrawInto", "%%o<Graphics>i4i4", nullptr},
    {"_DrawBackground", "%%o<Graphics>", nullptr},
    {"UpdateNow", "%%", nullptr},
    {"_AddControl", "%%so<Object>", asRoutine(&Window::AddControl_)},
    {"_AddMenuHandler", "%%sp", nullptr},
    {"Window", "%%", asRoutine(&Window::Constructor)},
    {"Operator_Convert", "%o<Window>%", nullptr},
    {"__New", "%o<Object>%p", asRoutine(&Window::New_)},
    {"_Move", "%%i4i4", nullptr},
    {"Maximize", "%%", nullptr},
    {"Minimize", "%%", nullptr},
    {"Restore", "%%", nullptr},
    {"_Update", "%%", nullptr},
    {"_CallMoved", "%%", nullptr},
    {"_EnableMenuItems", "%%", nullptr},
    {"_CallActivated", "%%", nullptr},
    {"_CallDeactivated", "%%", nullptr},
    {"_HandleMenuCommand", "%b%o<MenuItem>", nullptr},
    {"_UnifiedClose", "%%", asRoutine(&Window::UnifiedClose_)},
    {"_CallMouseDown", "%b%i4i4", nullptr},
    {"_CallResized", "%%", nullptr},
    {"_CallResizing", "%%", nullptr},
    {"_RemoveControl", "%%o<RectControl>", nullptr},
    {"_MouseEnter", "%%", nullptr},
    {"_MouseExit", "%%", nullptr},
    {"_MouseMove", "%%i4i4", nullptr},
    {"_Paint", "%%o<Graphics>", nullptr},
    {"_MouseWheel", "%b%i4i4i4i4", nullptr},
    {"_KeyDown", "%b%s", nullptr},
    {"__DependencyList", "%%", nullptr},
    {"Constructor", "%%", asRoutine(&Window::Constructor)},
    {"TrueWindow", "%o<Window>%", nullptr},
    {"FocusNext", "%%", nullptr},
    {"FocusPrevious", "%%", nullptr},
};

} // namespace

std::size_t WindowSlot::count() { return RuntimeForm() == FrameworkForm::Current ? CountCurrent : CountClassic; }

std::size_t WindowSlot::constructor()
{
    return RuntimeForm() == FrameworkForm::Current ? Constructor : ClassicConstructor;
}

const ClassTable* Window::Lookup_()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("Window", nullptr);
        const bool classic = RuntimeForm() == FrameworkForm::Classic;
        for (std::size_t i = 0; i < WindowSlot::count(); ++i) {
            const SlotSpec& s = kSlots[i];
            Slot slot{s.name, s.routine ? s.routine : asRoutine(&nothing), ""};
            if (classic) slot.text = ClassicSlotText(s.name, s.types, "Window");
            c->methods.push_back(std::move(slot));
        }
        c->factory = &Window::factory_;
        c->ownProperties = kWindowOwnProperties;
        return c;
    }();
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
    syncPeer_();
    // Showing a window the user has put behind others, or minimized, brings it to them.
    if (visible && peer_) peer_->bringToFront();
}

void Window::SetTitle(const String& title)
{
    title_ = title;
    syncPeer_();
}

void Window::SetWidth(std::int32_t w) { width_ = w; syncPeer_(); }
void Window::SetHeight(std::int32_t h) { height_ = h; syncPeer_(); }

Ref<DockItem> Window::DockItem_() const { return dockItem_; }

void Window::syncPeer_()
{
    // A window reaches the display once, complete: the peer hears nothing of it while it is being built.
    if (built_) peer_->sync();
}

Ref<Object> Window::controlByName(const String& name) const
{
    for (const auto& entry : controls_)
        if (entry.name == name) return entry.control;
    return nullptr;
}

void Window::Show(Object* self) { static_cast<Window*>(self)->SetVisible(true); }
void Window::Hide(Object* self) { static_cast<Window*>(self)->SetVisible(false); }
void Window::Close(Object* self) { callMethod<void>(self, WindowSlot::UnifiedClose); }
void Window::Refresh(Object* self) { static_cast<Window*>(self)->syncPeer_(); }

Object* Window::New_(Object* self, const ClassTable* cls)
{
    if (!self) RaiseNilObjectException();
    Ref<Object> control = RuntimeNewObject(cls);
    if (!control) RaiseNilObjectException();
    // A timer learns its window now, through its pane-child interface, before it can fire.
    if (const InterfaceEntry* pane = control->classTable()->findInterface(kPaneChildInterface))
        callRoutine<void, Object*>(pane->routines.at(PaneChildOp::SetWindow).routine, control.get(), self);
    if (control->isA(Control::Lookup_())) static_cast<Control*>(control.get())->attach_(static_cast<Window*>(self));
    return control.leak();
}

void Window::AddControl_(Object* self, const String* name, Object* control)
{
    if (!self || !control || !name) RaiseNilObjectException();
    auto* w = static_cast<Window*>(self);
    w->controls_.push_back({*name, Ref<Object>(control)});
}

void Window::Constructor(Object* self)
{
    auto* w = static_cast<Window*>(self);
    const Ref<Window> keep(w);
    EnterWindow_(w);
    try {
        RaiseWindowEvent_(w, "Layout");
        RaiseWindowEvent_(w, "CreateControls");
        if (RuntimeForm() == FrameworkForm::Classic) RaiseWindowEvent_(w, "AddMenuHandlers");
        RaiseWindowEvent_(w, "Open");
    } catch (...) {
        // A window whose building failed is half made: it leaves the lists, so the next
        // call of its accessor builds it afresh instead of showing the broken one.
        w->closed_ = true;
        w->disposeControls_();
        w->visible_ = false;
        w->syncPeer_();
        LeaveWindow_(w);
        throw;
    }
    if (RuntimeForm() == FrameworkForm::Current) w->contentsChanged_ = false;
    w->built_ = true;
    w->syncPeer_();
}

void Window::UnifiedClose_(Object* self)
{
    auto* w = static_cast<Window*>(self);
    if (w->closed_) return;
    const Ref<Window> keep(w);
    if (const EventBinding* cancel = w->classTable()->findEvent("CancelClose"))
        if (callMethod<bool, bool>(w, cancel->slot, false)) return;
    w->closed_ = true;
    RaiseWindowEvent_(w, "Close");
    w->disposeControls_();
    w->visible_ = false;
    w->syncPeer_();
    LeaveWindow_(w);
}

void Window::disposeControls_()
{
    auto controls = std::move(controls_);
    controls_.clear();
    for (auto& entry : controls) {
        Object* c = entry.control.get();
        if (const InterfaceEntry* pane = c->classTable()->findInterface(kPaneChildInterface))
            callRoutine<void, Object*>(pane->routines.at(PaneChildOp::SetWindow).routine, c, nullptr);
        if (c->isA(Timer::Lookup_())) static_cast<Timer*>(c)->stop_();
        if (c->isA(Control::Lookup_())) static_cast<Control*>(c)->detach_();
    }
}

// Property-table setters.
namespace {
Window& win(Object& o) { return static_cast<Window&>(o); }
} // namespace

#define WINDOW_SETTER(fn, member, field) \
    void WindowProperties::fn(Object& o, const PropertyValue& v) { win(o).member = v.field; win(o).syncPeer_(); }

WINDOW_SETTER(visible, visible_, b)
WINDOW_SETTER(width, width_, i)
WINDOW_SETTER(height, height_, i)
WINDOW_SETTER(placement, placement_, i)
WINDOW_SETTER(fullScreen, fullScreen_, b)
WINDOW_SETTER(menuBarVisible, menuBarVisible_, b)
WINDOW_SETTER(closeButton, closeButton_, b)
WINDOW_SETTER(resizeable, resizeable_, b)
WINDOW_SETTER(maximizeButton, maximizeButton_, b)
WINDOW_SETTER(minimizeButton, minimizeButton_, b)
WINDOW_SETTER(frame, frame_, i)
WINDOW_SETTER(composite, composite_, b)
WINDOW_SETTER(liveResize, liveResize_, b)
WINDOW_SETTER(hasBackColor, hasBackColor_, b)
WINDOW_SETTER(backColor, backColor_, rgb)
WINDOW_SETTER(minWidth, minWidth_, i)
WINDOW_SETTER(minHeight, minHeight_, i)
WINDOW_SETTER(maxWidth, maxWidth_, i)
WINDOW_SETTER(maxHeight, maxHeight_, i)
WINDOW_SETTER(macProcId, macProcId_, i)
#undef WINDOW_SETTER

void WindowProperties::title(Object& o, const PropertyValue& v) { win(o).SetTitle(String(v.text)); }
void WindowProperties::balloonHelp(Object& o, const PropertyValue& v) { win(o).balloonHelp_ = String(v.text); }

} // namespace framework
