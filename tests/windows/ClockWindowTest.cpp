/*
 * Checks the clock window as building leaves it, then what closing it does. The fixture builds the
 * window through its accessor before each test, and the tests find controls in it by name and
 * compare their properties with tables of expected values. The timer test also follows the
 * reference count of the window that a timer reports. The last test closes the window, expects a
 * quit request, and then builds a second instance. Where the releases differ, the expectations
 * branch on kRelease12, so one set of tests serves both builds.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "framework/ControlEvents.h"
#include "framework/Dispatch.h"
#include "framework/ImageWell.h"
#include "framework/PaneChild.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "framework/Testing.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "framework/WindowLists.h"
#include "support/Fixtures.h"
#include "windows/ClockWindow.h"
#include "windows/ClockWindowTimers.h"

using namespace framework;
using testsupport::str;

namespace {

// Builds the window after the base class has set up the runtime. Tests share nothing through this
// class, because GoogleTest makes a new fixture object for each one.
class ClockWindowBuild : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        window = ClockWindow::ImplicitInstance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // window without checking it again.
        ASSERT_TRUE(window);
    }

    // The caller names the type it expects. RectControl serves as a common type for both the wells
    // and the labels.
    template <class T>
    Ref<T> control(const char* name) const
    {
        return RuntimeWindowControlByName<T>(window, name);
    }

    // A counted reference. It keeps the object readable after Close, which the closing test relies
    // on.
    Ref<Window> window;
};

TEST_F(ClockWindowBuild, HoldsSixControlsInCreationOrder)
{
    struct Row {
        const char* name;
        const ClassTable* cls;
    };
    const Row rows[] = {
        {"Timer1", ClockWindow::Timer1::Lookup_()}, {"ImageWell1", ImageWell::Lookup_()},
        {"Time_text", StaticText::Lookup_()},       {"ImageWell2", ImageWell::Lookup_()},
        {"Date_text", StaticText::Lookup_()},       {"Timer2", ClockWindow::Timer2::Lookup_()},
    };
    // The count has to be fatal: the loop below indexes six entries and would read past the end of
    // a shorter list.
    ASSERT_EQ(window->controls().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(str(window->controls()[i].name), rows[i].name);
        EXPECT_EQ(window->controls()[i].control->classTable(), rows[i].cls);
    }
    // The object must carry the class table of the clock window itself, not just that of its base
    // class.
    EXPECT_EQ(window->classTable(), ClockWindow::ClockWindow::Lookup_());
}

TEST_F(ClockWindowBuild, WindowIsSmallFixedAndHidden)
{
    // Building does not show the window. It stays hidden until a tick of Timer1 shows it.
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->Width(), 215);
    EXPECT_EQ(window->Height(), 129);
    EXPECT_EQ(str(window->Title()), "Talvaro");
    EXPECT_TRUE(window->CloseButton());
    EXPECT_TRUE(window->MinimizeButton());
    EXPECT_FALSE(window->MaximizeButton());
    EXPECT_FALSE(window->Resizeable());
    EXPECT_TRUE(window->MenuBarVisible());
    EXPECT_EQ(window->Placement(), 0);
    EXPECT_EQ(window->Frame(), 9);
    EXPECT_TRUE(window->Composite());
    EXPECT_EQ(window->MacProcId(), 0);
    EXPECT_FALSE(window->HasBackColor());
    // The stored colour is checked even though HasBackColor is false, so both values have to
    // survive the property list.
    EXPECT_EQ(window->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(window->MinWidth(), 64);
    EXPECT_EQ(window->MaxWidth(), 32000);
    EXPECT_FALSE(window->ContentsChanged());
}

TEST_F(ClockWindowBuild, LabelsStartEmptyInTheirLooks)
{
    struct Row {
        const char* name;
        std::uint32_t color;
        const char* font;
        double size;
        bool bold;
    };
    const Row rows[] = {
        {"Time_text", 0x800000, "Monaco", 36.0, true},
        {"Date_text", 0x000000, "Manaco", 20.0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<StaticText> label = control<StaticText>(row.name);
        ASSERT_TRUE(label);
        // Building gives the labels a look but no text; the text has to come from something that
        // runs later.
        EXPECT_EQ(str(label->Text()), "");
        const TextStyle& style = label->style();
        EXPECT_EQ(style.color, row.color);
        EXPECT_EQ(str(style.font), row.font);
        // Comparing doubles exactly works here because 36.0 and 20.0 have exact binary forms.
        EXPECT_EQ(label->TextSize(), row.size);
        EXPECT_EQ(label->TextUnit(), 0);
        EXPECT_EQ(style.bold, row.bold);
        EXPECT_FALSE(style.italic);
        EXPECT_FALSE(style.underline);
        EXPECT_EQ(style.align, 1);
        EXPECT_FALSE(label->MultiLine());
        EXPECT_EQ(str(label->DataSource()), "");
        EXPECT_EQ(str(label->DataField()), "");
    }
}

TEST_F(ClockWindowBuild, WellsAndLabelsSitWhereTheLayoutPutsThem)
{
    struct Row {
        const char* name;
        std::int32_t left, top, width, height;
        const char* parent;
        std::int32_t tabIndex;
    };
    // Positions are window coordinates for the labels too, not offsets from their wells. Tab
    // indices start again inside each well, so both labels have 0 while the wells count 0 and 1.
    const Row rows[] = {
        {"ImageWell1", 9, 14, 196, 54, "", 0},
        {"Time_text", 23, 24, 173, 35, "ImageWell1", 0},
        {"ImageWell2", 9, 80, 196, 38, "", 1},
        {"Date_text", 19, 89, 177, 20, "ImageWell2", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<RectControl> c = control<RectControl>(row.name);
        ASSERT_TRUE(c);
        EXPECT_EQ(str(c->Name()), row.name);
        EXPECT_EQ(c->Index(), INT32_MIN);
        EXPECT_EQ(c->TabPanelIndex(), 0);
        EXPECT_EQ(c->Left(), row.left);
        EXPECT_EQ(c->Top(), row.top);
        EXPECT_EQ(c->Width(), row.width);
        EXPECT_EQ(c->Height(), row.height);
        EXPECT_EQ(str(c->InitialParent()), row.parent);
        EXPECT_TRUE(c->Visible());
        EXPECT_TRUE(c->Enabled());
        EXPECT_TRUE(c->AutoDeactivate());
        EXPECT_EQ(str(c->HelpTag()), "");
        // These two locks are expected to be set in release 1.2 and clear in release 1.1. The
        // right and bottom locks are clear in both.
        EXPECT_EQ(c->LockLeft(), kRelease12);
        EXPECT_EQ(c->LockTop(), kRelease12);
        EXPECT_FALSE(c->LockRight());
        EXPECT_FALSE(c->LockBottom());
        if constexpr (kRelease12) {
            EXPECT_EQ(c->TabIndex(), row.tabIndex);
            EXPECT_TRUE(c->TabStop());
        }

        RectControl* parent = c->parentControl_();
        // An empty parent name in the table marks a well, which sits directly on the window. That
        // is why the row's control can be fetched as an ImageWell here; it must hold no image.
        if (*row.parent == '\0') {
            EXPECT_EQ(parent, nullptr);
            EXPECT_FALSE(control<ImageWell>(row.name)->Image());
        } else {
            // Fatal, because the lines below dereference the parent.
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(str(parent->Name()), row.parent);
            // Wholly inside its well, in window coordinates.
            EXPECT_GE(c->Left(), parent->Left());
            EXPECT_GE(c->Top(), parent->Top());
            // For Time_text the right edges are 23 + 173 = 196 against 9 + 196 = 205, and the
            // bottom edges below are 24 + 35 = 59 against 14 + 54 = 68.
            EXPECT_LE(c->Left() + c->Width(), parent->Left() + parent->Width());
            EXPECT_LE(c->Top() + c->Height(), parent->Top() + parent->Height());
        }
    }
}

TEST_F(ClockWindowBuild, TimersRepeatAndKnowTheirWindow)
{
    struct Row {
        const char* name;
        std::int32_t period;
    };
    for (const Row& row : {Row{"Timer1", 500}, Row{"Timer2", 1000}}) {
        SCOPED_TRACE(row.name);
        const Ref<Timer> timer = control<Timer>(row.name);
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->Mode(), 2);
        EXPECT_EQ(timer->Period(), row.period);

        // The window is asked for through the interface entry in the timer's class table, so this
        // also checks that the entry is present and leads to a working routine.
        const InterfaceEntry* pane = timer->classTable()->findInterface(kPaneChildInterface);
        ASSERT_NE(pane, nullptr);
        // Taken before the call, so that the inner scope can show the count going from refs to
        // refs + 1 and back to refs once the adopted reference is dropped.
        const int refs = window->refCount();
        {
            const Ref<Object> reported =
                Ref<Object>::adopt(callRoutine<Object*>(pane->routines.at(PaneChildOp::Window).routine, timer.get()));
            EXPECT_EQ(reported.get(), window.get());
            EXPECT_EQ(window->refCount(), refs + 1); // one reference for the caller
        }
        EXPECT_EQ(window->refCount(), refs);
    }
}

TEST_F(ClockWindowBuild, AccessorReturnsTheListedWindowWithoutBuildingAgain)
{
    const Ref<Window> again = ClockWindow::ImplicitInstance();
    EXPECT_EQ(again.get(), window.get());
    EXPECT_EQ(GetImplicitWindow_(ClockWindow::ClockWindow::kClassName).get(), window.get());
    // Still six, so the second accessor call did not create the controls over again.
    EXPECT_EQ(window->controls().size(), 6u);
}

// Ends the event loop from inside, so that a missing quit request makes the test fail instead of
// hang.
void QuitFromWatchdog(Object*) { Quit(1); }

// With a quit asked for, the event loop is not entered; else a one-shot timer ends it.
bool QuitWasAsked()
{
    const Ref<Object> watchdog = RuntimeNewObject(Timer::Lookup_());
    auto* timer = static_cast<Timer*>(watchdog.get());
    InstallInstanceEventHandler_(timer, "Action", asRoutine(&QuitFromWatchdog));
    timer->SetPeriod(1000);
    timer->SetMode(1);
    // The counter tells the two cases apart. If a quit was already asked for, RuntimeRun_ returns
    // without adding to it and the result is true. Otherwise the loop runs until the watchdog
    // fires, the counter has grown, and the result is false.
    const int loopsBefore = framework::testing::Counters().loopsRun;
    RuntimeRun_();
    // When the loop was not entered the watchdog has not fired yet, so it is stopped before it can
    // quit a later loop.
    timer->stop_();
    return framework::testing::Counters().loopsRun == loopsBefore;
}

TEST_F(ClockWindowBuild, ClosingQuitsAndTheNextAccessorCallBuildsAfresh)
{
    // Fetched before closing, because Close empties the control list and the timer could not be
    // found by name afterwards.
    const Ref<Timer> timer1 = control<Timer>("Timer1");

    callMethod<void>(window.get(), WindowSlot::Close);

    EXPECT_TRUE(QuitWasAsked());
    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 0);
    EXPECT_FALSE(GetImplicitWindow_(ClockWindow::ClockWindow::kClassName));
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(window->controls().empty());
    // Once its window is closed, the timer reports none. The result is adopted because this call
    // hands its caller a reference.
    EXPECT_FALSE(Ref<Object>::adopt(ClockWindow::Timer1::Window(timer1.get())));

    const Ref<Window> fresh = ClockWindow::ImplicitInstance();
    ASSERT_TRUE(fresh);
    // The closed window is still held by the fixture, so the new object cannot occupy the same
    // address and comparing pointers is meaningful.
    EXPECT_NE(fresh.get(), window.get());
    EXPECT_FALSE(fresh->Visible());
    EXPECT_EQ(fresh->controls().size(), 6u);
    EXPECT_EQ(GetImplicitWindow_(ClockWindow::ClockWindow::kClassName).get(), fresh.get());
}

} // namespace
