/*
 * Runs the start-up sequence as a whole and step by step, then its tear-down and its failures.
 * NewAppInstance_ makes and registers the app with its menu bar, ApplicationAddMenuHandlers_ binds
 * the two commands to that app, and MakeDefaultView_ creates the clock window, so each step relies
 * on the state left before it. The tests read this state from the registered app object, the menu
 * bar global and the window list. Failures are forced by making the creation of one class yield
 * nothing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "app/Talvaro.h"
#include "common/App.h"
#include "common/Release.h"
#include "framework/Application.h"
#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "framework/WindowLists.h"
#include "support/Fixtures.h"
#include "windows/ClockWindow.h"

using namespace framework;

namespace {

// Gives null when no app is registered, so callers check it before use. The cast relies on the
// registered object being an Application.
const Application* RegisteredApp() { return static_cast<const Application*>(GetAppObject_().get()); }

std::vector<std::string> HandlerNames()
{
    std::vector<std::string> names;
    // No app gives an empty list, which lets the failure tests below ask for the count even when
    // start-up stopped early.
    if (const Application* app = RegisteredApp())
        for (const auto& h : app->menuHandlers_()) names.push_back(h.itemName.str());
    return names;
}

// Looks the window up without creating it, so it can also show that there is none.
Ref<Window> ClockWindowListed() { return GetImplicitWindow_(ClockWindow::ClockWindow::kClassName); }

class StartupSteps : public testsupport::RuntimeTest {};

TEST_F(StartupSteps, StepsRegisterTheAppWithItsMenuBarHandlersAndAHiddenClockWindow)
{
    Startup::Startup_();

    const Ref<Object> app = GetAppObject_();
    ASSERT_TRUE(app);
    // The app must be of the derived class and not a plain Application, otherwise its two handlers
    // would be missing from the table.
    EXPECT_EQ(app->classTable(), Talvaro::Lookup_());
    EXPECT_EQ(App().get(), app.get());
    EXPECT_EQ(App().get(), App().get());

    // The first comparison reads the global directly and the second goes through the accessor,
    // which must not build another bar.
    EXPECT_EQ(RegisteredApp()->MenuBar().get(), MenuBar1::implicitInstance_.get());
    EXPECT_EQ(RegisteredApp()->MenuBar().get(), MenuBar1::ImplicitInstance().get());

    const auto& handlers = RegisteredApp()->menuHandlers_();
    ASSERT_EQ(HandlerNames(), (std::vector<std::string>{"AboutAboutTalvaro", "AboutTamsekWebPage"}));
    EXPECT_EQ(handlers[0].entry, asRoutine(&Talvaro::AboutAboutTalvaro_Action_));
    EXPECT_EQ(handlers[1].entry, asRoutine(&Talvaro::AboutTamsekWebPage_Action_));

    const Ref<Window> clock = ClockWindowListed();
    ASSERT_TRUE(clock);
    // Start-up creates the clock window but leaves it hidden.
    EXPECT_FALSE(clock->Visible());
    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 0);
    // Startup_ only prepares; entering the event loop is not part of it.
    EXPECT_EQ(framework::testing::Counters().loopsRun, 0);
}

// Each step finds what the one before it left, and nothing of what follows.
TEST_F(StartupSteps, StepsRunInOrder)
{
    Startup::NewAppInstance_();
    ASSERT_TRUE(RegisteredApp());
    ASSERT_TRUE(RegisteredApp()->MenuBar());
    EXPECT_EQ(RegisteredApp()->MenuBar()->Count(), 1);
    // The bar already has its menu here, yet no command is bound to it.
    EXPECT_TRUE(HandlerNames().empty());
    EXPECT_FALSE(ClockWindowListed());

    Startup::ApplicationAddMenuHandlers_();
    EXPECT_EQ(HandlerNames().size(), 2u);
    EXPECT_FALSE(ClockWindowListed());

    Startup::MakeDefaultView_();
    EXPECT_TRUE(ClockWindowListed());
    // The later steps must keep the bar made by the first one.
    EXPECT_EQ(RegisteredApp()->MenuBar().get(), MenuBar1::implicitInstance_.get());
}

// Tear-down releases the window lists and, last, the menu bar; the app object stays registered.
TEST_F(StartupSteps, TearDownReleasesWindowListsAndTheMenuBar)
{
    Startup::Startup_();
    // These references keep window and bar alive past tear-down, so both can still be examined
    // afterwards.
    const Ref<Window> clock = ClockWindowListed();
    const Ref<MenuBar> bar = MenuBar1::implicitInstance_;
    ASSERT_TRUE(clock);

    Startup::finalize();

    EXPECT_FALSE(MenuBar1::implicitInstance_);
    EXPECT_FALSE(ClockWindowListed());
    // Leaving the list is not enough: the window's controls are released too, even though the
    // window object is still held here.
    EXPECT_TRUE(clock->controls().empty());
    EXPECT_TRUE(GetAppObject_());
    // Only the global lets go of the bar; the app keeps its own reference to it.
    EXPECT_EQ(RegisteredApp()->MenuBar().get(), bar.get());
}

// Differs from the real handler in address, which is all the test compares; it is never called
// here.
bool OverridingWebPageHandler(Object*) { return true; }

// The handler is taken from the object's own table when it is bound.
TEST_F(StartupSteps, SubclassOverrideIsTheHandlerBound)
{
    static const ClassTable* subclass = [] {
        ClassTable* cls = NewClassTable("TalvaroWithOwnWebPage", Talvaro::Lookup_());
        // A derived table copies its base's slots in place, so the index found in the base table,
        // 18, is the right one to overwrite in the copy.
        cls->methods[Talvaro::Lookup_()->slotOf(&Talvaro::AboutTamsekWebPage_Action_)].routine =
            asRoutine(&OverridingWebPageHandler);
        return cls;
    }();
    const Ref<Object> app = RuntimeNewObject(subclass);
    ASSERT_TRUE(app);
    // Stands in for NewAppInstance_, which would register a plain Talvaro object; binding works on
    // whatever app is registered.
    RuntimeRegisterAppObject_(app.get());

    Startup::ApplicationAddMenuHandlers_();

    const auto& handlers = RegisteredApp()->menuHandlers_();
    ASSERT_EQ(HandlerNames(), (std::vector<std::string>{"AboutAboutTalvaro", "AboutTamsekWebPage"}));
    // The handler that was not overridden still comes from the base class.
    EXPECT_EQ(handlers[0].entry, asRoutine(&Talvaro::AboutAboutTalvaro_Action_));
    EXPECT_EQ(handlers[1].entry, asRoutine(&OverridingWebPageHandler));
}

TEST_F(StartupSteps, BindingWithoutAnAppRaises)
{
    // Shows the precondition first: without it the exception could have another cause.
    EXPECT_FALSE(App());
    EXPECT_THROW(Startup::ApplicationAddMenuHandlers_(), NilObjectException);
}

// A class whose object cannot be made, and how far start-up got before it stopped.
struct FailingStep {
    const char* className;
    bool appRegistered;
    bool menuBarMade;
    std::size_t handlersBound;
};

// One row for each class in the order of creation. A failing menu bar leaves no registered app
// either, since registration comes only after the bar exists. A failing clock window comes last,
// so the app, the bar and both handlers are already there.
const FailingStep kFailingSteps[] = {
    {"Talvaro", false, false, 0},
    {"MenuBar1.MenuBar1", false, false, 0},
    {"ClockWindow.ClockWindow", true, true, 2},
};

class FailingStartup : public testsupport::RuntimeTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(FailingStartup, LaterStepsDoNotRun)
{
    const FailingStep& step = GetParam();
    // Has to be set before start-up, because it acts at the moment the object is created.
    framework::testing::FailNewObjectOf(step.className);

    EXPECT_THROW(Startup::Startup_(), NilObjectException);

    EXPECT_EQ(bool(GetAppObject_()), step.appRegistered);
    EXPECT_EQ(bool(MenuBar1::implicitInstance_), step.menuBarMade);
    // Two for the clock window row and zero for the others, where there is no app to read handlers
    // from.
    EXPECT_EQ(HandlerNames().size(), step.handlersBound);
    EXPECT_FALSE(ClockWindowListed());
}

TEST_P(FailingStartup, MainReportsOnceAndDoesNotEnterTheLoop)
{
    framework::testing::FailNewObjectOf(GetParam().className);

    // Startup_ lets the exception out, while Main_ catches and reports it, so the same failure
    // must not escape here.
    EXPECT_NO_THROW(Startup::Main_());

    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 1);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the report begins with the exception's name.
    EXPECT_EQ(framework::testing::Counters().lastUnhandled.rfind("NilObjectException", 0), 0u)
        << framework::testing::Counters().lastUnhandled;
    EXPECT_EQ(framework::testing::Counters().loopsRun, 0);
    EXPECT_FALSE(ClockWindowListed());
}

// Test names may hold only letters, digits and underscores, so the dot is removed:
// MenuBar1.MenuBar1 becomes MenuBar1MenuBar1.
INSTANTIATE_TEST_SUITE_P(Steps, FailingStartup, ::testing::ValuesIn(kFailingSteps), [](const auto& info) {
    std::string name = info.param.className;
    std::erase(name, '.');
    return name;
});

} // namespace
