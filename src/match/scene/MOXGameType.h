/*
 * Declares how one kind of match answers the events of the match scene: a delivery being bowled,
 * the ball meeting shot, batsman or stumps, the end of a ball, and a change of batsman or over.
 * Every method is handed the scene it acts on. The class has no fields of its own, so anything
 * remembered between two calls has to live in the base class, the scene or beyond.
 */
#pragma once

#include "match/scene/GameType.h"

/// A limited-overs match of two innings.
class MOXGameType : public GameType {
public:
    void bowl(GamePlay& a_scene) override;
    void ballSelectedShotEvent(GamePlay& a_scene, const BallOutput& a_output) override;
    void ballHitBatsmanEvent(GamePlay& a_scene, const BallOutput& a_output) override;
    void ballHitStumpsEvent(GamePlay& a_scene) override;
    void bowled(GamePlay& a_scene) override;
    void playUmpireAndFielderAnimationWithRuns(int a_iRuns, GamePlay& a_scene) override;
    void playBallScoreAnimation(GamePlay& a_scene) override;
    void updateStatesOnBowlCompletion(GamePlay& a_scene) override;
    void updateGameStateAfterBowlCompletion(GamePlay& a_scene, int a_iResult, int a_iBallNumber) override;
    void batsmanCompletedAnimation(GamePlay& a_scene) override;
    void batsmanWalkedOut(GamePlay& a_scene) override;
    void setupBatsmanBowlingHand(GamePlay& a_scene) override;
    void changeBatsmanBowlingHand(GamePlay& a_scene) override;
    void overChange(GamePlay& a_scene) override;
    void removePaginationMenu(GamePlay& a_scene, PaginationMenuType a_eType) override;
};
