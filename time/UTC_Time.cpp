/*
 * Builds the clock's UTC texts by cutting up one SQL-style date and time string. UTCtime and
 * UTCdate each read the clock for themselves, so a pair of calls around midnight can describe
 * different days.
 */
#include "time/UTC_Time.h"

#include <array>

#include "common/Release.h"
#include "framework/Date.h"
#include "framework/Exceptions.h"

using namespace framework;

namespace UTC_Time {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A month outside 1 to 12 gives an empty string.
String MonthName(std::int32_t month)
{
    String name;
    for (std::int32_t number = 1; number <= 12; ++number)
        if (month == number) {
            name = kMonthNames[number - 1];
            break;
        }
    return name;
}

} // namespace

String UTC_raw()
{
    const Ref<Date> now = NotNil(Date::New());
    now->SetGMTOffset(0.0);
    return now->SQLDateTime();
}

String UTCtime() { return Right(UTC_raw(), 8); }

String UTCdate()
{
    const String raw = UTC_raw();
    // "2009-10-23 14:05:09" has 19 characters; less 8 for the time, 11 remain, including the
    // trailing blank.
    const String datePart = Mid(raw, 1, Len(raw) - 8);
    if constexpr (!kRelease12) return datePart;

    const String year = Mid(datePart, 1, 4);
    // Mid counts from 1, so position 6 holds "10", which becomes OCT.
    const auto month = static_cast<std::int32_t>(Val(Mid(datePart, 6, 2)));
    const String day = Mid(datePart, 9, 2);
    return day + "-" + MonthName(month) + "-" + year;
}

} // namespace UTC_Time
