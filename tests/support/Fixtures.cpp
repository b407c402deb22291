/*
 * Turns UTC dates into millisecond counts, puts a test's own value behind the framework's clock
 * and resets the runtime around each test. The clock and the URL capture both hand the framework a
 * callback into a test object, so each is replaced by an empty one before that object goes.
 */
#include "support/Fixtures.h"

#include <chrono>

#include "app/MenuBar1.h"

namespace testsupport {

std::int64_t UtcMs(int year, int month, int day, int hour, int minute, int second, int ms)
{
    using namespace std::chrono;
    const sys_days d =
        year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}};
    return duration_cast<milliseconds>(d.time_since_epoch()).count() + ((hour * 60 + minute) * 60 + second) * 1000LL +
           ms;
}

FakeClock::FakeClock(std::int64_t startMs) : now_(startMs)
{
    framework::SetClockSource([this] {
        // The value is taken before the step: from 1000 with a step of 1, the readings are 1000,
        // 1001, 1002.
        const std::int64_t t = now_;
        now_ += step_;
        return t;
    });
}

FakeClock::~FakeClock() { framework::SetClockSource({}); }

void RuntimeTest::SetUp()
{
    framework::testing::ResetRuntime();
    MenuBar1::implicitInstance_Exit_();
    framework::testing::InterceptShowURL([this](const framework::String& url) { urls.push_back(url.str()); });
}

void RuntimeTest::TearDown()
{
    framework::testing::InterceptShowURL({});
    framework::testing::ResetRuntime();
    MenuBar1::implicitInstance_Exit_();
}

std::string str(const framework::String& s) { return s.str(); }

} // namespace testsupport
