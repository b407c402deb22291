#pragma once

#include <cstdint>
#include <functional>

namespace framework {

// The one source of the current moment: milliseconds since 1970-01-01 00:00:00 UTC.
// Date and the timers read it; tests replace it.
using ClockSource = std::function<std::int64_t()>;

std::int64_t ClockNowMs();
void SetClockSource(ClockSource source); // an empty source restores the system clock

} // namespace framework
