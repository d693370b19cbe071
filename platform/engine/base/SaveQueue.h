#pragma once

#include <functional>

namespace engine {

/// The save queue: one thread that carries out jobs one at a time, in the order they were given: the saves, so that the
/// disk sees them in the order the game made them while the frames go on. As with `BackgroundWork`, a job touches
/// nothing that the main thread uses. What it learns it hands back as a reply, which the main thread runs in the same
/// order: at the start of a frame, or in `finish`.
class SaveQueue {
public:
    using Reply = std::function<void()>;
    using Job = std::function<Reply()>;

    /// Runs `job` after every job given before it. The game goes on waiting for the reply of an awaited job over the
    /// frames, as it waits for its workers: play that runs faster than the clock waits for the queue there (see
    /// `isAwaited`), so that the reply comes at the same frame in every run.
    void add(Job job, bool awaited = false);
    /// Runs the replies of the jobs done so far. The director calls it every frame. Main thread only.
    void deliver();
    /// Waits until every job given so far is done, then runs their replies. Main thread only.
    void finish();
    /// Whether a job has been given whose reply has not yet run.
    bool isBehind() const;
    /// Whether that is so of an awaited job.
    bool isAwaited() const;

    /// While held, the queue starts no job: for tests that need it behind.
    void hold(bool held);

private:
    struct State;
    static State& state();
};

SaveQueue& saveQueue();

} // namespace engine
