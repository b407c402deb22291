/*
 * Runs the clock window's two timer handlers and checks the label texts, the window's visibility
 * and the number of tile renders. Most tests fire the timers by hand under a FakeClock, so the
 * time has to be set before the tick that should show it. MissingLabel swaps in a derived class
 * table whose build omits a label, to see how far a tick gets before it raises. The last test uses
 * the real clock and event loop instead.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "framework/Delegate.h"
#include "framework/Dispatch.h"
#include "framework/DockItem.h"
#include "framework/Exceptions.h"
#include "framework/NamedControl.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "framework/Testing.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "framework/WindowLists.h"
#include "support/Fixtures.h"
#include "windows/ActionHandler.h"
#include "windows/ClockWindow.h"
#include "windows/ClockWindowTimers.h"

using namespace framework;
using testsupport::FakeClock;
using testsupport::str;
using testsupport::UtcMs;

namespace {

// Gives "(missing)" for a label that is not there, so that an absent control cannot pass for one
// whose text is still empty.
std::string LabelText(const Ref<Window>& window, const char* name)
{
    const Ref<StaticText> label = RuntimeWindowControlByName<StaticText>(window, name);
    return label ? str(label->Text()) : "(missing)";
}

// Fires a timer of the window as its schedule would.
void Fire(const Ref<Window>& window, const char* timerName)
{
    // The handler runs inside fire_, and what it raises passes through to the caller, which the
    // MissingLabel test relies on. A failed ASSERT here leaves only this helper, not the test that
    // called it.
    const Ref<Object> timer = RuntimeWindowControlByName(window.get(), timerName);
    ASSERT_TRUE(timer);
    static_cast<Timer*>(timer.get())->fire_();
}

// A running count, so the tests compare it with a value taken earlier.
std::uint64_t TileRenders(const Ref<Window>& window) { return window->DockItem_()->renders_(); }

// Names the handler by its slot number in the class table, not by its address, together with the
// IM_Invoke function that makes the call.
EventHandler TickHandler()
{
    using CW = ClockWindow::ClockWindow;
    return ActionHandler(CW::Lookup_()->slotOf(&CW::Timer1_Action), &ClockWindow::Delegate::IM_Invoke);
}

// Builds the implicit window under a fixed clock. The clock member is declared before the window,
// so it is in place when SetUp creates the window and is destroyed only after the window reference
// has been released.
class ClockTick : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        window = ClockWindow::ImplicitInstance();
        ASSERT_TRUE(window);
    }

    FakeClock clock{UtcMs(2009, 10, 23, 13, 1, 5)};
    Ref<Window> window;
};

// One clock setting with the texts expected from it. The date has a form for each release, and the
// older one ends in a space. stepPerReading moves the clock on after each reading: in the last row
// the time is read at 23:59:59.999 and the date one millisecond later, so the old day's time
// stands beside 01-JAN-2010.
struct Moment {
    std::int64_t ms;
    std::int64_t stepPerReading;
    const char* time;
    const char* date12;
    const char* date11;
};

// The time is read before the date, each from its own reading of the clock.
const Moment kMoments[] = {
    {UtcMs(2009, 10, 23, 13, 1, 5), 0, "13:01:05", "23-OCT-2009", "2009-10-23 "},
    {UtcMs(2024, 2, 29, 0, 0, 0), 0, "00:00:00", "29-FEB-2024", "2024-02-29 "},
    {UtcMs(2009, 12, 31, 23, 59, 59, 999), 1, "23:59:59", "01-JAN-2010", "2010-01-01 "},
};

TEST_F(ClockTick, EachTickFillsBothLabelsAndShowsTheWindow)
{
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(LabelText(window, "Time_text"), "");
    EXPECT_EQ(LabelText(window, "Date_text"), "");

    for (const Moment& m : kMoments) {
        SCOPED_TRACE(m.time);
        window->SetVisible(false); // undone by the next tick
        clock.set(m.ms);
        clock.stepPerReading(m.stepPerReading);
        Fire(window, "Timer1");
        EXPECT_EQ(LabelText(window, "Time_text"), m.time);
        EXPECT_EQ(LabelText(window, "Date_text"), kRelease12 ? m.date12 : m.date11);
        EXPECT_TRUE(window->Visible());
    }
    // The tick must have worked on the existing window and not have put a second one in its place.
    EXPECT_EQ(GetImplicitWindow_(ClockWindow::ClockWindow::kClassName).get(), window.get());
}

// Calls the handlers as plain functions with the window as argument, leaving out the timers and
// their delegates.
TEST_F(ClockTick, HandlersCalledWithTheWindowItselfWorkOnIt)
{
    ClockWindow::ClockWindow::Timer1_Action(window.get());
    EXPECT_EQ(LabelText(window, "Time_text"), "13:01:05");
    EXPECT_EQ(LabelText(window, "Date_text"), kRelease12 ? "23-OCT-2009" : "2009-10-23 ");
    EXPECT_TRUE(window->Visible());

    const std::uint64_t renders = TileRenders(window);
    ClockWindow::ClockWindow::Timer2_Action(window.get());
    EXPECT_EQ(TileRenders(window), renders + 1);
    EXPECT_EQ(GetImplicitWindow_(ClockWindow::ClockWindow::kClassName).get(), window.get());
}

// The count goes up by one for the first drawing, stays for an unchanged face, and goes up again
// after each tick that alters a label: start + 1, + 1, + 2, + 2, + 3.
TEST_F(ClockTick, Timer2RedrawsTheTileOnlyWhenTheFaceChanged)
{
    const std::uint64_t start = TileRenders(window);
    Fire(window, "Timer2");
    EXPECT_EQ(TileRenders(window), start + 1);
    Fire(window, "Timer2");
    EXPECT_EQ(TileRenders(window), start + 1);
    EXPECT_FALSE(window->Visible()); // the tile reset leaves the window and labels alone
    EXPECT_EQ(LabelText(window, "Time_text"), "");

    Fire(window, "Timer1");
    Fire(window, "Timer2");
    EXPECT_EQ(TileRenders(window), start + 2);

    Fire(window, "Timer1"); // the same second: the texts do not change
    Fire(window, "Timer2");
    EXPECT_EQ(TileRenders(window), start + 2);

    // One second takes the time from 13:01:05 to 13:01:06. The date stays the same, so the time
    // label alone is enough to cause a redraw.
    clock.advance(1000);
    Fire(window, "Timer1");
    Fire(window, "Timer2");
    EXPECT_EQ(TileRenders(window), start + 3);
}

// A control of the wrong class raises the same exception as a nil one. The bind to Timer2 comes
// first to show that the handler itself is acceptable.
TEST_F(ClockTick, BindingAControlAsAClassItIsNotRaises)
{
    EXPECT_NO_THROW(NamedControl<Timer>(window.get(), "Timer2").bind("Action", TickHandler()));
    EXPECT_THROW(NamedControl<Timer>(window.get(), "Time_text").bind("Action", TickHandler()), NilObjectException);
}

// A clock window whose build leaves out one label, so every tick meets a missing control.
const char* leftOut = nullptr;

// Stands in for CreateControls0_ and makes just Timer1 and one label. leftOut must point to a name
// before this runs, since it is compared as a string and null would be undefined.
void CreateControlsLeavingOneOut(Object* self)
{
    NewControl<ClockWindow::Timer1, Timer>(self, "Timer1").bind("Action", TickHandler());
    for (const char* label : {"Time_text", "Date_text"})
        if (std::string(label) != leftOut) NewControl<StaticText>(self, label);
}

// Derives a class from the clock window and replaces one slot. The table is made once and serves
// both parameters, because the omitted label is read from leftOut at each build and is not part of
// the table.
const ClassTable* ClockWindowLeavingOneOut()
{
    static const ClassTable* cls = [] {
        // Reusing kClassName lets ImplicitInstance find a window of this class, which the test
        // confirms before it ticks.
        ClassTable* c = NewClassTable(ClockWindow::ClockWindow::kClassName, ClockWindow::ClockWindow::Lookup_());
        c->methods[ClockWindow::ClockWindow::Lookup_()->slotOf(&ClockWindow::ClockWindow::CreateControls0_)].routine =
            asRoutine(&CreateControlsLeavingOneOut);
        return c;
    }();
    return cls;
}

// timeChanges follows from the handler writing the time before the date. Without Date_text the
// time is already written when the tick raises; without Time_text it raises first and the date
// stays empty.
struct Missing {
    const char* label;
    bool timeChanges;
};

class MissingLabel : public testsupport::RuntimeTest, public ::testing::WithParamInterface<Missing> {
protected:
    FakeClock clock{UtcMs(2009, 10, 23, 13, 1, 5)};
};

TEST_P(MissingLabel, EveryTickRaisesAndTheWindowStaysHidden)
{
    leftOut = GetParam().label;
    const Ref<Object> built = RuntimeNewObject(ClockWindowLeavingOneOut());
    callConstructor(built.get());
    const Ref<Window> window = RuntimeCheckCast<Window>(built, ClockWindow::ClockWindow::Lookup_());
    ASSERT_TRUE(window);
    ASSERT_EQ(ClockWindow::ImplicitInstance().get(), window.get());
    ASSERT_EQ(window->controls().size(), 2u);

    // Two ticks, a second apart, show that an exception in one does not keep the next from
    // running: with Date_text missing, the time still moves on to 13:01:06.
    for (const char* expectedTime : {"13:01:05", "13:01:06"}) {
        SCOPED_TRACE(expectedTime);
        EXPECT_THROW(Fire(window, "Timer1"), NilObjectException);
        EXPECT_FALSE(window->Visible());
        if (GetParam().timeChanges)
            EXPECT_EQ(LabelText(window, "Time_text"), expectedTime);
        else
            EXPECT_EQ(LabelText(window, "Date_text"), "");
        clock.advance(1000);
    }
    leftOut = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Labels, MissingLabel,
                         ::testing::Values(Missing{"Time_text", false}, Missing{"Date_text", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The real clock and the real event loop: the first tick shows the window, filled.
TEST(ClockWindowRunning, FirstTickShowsTheFilledWindowAndTheTileFollows)
{
    // There is no fixture here, so the test resets the runtime itself, before and after.
    framework::testing::ResetRuntime();
    const Ref<Window> window = ClockWindow::ImplicitInstance();
    ASSERT_FALSE(window->Visible());
    const auto built = std::chrono::steady_clock::now();

    std::string timeWhenShown, dateWhenShown;
    // The texts are copied at the moment the window is first seen visible. Reading them after the
    // loop could let a later tick hide that the window had appeared empty.
    const bool shown = framework::testing::RunLoopUntil(
        [&] {
            if (!window->Visible()) return false;
            timeWhenShown = LabelText(window, "Time_text");
            dateWhenShown = LabelText(window, "Date_text");
            return true;
        },
        3000);
    const auto waited = std::chrono::steady_clock::now() - built;

    ASSERT_TRUE(shown);
    // The Period in Timer1's list is 500, but the measurement starts only after the window is
    // built, so the bound leaves a wide margin.
    EXPECT_GE(waited, std::chrono::milliseconds(200)); // a tick, not the build, shows it
    ASSERT_EQ(timeWhenShown.size(), 8u);
    EXPECT_EQ(timeWhenShown[2], ':');
    EXPECT_EQ(timeWhenShown[5], ':');
    // Both date forms have 11 characters: 23-OCT-2009, and 2009-10-23 with its closing space.
    EXPECT_EQ(dateWhenShown.size(), 11u);

    EXPECT_TRUE(framework::testing::RunLoopUntil([&] { return TileRenders(window) > 0; }, 3000));
    // Within the event loop an exception from a handler would be counted here and not reach the
    // test.
    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 0);
    framework::testing::ResetRuntime();
}

} // namespace
