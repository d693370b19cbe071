/*
 * Gives the source files of the match scene one set of drawing layers, delay names and timer
 * names, with short ways to the match data, the sounds and the innings type. The names serve as
 * keys, so whoever starts a delay or timer and whoever ends it must use the same constant. The
 * helpers ask the controller at each call and so follow a change of innings type in mid-match.
 */
#pragma once

#include "framework/KZSoundManager.h"
#include "framework/widgets/MOXSkeletonAnimation.h"
#include "match/CDelayUtility.h"
#include "match/CurrentMatch.h"
#include "match/MatchEvents.h"
#include "match/actors/Batsman.h"
#include "match/actors/Bowler.h"
#include "match/actors/Fielder.h"
#include "match/actors/Stumps.h"
#include "match/actors/Umpire.h"
#include "match/delivery/Ball.h"
#include "match/scene/GamePlay.h"
#include "match_ui/hud/HitButtons.h"

/// What the source files of the match scene share.
namespace MatchScene {

using namespace CurrentMatch;

/// Layers of the scene.
namespace SceneZ {
inline constexpr int kStadium = 3;
inline constexpr int kHitButtons = 3;
inline constexpr int kScoreAnimator = 7;
inline constexpr int kPauseButton = 10;
inline constexpr int kFastTrack = 11;
inline constexpr int kHUDPlates = 12;
inline constexpr int kHUD = 13;
inline constexpr int kSpeedButton = 14;
inline constexpr int kDuck = 50;
inline constexpr int kPaginationMenu = 500;
inline constexpr int kPauseMenu = 800;
inline constexpr int kLoader = 1000;
inline constexpr int kTutorial = 1000;
// The highest value there is, so a popup lies above even the loader and the tutorial.
inline constexpr int kPopup = std::numeric_limits<int>::max();
} // namespace SceneZ

/// Layers of the field, from the bowler's end to the camera.
namespace FieldZ {
inline constexpr int kUmpire = 1;
inline constexpr int kBowlersStumps = 2;
inline constexpr int kBowler = 3;
inline constexpr int kBall = 3;
inline constexpr int kBatsman = 4;
inline constexpr int kStumps = 5;
inline constexpr int kBallPastBatsman = 6;
} // namespace FieldZ

namespace Delay {
// The listener for expired delays picks its step by comparing these texts, so no two may be alike.
inline constexpr const char* kAfterBatsmanShot = "delayAfterBatsmanShot";
inline constexpr const char* kAfterBallReachedBat = "delayAfterBallReachedBat";
inline constexpr const char* kAfterBowlingBanner = "delayAfterBowlingBanner";
inline constexpr const char* kAfterZeroRuns = "delayAfterZeroRuns";
} // namespace Delay

namespace Timer {
inline constexpr const char* kStandardLoop = "gameLoopStandard";
inline constexpr const char* kFastTrackLoop = "gameLoopFastTrack";
inline constexpr const char* kFastTrackEffect = "fastTrackEffect";
inline constexpr const char* kPlayTime = "timerOneSecondTick";
} // namespace Timer

inline constexpr float kAmbienceFadeSeconds = 2.0f;

inline MatchStartData& match() {
    // Dereferenced unchecked: call it only while the controller has a match.
    return *controller().getMatchStartData();
}

inline KZSoundManager& sounds() {
    return *KZSoundManager::sharedManager();
}

// Excludes isFastTrack, as both test the same value. Neither holds when the user plays the balls
// himself.
inline bool isAutoPlay() {
    return controller().getInningsType() == innings_type::AutoPlay;
}

inline bool isFastTrack() {
    return controller().getInningsType() == innings_type::Simulated;
}

/// A time shortened by the speed of automatic play.
inline float atPlaySpeed(float a_fSeconds) {
    // At a scale of 2, two seconds become one. The scale must not be zero.
    return a_fSeconds / controller().getAutoPlayTimeScale();
}

} // namespace MatchScene
