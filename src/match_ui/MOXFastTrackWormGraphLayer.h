#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"

/// Hides the field while an innings is fast-tracked, and draws the runs as they come.
class MOXFastTrackWormGraphLayer : public engine::Layer {
public:
    static MOXFastTrackWormGraphLayer* create(match_phase a_ePhase);

    void updateNextOver();
    void updateBallGraph();
    void setButtonsVisiblity();
};
