#pragma once

#include "match_ui/between_overs/PaginationMenuType.h"

class GamePlay;
struct BallOutput;

/// The decisions that the match scene leaves to the kind of game being played: what is bowled, what a ball shows, and
/// where play goes next.
class GameType {
public:
    virtual ~GameType() = default;

    /// Gives the ball its delivery and, on automatic play, draws its result.
    virtual void bowl(GamePlay& a_scene) = 0;
    virtual void ballSelectedShotEvent(GamePlay& a_scene, const BallOutput& a_output) = 0;
    virtual void ballHitBatsmanEvent(GamePlay& a_scene, const BallOutput& a_output) = 0;
    virtual void ballHitStumpsEvent(GamePlay& a_scene) = 0;
    /// The stumps go over.
    virtual void bowled(GamePlay& a_scene) = 0;
    virtual void playUmpireAndFielderAnimationWithRuns(int a_iRuns, GamePlay& a_scene) = 0;
    virtual void playBallScoreAnimation(GamePlay& a_scene) = 0;
    virtual void updateStatesOnBowlCompletion(GamePlay& a_scene) = 0;
    /// `a_iBallNumber` is 0 after the last ball of an over.
    virtual void updateGameStateAfterBowlCompletion(GamePlay& a_scene, int a_iResult, int a_iBallNumber) = 0;
    virtual void batsmanCompletedAnimation(GamePlay& a_scene) = 0;
    virtual void batsmanWalkedOut(GamePlay& a_scene) = 0;
    /// Lays the field out for the striker and a new bowler, and dresses both.
    virtual void setupBatsmanBowlingHand(GamePlay& a_scene) = 0;
    /// Lays the field out for the striker, and dresses him.
    virtual void changeBatsmanBowlingHand(GamePlay& a_scene) = 0;
    virtual void overChange(GamePlay& a_scene) = 0;
    /// The scene has just removed a menu of this type.
    virtual void removePaginationMenu(GamePlay& a_scene, PaginationMenuType a_eType) = 0;
};
