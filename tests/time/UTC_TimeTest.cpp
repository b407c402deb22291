/*
 * Checks the texts of UTC_Time against fixed strings, with a FakeClock supplying the time. The
 * table of moments is run once per time zone, so a text that followed local time would fail. The
 * two plain tests then cover how the clock is read: afresh at each call, with the time and the
 * date taken from separate readings.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "support/Fixtures.h"
#include "time/UTC_Time.h"

using testsupport::FakeClock;
using testsupport::str;
using testsupport::UtcMs;

namespace {

struct Moment {
    int y, mo, d, h, mi, s;
    const char* time;
    const char* date12;
    // The closing blank brings the ten characters of this form to eleven, the length of date12,
    // and the test below holds both releases to that length.
    const char* date11;
};

// Month table in order, leading zeros, 24-hour clock, base ten for 08 and 09.
const Moment kMoments[] = {
    {2009, 10, 23, 13, 1, 5, "13:01:05", "23-OCT-2009", "2009-10-23 "},
    {2009, 3, 5, 0, 0, 0, "00:00:00", "05-MAR-2009", "2009-03-05 "},
    {2010, 1, 31, 23, 59, 59, "23:59:59", "31-JAN-2010", "2010-01-31 "},
    {2010, 2, 28, 9, 8, 7, "09:08:07", "28-FEB-2010", "2010-02-28 "},
    {2012, 4, 1, 12, 0, 0, "12:00:00", "01-APR-2012", "2012-04-01 "},
    {2012, 5, 9, 1, 2, 3, "01:02:03", "09-MAY-2012", "2012-05-09 "},
    {2013, 6, 10, 10, 10, 10, "10:10:10", "10-JUN-2013", "2013-06-10 "},
    {2014, 7, 4, 4, 4, 4, "04:04:04", "04-JUL-2014", "2014-07-04 "},
    {2015, 8, 8, 8, 8, 8, "08:08:08", "08-AUG-2015", "2015-08-08 "},
    {2016, 9, 9, 9, 9, 9, "09:09:09", "09-SEP-2016", "2016-09-09 "},
    {2017, 11, 30, 22, 30, 0, "22:30:00", "30-NOV-2017", "2017-11-30 "},
    {2024, 12, 31, 23, 59, 59, "23:59:59", "31-DEC-2024", "2024-12-31 "},
    {2024, 2, 29, 6, 0, 0, "06:00:00", "29-FEB-2024", "2024-02-29 "},
};

// These range from 11 hours behind UTC to 14 ahead, with half and quarter hours among them, so
// local time would show in the hour, the minutes or the date.
const char* kZones[] = {"UTC", "Pacific/Kiritimati", "America/St_Johns", "Asia/Kathmandu", "Pacific/Pago_Pago"};

class UTCTexts : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        saved_ = old ? old : "";
        setenv("TZ", GetParam(), 1);
        // The C library takes up a changed TZ for certain only after this call.
        tzset();
    }
    void TearDown() override
    {
        setenv("TZ", saved_.c_str(), 1);
        tzset();
    }
    std::string saved_;
};

TEST_P(UTCTexts, MomentsReadTheSameInEveryZone)
{
    for (const Moment& m : kMoments) {
        // At 999 ms a text that rounded would show the next second, 13:01:06 for the first row.
        // The clock lives for one pass of the loop, so its destructor has cleared the clock source
        // before the next one sets its own.
        FakeClock clock(UtcMs(m.y, m.mo, m.d, m.h, m.mi, m.s, 999));
        SCOPED_TRACE(m.time);
        EXPECT_EQ(str(UTC_Time::UTCtime()), m.time);
        const std::string date = str(UTC_Time::UTCdate());
        EXPECT_EQ(date, kRelease12 ? m.date12 : m.date11);
        EXPECT_EQ(date.size(), 11u);
        EXPECT_EQ(str(UTC_Time::UTC_raw()).size(), 19u);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, UTCTexts, ::testing::ValuesIn(kZones));

TEST(UTCTexts, TimeAndDateComeFromTwoReadingsAcrossMidnight)
{
    // The first reading is 23:59:59.999, the second midnight exactly and the third a millisecond
    // later. The date therefore already belongs to 2010 although the time before it was still in
    // 2009.
    FakeClock clock(UtcMs(2009, 12, 31, 23, 59, 59, 999));
    clock.stepPerReading(1); // the date is read a millisecond after the time
    EXPECT_EQ(str(UTC_Time::UTCtime()), "23:59:59");
    EXPECT_EQ(str(UTC_Time::UTCdate()), kRelease12 ? "01-JAN-2010" : "2010-01-01 ");
    EXPECT_EQ(str(UTC_Time::UTCtime()), "00:00:00");
}

TEST(UTCTexts, NothingIsCachedBetweenCalls)
{
    FakeClock clock(UtcMs(2009, 10, 23, 13, 1, 5));
    const std::string first = str(UTC_Time::UTCtime());
    // A whole second is the least step sure to change the text, which shows nothing finer.
    clock.advance(1000);
    EXPECT_NE(str(UTC_Time::UTCtime()), first);
}

} // namespace
