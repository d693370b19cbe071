/*
 * Queues the jobs handed over and runs them one at a time, on a short-lived thread, when told to.
 */
#include "support/TestWorkers.h"

#include <thread>

TestWorkers::TestWorkers() {
    engine::setWorkerPool(this);
}

TestWorkers::~TestWorkers() {
    // Runs while the pool is still set, so that work these jobs hand over lands here too.
    run();
    engine::setWorkerPool(nullptr);
}

void TestWorkers::add(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

std::size_t TestWorkers::run(std::size_t most) {
    std::size_t ran = 0;
    std::thread worker([&] {
        for (; ran < most; ++ran) {
            std::function<void()> job;
            {
                const std::lock_guard lock(mutex_);
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs outside the lock, since a job may itself call `add`.
            job();
        }
    });
    worker.join();
    return ran;
}

std::size_t TestWorkers::waiting() const {
    const std::lock_guard lock(mutex_);
    return jobs_.size();
}
