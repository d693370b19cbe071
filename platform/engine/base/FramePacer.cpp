/*
 * Counts elapsed time in steps and keeps the fraction: 0.1 s on top of 0.5 makes 6.5, so five are
 * returned, one is dropped and 0.5 stays.
 */
#include "engine/base/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"

namespace engine {

int FramePacer::stepsFor(double elapsedSeconds) {
    owed_ += std::max(elapsedSeconds, 0.0) * kFramesPerSecond;
    const double steps = std::floor(owed_);
    owed_ -= steps;
    return static_cast<int>(std::min<double>(steps, kMostSteps));
}

double FramePacer::secondsToNextStep() const {
    return (1 - owed_) / kFramesPerSecond;
}

} // namespace engine
