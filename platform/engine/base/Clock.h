#pragma once

#include <ctime>
#include <optional>

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0F / kFramesPerSecond;

/// The wall clock: the system's, until `simulate` replaces it by one that moves with the frames.
class Clock {
public:
    /// Seconds since the epoch.
    double now() const;
    std::time_t seconds() const { return static_cast<std::time_t>(now()); }
    /// The local calendar time of a moment.
    static std::tm localTime(std::time_t moment);

    void simulate(double epochSeconds) { simulated_ = epochSeconds; }
    /// Moves a simulated clock, forwards or back.
    void advance(double seconds);

private:
    std::optional<double> simulated_;
};

/// Write `engine::clock()` in full: the C library has a `clock` too.
Clock& clock();

} // namespace engine
