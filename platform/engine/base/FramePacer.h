#pragma once

namespace engine {

/// Turns the real time that passes into whole steps of logic, whatever the display's rate.
class FramePacer {
public:
    /// After a stall the game catches up by at most this many steps, and lets the rest go.
    static constexpr int kMostSteps = 5;

    int stepsFor(double elapsedSeconds);
    double secondsToNextStep() const;

private:
    /// In steps. Starts half-way, so that the jitter of a 60 Hz display never makes it 0 steps or 2.
    double owed_ = 0.5;
};

} // namespace engine
