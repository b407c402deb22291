/*
 * Declares the clock window's class table, creates its controls and handles its events. The table
 * is built on first lookup and ties member names to the static functions here, so bound actions
 * are found by slot in that table. Layout and CreateControls apply the property lists, which are
 * encoded at compile time. After that the two timers drive the window: one writes the UTC time and
 * date into the labels, the other resets the icon of the window's Dock tile.
 */
#include "windows/ClockWindow.h"

#include "common/Release.h"
#include "framework/ClassDeclaration.h"
#include "framework/ControlEvents.h"
#include "framework/Dispatch.h"
#include "framework/DockItem.h"
#include "framework/NamedControl.h"
#include "framework/Runtime.h"
#include "time/UTC_Time.h"
#include "windows/ActionHandler.h"
#include "windows/ClockWindowLayout.h"
#include "windows/ClockWindowTimers.h"
#include "windows/ImplicitWindow.h"

using namespace framework;

namespace ClockWindow {

static const ClassTable* classTable = nullptr;

void ClockWindow::ctblinit_()
{
    // Once set, the table is kept, so slots taken from it by earlier callers still refer to the
    // same table.
    if (classTable) return;
    classTable = DeclareClass({
        .name = kClassName,
        .base = Window::Lookup_(),
        .scope = "Public",
        .members =
            {
                Method("Layout", "%%", &Layout).handles("Layout"),
                Method("CreateControls", "%%", &CreateControls).handles("CreateControls"),
                Method("_CreateControls0", "%%", &CreateControls0_).hidden(),
                ControlMember<Timer>("Timer1"),
                ControlMember<ImageWell>("ImageWell1"),
                ControlMember<StaticText>("Time_text"),
                ControlMember<ImageWell>("ImageWell2"),
                ControlMember<StaticText>("Date_text"),
                ControlMember<Timer>("Timer2"),
                Method("Timer1_Action", "%%", &Timer1_Action),
                Method("Timer2_Action", "%%", &Timer2_Action),
                Method("AddMenuHandlers", "%%o<Window>", &AddMenuHandlers).handles("AddMenuHandlers").in(k11Only),
                Method("Event_Close", "%%", &Event_Close).handles("Close"),
            },
    });
}

const ClassTable* ClockWindow::Lookup_()
{
    if (!classTable) ctblinit_();
    return classTable;
}

Ref<Window> ImplicitInstance() { return ImplicitWindow(ClockWindow::Lookup_()); }

void Delegate::IM_Invoke(framework::Delegate* delegate) { callRoutine(delegate->entry(), delegate->object()); }

static EventHandler Handler(void (*method)(Object*))
{
    // The slot is found from the function's address, so a method bound through here has to be
    // listed in ctblinit_ as well.
    return ActionHandler(ClockWindow::Lookup_()->slotOf(method), &Delegate::IM_Invoke);
}

void ClockWindow::Layout(Object* self) { SetProperties_(self, ListText(Lists::kWindowList)); }

void ClockWindow::CreateControls(Object* self) { callMethod(self, Lookup_()->slotOf(&CreateControls0_)); }

void ClockWindow::CreateControls0_(Object* self)
{
    const auto timer1 = NewControl<Timer1, Timer>(self, "Timer1");
    timer1.setProperties(Lists::kTimer1List);
    timer1.bind("Action", Handler(&Timer1_Action));

    // Each well is created before the label whose list names it as InitialParent: ImageWell1 for
    // Time_text, ImageWell2 for Date_text.
    const auto timeWell = NewControl<ImageWell>(self, "ImageWell1");
    timeWell.setProperties(Lists::kImageWell1List);

    const auto timeText = NewControl<StaticText>(self, "Time_text");
    // The list's TextSize entry is marked for release 1.1 only, so release 1.2 gets its size from
    // these setters.
    if constexpr (kRelease12) {
        timeText->SetTextSize(36.0);
        timeText->SetTextUnit(0);
    }
    timeText.setProperties(Lists::kTime_textList);

    const auto dateWell = NewControl<ImageWell>(self, "ImageWell2");
    dateWell.setProperties(Lists::kImageWell2List);

    const auto dateText = NewControl<StaticText>(self, "Date_text");
    if constexpr (kRelease12) {
        dateText->SetTextSize(20.0);
        dateText->SetTextUnit(0);
    }
    dateText.setProperties(Lists::kDate_textList);

    const auto timer2 = NewControl<Timer2, Timer>(self, "Timer2");
    timer2.setProperties(Lists::kTimer2List);
    timer2.bind("Action", Handler(&Timer2_Action));
}

void ClockWindow::Timer1_Action(Object* sender)
{
    // The handler is given the timer that fired, not the window; the swap yields the window as
    // self.
    const Ref<Window> self = RuntimeSwapSelfAndMe(sender).self;
    // Labels are looked up by name at each tick, so these strings must match the names used in
    // CreateControls0_.
    NotNil(RuntimeWindowControlByName<StaticText>(self, "Time_text"))->SetText(UTC_Time::UTCtime());
    NotNil(RuntimeWindowControlByName<StaticText>(self, "Date_text"))->SetText(UTC_Time::UTCdate());
    // The window's list sets Visible to false, so it is this tick that shows it, after both labels
    // have been given their text. The call goes to the implicit instance, which is created if none
    // exists.
    if (!NotNil(ImplicitInstance())->Visible()) NotNil(ImplicitInstance())->SetVisible(true);
}

void ClockWindow::Timer2_Action(Object* sender)
{
    const Ref<Window> self = RuntimeSwapSelfAndMe(sender).self;
    const Ref<DockItem> tile = NotNil(self)->DockItem_();
    callMethod(NotNil(tile).get(), DockItemSlot::ResetIcon);
}

// The window has no menu handlers of its own to add.
void ClockWindow::AddMenuHandlers(Object*, Object* window) { RuntimeCheckCast(Ref<Object>(window), Lookup_()); }

// Closing this window ends the whole program, with exit code 0.
void ClockWindow::Event_Close(Object*) { Quit(0); }

} // namespace ClockWindow
