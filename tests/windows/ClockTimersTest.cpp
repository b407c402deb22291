/*
 * Runs one set of typed tests for both timer classes of the clock window. The fixture creates a
 * timer and finds its pane child interface; tests call the routines through that interface and
 * read the C++ fields directly to compare. Two concerns run through the tests: the layout of the
 * class table, whose routines are reached by position, and the reference counts, since a timer
 * holds one reference to its window and hands out a further one on each request. Descriptive data
 * differs by release, so its test splits on kRelease12.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "framework/ClassTable.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/PaneChild.h"
#include "framework/Runtime.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "support/Fixtures.h"
#include "windows/ClockWindowTimers.h"

using namespace framework;

namespace {

template <class T>
class ClockTimer : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        timerRef = RuntimeNewObject(T::Lookup_());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use timer
        // and pane without checking them again.
        ASSERT_TRUE(timerRef);
        timer = static_cast<T*>(timerRef.get());
        pane = T::Lookup_()->findInterface(kPaneChildInterface);
        ASSERT_NE(pane, nullptr);
    }

    // The pane child's operations, called as the framework calls them: through the interface.
    void setWindow(Object* window) { callRoutine<void, Object*>(op(PaneChildOp::SetWindow), timer, window); }
    // The routine returns a pointer with a reference that the caller owns. adopt takes that one
    // over without counting again; counting it here would leave one too many.
    Ref<Object> window() { return Ref<Object>::adopt(callRoutine<Object*>(op(PaneChildOp::Window), timer)); }
    std::int32_t index() { return callRoutine<std::int32_t>(op(PaneChildOp::Index), timer); }
    void setIndex(std::int32_t i) { callRoutine<void, std::int32_t>(op(PaneChildOp::SetIndex), timer, i); }
    // at() throws for an operation that the table lacks, where plain indexing would read past the
    // end.
    Routine op(std::size_t n) const { return pane->routines.at(n).routine; }

    static Ref<Object> NewWindow() { return RuntimeNewObject(Window::Lookup_()); }

    // Owns the object; timer is a bare pointer to the same one and is valid only as long as this
    // reference is held.
    Ref<Object> timerRef;
    T* timer = nullptr;
    const InterfaceEntry* pane = nullptr;
};

using TimerClasses = ::testing::Types<ClockWindow::Timer1, ClockWindow::Timer2>;
// Each TYPED_TEST below is run once for each class in the list, with TypeParam standing for that
// class.
TYPED_TEST_SUITE(ClockTimer, TimerClasses);

TYPED_TEST(ClockTimer, ClassTableIsBuiltOnce)
{
    using T = TypeParam;
    const ClassTable* cls = T::Lookup_();
    // Running the initialiser again must not replace the table: pointers to it taken earlier have
    // to stay good.
    T::ctblinit_();
    EXPECT_EQ(T::Lookup_(), cls);
    EXPECT_EQ(cls->name, T::kClassName);
    EXPECT_EQ(cls->base, Timer::Lookup_());
    EXPECT_EQ(cls->finaliser, &T::Exit_);

    std::vector<std::string> names;
    for (const Slot& s : cls->methods) names.push_back(s.name);
    // The first four names come from Timer and the other five are the class's own. The order
    // matters because a slot is found by its number.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Reset", "addActionNotificationReceiver", "removeActionNotificationReceiver",
                                        "_CallAction", "_SetWindow", "Window", "_Index", "_SetIndex", "Constructor"}));
    ASSERT_EQ(cls->methods.size(), 9u);
    // The inherited slots come first and still hold Timer's routines, so a slot number means the
    // same in both tables.
    for (std::size_t i = 0; i < TimerSlot::Count; ++i)
        EXPECT_EQ(cls->methods[i].routine, Timer::Lookup_()->methods[i].routine);
    // The order serves two checks: all five in the method slots, and the first four, without the
    // constructor, as the routines of the pane child interface.
    const Routine own[] = {asRoutine(&T::SetWindow_), asRoutine(&T::Window), asRoutine(&T::Index_),
                           asRoutine(&T::SetIndex_), asRoutine(&T::Constructor)};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(cls->methods[TimerSlot::Count + i].routine, own[i]);
    // Four inherited slots, 0 to 3, and five own ones, 4 to 8, put the constructor last.
    EXPECT_EQ(cls->constructorSlot, 8u);

    ASSERT_EQ(cls->interfaces.size(), 2u);
    EXPECT_EQ(cls->interfaces[0].name, kActionSourceInterface);
    ASSERT_EQ(cls->interfaces[0].routines.size(), 2u);
    EXPECT_EQ(cls->interfaces[0].routines[0].routine,
              Timer::Lookup_()->methods[TimerSlot::AddActionNotificationReceiver].routine);
    EXPECT_EQ(cls->interfaces[0].routines[1].routine,
              Timer::Lookup_()->methods[TimerSlot::RemoveActionNotificationReceiver].routine);
    EXPECT_EQ(cls->interfaces[1].name, kPaneChildInterface);
    ASSERT_EQ(cls->interfaces[1].routines.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(cls->interfaces[1].routines[i].routine, own[i]);

    ASSERT_EQ(cls->fields.size(), 2u);
    EXPECT_EQ(cls->fields[0].name, "Index");
    EXPECT_EQ(cls->fields[1].name, "ownerWindow");
}

TYPED_TEST(ClockTimer, MetadataOrSlotTextsByRelease)
{
    using T = TypeParam;
    const ClassTable* cls = T::Lookup_();
    // Gives an empty text both when the attribute is missing and when it has no value.
    auto scope = [](const std::vector<Attribute>& attrs) {
        for (const Attribute& a : attrs)
            if (a.name == "__Scope") return a.value.value_or("");
        return std::string();
    };
    // Hidden counts only as a bare attribute; one that carries a value gives false.
    auto hidden = [](const std::vector<Attribute>& attrs) {
        for (const Attribute& a : attrs)
            if (a.name == "Hidden") return !a.value.has_value();
        return false;
    };

    // The releases describe the same members in different places: 1.2 in separate member entries
    // with attributes, 1.1 in the text of each slot.
    if constexpr (kRelease12) {
        struct Row {
            const char* name;
            const char* signature;
            bool hidden;
        };
        const Row rows[] = {{"_SetWindow", "%%o<Window>", true},
                            {"Window", "%o<Window>%", false},
                            {"_Index", "%i4%", true},
                            {"_SetIndex", "%%i4", true},
                            {"Constructor", "%%", false}};
        ASSERT_EQ(cls->members.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(cls->members[i].name, rows[i].name);
            EXPECT_EQ(cls->members[i].signature, rows[i].signature);
            // Member i belongs to slot Count + i, since only the class's own methods have member
            // entries.
            EXPECT_EQ(cls->members[i].routine, cls->methods[TimerSlot::Count + i].routine);
            EXPECT_EQ(scope(cls->members[i].attributes), "Public");
            EXPECT_EQ(hidden(cls->members[i].attributes), rows[i].hidden);
        }
        EXPECT_EQ(cls->fields[0].signature, "i4");
        EXPECT_EQ(scope(cls->fields[0].attributes), "Public");
        EXPECT_EQ(cls->fields[1].signature, "o<Window>");
        EXPECT_EQ(scope(cls->fields[1].attributes), "Private");
        EXPECT_EQ(scope(cls->attributes), "Private");
    } else {
        // The 1.1 texts name the object itself as a parameter, and for the class's own methods
        // that is the class under test.
        const std::string me = std::string("o<") + T::kClassName + ">";
        const std::vector<std::string> texts = {
            "Reset%%o<Timer>",
            "addActionNotificationReceiver%%o<Timer>o<actionNotificationReceiver>",
            "removeActionNotificationReceiver%%o<Timer>o<actionNotificationReceiver>",
            "_CallAction%%o<Timer>",
            "_SetWindow%%" + me + "o<Window>",
            "Window%o<Window>%" + me,
            "_Index%i4%" + me,
            "_SetIndex%%" + me + "i4",
            "Constructor%%" + me};
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(cls->methods[i].text, texts[i]);
        // Interface texts are slices of the same list: entries 1 and 2 for the action source,
        // entries 4 to 7 for the pane child.
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(cls->interfaces[0].routines[i].text, texts[1 + i]);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(cls->interfaces[1].routines[i].text, texts[4 + i]);
        EXPECT_EQ(cls->fields[0].signature, "Index%i4%");
        EXPECT_EQ(cls->fields[1].signature, "ownerWindow%o<Window>%");
        EXPECT_TRUE(cls->fields[0].attributes.empty());
        EXPECT_TRUE(cls->fields[1].attributes.empty());
        EXPECT_TRUE(cls->members.empty());
        EXPECT_TRUE(cls->attributes.empty());
    }
}

TYPED_TEST(ClockTimer, WindowIsHandedWithOneReferenceEachTime)
{
    // The fixture is a template that depends on TypeParam, so its members are only found when
    // written with this->.
    EXPECT_FALSE(this->window());
    EXPECT_EQ(this->index(), 0);

    const Ref<Object> first = this->NewWindow();
    this->setWindow(first.get());
    // One reference is held by the test and one by the timer.
    EXPECT_EQ(first->refCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Ref<Object> reported = this->window();
        EXPECT_EQ(reported.get(), first.get());
        // The third reference belongs to reported and ends with each pass, so the second pass sees
        // 3 again and not 4.
        EXPECT_EQ(first->refCount(), 3);
    }
    EXPECT_EQ(first->refCount(), 2);

    this->setWindow(first.get()); // the same window again keeps it, counted once
    EXPECT_EQ(first->refCount(), 2);
    EXPECT_EQ(this->window().get(), first.get());

    const Ref<Object> second = this->NewWindow();
    this->setWindow(second.get());
    // The swap releases the old window and keeps the new one: first falls from 2 to 1, second
    // rises from 1 to 2.
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_EQ(second->refCount(), 2);

    this->setWindow(nullptr);
    EXPECT_EQ(second->refCount(), 1);
    EXPECT_FALSE(this->window());
}

// NOTE: the same window handed while only the timer holds it must survive the swap.
TYPED_TEST(ClockTimer, SameWindowHeldOnlyByTheTimerSurvivesBeingHandedAgain)
{
    Ref<Object> only = this->NewWindow();
    Object* raw = only.get();
    this->setWindow(raw);
    // Leaves the timer as the only holder, which is also what keeps raw valid from here on.
    only = nullptr;
    ASSERT_EQ(raw->refCount(), 1);
    // The setter has to take the new reference before it drops the old one. In the other order the
    // count would go from 1 to 0 and the window would be destroyed in the middle of the call.
    this->setWindow(raw);
    EXPECT_EQ(raw->refCount(), 1);
    EXPECT_EQ(this->window().get(), raw);
}

TYPED_TEST(ClockTimer, IndexRoundTripsEveryInt32)
{
    for (const std::int32_t value : {INT32_MIN, INT32_MIN + 1, -2, -1, 0, 1, 42, INT32_MAX}) {
        this->setIndex(value);
        EXPECT_EQ(this->index(), value);
        // Reading the field as well shows a getter and a setter that are wrong in matching ways.
        EXPECT_EQ(this->timer->Index, value);
    }
}

// The field entries' accessors reach the fields themselves; the object ones count as _SetWindow does.
TYPED_TEST(ClockTimer, FieldEntriesCarryTheirTypesAccessors)
{
    using T = TypeParam;
    const ClassTable* cls = T::Lookup_();
    ASSERT_EQ(cls->fields.size(), 2u);
    const Member& index = cls->fields[0];
    const Member& owner = cls->fields[1];
    ASSERT_NE(index.getter, nullptr);
    ASSERT_NE(index.setter, nullptr);
    ASSERT_NE(owner.getter, nullptr);
    ASSERT_NE(owner.setter, nullptr);

    callRoutine<void, std::int32_t>(index.setter, this->timer, INT32_MIN);
    EXPECT_EQ(this->timer->Index, INT32_MIN);
    EXPECT_EQ(callRoutine<std::int32_t>(index.getter, this->timer), INT32_MIN);

    // The getter hands over a reference just as the Window operation does, so it is adopted here
    // too.
    const auto getOwner = [&] { return Ref<Object>::adopt(callRoutine<Object*>(owner.getter, this->timer)); };
    EXPECT_FALSE(getOwner());
    const Ref<Object> window = this->NewWindow();
    callRoutine<void, Object*>(owner.setter, this->timer, window.get());
    EXPECT_EQ(this->timer->ownerWindow.get(), window.get());
    EXPECT_EQ(window->refCount(), 2);
    EXPECT_EQ(getOwner().get(), window.get());
    // Still 2: the reference that getOwner returned was a temporary and ended with the statement
    // before.
    EXPECT_EQ(window->refCount(), 2);
    callRoutine<void, Object*>(owner.setter, this->timer, window.get());
    EXPECT_EQ(window->refCount(), 2);
    callRoutine<void, Object*>(owner.setter, this->timer, nullptr);
    EXPECT_EQ(window->refCount(), 1);

    EXPECT_THROW(callRoutine<std::int32_t>(index.getter, nullptr), NilObjectException);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((callRoutine<void, Object*>(owner.setter, nullptr, window.get())), NilObjectException);
    // The call that raised must not have kept a reference to the window.
    EXPECT_EQ(window->refCount(), 1);
}

TYPED_TEST(ClockTimer, NilControlRaises)
{
    using T = TypeParam;
    const Ref<Object> window = this->NewWindow();
    EXPECT_THROW(T::SetWindow_(nullptr, window.get()), NilObjectException);
    EXPECT_THROW(T::Index_(nullptr), NilObjectException);
    EXPECT_THROW(T::SetIndex_(nullptr, 1), NilObjectException);
    // Raising has to come before the window is counted, otherwise this would be 2.
    EXPECT_EQ(window->refCount(), 1);
}

TYPED_TEST(ClockTimer, ConstructorChangesNothing)
{
    const Ref<Object> window = this->NewWindow();
    this->setWindow(window.get());
    this->setIndex(-7);
    const std::int32_t mode = this->timer->Mode(), period = this->timer->Period();

    // Called on a timer already in use: the index of -7, the window with its count of 2, the mode
    // and the period must all come through unchanged.
    callConstructor(this->timer);

    EXPECT_EQ(this->index(), -7);
    EXPECT_EQ(this->timer->ownerWindow.get(), window.get());
    EXPECT_EQ(window->refCount(), 2);
    EXPECT_EQ(this->timer->Mode(), mode);
    EXPECT_EQ(this->timer->Period(), period);
}

TYPED_TEST(ClockTimer, EndOfLifeReleasesTheWindowExactlyOnce)
{
    using T = TypeParam;
    const Ref<Object> window = this->NewWindow();
    this->setWindow(window.get());
    ASSERT_EQ(window->refCount(), 2);

    // Called by hand on a living object. It has to clear the field as well as release the window,
    // because the finaliser runs a second time when the object goes.
    T::Exit_(this->timer);
    EXPECT_FALSE(this->timer->ownerWindow);
    EXPECT_EQ(window->refCount(), 1);

    // Drops the last reference, so timer points to nothing usable after this line.
    this->timerRef = nullptr; // the framework runs the finaliser again, with nothing left to release
    EXPECT_EQ(window->refCount(), 1);

    const Ref<Object> other = this->NewWindow();
    {
        // Hides the fixture's timer of the same name. Here the end of the block alone has to
        // release the window, with no finaliser called by hand.
        const Ref<Object> timer = RuntimeNewObject(T::Lookup_());
        callRoutine<void, Object*>(this->op(PaneChildOp::SetWindow), timer.get(), other.get());
        EXPECT_EQ(other->refCount(), 2);
    }
    EXPECT_EQ(other->refCount(), 1);

    // A timer that never had a window releases nothing.
    const Ref<Object> untouched = this->NewWindow();
    {
        const Ref<Object> timer = RuntimeNewObject(T::Lookup_());
    }
    EXPECT_EQ(untouched->refCount(), 1);
}

} // namespace
