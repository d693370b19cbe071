#include "engine/base/BackgroundWork.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <queue>
#include <thread>

namespace engine {

namespace {

constexpr unsigned kMostWorkers = 4;

class Workers {
public:
    explicit Workers(int holds) : holds_(holds) {
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers);
        for (unsigned started = 0; started < count; ++started)
            std::thread([this] {
                ready();
                while (true) {
                    // The job, and what it holds, ends before the worker counts itself idle.
                    nextJob()();
                    finishedJob();
                }
            }).detach();
        // A thread that is still starting may be inside the allocator, where a fork would leave the child stuck.
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this, count] { return ready_ == count; });
    }

    void add(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push(std::move(job));
            if (holds_ > 0) return;
        }
        added_.notify_one();
    }

    void hold() {
        const std::lock_guard lock(mutex_);
        ++holds_;
    }

    void release() {
        {
            const std::lock_guard lock(mutex_);
            if (--holds_ > 0 || jobs_.empty()) return;
        }
        added_.notify_all();
    }

    /// Holds the workers and waits for the jobs in progress to end.
    void holdWhenIdle() {
        std::unique_lock lock(mutex_);
        ++holds_;
        idle_.wait(lock, [this] { return running_ == 0; });
    }

private:
    std::function<void()> nextJob() {
        std::unique_lock lock(mutex_);
        added_.wait(lock, [this] { return holds_ == 0 && !jobs_.empty(); });
        auto job = std::move(jobs_.front());
        jobs_.pop();
        ++running_;
        return job;
    }

    void ready() {
        {
            const std::lock_guard lock(mutex_);
            ++ready_;
        }
        idle_.notify_all();
    }

    void finishedJob() {
        {
            const std::lock_guard lock(mutex_);
            if (--running_ > 0) return;
        }
        idle_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable added_;
    std::condition_variable idle_;
    std::queue<std::function<void()>> jobs_;
    int holds_;
    int running_ = 0;
    unsigned ready_ = 0;
};

bool waitingForWorkers = false;

Workers* workers = nullptr;

/// The holds taken while there were no workers: those that a job then starts begin held.
int holdsWithoutWorkers = 0;

Workers& theWorkers() {
    // Never ended: the threads wait on it for as long as the process lives.
    if (!workers) {
        workers = new Workers(holdsWithoutWorkers);
        // A forked child has none of the threads, and its copy of their lock and signal may be mid-use: it starts
        // workers of its own. A fork waits for the jobs in progress, since the child's copy of any lock that a worker
        // held then (an allocator's that does not prepare for forks, such as the sanitizers') would stay taken.
        static const int registered = pthread_atfork(
            [] {
                if (workers) workers->holdWhenIdle();
            },
            [] {
                if (workers) workers->release();
            },
            [] { workers = nullptr; });
        (void)registered;
    }
    return *workers;
}

} // namespace

void setWaitingForWorkers(bool waiting) {
    waitingForWorkers = waiting;
}

bool isWaitingForWorkers() {
    return waitingForWorkers;
}

void runInBackground(std::function<void()> job) {
    theWorkers().add(std::move(job));
}

HeldWork::HeldWork() : workers_(workers) {
    // No workers are started for it: a thread that is still starting when the process forks is as bad as a job.
    if (workers)
        workers->hold();
    else
        ++holdsWithoutWorkers;
}

HeldWork::~HeldWork() {
    if (!workers_) {
        --holdsWithoutWorkers;
        // Started during the hold, and held by it from the first.
        if (workers) workers->release();
    } else if (workers_ == workers) {
        // A child forked meanwhile has workers of its own, which this never held.
        workers->release();
    }
}

} // namespace engine
