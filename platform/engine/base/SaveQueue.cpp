#include "engine/base/SaveQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct SaveQueue::State {
    struct Given {
        Job job;
        bool awaited;
    };
    struct Done {
        Reply reply;
        bool awaited;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Given> jobs;
    std::deque<Done> replies;
    /// Given and not yet replied to, and how many of them are awaited.
    int behind = 0;
    int awaited = 0;
    bool working = false;
    bool held = false;
    bool started = false;

    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return !jobs.empty() && !held; });
            Given given = std::move(jobs.front());
            jobs.pop_front();
            working = true;
            lock.unlock();
            Reply reply = given.job();
            lock.lock();
            working = false;
            replies.push_back({reply ? std::move(reply) : [] {}, given.awaited});
            changed.notify_all();
        }
    }
};

SaveQueue::State& SaveQueue::state() {
    // Never ended, since its thread may be working when the process exits.
    static State* const current = new State;
    return *current;
}

void SaveQueue::add(Job job, bool awaited) {
    State& queue = state();
    const std::lock_guard lock(queue.mutex);
    if (!std::exchange(queue.started, true)) {
        // Never ended: it waits for jobs for as long as the process lives.
        std::thread([&queue] { queue.run(); }).detach();
    }
    queue.jobs.push_back({std::move(job), awaited});
    ++queue.behind;
    queue.awaited += awaited ? 1 : 0;
    queue.changed.notify_all();
}

void SaveQueue::deliver() {
    State& queue = state();
    while (true) {
        Reply reply;
        {
            const std::lock_guard lock(queue.mutex);
            if (queue.replies.empty()) return;
            reply = std::move(queue.replies.front().reply);
            queue.awaited -= queue.replies.front().awaited ? 1 : 0;
            queue.replies.pop_front();
            --queue.behind;
        }
        // A reply may give the queue more work, or finish it.
        reply();
    }
}

void SaveQueue::finish() {
    State& queue = state();
    {
        std::unique_lock lock(queue.mutex);
        // A hold is for the jobs that come while nobody waits.
        const bool held = std::exchange(queue.held, false);
        queue.changed.notify_all();
        queue.changed.wait(lock, [&] { return queue.jobs.empty() && !queue.working; });
        queue.held = held;
    }
    deliver();
    // Replies may have added jobs.
    if (isBehind()) finish();
}

bool SaveQueue::isBehind() const {
    State& queue = state();
    const std::lock_guard lock(queue.mutex);
    return queue.behind > 0;
}

bool SaveQueue::isAwaited() const {
    State& queue = state();
    const std::lock_guard lock(queue.mutex);
    return queue.awaited > 0;
}

void SaveQueue::hold(bool held) {
    State& queue = state();
    const std::lock_guard lock(queue.mutex);
    queue.held = held;
    queue.changed.notify_all();
}

SaveQueue& saveQueue() {
    static SaveQueue instance;
    return instance;
}

} // namespace engine
