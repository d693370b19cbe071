#pragma once

/// Events that stay inside a match: between the ball, the actors, the HUD, the scene and the match controller.
/// They carry no data unless a comment says so.
namespace MatchEvent {

// From the ball. The data is its BallOutput.
inline constexpr const char* kShotSelected = "shotSelectedBasedOnTiming";
inline constexpr const char* kBallBounced = "ballBounced";
inline constexpr const char* kBallHitBatsman = "ballHitBatsman";
inline constexpr const char* kBallHitStumps = "ballHitStumps";
inline constexpr const char* kBallPassedTimingWindow = "ballPassedTimingWindow";
inline constexpr const char* kBallMissed = "ballMissed";
inline constexpr const char* kBallDeliveryEnded = "ballDeliveryAnimationEnded";
/// Data: the seconds after which the ball is to be recorded, an engine::Float.
inline constexpr const char* kBallReachedBat = "ballReachedBat";

// From the ball, without data.
inline constexpr const char* kShakeScreenForSix = "shakeScreenForSix";
inline constexpr const char* kBallReachedTutorialFrame = "ballReachedFrameEvent";

// From the batsman.
inline constexpr const char* kBatsmanCompletedAnimation = "batsmanCompletedAnimationEvent";
inline constexpr const char* kBatsmanCompletedShot = "batsmanCompletedShotEvent";
inline constexpr const char* kBatsmanWalkedOff = "batsmanCompletedWalkOffAnimation";

// From the bowler.
inline constexpr const char* kBowlerThrownBall = "bowlerThrownBall";
inline constexpr const char* kBatsmanStance = "batsmanStanceEvent";
/// Data: the animation event's whole name ("react_crouch_midOnFielder"), an engine::String.
inline constexpr const char* kFielderCrouch = "fielderCrouchEvent";

// From the score animator. The data is its e_HUD_Spine_Animation, an engine::Integer.
inline constexpr const char* kScoreAnimationUpdateHUD = "HUDSpineAnimatorDispatchedUpdateHUDEvent";
inline constexpr const char* kScoreAnimationCompleted = "HUDSPineAnimatorCompletedAnimationEvent";

// From the innings manager and the match controller.
inline constexpr const char* kBatsmanScoredFifty = "BatsmanScoreFifty";
inline constexpr const char* kBatsmanScoredCentury = "BatsmanScoredCentury";
inline constexpr const char* kPerfectOverCompleted = "perfectOverCompleted";
inline constexpr const char* kUpdateBatsmenOnHUD = "updateBatsmenOnHUD";

// To the match controller.
inline constexpr const char* kInningsEndScorecardDisplayed = "inningsEndScorecardDisplayed";
inline constexpr const char* kOverCompleted = "over_completed";
/// Data: the ball's result before skill and fielding changed it, an engine::String.
inline constexpr const char* kSaveRawRun = "save_raw_run";

/// Data: the delay's name, an engine::String.
inline constexpr const char* kDelayCompleted = "delayCompleted";

} // namespace MatchEvent
