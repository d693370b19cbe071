#pragma once

#include "engine/Engine.h"

class Player;

/// What the innings manager tells the in-match HUD.
class KZHUDInterface : public engine::Layer {
public:
    /// A delivery has been completed with this result.
    virtual void updateHUD(int a_iRuns) = 0;
    virtual void setBowler(const Player* a_ptrBowler) = 0;
    /// The batsmen have changed ends.
    virtual void updateBatIndicator() = 0;
    /// A new over begins.
    virtual void clearOverStatsLabel() = 0;
    virtual void updateConfidenceMeter(const Player* a_ptrStriker) = 0;
};
