// How far after the true half second the framework's 500 ms timer fires, against a plain
// Qt timer of the same period (Qt's default, coarse) started at the same moment.
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Startup.h"
#include "common/Release.h"
#include "framework/Clock.h"
#include "framework/Runtime.h"
#include "framework/Testing.h"
#include "framework/Timer.h"

using namespace framework;

namespace {

// Kept at namespace scope because the framework timer's action is a bare routine and cannot
// capture a local list, as the Qt lambda does.
std::vector<std::int64_t> phases; // ms past the last multiple of 500 at each firing

// The result runs from 0 to 499: a firing at 12740 ms records 240, and one at 12499 records 499,
// not 1 ms early.
void recordPhase(Object*) { phases.push_back(ClockNowMs() % 500); }

struct Summary {
    double mean;
    std::int64_t worst;
};

// Phases 2, 4 and 9 give a mean of 5 and a worst of 9; an empty list gives 0 for both instead of
// dividing by zero.
Summary summarise(const std::vector<std::int64_t>& v)
{
    double sum = 0;
    std::int64_t worst = 0;
    for (auto p : v) {
        sum += double(p);
        worst = std::max(worst, p);
    }
    return {v.empty() ? 0 : sum / double(v.size()), worst};
}

class BenchTimer : public Timer {
public:
    static Ref<Timer> make() { return Ref<Timer>::adopt(new BenchTimer); }
    BenchTimer() : Timer(Timer::Lookup_()) {}
};

} // namespace

int main()
{
    // The last argument, 0, keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit(kForm, "Talvaro");
    Startup::initialize();

    std::vector<std::int64_t> plain;
    QTimer coarse;
    coarse.setInterval(500);
    QObject::connect(&coarse, &QTimer::timeout, [&] { plain.push_back(ClockNowMs() % 500); });

    const Ref<Timer> timer = BenchTimer::make();
    timer->bindAction_(asRoutine(&recordPhase));
    timer->SetPeriod(500);
    timer->SetMode(2);
    coarse.start();

    // Only the framework timer's count ends the wait, after twelve firings or about 6 seconds at
    // this period. The Qt list may hold a different number, so both counts are printed.
    testing::RunLoopUntil([] { return phases.size() >= 12; }, 10000);

    const Summary framework = summarise(phases), qt = summarise(plain);
    std::printf("firings: framework %zu, plain Qt %zu\n", phases.size(), plain.size());
    std::printf("plain Qt timer (baseline): %6.1f ms after the half second on average, worst %lld ms\n", qt.mean,
                static_cast<long long>(qt.worst));
    // Means of 3 ms against 120 ms print as 0.025x; a zero Qt mean prints 0 rather than dividing
    // by it.
    std::printf(
        "framework timer:           %6.1f ms after the half second on average, worst %lld ms  (%.3fx the baseline)\n",
        framework.mean, static_cast<long long>(framework.worst), qt.mean > 0 ? framework.mean / qt.mean : 0.0);
    timer->SetMode(0);
    RuntimeExit();
    return 0;
}
