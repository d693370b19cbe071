/*
 * Names the ids by which a deed and a goal find each other. A goal finishes in
 * MOXGoalModel::trackGoalProgress when the event's text equals its own id, so a value here must
 * match the id in the goal's definition letter for letter. The id is also written to the goal's
 * progress entry, which ties saved progress to these strings. Star player races override that
 * method and count match figures, so they need no deed from this list.
 */
#pragma once

/// The deeds that finish a goal, sent with `dispatchGoalEvents`. The asset build checks the goal table against this.
namespace GoalId {

// The owner's goals.
inline constexpr const char* kCaptainSkillUpgraded = "owner2";
// The owner's numbers have gaps, so an id cannot be worked out from a constant's position in the
// list.
inline constexpr const char* kAppearanceChanged = "owner4";
inline constexpr const char* kFieldingCoachUpgraded = "owner5";
inline constexpr const char* kWholeMatchFastTracked = "owner6";
inline constexpr const char* kStarPlayerOffended = "owner7";
inline constexpr const char* kStarPlayerSigned = "owner8";
inline constexpr const char* kAssistantBought = "owner9";
inline constexpr const char* kAgentUpgraded = "owner12";
inline constexpr const char* kBattingCoachUpgraded = "owner14";
inline constexpr const char* kBowlingCoachUpgraded = "owner15";
inline constexpr const char* kBowlingStyleChanged = "owner16";
inline constexpr const char* kSpecialPlayerAdded = "owner17";
inline constexpr const char* kFirstSeasonStatsSeen = "owner18";
inline constexpr const char* kMatchFeeHelpOpened = "owner19";
inline constexpr const char* kRankingsOpened = "owner20";
inline constexpr const char* kEnergyVideoWatched = "owner21";
inline constexpr const char* kElevenChanged = "owner22";
inline constexpr const char* kNoBowlingFastTracked = "owner23";
inline constexpr const char* kAvatarShared = "owner24";
inline constexpr const char* kMatchSummaryShared = "owner25";

// The bookmaker's goals.
inline constexpr const char* kCaptainHitSixes = "bookmaker1";
inline constexpr const char* kWonByWickets = "bookmaker2";
inline constexpr const char* kWonByRuns = "bookmaker3";
inline constexpr const char* kCaptainManOfTheMatch = "bookmaker4";
inline constexpr const char* kCaptainDuck = "bookmaker5";
inline constexpr const char* kTossWon = "bookmaker6";
inline constexpr const char* kCenturyScored = "bookmaker7";
inline constexpr const char* kCaptainMostWickets = "bookmaker8";
inline constexpr const char* kCaptainMaiden = "bookmaker9";
inline constexpr const char* kCaptainMostSixes = "bookmaker10";
inline constexpr const char* kFinalLost = "bookmaker11";
inline constexpr const char* kCaptainMostRuns = "bookmaker12";
inline constexpr const char* kCaptainDoubleCentury = "bookmaker13";
inline constexpr const char* kCaptainPlayerOfSeason = "bookmaker14";
// A value that equals no goal's id finishes nothing, because each goal ignores texts other than
// its own.
inline constexpr const char* kTopDivisionWon = "bookmaker15";

} // namespace GoalId
