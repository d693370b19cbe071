#pragma once

#include <string>

#include "match/actors/Actor.h"

/// The umpire at the bowler's end, whose coat depends on the colour of the ball.
class Umpire : public Actor {
public:
    static Umpire* create(const std::string& a_strBallColour);
    bool init(const std::string& a_strBallColour);

    /// Signals "four", "six" or "out".
    void playUmpireAnimation(const std::string& a_strSignal) { play(a_strSignal); }
    void resetUmpireAnimation() { rewind(); }
};
