#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

#include "Peers.h"
#include "framework/Clock.h"
#include "framework/Timer.h"

namespace framework {

namespace {

constexpr std::int64_t kLongestWaitMs = 24 * 3600 * 1000; // fits the int that QTimer takes

class QtTimerPeer;

// All framework timers wait on one precise Qt timer for the earliest deadline on the
// framework clock. Timers due together fire in one wake-up, in the order they were made,
// so the clock's 500 and 1000 ms timers wake the program twice a second, not three times.
class Scheduler {
public:
    static Scheduler& instance()
    {
        static Scheduler s;
        return s;
    }

    void add(QtTimerPeer* peer) { peers_.push_back(peer); }
    void remove(QtTimerPeer* peer)
    {
        std::erase(peers_, peer);
        rearm();
    }
    void rearm();

private:
    void woke();
    QTimer* timer();

    std::vector<QtTimerPeer*> peers_; // in the order the timers were made
    QPointer<QTimer> timer_;
};

class QtTimerPeer final : public TimerPeer {
public:
    explicit QtTimerPeer(Timer& model) : model(model) { Scheduler::instance().add(this); }
    ~QtTimerPeer() override { Scheduler::instance().remove(this); }

    void wakeAt(std::int64_t deadlineMs, std::int64_t sinceMs) override
    {
        armed = true;
        deadline = deadlineMs;
        since = sinceMs;
        Scheduler::instance().rearm();
    }

    void stop() override
    {
        armed = false;
        Scheduler::instance().rearm();
    }

    // NOTE: once the clock is set back, the deadline lies the whole jump ahead and what the timer
    // last did is out of date; it is due at once.
    std::int64_t waitFrom(std::int64_t now) const
    {
        return now < since ? 0 : std::max<std::int64_t>(deadline - now, 0);
    }

    Timer& model;
    bool armed = false;
    std::int64_t deadline = 0, since = 0;
};

QTimer* Scheduler::timer()
{
    if (!timer_ && QCoreApplication::instance()) {
        timer_ = new QTimer(QCoreApplication::instance());
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, [this] { woke(); });
    }
    return timer_;
}

void Scheduler::rearm()
{
    QTimer* t = timer();
    if (!t) return;
    const std::int64_t now = ClockNowMs();
    std::optional<std::int64_t> wait;
    for (const QtTimerPeer* peer : peers_)
        if (peer->armed) wait = std::min(wait.value_or(kLongestWaitMs), peer->waitFrom(now));
    if (wait)
        t->start(int(*wait));
    else
        t->stop();
}

void Scheduler::woke()
{
    // Never early: every timer that is due, and only those, fires.
    const std::int64_t now = ClockNowMs();
    std::vector<Ref<Timer>> due;
    for (QtTimerPeer* peer : peers_)
        if (peer->armed && peer->waitFrom(now) == 0) {
            peer->armed = false;
            due.push_back(Ref<Timer>(&peer->model));
        }
    for (const Ref<Timer>& t : due) qt::guarded([&] { t->wake_(now); });
    rearm();
}

} // namespace

std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) { return std::make_unique<QtTimerPeer>(timer); }

} // namespace framework
