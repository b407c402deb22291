#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "framework/ClassTable.h"
#include "framework/Clock.h"
#include "framework/Object.h"
#include "framework/Properties.h"

namespace framework {

class TimerPeer;

namespace TimerSlot {
constexpr std::size_t Reset = 0, AddActionNotificationReceiver = 1, RemoveActionNotificationReceiver = 2,
                      CallAction = 3, Count = 4;
}

// The interface of an object that has an Action event; Timer's own operations serve it.
inline constexpr std::string_view kActionSourceInterface = "actionSource";
inline constexpr std::string_view kActionSourceOperations[] = {"addActionNotificationReceiver",
                                                               "removeActionNotificationReceiver"};

// A timer. Mode 0 is off, 1 fires once, 2 repeats. A repeating timer fires on the
// multiples of its period on the system clock, so timers of related periods fire together.
class Timer : public Object {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);

    std::int32_t Mode() const { return mode_; }
    std::int32_t Period() const { return period_; }
    void SetMode(std::int32_t mode);
    void SetPeriod(std::int32_t ms);
    // Fires now, as the schedule would: runs CallAction through the method table.
    void fire_();
    void bindAction_(Routine routine) { action_ = routine; }
    // The peer's wake-up at `nowMs`: fire, then wait for the very next multiple of the period.
    void wake_(std::int64_t nowMs = ClockNowMs());
    std::int64_t nextDeadline_() const { return deadline_; }
    void stop_();

    // A started timer's first firing: the first multiple of the period at least half a period after `nowMs`.
    static std::int64_t firstFiring(std::int64_t nowMs, std::int32_t periodMs);

    static void Reset(Object* self);
    static void CallAction_(Object* self);

    struct Properties;

protected:
    explicit Timer(const ClassTable* cls);
    ~Timer() override;

private:
    void start_();
    void waitFor_(std::int64_t deadlineMs, std::int64_t nowMs);
    std::int32_t mode_ = 2;
    std::int32_t period_ = 1000;
    std::int64_t deadline_ = 0;
    bool running_ = false;
    Routine action_ = nullptr;
    std::unique_ptr<TimerPeer> peer_;
};

struct Timer::Properties {
    static void setMode(Object& timer, const PropertyValue& value) { static_cast<Timer&>(timer).SetMode(value.i); }
    static void setPeriod(Object& timer, const PropertyValue& value) { static_cast<Timer&>(timer).SetPeriod(value.i); }

    static constexpr PropertyDesc kOwn[] = {
        {"Mode", PropType::Int32, Forms::Both, &setMode},     // 0
        {"Period", PropType::Int32, Forms::Both, &setPeriod}, // 1
        NoSetter("RunCount", PropType::Int32),
        NoSetter("Handle", PropType::Int32),
    };
};

inline constexpr std::span<const PropertyDesc> kTimerProperties[] = {Timer::Properties::kOwn};

} // namespace framework
