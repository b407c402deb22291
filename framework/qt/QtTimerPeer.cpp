#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "framework/Clock.h"
#include "framework/Timer.h"
#include "Peers.h"

namespace framework {

namespace {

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

    std::vector<QtTimerPeer*> peers_;   // in the order the timers were made
    QPointer<QTimer> timer_;
};

class QtTimerPeer final : public TimerPeer {
public:
    explicit QtTimerPeer(Timer& model) : model(model) { Scheduler::instance().add(this); }
    ~QtTimerPeer() override { Scheduler::instance().remove(this); }

    void wakeAt(std::int64_t deadlineMs) override
    {
        armed = true;
        deadline = deadlineMs;
        armedAt = ClockNowMs();
        Scheduler::instance().rearm();
    }

    void stop() override
    {
        armed = false;
        Scheduler::instance().rearm();
    }

    Timer& model;
    bool armed = false;
    std::int64_t deadline = 0;
    std::int64_t armedAt = 0;   // the clock when the deadline was set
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
    const auto next = std::min_element(peers_.begin(), peers_.end(), [](const QtTimerPeer* a, const QtTimerPeer* b) {
        return a->armed != b->armed ? a->armed : a->deadline < b->deadline;
    });
    if (next == peers_.end() || !(*next)->armed) {
        t->stop();
        return;
    }
    const std::int64_t wait = (*next)->deadline - ClockNowMs();
    t->start(int(std::clamp<std::int64_t>(wait, 0, 24 * 3600 * 1000)));
}

void Scheduler::woke()
{
    // Never early: every timer whose deadline has come, and only those, fires.
    const std::int64_t now = ClockNowMs();
    std::vector<Ref<Timer>> due, setBack;
    for (QtTimerPeer* peer : peers_)
        if (peer->armed && peer->deadline <= now) {
            peer->armed = false;
            due.push_back(Ref<Timer>(&peer->model));
        } else if (peer->armed && now < peer->armedAt) {
            setBack.push_back(Ref<Timer>(&peer->model));
        }
    for (const Ref<Timer>& t : due) qt::guarded([&t] { t->wake_(); });
    // NOTE: after the clock was set back, a deadline set before lies up to the whole jump
    // ahead; it is worked out again from the new time, or the timer would wait that long.
    for (const Ref<Timer>& t : setBack) qt::guarded([&t] { Timer::Reset(t.get()); });
    rearm();
}

} // namespace

std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) { return std::make_unique<QtTimerPeer>(timer); }

} // namespace framework
