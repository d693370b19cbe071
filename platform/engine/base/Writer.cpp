#include "engine/base/Writer.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct Writer::State {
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

Writer::State* Writer::current_ = nullptr;

Writer::State& Writer::state() const {
    if (!current_) {
        current_ = new State;
        // A forked child has no writer thread: it starts one of its own, and the parent's queue is not its own.
        static const int registered = pthread_atfork(nullptr, nullptr, [] { current_ = nullptr; });
        (void)registered;
    }
    return *current_;
}

void Writer::add(Job job, bool awaited) {
    State& writer = state();
    const std::lock_guard lock(writer.mutex);
    if (!std::exchange(writer.started, true)) {
        // Never ended: it waits for jobs for as long as the process lives.
        std::thread([&writer] { writer.run(); }).detach();
    }
    writer.jobs.push_back({std::move(job), awaited});
    ++writer.behind;
    writer.awaited += awaited ? 1 : 0;
    writer.changed.notify_all();
}

void Writer::deliver() {
    State& writer = state();
    while (true) {
        Reply reply;
        {
            const std::lock_guard lock(writer.mutex);
            if (writer.replies.empty()) return;
            reply = std::move(writer.replies.front().reply);
            writer.awaited -= writer.replies.front().awaited ? 1 : 0;
            writer.replies.pop_front();
            --writer.behind;
        }
        // A reply may give the writer more work, or finish it.
        reply();
    }
}

void Writer::finish() {
    State& writer = state();
    {
        std::unique_lock lock(writer.mutex);
        // A hold is for the jobs that come while nobody waits.
        const bool held = std::exchange(writer.held, false);
        writer.changed.notify_all();
        writer.changed.wait(lock, [&] { return writer.jobs.empty() && !writer.working; });
        writer.held = held;
    }
    deliver();
    // Replies may have added jobs.
    if (isBehind()) finish();
}

bool Writer::isBehind() const {
    State& writer = state();
    const std::lock_guard lock(writer.mutex);
    return writer.behind > 0;
}

bool Writer::isAwaited() const {
    State& writer = state();
    const std::lock_guard lock(writer.mutex);
    return writer.awaited > 0;
}

void Writer::hold(bool held) {
    State& writer = state();
    const std::lock_guard lock(writer.mutex);
    writer.held = held;
    writer.changed.notify_all();
}

Writer& writer() {
    static Writer instance;
    return instance;
}

} // namespace engine
