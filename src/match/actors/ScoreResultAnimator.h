#pragma once

#include "match/actors/Actor.h"

enum class e_HUD_Spine_Animation {
    One,
    Two,
    Three,
    Four,
    Six,
    PerfectOver,
    Hit,
    Miss,
    HatTrick,
    GameOver,
    Bowled,
    LBW,
    Caught,
    HitWicket,
    OutMinusFive,
    /// A dot ball has no banner.
    None,
};

/// Shows the banner for a ball's result over the field, and tells the scene when to update the HUD and when to go on.
class ScoreResultAnimator : public Actor {
public:
    static ScoreResultAnimator* create();
    bool init();

    void playHUDScoreAnimation(e_HUD_Spine_Animation a_eAnimation);
    bool isAnimationRunning() const { return m_bAnimationRunning; }
    void stop();

private:
    void announce(const std::string& a_strEvent) const;

    bool m_bAnimationRunning = false;
    e_HUD_Spine_Animation m_eAnimation = e_HUD_Spine_Animation::None;
};
