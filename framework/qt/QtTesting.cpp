#include <QEventLoop>
#include <QTimer>

#include <chrono>

#include "framework/Testing.h"

namespace framework::testing {

bool RunLoopUntil(const std::function<bool()>& done, int watchdogMs)
{
    if (done()) return true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(watchdogMs);
    bool held = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        held = done();
        if (held || std::chrono::steady_clock::now() >= until) loop.quit();
    });
    poll.start(2);
    loop.exec();
    return held;
}

} // namespace framework::testing
