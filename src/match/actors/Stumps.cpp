/*
 * Plays the wicket's breaking at a strength read from the ball code.
 */
#include "match/actors/Stumps.h"

#include "match/delivery/BallData.h"

using namespace engine;

Stumps* Stumps::create() {
    return makeInitialised<Stumps>();
}

bool Stumps::init() {
    if (!initSkeleton("stumps")) return false;
    getSkeleton()->setPosition(0, 0);
    return true;
}

void Stumps::playStumpsAnimation(const BallData* a_ptrDelivery) {
    constexpr int kCodesPerBand = 1000;
    constexpr int kSlowBand = 1;
    constexpr int kFastBand = 3;
    // The thousands give the band: 1004 is slow, 2004 medium, 3004 fast. Without a delivery the
    // band is 0, which plays as medium.
    const int band = a_ptrDelivery ? a_ptrDelivery->getBallCode() / kCodesPerBand : 0;
    play(band == kSlowBand ? "slow" : band >= kFastBand ? "fast" : "medium");
}
