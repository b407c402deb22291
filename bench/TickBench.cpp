// The cost of one clock tick, against baselines measured in the same run:
// reading the clock alone, and a dock-tile reset that redraws every time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/Release.h"
#include "app/Startup.h"
#include "framework/DockItem.h"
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

} // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit(kForm, "Talvaro");
    Startup::initialize();
    testing::SetPluginFolder(TALVARO_PLUGIN_FOLDER);
    RuntimeInitExternalClasses_();
    InitPluginEntrypoints_();

    const Ref<Window> window = ClockWindow::ImplicitInstance();
    const Ref<Timer> timer1(static_cast<Timer*>(window->controlByName("Timer1").get()));
    const Ref<DockItem> tile = window->DockItem_();

    const double clock = nsPerCall(20000, [] { UTC_Time::UTC_raw(); });
    const double tick = nsPerCall(20000, [&] { timer1->fire_(); });
    const double reset = nsPerCall(20000, [&] { DockItem::ResetIcon(tile.get()); });
    const double redraw = nsPerCall(200, [&] {
        window->faceChanged_();
        DockItem::ResetIcon(tile.get());
    });

    std::printf("clock reading (baseline)        %10.0f ns\n", clock);
    std::printf("Timer1 tick                     %10.0f ns  %6.1fx the clock reading\n", tick, tick / clock);
    std::printf("dock reset, face unchanged      %10.0f ns\n", reset);
    std::printf("dock reset, face changed        %10.0f ns  %6.0fx the unchanged reset\n", redraw, redraw / reset);
    std::printf("per second (2 ticks + 1 redraw) %10.0f ns  = %.4f%% of one core\n", 2 * tick + redraw,
                (2 * tick + redraw) / 1e7);

    testing::ResetRuntime();
    RuntimeExit();
    return 0;
}
