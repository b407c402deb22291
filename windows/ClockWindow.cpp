#include "windows/ClockWindow.h"

#include "app/Release.h"
#include "framework/ClassTable.h"
#include "framework/Controls.h"
#include "framework/Delegate.h"
#include "framework/Dispatch.h"
#include "framework/DockItem.h"
#include "framework/Exceptions.h"
#include "framework/PropertyList.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "time/UTC_Time.h"
#include "windows/ClockWindowLayout.h"
#include "windows/ImplicitWindow.h"
#include "windows/ClockWindowTimers.h"

using namespace framework;

namespace ClockWindow {

namespace {

const ClassTable* classTable = nullptr;

// Own slots in the order of the method table.
struct OwnSlots {
    std::size_t layout, createControls, createControls0, timer1Action, timer2Action, addMenuHandlers, eventClose;
};
OwnSlots own{};

Routine actionInvoker() { return kRelease12 ? asRoutine(&framework::Delegate::IM_Invoke) : asRoutine(&Delegate::IM_Invoke); }
const char* actionSignature() { return kRelease12 ? "(  )" : "( "; }

} // namespace

const ClassTable* ClockWindow::Lookup_()
{
    if (!classTable) ctblinit_();
    return classTable;
}

void ClockWindow::ctblinit_()
{
    if (classTable) return;
    ClassTable* cls = NewClassTable(kClassName, Window::Lookup_());
    auto text = [](const char* name, const char* params = "") {
        return kRelease12 ? std::string() : std::string(name) + "%%o<ClockWindow.ClockWindow>" + params;
    };
    own.layout = AddMethod(cls, "Layout", asRoutine(&Layout), text("Layout"));
    own.createControls = AddMethod(cls, "CreateControls", asRoutine(&CreateControls), text("CreateControls"));
    own.createControls0 = AddMethod(cls, "_CreateControls0", asRoutine(&CreateControls0_), text("_CreateControls0"));
    own.timer1Action = AddMethod(cls, "Timer1_Action", asRoutine(&Timer1_Action), text("Timer1_Action"));
    own.timer2Action = AddMethod(cls, "Timer2_Action", asRoutine(&Timer2_Action), text("Timer2_Action"));
    if constexpr (!kRelease12)
        own.addMenuHandlers = AddMethod(cls, "AddMenuHandlers", asRoutine(&AddMenuHandlers), text("AddMenuHandlers", "o<Window>"));
    own.eventClose = AddMethod(cls, "Event_Close", asRoutine(&Event_Close), text("Event_Close"));

    BindEvent(cls, "Layout", own.layout);
    BindEvent(cls, "CreateControls", own.createControls);
    if constexpr (!kRelease12) BindEvent(cls, "AddMenuHandlers", own.addMenuHandlers);
    BindEvent(cls, "Close", own.eventClose);

    if constexpr (kRelease12) {
        AddMethodMember(cls, "Layout", &Layout);
        AddMethodMember(cls, "CreateControls", &CreateControls);
        AddMethodMember(cls, "_CreateControls0", &CreateControls0_, {Scope("Public"), Hidden()});
        AddControlMember<Timer>(cls, "Timer1", "%o<Timer>%s");
        AddControlMember<ImageWell>(cls, "ImageWell1", "%o<ImageWell>%s");
        AddControlMember<StaticText>(cls, "Time_text", "%o<StaticText>%s");
        AddControlMember<ImageWell>(cls, "ImageWell2", "%o<ImageWell>%s");
        AddControlMember<StaticText>(cls, "Date_text", "%o<StaticText>%s");
        AddControlMember<Timer>(cls, "Timer2", "%o<Timer>%s");
        AddMethodMember(cls, "Timer1_Action", &Timer1_Action);
        AddMethodMember(cls, "Timer2_Action", &Timer2_Action);
        AddMethodMember(cls, "Event_Close", &Event_Close);
        cls->attributes.push_back(Scope("Public"));
    }
    classTable = cls;
}

std::size_t ClockWindow::slotOf(void (*method)(Object*))
{
    Lookup_();
    if (method == &Layout) return own.layout;
    if (method == &CreateControls) return own.createControls;
    if (method == &CreateControls0_) return own.createControls0;
    if (method == &Timer1_Action) return own.timer1Action;
    if (method == &Timer2_Action) return own.timer2Action;
    return own.eventClose;
}

Ref<Window> ImplicitInstance() { return ImplicitWindow(ClockWindow::kClassName, ClockWindow::Lookup_()); }

void ClockWindow::Layout(Object* self) { SetProperties_(self, ListText(Lists::kWindowList)); }

void ClockWindow::CreateControls(Object* self) { callMethod<void>(self, own.createControls0); }

void ClockWindow::CreateControls0_(Object* self)
{
    auto* window = static_cast<Window*>(self);
    const std::size_t rectConstructor = ControlSlot::Constructor;

    CreateControl(window, Timer1::Lookup_(), "Timer1", kTimerConstructorSlot);
    SetProperties_(ControlAs<Timer>(window, "Timer1", Timer::Lookup_()).get(),
                   ListText(Lists::kTimer1List));
    BindControlEvent(window, "Timer1", Timer::Lookup_(), "Action", own.timer1Action, actionInvoker(), actionSignature());

    CreateControl(window, ImageWell::Lookup_(), "ImageWell1", rectConstructor);
    SetProperties_(ControlAs<ImageWell>(window, "ImageWell1", ImageWell::Lookup_()).get(),
                   ListText(Lists::kImageWell1List));

    CreateControl(window, StaticText::Lookup_(), "Time_text", rectConstructor);
    if constexpr (kRelease12) {
        ControlAs<StaticText>(window, "Time_text", StaticText::Lookup_())->SetTextSize(36.0);
        ControlAs<StaticText>(window, "Time_text", StaticText::Lookup_())->SetTextUnit(0);
    }
    SetProperties_(ControlAs<StaticText>(window, "Time_text", StaticText::Lookup_()).get(),
                   ListText(Lists::kTime_textList));

    CreateControl(window, ImageWell::Lookup_(), "ImageWell2", rectConstructor);
    SetProperties_(ControlAs<ImageWell>(window, "ImageWell2", ImageWell::Lookup_()).get(),
                   ListText(Lists::kImageWell2List));

    CreateControl(window, StaticText::Lookup_(), "Date_text", rectConstructor);
    if constexpr (kRelease12) {
        ControlAs<StaticText>(window, "Date_text", StaticText::Lookup_())->SetTextSize(20.0);
        ControlAs<StaticText>(window, "Date_text", StaticText::Lookup_())->SetTextUnit(0);
    }
    SetProperties_(ControlAs<StaticText>(window, "Date_text", StaticText::Lookup_()).get(),
                   ListText(Lists::kDate_textList));

    CreateControl(window, Timer2::Lookup_(), "Timer2", kTimerConstructorSlot);
    SetProperties_(ControlAs<Timer>(window, "Timer2", Timer::Lookup_()).get(),
                   ListText(Lists::kTimer2List));
    BindControlEvent(window, "Timer2", Timer::Lookup_(), "Action", own.timer2Action, actionInvoker(), actionSignature());
}

void ClockWindow::Timer1_Action(Object* sender)
{
    const HandlerObjects handler = RuntimeSwapSelfAndMe(sender);

    const Ref<StaticText> timeText = RuntimeWindowControlByName<StaticText>(handler.self, "Time_text");
    if (!timeText) RaiseNilObjectException();
    timeText->SetText(UTC_Time::UTCtime());

    const Ref<StaticText> dateText = RuntimeWindowControlByName<StaticText>(handler.self, "Date_text");
    if (!dateText) RaiseNilObjectException();
    dateText->SetText(UTC_Time::UTCdate());

    const Ref<Window> window = ImplicitInstance();
    if (!window) RaiseNilObjectException();
    if (!window->Visible()) {
        const Ref<Window> again = ImplicitInstance();
        if (!again) RaiseNilObjectException();
        again->SetVisible(true);
    }
}

void ClockWindow::Timer2_Action(Object* sender)
{
    const HandlerObjects handler = RuntimeSwapSelfAndMe(sender);
    if (!handler.self) RaiseNilObjectException();
    const Ref<DockItem> tile = handler.self->DockItem_();
    if (!tile) RaiseNilObjectException();
    callMethod<void>(tile.get(), DockItemSlot::ResetIcon);
}

void ClockWindow::AddMenuHandlers(Object*, Object* window)
{
    const Ref<Object> clockWindow = RuntimeCheckCast(Ref<Object>(window), Lookup_());
}

void ClockWindow::Event_Close(Object*) { Quit(0); }

void Delegate::IM_Invoke(framework::Delegate* delegate) { callRoutine<void>(delegate->entry(), delegate->object()); }

} // namespace ClockWindow
