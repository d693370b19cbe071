#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

/// Has a worker thread run `job` soon. It must touch nothing that the main thread uses: what it makes it hands over
/// whole, as its result, and keeps no part of.
void runInBackground(std::function<void()> job);

/// Where the jobs run. The game's own pool is a few threads started on the first job; tests put one in its place that
/// runs jobs only when told.
class WorkerPool {
public:
    virtual ~WorkerPool() = default;
    virtual void add(std::function<void()> job) = 0;
    /// Returns once every job given so far, and every job that they gave, is done.
    virtual void finishAll() = 0;
};

/// Has `pool` take the jobs given from now on, or the game's own threads again with null. Main thread only.
void setWorkerPool(WorkerPool* pool);

/// Waits until the workers have done everything handed to them: for a driver that runs frames faster than real time,
/// while the game waits on them (`isWaitingForWorkers`). Main thread only, outside a hold.
void finishBackgroundWork();

/// While one lives, the workers start no job: what is handed to them waits, and starts when the last one ends. The
/// director holds them through each frame's logic. Every thread allocates from one heap (`chooseHeap`), and a worker
/// that parses a large file takes the heap's lock so often that the main thread, setting up the match beside four of
/// them, spent most of its frame waiting for the lock. A job already begun runs on, and a `take` in the meantime does
/// the work itself, so nothing waits for the hold to end. Main thread only.
class WorkersHold {
public:
    WorkersHold();
    ~WorkersHold();
    WorkersHold(const WorkersHold&) = delete;
    WorkersHold& operator=(const WorkersHold&) = delete;
};

/// Set while the game shows a wait whose end depends on work on the worker threads, so that a driver that runs frames
/// faster than real time can give them the time that they would have in play.
void setWaitingForWorkers(bool waiting);
bool isWaitingForWorkers();

/// A value that a worker thread starts on at once. Dropping it before its turn saves the work.
template <class T>
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<T()> work) : state_(std::make_shared<State>()) {
        state_->work = std::move(work);
        runInBackground([weak = std::weak_ptr(state_)] {
            if (const auto state = weak.lock()) state->finish();
        });
    }

    bool isDone() const { return state_->done; }
    /// Waits for the worker, or does the work here if none has begun it. The value can be taken once.
    T take() {
        state_->finish();
        return std::move(state_->value);
    }

private:
    struct State {
        void finish() {
            const std::lock_guard lock(working);
            if (work) value = std::exchange(work, nullptr)();
            done = true;
        }

        std::mutex working;
        std::function<T()> work;
        T value{};
        std::atomic<bool> done = false;
    };

    std::shared_ptr<State> state_;
};

} // namespace engine
