#pragma once

#include <string>

#include "match/actors/Actor.h"

/// The bowler, in his own looks and his side's kit. His run-up tells the scene when the batsman should get ready, when
/// the fielders crouch and when the ball leaves his hand.
class Bowler : public Actor {
public:
    static Bowler* create();
    bool init();

    /// `a_strStyle` is a bowler's animation name, or any other animation of the skeleton.
    void playBowlerAnimation(const std::string& a_strStyle, const std::string& a_strBallColour);
    void playAppealAnimation(float a_fDelay);
    /// Back to the top of his run.
    void resetBowlerAnimation();
    /// Aside, and mirrored by the scene, he bowls with the other arm from the same place.
    void setBowlerPosition(bool a_bAside);

    /// What `a_player` wears when he bowls.
    static Items itemsOf(const CPlayerData& a_player);

    void colorBowler();
    void colorBowlerSkin();

private:
    void playWaitAnimation();
};
