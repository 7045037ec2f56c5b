// The longest pause of the user-interface thread's event loop while an action runs: a timer on that
// thread ticks every millisecond, and the longest gap between two of its ticks (or between the last tick
// and the end of the action) is how long the window could not answer. Benches report it beside the
// action's own time:
//
//   StallProbe probe;
//   probe.start();
//   action();                      // a synchronous action shows up whole
//   waitUntil([&] { return done; }); // work handed to the event loop or to workers shows its slices
//   state.counters["ui_pause_ms"] = probe.stop();
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace benchsupport {

class StallProbe
{
public:
    StallProbe()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    }

    /// Starts measuring from now.
    void start()
    {
        longest = 0;
        busy = 0;
        clock.start();
        last = 0;
        timer.start();
    }

    /// Ends the measurement; the longest pause in milliseconds, the time since the last tick included.
    double stop()
    {
        tick();
        timer.stop();
        return longest / 1e6;
    }

    /// The time the thread spent in turns longer than BUSY_TURN_MS, summed, in milliseconds: its share of
    /// an action whose work is spread over many turns (shorter gaps are the timer's own ticks).
    double busyMs() const { return busy / 1e6; }
    static constexpr qint64 BUSY_TURN_MS = 2;

    /// The longest pause so far, in milliseconds.
    double longestMs() const { return longest / 1e6; }

    /// The longest pause so far with the turn that runs now (the time since the last tick), in
    /// milliseconds; the measurement goes on.
    double longestWithCurrentMs() const { return std::max(longest, clock.nsecsElapsed() - last) / 1e6; }

private:
    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        if (now - last > BUSY_TURN_MS * 1000000)
            busy += now - last;
        last = now;
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 busy = 0;
};

/// The longest pause, in milliseconds, of the action and the events it leaves for the next turn.
inline double pauseOf(const std::function<void()>& action)
{
    StallProbe probe;
    probe.start();
    action();
    QCoreApplication::processEvents();
    return probe.stop();
}

/// Runs the event loop until the condition holds (at most the limit, in milliseconds); whether it held.
inline bool waitUntil(const std::function<bool()>& condition, int limitMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace benchsupport
