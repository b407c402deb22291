/*
 * Exercises the runtime's object model: how class tables are derived, searched and used to
 * dispatch, and how objects are created, cast and paired with their window. A derived table starts
 * as a copy of its base's slots, so replacing one routine overrides a method while its index stays
 * the same, and callMethod picks the routine from the object's own table. Events and interfaces
 * are not copied but found by walking up the bases. Small tables and classes made here supply the
 * overrides, and reference counts before and after a call show who owns what.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "framework/Application.h"
#include "framework/ClassDeclaration.h"
#include "framework/ClassTable.h"
#include "framework/ControlEvents.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/MenuBar.h"
#include "framework/PaneChild.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "framework/Testing.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "support/Fixtures.h"

using namespace framework;

namespace {

// Slot texts are filled in the classic form and empty in the current one, and the window table
// differs in size, so several expectations below depend on this.
constexpr bool kCurrent = kForm == FrameworkForm::Current;

// Written by record and shared between tests, so a test that reads it clears it first.
std::vector<Object*> calledWith;
// Put into slots in place of a real routine, to show that the call arrived and for which object.
void record(Object* self) { calledWith.push_back(self); }

// The cast to T is unchecked, so the caller has to pass a table whose factory makes a T or a class
// derived from it.
template <class T = Object>
Ref<T> newObject(const ClassTable* cls)
{
    const Ref<Object> o = RuntimeNewObject(cls);
    return Ref<T>(static_cast<T*>(o.get()));
}

TEST(ClassTables, NewClassTableCopiesTheBasesSlots)
{
    const ClassTable* timer = Timer::Lookup_();
    // Static, because a table has to outlive the objects and derived tables that point to it.
    static ClassTable* derived = NewClassTable("Test.Copy", timer);
    EXPECT_EQ(derived->name, "Test.Copy");
    EXPECT_EQ(derived->base, timer);
    EXPECT_EQ(derived->factory, timer->factory);
    ASSERT_EQ(derived->methods.size(), timer->methods.size());
    for (std::size_t i = 0; i < timer->methods.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(derived->methods[i].name, timer->methods[i].name);
        EXPECT_EQ(derived->methods[i].routine, timer->methods[i].routine);
        EXPECT_EQ(derived->methods[i].text, timer->methods[i].text);
    }
    // A copy, not a share; and the finaliser is not copied, since release walks the bases.
    derived->methods.push_back({"Extra", asRoutine(&record), ""});
    // The added slot lands at the old size, the first free index, while the base keeps its own
    // count.
    EXPECT_EQ(derived->slotOf(&record), timer->methods.size());
    EXPECT_EQ(timer->methods.size(), std::size_t(TimerSlot::Count));
    EXPECT_EQ(derived->finaliser, nullptr);
    // Lookup by name covers copied and added slots alike, and an unknown name gives an empty
    // result, not an index.
    EXPECT_EQ(derived->slotIndex("Extra"), timer->methods.size());
    EXPECT_EQ(derived->slotIndex("Reset"), TimerSlot::Reset);
    EXPECT_FALSE(derived->slotIndex("Missing").has_value());
}

TEST(ClassTables, TimerSlotsCarryTheirTextsInTheClassicForm)
{
    const struct {
        std::size_t slot;
        const char* name;
        const char* classic;
    } rows[] = {
        {TimerSlot::Reset, "Reset", "Reset%%o<Timer>"},
        {TimerSlot::AddActionNotificationReceiver, "addActionNotificationReceiver",
         "addActionNotificationReceiver%%o<Timer>o<actionNotificationReceiver>"},
        {TimerSlot::RemoveActionNotificationReceiver, "removeActionNotificationReceiver",
         "removeActionNotificationReceiver%%o<Timer>o<actionNotificationReceiver>"},
        {TimerSlot::CallAction, "_CallAction", "_CallAction%%o<Timer>"},
    };
    const ClassTable* timer = Timer::Lookup_();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(timer->methods.at(r.slot).name, r.name);
        // Names are the same in both forms; only the text depends on the form.
        EXPECT_EQ(timer->methods.at(r.slot).text, kCurrent ? "" : r.classic);
    }
}

TEST(ClassTables, CallMethodDispatchesThroughTheObjectsOwnTable)
{
    // Overrides one method by replacing the routine in the copied slot; the base table is
    // untouched.
    static ClassTable* overriding = [] {
        ClassTable* c = NewClassTable("Test.OverridesReset", Timer::Lookup_());
        c->methods[TimerSlot::Reset].routine = asRoutine(&record);
        return c;
    }();
    // Adds nothing itself, so its Reset can come only from the overriding table it copies.
    static ClassTable* inheriting = NewClassTable("Test.InheritsOverride", overriding);
    calledWith.clear();

    const Ref<Object> plain = newObject(Timer::Lookup_());
    const Ref<Object> over = newObject(overriding);
    const Ref<Object> below = newObject(inheriting);
    callMethod<void>(plain.get(), TimerSlot::Reset);
    callMethod<void>(over.get(), TimerSlot::Reset);
    callMethod<void>(below.get(), TimerSlot::Reset);
    // The plain timer ran its own Reset and left no entry; the other two reached record, in the
    // order of the calls.
    EXPECT_EQ(calledWith, (std::vector<Object*>{over.get(), below.get()}));

    // A nil object raises a framework exception, whereas an index past the end of the table raises
    // the standard one.
    EXPECT_THROW(callMethod<void>(nullptr, TimerSlot::Reset), NilObjectException);
    EXPECT_THROW(callMethod<void>(plain.get(), 999), std::out_of_range);
}

TEST(ClassTables, EventsAndInterfacesAreFoundOwnTableFirstThenTheBases)
{
    // Open and the action-source interface appear in both tables below and the rest in the base
    // alone, which covers a hit in the own table as well as one found further up.
    static const ClassTable* base = [] {
        ClassTable* c = NewClassTable("Test.EventBase", Timer::Lookup_());
        c->events.push_back({"Action", 4});
        c->events.push_back({"Open", 5});
        c->interfaces.push_back({std::string(kPaneChildInterface), {}});
        c->interfaces.push_back({std::string(kActionSourceInterface), {}});
        return c;
    }();
    static const ClassTable* derived = [] {
        ClassTable* c = NewClassTable("Test.EventDerived", base);
        c->events.push_back({"Open", 6});
        c->interfaces.push_back({std::string(kActionSourceInterface), {{"own", nullptr, ""}}});
        return c;
    }();
    ASSERT_TRUE(derived->findEvent("Open"));
    // 6 is the derived table's entry; 5 would mean the base was searched first. Action, absent
    // from the derived table, gives the base's 4.
    EXPECT_EQ(derived->findEvent("Open")->slot, 6u);
    ASSERT_TRUE(derived->findEvent("Action"));
    EXPECT_EQ(derived->findEvent("Action")->slot, 4u);
    EXPECT_FALSE(derived->findEvent("Close"));
    // Event names are compared with regard to case.
    EXPECT_FALSE(derived->findEvent("open"));
    EXPECT_EQ(base->findEvent("Open")->slot, 5u);

    // The address is that of the base's own entry, so a lookup hands out a pointer into the table
    // and not a copy.
    EXPECT_EQ(derived->findInterface(kPaneChildInterface), &base->interfaces[0]);
    ASSERT_TRUE(derived->findInterface(kActionSourceInterface));
    // The base's entry has no routines and the derived one has one, so the count tells which of
    // them was found.
    EXPECT_EQ(derived->findInterface(kActionSourceInterface)->routines.size(), 1u);
    EXPECT_FALSE(derived->findInterface("Missing"));
    EXPECT_FALSE(Timer::Lookup_()->findInterface(kPaneChildInterface));

    // A class counts as deriving from itself but not from a class below it, and a nil class gives
    // false, not an error.
    const struct {
        const ClassTable* cls;
        const ClassTable* other;
        bool derives;
    } rows[] = {
        {derived, base, true},
        {derived, Timer::Lookup_(), true},
        {derived, derived, true},
        {base, derived, false},
        {derived, Window::Lookup_(), false},
        {StaticText::Lookup_(), Control::Lookup_(), true},
        {StaticText::Lookup_(), RectControl::Lookup_(), true},
        {Timer::Lookup_(), Control::Lookup_(), false},
        {derived, nullptr, false},
    };
    for (const auto& r : rows) {
        // The nil row has no name to read, so the trace text is guarded.
        SCOPED_TRACE(r.cls->name + " / " + (r.other ? r.other->name : "nil"));
        EXPECT_EQ(r.cls->derivesFrom(r.other), r.derives);
    }
}

TEST(ClassTables, CheckCastGivesNilForNilOrAnotherClass)
{
    static const ClassTable* sub = NewClassTable("Test.CastTimer", Timer::Lookup_());
    const Ref<Object> timer = newObject(Timer::Lookup_());
    const Ref<Object> subTimer = newObject(sub);
    const struct {
        const char* what;
        // Each row holds a reference of its own, which matters for the count taken after the loop.
        Ref<Object> object;
        const ClassTable* cls;
        bool kept;
    } rows[] = {
        {"nil", nullptr, Timer::Lookup_(), false},
        {"same class", timer, Timer::Lookup_(), true},
        {"to its base", subTimer, Timer::Lookup_(), true},
        {"to its own class", subTimer, sub, true},
        {"to a derived class", timer, sub, false},
        {"to an unrelated class", timer, Window::Lookup_(), false},
        {"a timer is no control", timer, Control::Lookup_(), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const Ref<Object> cast = RuntimeCheckCast(r.object, r.cls);
        // A successful cast gives the same object, not a new one.
        EXPECT_EQ(cast.get(), r.kept ? r.object.get() : nullptr);
    }
    // Already includes the four copies of timer held by rows, so the checks compare with this
    // value and not with a fixed number.
    const int before = timer->refCount();
    {
        // The typed result owns one further reference, which ends with this block.
        const Ref<Timer> typed = RuntimeCheckCast<Timer>(timer, Timer::Lookup_());
        EXPECT_EQ(typed.get(), static_cast<Timer*>(timer.get()));
        EXPECT_EQ(timer->refCount(), before + 1);
    }
    EXPECT_EQ(timer->refCount(), before);
}

class NewObjects : public testsupport::RuntimeTest {};

TEST_F(NewObjects, NilForNoClassNoFactoryOrAFailureSetByATest)
{
    EXPECT_FALSE(RuntimeNewObject(nullptr));
    // Without a base there is no factory to inherit, so no object can be made from this table.
    static const ClassTable* noFactory = NewClassTable("Test.NoFactory", nullptr);
    EXPECT_FALSE(RuntimeNewObject(noFactory));
    framework::testing::FailNewObjectOf("Timer");
    EXPECT_FALSE(RuntimeNewObject(Timer::Lookup_()));
    // Ends the forced failure, as the successful creation on the next line shows.
    framework::testing::FailNewObjectOf("");
    const Ref<Object> timer = RuntimeNewObject(Timer::Lookup_());
    ASSERT_TRUE(timer);
    // The returned reference is the only owner of a new object.
    EXPECT_EQ(timer->refCount(), 1);
    EXPECT_EQ(timer->classTable(), Timer::Lookup_());
}

// A timer placed on a window, which offers the window through the pane-child interface.
class PaneTimer : public Timer {
public:
    static const ClassTable* Lookup_()
    {
        // Built at the first lookup. The finaliser clears owner, so a timer gives up its hold on
        // the window when it is released.
        static const ClassTable* cls = DeclareClass({
            .name = "Test.PaneTimer",
            .base = Timer::Lookup_(),
            .members =
                {
                    Method("_SetWindow", "%%o<Window>", &setWindow),
                    Method("Window", "%o<Window>%", &window),
                    Method("_Index", "%i4%", &index),
                    Method("_SetIndex", "%%i4", &setIndex),
                },
            .interfaces = {{kPaneChildInterface, kPaneChildOperations}},
            .factory = [](const ClassTable* t) -> Object* { return new PaneTimer(t); },
            .finaliser = [](Object* self) { static_cast<PaneTimer*>(self)->owner = nullptr; },
        });
        return cls;
    }
    static void setWindow(Object* self, Object* w)
    {
        // Takes a counted reference of its own to the window passed in.
        static_cast<PaneTimer*>(self)->owner = Ref<Window>(static_cast<Window*>(w));
    }
    // Copies the reference and leaks the copy, so the caller receives a pointer that carries one
    // count and must adopt it. Returning the bare pointer instead would let the caller drop a
    // count it never had.
    static Object* window(Object* self) { return Ref<Window>(static_cast<PaneTimer*>(self)->owner).leak(); }
    static std::int32_t index(Object* self) { return static_cast<PaneTimer*>(self)->idx; }
    static void setIndex(Object* self, std::int32_t i) { static_cast<PaneTimer*>(self)->idx = i; }

    Ref<Window> owner;
    std::int32_t idx = 0;

protected:
    explicit PaneTimer(const ClassTable* cls) : Timer(cls) {}
};

class SwapSelfAndMe : public testsupport::RuntimeTest {
protected:
    Ref<Object> newOn(const Ref<Window>& w, const ClassTable* cls)
    {
        // The window's New slot returns an owned pointer; adopting it avoids a second count that
        // nobody would release.
        return Ref<Object>::adopt(callMethod<Object*, const ClassTable*>(w.get(), WindowSlot::New, cls));
    }
    const Ref<Window> window = newObject<Window>(Window::Lookup_());
};

TEST_F(SwapSelfAndMe, ControlRunsOnItsWindow)
{
    const Ref<Object> label = newOn(window, StaticText::Lookup_());
    // Taken after the label was placed, so whatever the label itself holds is already included.
    const int windowRefs = window->refCount();
    {
        const HandlerObjects h = RuntimeSwapSelfAndMe(label.get());
        EXPECT_EQ(h.self.get(), window.get());
        EXPECT_EQ(h.me.get(), label.get());
    }
    // Both references in the result ended with the block, leaving the window's count as it was.
    EXPECT_EQ(window->refCount(), windowRefs);

    // A control that was never placed has no window to run on, so self is nil and no exception is
    // raised.
    const Ref<Object> loose = newObject(StaticText::Lookup_());
    EXPECT_FALSE(RuntimeSwapSelfAndMe(loose.get()).self);
}

TEST_F(SwapSelfAndMe, PaneChildRunsOnTheWindowItsInterfaceGives)
{
    // Taken before the timer is placed, unlike in the control test, so that the timer's own
    // reference can be seen.
    const int windowRefs = window->refCount();
    const Ref<Object> timer = newOn(window, PaneTimer::Lookup_());
    // The window was handed to the timer when the window made it.
    ASSERT_EQ(static_cast<PaneTimer*>(timer.get())->owner.get(), window.get());
    const int placedRefs = window->refCount();
    // The one extra count is the timer's owner field.
    EXPECT_EQ(placedRefs, windowRefs + 1);
    {
        const HandlerObjects h = RuntimeSwapSelfAndMe(timer.get());
        EXPECT_EQ(h.self.get(), window.get());
        EXPECT_EQ(h.me.get(), timer.get());
    }
    EXPECT_EQ(window->refCount(), placedRefs); // the interface's reference was adopted, not leaked

    // A plain timer offers no pane-child interface: self stays nil, while me is still the timer.
    const Ref<Object> plain = newObject(Timer::Lookup_());
    const HandlerObjects h = RuntimeSwapSelfAndMe(plain.get());
    EXPECT_FALSE(h.self);
    EXPECT_EQ(h.me.get(), plain.get());
}

TEST_F(SwapSelfAndMe, WindowRunsOnItselfAndNilIsAnError)
{
    const HandlerObjects h = RuntimeSwapSelfAndMe(window.get());
    EXPECT_EQ(h.self.get(), window.get());
    EXPECT_EQ(h.me.get(), window.get());
    // A nil source object is an error, unlike an object that merely has no window.
    EXPECT_THROW(RuntimeSwapSelfAndMe(nullptr), NilObjectException);
}

TEST(WindowTable, SlotsOfTheRunningForm)
{
    const ClassTable* window = Window::Lookup_();
    ASSERT_EQ(window->methods.size(), kCurrent ? 50u : 46u);
    // Also makes sure that the slot is present before it is dereferenced on the next line.
    ASSERT_EQ(window->constructorSlot, kCurrent ? WindowSlot::Constructor : WindowSlot::ClassicConstructor);
    const Slot& constructor = window->methods[*window->constructorSlot];
    // The slot has a different name in each form but holds the same routine.
    EXPECT_EQ(constructor.name, kCurrent ? "Constructor" : "Window");
    EXPECT_EQ(constructor.routine, asRoutine(&Window::Constructor));

    // These slots exist in both forms. The one named Window remains in the current form as well,
    // although constructorSlot then points to another slot.
    const struct {
        std::size_t slot;
        const char* name;
        const char* classic;
    } rows[] = {
        {WindowSlot::Show, "Show", "Show%%o<Window>"},
        {WindowSlot::Hide, "Hide", "Hide%%o<Window>"},
        {WindowSlot::Close, "Close", "Close%%o<Window>"},
        {WindowSlot::Refresh, "Refresh", "Refresh%%o<Window>"},
        {WindowSlot::AddControl, "_AddControl", "_AddControl%%o<Window>so<Object>"},
        {WindowSlot::ClassicConstructor, "Window", "Window%%o<Window>"},
        {WindowSlot::New, "__New", "__New%o<Object>%o<Window>p"},
        {WindowSlot::UnifiedClose, "_UnifiedClose", "_UnifiedClose%%o<Window>"},
        {WindowSlot::DependencyList, "__DependencyList", "__DependencyList%%o<Window>"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(window->methods.at(r.slot).name, r.name);
        EXPECT_EQ(window->methods.at(r.slot).text, kCurrent ? "" : r.classic);
        // Even a slot whose operation is unsupported must hold a routine, or a call through it
        // would fail without a useful error.
        EXPECT_NE(window->methods.at(r.slot).routine, nullptr);
    }
    if (kCurrent) {
        EXPECT_EQ(window->methods.back().name, "FocusPrevious");
    }
}

TEST(UnsupportedOperations, RaiseNamingTheClassAndTheOperation)
{
    // Inherits ShowModal, and the error still has to name Window, the class that supplies the
    // routine, not the object's own class. MenuBar's Insert is reported under MenuItem for the
    // same reason.
    static const ClassTable* ownWindow = NewClassTable("Test.OwnWindow", Window::Lookup_());
    const struct {
        const ClassTable* cls;
        const char* operation;
        const char* named;
    } rows[] = {
        {Window::Lookup_(), "Minimize", "Window.Minimize"},
        {ownWindow, "ShowModal", "Window.ShowModal"},
        {Application::Lookup_(), "AddTrayItem", "Application.AddTrayItem"},
        {MenuBar::Lookup_(), "Insert", "MenuItem.Insert"},
        {MenuBar::Lookup_(), "Close", "MenuItem.Close"},
        {MenuBar::Lookup_(), "_InstallClone", "MenuBar._InstallClone"},
        {Timer::Lookup_(), "addActionNotificationReceiver", "Timer.addActionNotificationReceiver"},
        {Timer::Lookup_(), "removeActionNotificationReceiver", "Timer.removeActionNotificationReceiver"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.named);
        try {
            // The new object is a temporary, but it lives until the whole expression ends and so
            // outlasts the call. value() raises an exception of another type if the name has no
            // slot.
            callMethod(newObject(r.cls).get(), r.cls->slotIndex(r.operation).value());
            // Reached only when the call returned normally, which would mean that the operation
            // pretended to work.
            ADD_FAILURE() << "no exception";
        } catch (const UnsupportedOperationException& e) {
            // Only the beginning is fixed; the wording after the operation's name is free.
            EXPECT_TRUE(std::string_view(e.what()).starts_with(r.named)) << e.what();
        }
    }
    // A constructor with nothing to do is no pretence.
    for (const ClassTable* cls : {MenuBar::Lookup_(), StaticText::Lookup_()})
        EXPECT_NO_THROW(callConstructor(newObject(cls).get()));
}

class WindowDispatch : public testsupport::RuntimeTest {};

TEST_F(WindowDispatch, CloseReachesAnOverriddenSlotThroughTheTable)
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("Test.OwnClose", Window::Lookup_());
        // Replaces UnifiedClose, not the Close slot that the test calls, so an entry in calledWith
        // proves that Close passes through the table.
        c->methods[WindowSlot::UnifiedClose].routine = asRoutine(&record);
        return c;
    }();
    calledWith.clear();
    const Ref<Window> window = newObject<Window>(cls);
    callMethod<void>(window.get(), WindowSlot::Close);
    EXPECT_EQ(calledWith, std::vector<Object*>{window.get()});
    // The replacement does not close anything, so the window stays open: Close leaves that work to
    // the slot it calls.
    EXPECT_FALSE(window->isClosed());
}

} // namespace
