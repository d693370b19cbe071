#pragma once

#include "engine/Engine.h"

/// What has become of the ball in play: the data of the ball's events.
struct BallOutput : engine::Object {
    /// The result from the timing alone.
    int m_iRawRuns = 0;
    int m_iRuns = 0;
    /// The batsman's animation.
    std::string m_strBatsmanShot;
    /// The ball's flight after the bat.
    std::string m_strBallSequence;
    /// The tap came before the sweet spot.
    bool m_bEarly = false;
};
