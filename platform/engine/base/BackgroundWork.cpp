#include "engine/base/BackgroundWork.h"

#include <algorithm>
#include <condition_variable>
#include <queue>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr unsigned kMostWorkers = 4;

/// The game's own pool: a few threads that wait for jobs for as long as the process lives.
class Threads : public WorkerPool {
public:
    Threads() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers);
        for (unsigned started = 0; started < count; ++started)
            std::thread([this] {
                while (true) {
                    // The job, and what it holds, ends before the worker counts itself idle.
                    nextJob()();
                    finishedJob();
                }
            }).detach();
    }

    void add(std::function<void()> job) override {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push(std::move(job));
        }
        added_.notify_one();
    }

    void finishAll() override {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
    }

private:
    std::function<void()> nextJob() {
        std::unique_lock lock(mutex_);
        added_.wait(lock, [this] { return !jobs_.empty(); });
        auto job = std::move(jobs_.front());
        jobs_.pop();
        ++running_;
        return job;
    }

    void finishedJob() {
        {
            const std::lock_guard lock(mutex_);
            if (--running_ > 0 || !jobs_.empty()) return;
        }
        idle_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable added_;
    std::condition_variable idle_;
    std::queue<std::function<void()>> jobs_;
    int running_ = 0;
};

WorkerPool* chosenPool = nullptr;

WorkerPool& pool() {
    if (chosenPool) return *chosenPool;
    // Never ended: its threads wait on it for as long as the process lives.
    static WorkerPool* const threads = new Threads;
    return *threads;
}

/// Jobs given during a hold, in order. Only the main thread holds the workers, but any thread may give a job.
std::mutex heldMutex;
int holds = 0;
std::vector<std::function<void()>> held;

bool waitingForWorkers = false;

} // namespace

void setWaitingForWorkers(bool waiting) {
    waitingForWorkers = waiting;
}

bool isWaitingForWorkers() {
    return waitingForWorkers;
}

void setWorkerPool(WorkerPool* pool) {
    chosenPool = pool;
}

void finishBackgroundWork() {
    pool().finishAll();
}

void runInBackground(std::function<void()> job) {
    {
        const std::lock_guard lock(heldMutex);
        if (holds > 0) {
            held.push_back(std::move(job));
            return;
        }
    }
    pool().add(std::move(job));
}

WorkersHold::WorkersHold() {
    const std::lock_guard lock(heldMutex);
    ++holds;
}

WorkersHold::~WorkersHold() {
    std::vector<std::function<void()>> released;
    {
        const std::lock_guard lock(heldMutex);
        if (--holds > 0) return;
        released.swap(held);
    }
    for (auto& job : released) pool().add(std::move(job));
}

} // namespace engine
