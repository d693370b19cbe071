/*
 * Converts between tap distance and result through one array indexed by frames off.
 */
#include "match/delivery/TapTiming.h"

#include "match/MatchTypes.h"

namespace {

constexpr std::array kResultsByDistance{6, 4, 3, 2, 1, kWicket};

} // namespace

int rawResultForTiming(int a_iFramesOff) {
    const auto distance = static_cast<std::size_t>(std::abs(a_iFramesOff));
    return distance < kResultsByDistance.size() ? kResultsByDistance[distance] : 0;
}

// A dot, not in the array, gives 6, the first distance that scores 0.
int framesOffForResult(int a_iResult) {
    return static_cast<int>(std::ranges::find(kResultsByDistance, a_iResult) - kResultsByDistance.begin());
}
