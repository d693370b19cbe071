/*
 * Reads the system's clock until `simulate` stores a time; from then on `now` returns that value,
 * which moves only when `advance` or `simulate` is called.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {

double Clock::now() const {
    if (simulated_) return *simulated_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime(std::time_t moment) {
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return calendar;
}

void Clock::advance(double seconds) {
    if (simulated_) *simulated_ += seconds;
}

Clock& clock() {
    static Clock instance;
    return instance;
}

} // namespace engine
