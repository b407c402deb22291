/*
 * Fires an action at clock times that are multiples of the period. Changing the mode or period, or
 * resetting, goes through start_, which works out a deadline and hands it to the peer; wake_ then
 * fires the action and sets the next deadline if the timer repeats. Mode 0 stops the timer, mode 1
 * fires once and mode 2 repeats.
 */
#include "framework/Timer.h"

#include <algorithm>

#include "Peers.h"
#include "framework/ClassDeclaration.h"
#include "framework/Clock.h"
#include "framework/Dispatch.h"

namespace framework {

namespace {

// The first multiple of the period at or after `ms`.
std::int64_t multipleFrom(std::int64_t ms, std::int32_t periodMs)
{
    if (periodMs <= 0) return ms;
    // With a period of 100, 250 has remainder 50 and gives 300, while 200 stays. The remainder of
    // a negative time is negative or zero, so -250 gives -200.
    const std::int64_t past = ms % periodMs;
    return past > 0 ? ms - past + periodMs : ms - past;
}
} // namespace

const ClassTable* Timer::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "Timer",
        .members =
            {
                Operation("Reset", "%%", &Reset),
                Unsupported<"addActionNotificationReceiver">("%%o<actionNotificationReceiver>"),
                Unsupported<"removeActionNotificationReceiver">("%%o<actionNotificationReceiver>"),
                Operation("_CallAction", "%%", &CallAction_),
            },
        .properties = Timer::Properties::kOwn,
        .factory = &factory_,
    });
    return cls;
}

Object* Timer::factory_(const ClassTable* cls) { return new Timer(cls); }

Timer::Timer(const ClassTable* cls) : Object(cls), peer_(CreateTimerPeer(*this)) {}

Timer::~Timer() = default;

std::int64_t Timer::firstFiring(std::int64_t nowMs, std::int32_t periodMs)
{
    // Adding half a period keeps the first firing from coming at once. With a period of 1000, a
    // start at 1040 fires at 2000, but one at 1600 fires at 3000.
    return multipleFrom(nowMs + std::max(periodMs, 0) / 2, periodMs);
}

void Timer::SetMode(std::int32_t mode)
{
    mode_ = mode;
    start_();
}

void Timer::SetPeriod(std::int32_t ms)
{
    period_ = ms;
    start_();
}

void Timer::start_()
{
    if (mode_ == 0) {
        stop_();
        return;
    }
    running_ = true;
    const std::int64_t now = ClockNowMs();
    waitFor_(firstFiring(now, period_), now);
}

void Timer::waitFor_(std::int64_t deadlineMs, std::int64_t nowMs)
{
    deadline_ = deadlineMs;
    peer_->wakeAt(deadlineMs, nowMs);
}

void Timer::stop_()
{
    running_ = false;
    peer_->stop();
}

void Timer::wake_(std::int64_t nowMs)
{
    // The action may drop the last other reference to this timer, which is still used afterwards.
    const Ref<Timer> keep(this);
    if (!running_) return;
    // Stopped before the action runs, so an action that starts the timer again is not undone.
    if (mode_ == 1) stop_();
    // Counted from before the action: a multiple that passes while it runs is still owed its firing.
    const auto repeat = [&] {
        // Tested after the action, which may have stopped the timer or changed its mode. The + 1
        // moves past the present multiple: waking at exactly 2000 with period 1000 gives 3000.
        if (running_ && mode_ == 2) waitFor_(multipleFrom(nowMs + 1, period_), nowMs);
    };
    try {
        fire_();
    } catch (...) {
        // The exception goes on to its handler, and a repeating timer goes on firing.
        repeat();
        throw;
    }
    repeat();
}

// Called through the class's slot and not directly, so the method bound there is the one that
// runs.
void Timer::fire_() { callMethod<void>(this, TimerSlot::CallAction); }

void Timer::Reset(Object* self) { static_cast<Timer*>(NotNil(self))->start_(); }

void Timer::CallAction_(Object* self)
{
    auto* t = static_cast<Timer*>(NotNil(self));
    if (t->action_) callRoutine<void>(t->action_, self);
}

} // namespace framework
