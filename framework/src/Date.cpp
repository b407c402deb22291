/*
 * Holds a moment in milliseconds since the Unix epoch with the local offset from GMT, in hours,
 * that applied at that moment, and writes it as local date and time in SQL form. The offset is
 * worked out at construction from the moment itself, so daylight saving follows the date held, not
 * today's.
 */
#include "framework/Date.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "framework/ClassTable.h"
#include "framework/Clock.h"

namespace framework {

namespace {

double localOffsetHours(std::int64_t ms)
{
    const std::time_t t = std::time_t(ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return double(local.tm_gmtoff) / 3600.0;
}

// Rounds down where / rounds toward zero, which matters before 1970: floorDiv(-1, 86400) is -1,
// while -1 / 86400 is 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

} // namespace

const ClassTable* Date::Lookup_()
{
    static const ClassTable* cls = NewClassTable("Date", nullptr);
    return cls;
}

Date::Date(std::int64_t moment) : Object(Lookup_()), moment_(moment), gmtOffset_(localOffsetHours(moment)) {}

Ref<Date> Date::New() { return make<Date>(ClockNowMs()); }

String Date::SQLDateTime() const
{
    using namespace std::chrono;
    // Rounding to whole seconds removes the error left by dividing by 3600: 5.5 hours gives 19800
    // seconds, or 19800000 ms.
    const std::int64_t shifted = moment_ + std::int64_t(std::llround(gmtOffset_ * 3600.0)) * 1000;
    const std::int64_t secs = floorDiv(shifted, 1000);
    const std::int64_t dayNumber = floorDiv(secs, 86400);
    // Stays within 0 to 86399 because the day was rounded down: secs of -1 gives day -1 and second
    // 86399, printed as 1969-12-31 23:59:59.
    const std::int64_t secOfDay = secs - dayNumber * 86400;
    const year_month_day ymd{sys_days{days{dayNumber}}};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(secOfDay / 3600), int(secOfDay / 60 % 60), int(secOfDay % 60));
    return String(text);
}

} // namespace framework
