// What the clock's work costs inside the process, as ratios against reading the clock in the same run.
// It runs offscreen: waking up and handing pixels to the display server cost more, and are not in here.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/Startup.h"
#include "common/Release.h"
#include "framework/Clock.h"
#include "framework/Runtime.h"
#include "framework/Testing.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "time/UTC_Time.h"
#include "windows/ClockWindow.h"

using namespace framework;

namespace {

double nsPerCall(int calls, const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / calls;
}

void measure()
{
    std::int64_t now = ClockNowMs();
    SetClockSource([&now] { return now; });

    const Ref<Window> window = ClockWindow::ImplicitInstance();
    const Ref<Timer> timer1 = RuntimeWindowControlByName<Timer>(window, "Timer1");
    const Ref<Timer> timer2 = RuntimeWindowControlByName<Timer>(window, "Timer2");
    timer1->stop_();
    timer2->stop_();

    const auto sameSecond = [&] { timer1->fire_(); };
    const auto newSecond = [&] {
        now += 1000;
        timer1->fire_();
        QCoreApplication::processEvents(); // the label is painted here
    };
    const auto newSecondAndTile = [&] {
        newSecond();
        timer2->fire_();
    };
    newSecondAndTile(); // shows the window and loads the fonts

    const double baseline = nsPerCall(20000, [] { UTC_Time::UTC_raw(); });
    const auto report = [baseline](const char* what, double ns) {
        std::printf("%-36s %9.0f ns %8.1fx\n", what, ns, ns / baseline);
    };
    report("clock reading (baseline)", baseline);
    report("tick within the same second", nsPerCall(20000, sameSecond));
    report("tick to a new second, painted", nsPerCall(2000, newSecond));
    report("the same, and the tile redrawn", nsPerCall(2000, newSecondAndTile));
    SetClockSource({});
}

} // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit(kForm, "Talvaro");
    Startup::initialize();
    testing::SetPluginFolder(TALVARO_PLUGIN_FOLDER);
    RuntimeInitExternalClasses_();
    InitPluginEntrypoints_();
    measure();
    Startup::finalize();
    return RuntimeExit();
}
