#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Events.h"

namespace engine {

/// A timer's step; it may take the seconds since its last run.
using TimerStep = Callback<float>;

/// The timers of one owner, which end with it. There is one timer for each key: scheduling it again only updates its
/// interval and step. Nothing runs inline: a zero delay means the next frame. A step may cancel or schedule any
/// timer, its own included.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    void once(std::string_view key, float delay, TimerStep step);
    /// A one-shot that needs no key: each call is a timer of its own.
    void after(float delay, TimerStep step) { once({}, delay, std::move(step)); }
    void every(std::string_view key, float interval, TimerStep step);
    void eachFrame(std::string_view key, TimerStep step) { every(key, 0, std::move(step)); }
    /// Runs `repeats` + 1 times, first after `delay` or, when that is 0, after `interval`.
    void repeat(std::string_view key, float interval, int repeats, float delay, TimerStep step);

    bool isScheduled(std::string_view key) const;
    void cancel(std::string_view key);
    void cancelAll();
    void setPaused(bool paused) { paused_ = paused; }

private:
    friend class Scheduler;
    struct Timer;
    std::vector<std::shared_ptr<Timer>> timers_;
    bool paused_ = false;
};

/// Runs every timer, a frame at a time, in order of arrival.
class Scheduler {
public:
    /// Runs `work` on the main thread at the start of the next frame. The one call that other threads may make.
    void post(std::function<void()> work);
    void step();
    /// Forgets what has been posted and not yet run, for a process that starts afresh.
    void dropPosted();

private:
    friend class Timers;
    std::vector<std::shared_ptr<Timers::Timer>> timers_;
};

Scheduler& scheduler();

} // namespace engine
