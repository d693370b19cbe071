#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/base/BackgroundWork.h"

/// Workers that start nothing until the test tells them: what is handed to them waits, and `run` has a thread of
/// their own carry it out. They take the place of the game's workers for as long as they live, and at their end run
/// what is left.
class TestWorkers : public engine::WorkerPool {
public:
    TestWorkers();
    ~TestWorkers() override;
    TestWorkers(const TestWorkers&) = delete;
    TestWorkers& operator=(const TestWorkers&) = delete;

    void add(std::function<void()> job) override;
    void finishAll() override { run(); }

    /// Runs every job waiting, in order, and those that they hand over, on a thread of their own, and returns how many
    /// ran. With `most`, no more than that.
    std::size_t run(std::size_t most = SIZE_MAX);
    std::size_t waiting() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> jobs_;
};
