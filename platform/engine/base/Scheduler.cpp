/*
 * Counts timers in whole frames and carries work posted by other threads to the thread that steps
 * the scheduler. A timer is held twice: by its `Timers`, which finds it by key, and by the
 * scheduler, which keeps the running order. Ending one clears its `owner` and drops it from the
 * first list only; the scheduler's entry stays until `step` has run its loop, so indices hold
 * while steps cancel or add timers.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/base/Clock.h"

namespace engine {
namespace {

constexpr int kEndless = -1;

/// Timers count whole frames, so that rounding never makes one early or late.
int framesFor(float seconds) {
    constexpr double kRoundingSlack = 1e-3;
    constexpr double kMostFrames = 1e9;
    // The slack absorbs float error: a product of 6.0000002 gives 6 frames, not 7. Zero and
    // negative times give 1.
    const double frames = std::ceil(static_cast<double>(seconds) * kFramesPerSecond - kRoundingSlack);
    return frames > 1 ? static_cast<int>(std::min(frames, kMostFrames)) : 1;
}

struct PostBox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

PostBox& postBox() {
    static auto* box = new PostBox;
    return *box;
}

} // namespace

struct Timers::Timer {
    /// Null once it has ended.
    Timers* owner = nullptr;
    std::string key;
    std::shared_ptr<TimerStep> step;
    int interval = 1;
    int wait = 1;
    int elapsed = 0;
    int repeatsLeft = 0;
};

void Timers::once(std::string_view key, float delay, TimerStep step) {
    repeat(key, delay, 0, 0, std::move(step));
}

void Timers::every(std::string_view key, float interval, TimerStep step) {
    repeat(key, interval, kEndless, 0, std::move(step));
}

void Timers::repeat(std::string_view key, float interval, int repeats, float delay, TimerStep step) {
    // An empty key matches nothing here, so each such call adds a timer.
    const auto existing = key.empty() ? timers_.end() : std::ranges::find(timers_, key, &Timer::key);
    Timer* timer = existing == timers_.end() ? nullptr : existing->get();
    if (!timer) {
        timer = timers_.emplace_back(std::make_shared<Timer>(Timer{.owner = this, .key = std::string(key)})).get();
        timer->repeatsLeft = repeats;
        scheduler().timers_.push_back(timers_.back());
    }
    // For a timer that already exists, `elapsed` and `repeatsLeft` carry on as they were.
    timer->interval = framesFor(interval);
    timer->wait = delay > 0 ? framesFor(delay) : timer->interval;
    timer->step = std::make_shared<TimerStep>(std::move(step));
}

bool Timers::isScheduled(std::string_view key) const {
    return std::ranges::find(timers_, key, &Timer::key) != timers_.end();
}

void Timers::cancel(std::string_view key) {
    const auto found = std::ranges::find(timers_, key, &Timer::key);
    if (found == timers_.end()) return;
    (*found)->owner = nullptr;
    timers_.erase(found);
}

void Timers::cancelAll() {
    for (const auto& timer : std::exchange(timers_, {})) timer->owner = nullptr;
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(postBox().mutex);
    postBox().work.push_back(std::move(work));
}

void Scheduler::dropPosted() {
    const std::lock_guard lock(postBox().mutex);
    postBox().work.clear();
}

void Scheduler::step() {
    // What is scheduled from here on waits for the next frame.
    const std::size_t count = timers_.size();

    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(postBox().mutex);
        // Swapped out under the lock and run without it, so that work may itself call `post`; that
        // waits for the next frame.
        posted.swap(postBox().work);
    }
    for (const auto& work : posted) work();

    for (std::size_t index = 0; index < count; ++index) {
        Timers::Timer& timer = *timers_[index];
        if (!timer.owner || timer.owner->paused_ || ++timer.elapsed < timer.wait) continue;
        const float seconds = static_cast<float>(std::exchange(timer.elapsed, 0)) / kFramesPerSecond;
        timer.wait = timer.interval;
        // The last run ends the timer first, so that its step can schedule the same key afresh.
        if (timer.repeatsLeft == 0) std::erase(std::exchange(timer.owner, nullptr)->timers_, timers_[index]);
        // With `repeats` 2 the count goes 2, 1, 0 over three runs, and the third ends the timer.
        // `kEndless` is negative, so neither test touches it.
        if (timer.repeatsLeft > 0) --timer.repeatsLeft;
        // The copied pointer keeps the running function alive if it reschedules its own key, which
        // replaces `timer.step`.
        if (const auto step = timer.step; *step) (*step)(seconds);
    }

    // Ended steps die only once the list is whole again: what they captured may own timers too.
    std::vector<std::shared_ptr<Timers::Timer>> ended;
    std::erase_if(timers_, [&](const auto& timer) { return !timer->owner && ended.emplace_back(timer); });
}

Scheduler& scheduler() {
    static auto* instance = new Scheduler;
    return *instance;
}

} // namespace engine
