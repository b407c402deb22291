/*
 * Gives the time in milliseconds since the Unix epoch, from a replacement source when one is set
 * and otherwise from the system clock.
 */
#include "framework/Clock.h"

#include <chrono>

namespace framework {

namespace {
ClockSource& source()
{
    static ClockSource s;
    return s;
}
} // namespace

std::int64_t ClockNowMs()
{
    if (source()) return source()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetClockSource(ClockSource s) { source() = std::move(s); }

} // namespace framework
