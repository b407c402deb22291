/*
 * Tests Timer on three levels: the arithmetic of firstFiring, single wake-ups under a clock set by
 * hand, and runs of the real event loop. Deadlines lie on multiples of the period counted from the
 * epoch, so a late wake-up does not shift the later ones. boundTimer attaches an action that
 * records each firing in the static members of Firings, which the fixtures empty before and after
 * each test. The loop tests add what single calls cannot show: that a timer is woken in time, also
 * when the clock jumps.
 */
#include <chrono>
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ClassTable.h"
#include "framework/Clock.h"
#include "framework/ControlEvents.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/Runtime.h"
#include "framework/Testing.h"
#include "framework/Timer.h"
#include "support/Fixtures.h"

using namespace framework;
using testsupport::FakeClock;
using testsupport::UtcMs;

namespace {

constexpr std::int64_t kHour = 3600 * 1000;
// 123 ms past a whole second: the next half second is 377 ms ahead and the next whole second 877
// ms, both more than half of their periods.
const std::int64_t kT0 = UtcMs(2009, 10, 23, 13, 1, 5, 123);

struct FiringRow {
    std::int64_t now;
    std::int32_t period;
    std::int64_t expected;
};

TEST(TimerSchedule, FirstFiringIsTheFirstMultipleAtLeastHalfAPeriodAhead)
{
    // The result is the smallest multiple m of the period with m - now >= period / 2. At 251 the
    // multiple 500 is just 249 ahead, so 1000 is taken. At -751 the multiple -500 is 251 ahead and
    // is taken; division that rounds toward zero, as in C++, can pick 0 there.
    const FiringRow rows[] = {
        {0, 500, 500},
        {1, 500, 500},
        {250, 500, 500}, // exactly half a period ahead is enough
        {251, 500, 1000},
        {499, 500, 1000},
        {500, 500, 1000}, // on a multiple: the next one, not now
        {0, 1000, 1000},
        {500, 1000, 1000},
        {501, 1000, 2000},
        {kT0, 500, UtcMs(2009, 10, 23, 13, 1, 5, 500)},
        {kT0, 1000, UtcMs(2009, 10, 23, 13, 1, 6, 0)},
        {UtcMs(2009, 12, 31, 23, 59, 59, 800), 1000, UtcMs(2010, 1, 1, 0, 0, 1, 0)},
        // Before the epoch the multiples still lie ahead.
        {-1, 500, 500},
        {-250, 500, 0},
        {-251, 500, 0},
        {-751, 500, -500},
        {-1000, 1000, 0},
        // A clock set back an hour gives a deadline an hour earlier.
        {kT0 - kHour, 500, UtcMs(2009, 10, 23, 12, 1, 5, 500)},
        // A period of zero or less does not divide by zero.
        {1234, 0, 1234},
        {1234, -5, 1234},
    };
    for (const FiringRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << "now " << r.now << " period " << r.period);
        EXPECT_EQ(Timer::firstFiring(r.now, r.period), r.expected);
    }
}

TEST(TimerSchedule, FiringsStayOnTheGridOfThePeriod)
{
    // Starts below zero and moves in steps of 7, so the times fall on many different places within
    // a period.
    for (std::int32_t period : {1, 2, 40, 500, 1000, 86400000})
        for (std::int64_t now = -3001; now < 3001; now += 7) {
            const std::int64_t next = Timer::firstFiring(now, period);
            ASSERT_EQ(next % period, 0) << now << " " << period;
            ASSERT_GE(next - now, period / 2) << now << " " << period;
            // The multiple before next is less than half a period ahead, which makes next the
            // first one allowed. With period 1 the half is 0, so next equals now.
            ASSERT_LT(next - period - now, period / 2) << now << " " << period;
        }
}

// Woken a little late each time, a 500 and a 1000 ms timer keep to half and whole seconds
// and fire together on every whole second.
TEST(TimerSchedule, HalfAndWholeSecondTimersShareWholeSeconds)
{
    // The delays stay below 120 and 240 ms, less than half of 500 and 1000, so the following
    // multiple is still far enough ahead and none is skipped.
    std::set<std::int64_t> half, whole;
    std::int64_t h = Timer::firstFiring(kT0, 500), w = Timer::firstFiring(kT0, 1000);
    for (int i = 0; i < 40; ++i) {
        half.insert(h);
        h = Timer::firstFiring(h + (i * 37) % 120, 500);
    }
    for (int i = 0; i < 20; ++i) {
        whole.insert(w);
        w = Timer::firstFiring(w + (i * 53) % 240, 1000);
    }
    ASSERT_EQ(half.size(), 40u);
    // Forty distinct deadlines spanning 39 periods leave no gap.
    EXPECT_EQ(*half.rbegin() - *half.begin(), 39 * 500);
    // The half-second series runs from 5.5 to 25 seconds past the minute and the whole-second one
    // from 6 to 25, so each whole second has its partner.
    for (std::int64_t t : whole) {
        EXPECT_EQ(t % 1000, 0);
        EXPECT_TRUE(half.count(t)) << t;
    }
}

// What the timers' actions saw.
struct Firings {
    // The three lists grow together: index i in each belongs to the same firing. The pointers own
    // nothing and serve for comparison.
    static inline std::vector<Object*> by;
    static inline std::vector<std::int64_t> at, deadline;
    // How many of the coming firings throw.
    static inline int throwsLeft = 0;

    // Leaves ownCalls alone; the test that counts with it sets it to zero itself.
    static void reset()
    {
        by.clear();
        at.clear();
        deadline.clear();
        throwsLeft = 0;
    }
    static void action(Object* self)
    {
        by.push_back(self);
        at.push_back(ClockNowMs());
        // Read while the action runs, when the timer still shows the deadline being served and not
        // yet the next one.
        deadline.push_back(static_cast<Timer*>(self)->nextDeadline_());
        // The throw comes after the recording, so a failed firing is counted like any other.
        if (throwsLeft > 0) {
            --throwsLeft;
            throw NilObjectException("the action failed");
        }
    }
    static inline int ownCalls = 0;
    static void ownCallAction(Object*) { ++ownCalls; }
};

// The cast is not checked, so cls has to be Timer's table or one derived from it. The local Ref
// keeps the object alive until the returned one holds it.
Ref<Timer> newTimer(const ClassTable* cls = Timer::Lookup_())
{
    const Ref<Object> o = RuntimeNewObject(cls);
    return Ref<Timer>(static_cast<Timer*>(o.get()));
}

Ref<Timer> boundTimer(std::int32_t mode, std::int32_t period)
{
    Ref<Timer> t = newTimer();
    // The handler goes in before the mode is set, so the timer has its action and its period by
    // the time it is armed.
    InstallInstanceEventHandler_(t.get(), "Action", asRoutine(&Firings::action));
    t->SetPeriod(period);
    t->SetMode(mode);
    return t;
}

class TimerFiring : public ::testing::Test {
protected:
    void SetUp() override { Firings::reset(); }
    void TearDown() override { Firings::reset(); }
};

TEST_F(TimerFiring, RepeatingTimerFiresAndReschedulesFromTheClock)
{
    FakeClock clock(kT0);
    const Ref<Timer> timer = boundTimer(2, 500);
    const std::int64_t first = UtcMs(2009, 10, 23, 13, 1, 5, 500);
    ASSERT_EQ(timer->nextDeadline_(), first);

    clock.set(first);
    timer->wake_();
    ASSERT_EQ(Firings::by.size(), 1u);
    EXPECT_EQ(Firings::by[0], timer.get());
    // The action saw the deadline it was called for; the one below, half a second on, was set
    // after it.
    EXPECT_EQ(Firings::deadline[0], first);
    EXPECT_EQ(timer->nextDeadline_(), first + 500);

    clock.set(first + 500 + 180); // woken late: the grid holds
    timer->wake_();
    // Woken 180 ms late, the timer finds the next multiple 320 ms ahead and keeps to it.
    EXPECT_EQ(timer->nextDeadline_(), first + 1000);

    clock.set(kT0 + kHour + 10); // clock jumped ahead
    timer->wake_();
    EXPECT_EQ(timer->nextDeadline_(), Timer::firstFiring(kT0 + kHour + 10, 500));

    clock.set(kT0 - kHour); // and back
    timer->wake_();
    EXPECT_EQ(timer->nextDeadline_(), Timer::firstFiring(kT0 - kHour, 500));
    // Each of the four wake-ups fired, also the last, which came with the clock an hour behind the
    // deadline.
    EXPECT_EQ(Firings::by.size(), 4u);
}

TEST_F(TimerFiring, AfterALateWakeUpTheVeryNextMultipleFires)
{
    const std::int64_t second = UtcMs(2009, 10, 23, 13, 1, 5);
    // After a firing the next multiple is taken even if it is close. Woken at 800, a 500 ms timer
    // goes on at 1000, though that is 200 ms away and firstFiring would give 1500. Woken exactly
    // at 1000, it goes on at 1500.
    const struct {
        std::int32_t period;
        std::int64_t wokenAt, actionTakes, next; // ms past the second
    } rows[] = {
        {500, 500, 0, 1000},   {500, 800, 0, 1000}, {500, 999, 0, 1000},
        {500, 1000, 0, 1500},  {500, 999, 5, 1000}, // the second turns while the action still shows the old one
        {1000, 1900, 0, 2000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.period << " ms timer woken at " << r.wokenAt);
        FakeClock clock(second);
        const Ref<Timer> timer = boundTimer(2, r.period);
        clock.set(second + r.wokenAt);
        // With a step of 5, reading the clock at 999 carries it past 1000 during the firing. The
        // next deadline must still be 1000, so it is counted from the wake-up and not from the end
        // of the action.
        clock.stepPerReading(r.actionTakes);
        timer->wake_();
        EXPECT_EQ(timer->nextDeadline_(), second + r.next);
    }
}

TEST_F(TimerFiring, ModeDecidesHowOftenItFires)
{
    FakeClock clock(kT0);
    const struct {
        std::int32_t mode;
        std::size_t firings;
    } rows[] = {{0, 0}, {1, 1}, {2, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        Firings::reset();
        const Ref<Timer> timer = boundTimer(r.mode, 500);
        // wake_ is called three times whatever the mode, so the count shows that wake_ itself
        // heeds it.
        for (int i = 0; i < 3; ++i) {
            clock.set(timer->nextDeadline_());
            timer->wake_();
        }
        EXPECT_EQ(Firings::by.size(), r.firings);
    }
}

TEST_F(TimerFiring, ResetRearmsAOneShotAndModeZeroStopsARepeatingTimer)
{
    FakeClock clock(kT0);
    const Ref<Timer> once = boundTimer(1, 500);
    once->wake_();
    // A one-shot has spent its firing, so the second call does nothing.
    once->wake_();
    ASSERT_EQ(Firings::by.size(), 1u);
    clock.advance(2000);
    callMethod<void>(once.get(), TimerSlot::Reset);
    // The new deadline is taken from the clock at the time of the reset: 7.123 seconds past the
    // minute leads to 7.5.
    EXPECT_EQ(once->nextDeadline_(), Timer::firstFiring(kT0 + 2000, 500));
    once->wake_();
    EXPECT_EQ(Firings::by.size(), 2u);

    const Ref<Timer> repeating = boundTimer(2, 500);
    repeating->SetMode(0);
    repeating->wake_();
    EXPECT_EQ(Firings::by.size(), 2u);
}

TEST_F(TimerFiring, FiringGoesThroughTheObjectsMethodTable)
{
    // Static, so the class table is made once even if the test is repeated in one process.
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("Test.OwnCallAction", Timer::Lookup_());
        c->methods[TimerSlot::CallAction].routine = asRoutine(&Firings::ownCallAction);
        return c;
    }();
    FakeClock clock(kT0);
    Firings::ownCalls = 0;
    const Ref<Timer> timer = newTimer(cls);
    InstallInstanceEventHandler_(timer.get(), "Action", asRoutine(&Firings::action));
    timer->SetPeriod(500);
    timer->SetMode(2);
    timer->wake_();
    timer->fire_();
    // One call came from wake_ and one from fire_. The installed handler stays silent because the
    // replaced CallAction does not pass the event on.
    EXPECT_EQ(Firings::ownCalls, 2);
    EXPECT_TRUE(Firings::by.empty());
}

TEST_F(TimerFiring, ActionThatThrowsLeavesTheTimerRepeating)
{
    FakeClock clock(kT0);
    const Ref<Timer> timer = boundTimer(2, 500);
    Firings::throwsLeft = 1;
    const std::int64_t first = timer->nextDeadline_();
    clock.set(first);
    EXPECT_THROW(timer->wake_(), NilObjectException);
    // The next deadline is set although the exception left wake_; otherwise a single failing
    // action would end the repetition.
    EXPECT_EQ(timer->nextDeadline_(), first + 500);
    clock.set(first + 500);
    timer->wake_();
    EXPECT_EQ(Firings::by.size(), 2u);
}

TEST_F(TimerFiring, OnlyActionIsATimersEvent)
{
    const Ref<Timer> timer = newTimer();
    EXPECT_THROW(InstallInstanceEventHandler_(timer.get(), "Open", asRoutine(&Firings::action)), RuntimeException);
}

// The system clock moved by a settable offset, for runs of the real event loop.
class ShiftedClock {
public:
    ShiftedClock()
    {
        // The source holds a pointer to this object, so the object must stay in place while it is
        // installed. The destructor replaces the source before offset_ goes away.
        SetClockSource([this] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + offset_;
        });
    }
    ~ShiftedClock() { SetClockSource({}); }
    void shift(std::int64_t ms) { offset_ += ms; }

private:
    std::int64_t offset_ = 0;
};

class TimerLoop : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The runtime is set up before the records are emptied, and taken down after them.
        RuntimeTest::SetUp();
        Firings::reset();
    }
    void TearDown() override
    {
        Firings::reset();
        RuntimeTest::TearDown();
    }
};

TEST_F(TimerLoop, FiresOnItsDeadlinesNeverEarly)
{
    const Ref<Timer> timer = boundTimer(2, 40);
    {
        // Released while armed: it must never fire.
        Ref<Timer> doomed = boundTimer(2, 10);
        // Changes the period of an armed timer just before its last reference goes, so neither the
        // old nor the new schedule may outlive it.
        doomed->SetPeriod(7);
    }
    ASSERT_TRUE(framework::testing::RunLoopUntil([] { return Firings::by.size() >= 3; }, 3000));
    ASSERT_GE(Firings::by.size(), 3u);
    for (std::size_t i = 0; i < Firings::by.size(); ++i) {
        SCOPED_TRACE(i);
        // A firing of the released timer would show here as another object.
        EXPECT_EQ(Firings::by[i], timer.get());
        EXPECT_GE(Firings::at[i], Firings::deadline[i]);
        EXPECT_EQ(Firings::deadline[i] % 40, 0);
        if (i > 0) {
            EXPECT_GT(Firings::deadline[i], Firings::deadline[i - 1]);
        }
    }
}

TEST_F(TimerLoop, ClockSetBackDoesNotStallTheTimer)
{
    ShiftedClock clock;
    const Ref<Timer> timer = boundTimer(2, 50);
    // The deadline now lies about an hour ahead of the clock. Merely waiting for it would run far
    // past the limit of 3000 ms.
    clock.shift(-kHour);
    EXPECT_TRUE(framework::testing::RunLoopUntil([] { return !Firings::by.empty(); }, 3000));
    EXPECT_LE(timer->nextDeadline_(), ClockNowMs() + 50);
}

// The clock stands still after each step, so no later deadline can stand in for the firing that is owed.
TEST_F(TimerLoop, TheWakeUpThatFindsTheClockSteppedFires)
{
    FakeClock clock(kT0);
    const Ref<Timer> timer = boundTimer(2, 20);
    // The steps add up: the clock stands an hour before kT0, then at kT0 again, then one second
    // before it.
    for (const std::int64_t step : {-kHour, kHour, std::int64_t(-1000)}) {
        SCOPED_TRACE(step);
        Firings::reset();
        clock.advance(step);
        ASSERT_TRUE(framework::testing::RunLoopUntil([] { return !Firings::at.empty(); }, 3000));
        // Exactly one firing, stamped with the stepped time.
        EXPECT_EQ(Firings::at, std::vector{clock.now()});
    }
}

TEST_F(TimerLoop, ClockSetBackWhileTheActionRunsDoesNotStallTheTimer)
{
    FakeClock clock(kT0);
    const Ref<Timer> timer = boundTimer(2, 20);
    clock.set(kT0 - kHour);
    // The wake-up is given a time past the first deadline, which lies at kT0 + 17, while the clock
    // already reads an hour less. The first firing comes from this call; the second has to come
    // from the loop.
    timer->wake_(kT0 + 20);
    EXPECT_TRUE(framework::testing::RunLoopUntil([] { return Firings::by.size() == 2; }, 3000));
}

TEST_F(TimerLoop, ActionThatThrowsIsReportedAndTheTimerGoesOn)
{
    const Ref<Timer> timer = boundTimer(2, 20);
    Firings::throwsLeft = 1;
    EXPECT_TRUE(framework::testing::RunLoopUntil([] { return Firings::by.size() >= 2; }, 3000));
    // In the loop the exception does not reach the caller; it is counted and its text kept, and
    // the timer fires again.
    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 1);
    EXPECT_NE(framework::testing::Counters().lastUnhandled.find("the action failed"), std::string::npos);
}

} // namespace
