#pragma once

#include "match/actors/Actor.h"

class BallData;

/// The striker's wicket. Unlike the other actors it is drawn about the layer's position, not its centre.
class Stumps : public Actor {
public:
    static Stumps* create();
    bool init();

    /// Breaks the wicket, the harder the faster the delivery.
    void playStumpsAnimation(const BallData* a_ptrDelivery);
    void resetStumps() { rewind(); }
};
