/*
 * Keeps the names of the save files and packaged tables in one place, so that the code that writes
 * a file and the code that reads it use the same name. The names are bare, without a folder; the
 * groups tell which files are writable and which are packaged. Renaming a save means that data
 * already stored under the old name is no longer found.
 */
#pragma once

/// The game's save files and packaged tables.
namespace FileName {

// Saves, in the writable folder. Some start life as a packaged file of the same name.
inline constexpr const char* kUserData = "userData.json";
inline constexpr const char* kUserTeam = "userTeam.json";
inline constexpr const char* kDivisionData = "divisionData.json";
inline constexpr const char* kTeamData = "teamData.json";
inline constexpr const char* kDivisionActive = "divisionActive.json";
inline constexpr const char* kActiveTeamsData = "activeTeamsData.json";
inline constexpr const char* kFirstRunProcess = "firstRunProcess.json";
inline constexpr const char* kStarPlayerData = "starPlayerData.json";
// A separate file from the packaged kGoalData, as kUpsellActiveData is from kUpsellData and
// kActiveDailyBonusData from kDailyBonusData; do not swap the names of a pair.
inline constexpr const char* kActiveGoalData = "activeGoalData.json";
inline constexpr const char* kUpsellActiveData = "upsellActiveData.json";
inline constexpr const char* kActiveDailyBonusData = "activeDailyBonusData.json";
inline constexpr const char* kMatchRewards = "matchRewards.json";
inline constexpr const char* kPostDivisionData = "post_division_data.json";
inline constexpr const char* kPartialMatchData = "partialMatchData.json";
inline constexpr const char* kPlayerPrefs = "PlayerPrefs.json";

// Other files in the writable folder
inline constexpr const char* kTimeStamps = "timeStamps.json";
inline constexpr const char* kRatings = "ratings.json";
inline constexpr const char* kPromos = "promos.json";
inline constexpr const char* kMusicStacktrace = "music_stacktrace.json";
// A picture, not JSON like the other names here, so the JSON helpers cannot read it.
inline constexpr const char* kAvatarPicture = "MOX2_Avatar.png";

// Packaged: screens, texts and sounds
inline constexpr const char* kScreenLayouts = "adaptive_menu_layout.json";
// An array of entries with "id" and "text", which KZCommonController turns into its lookup table.
// If an id occurs twice, the first entry wins; a root that is not an array gives no texts.
inline constexpr const char* kCopyData = "copyData.json";
inline constexpr const char* kHelpCopyData = "helpCopyData.json";
// Maps sound names to audio files, as kEngineSounds does. KZSoundManager loads both tables when it
// is constructed and looks names up in the active one.
inline constexpr const char* kShellSounds = "ShellSounds_android.json";
inline constexpr const char* kEngineSounds = "EngineSounds_android.json";

// Packaged: the management game
inline constexpr const char* kDivisionDataParameters = "divisionDataParameters.json";
// Packaged, unlike the similarly named kDivisionData and kDivisionActive, which are saves.
inline constexpr const char* kDivisionEnergySystemData = "divisionEnergySystemData.json";
inline constexpr const char* kStaffData = "staffData.json";
inline constexpr const char* kCurrencyData = "currencyData.json";
inline constexpr const char* kGoalData = "goalData.json";
inline constexpr const char* kUpsellData = "upsellData.json";
inline constexpr const char* kDailyBonusData = "dailyBonusData.json";
inline constexpr const char* kAppearanceData = "appearanceData.json";
inline constexpr const char* kSkillPoints = "skillPoints.json";
inline constexpr const char* kRewardsSummary = "rewardsSummary.json";
inline constexpr const char* kAdjustTrackingSheet = "adjustTrackingSheet.json";

// Packaged: the match
inline constexpr const char* kHittingMatrix = "HittingMatrix.json";
inline constexpr const char* kHittingMatrixLeft = "HittingMatrixLeft.json";
inline constexpr const char* kHittingMatrixRight = "HittingMatrixRight.json";
inline constexpr const char* kStylishShotsSkillsData = "StylishShotsSkillsData.json";
inline constexpr const char* kBowlCodes = "bowlcodes.json";
inline constexpr const char* kBowlCodesZero = "bowlcodes_zero.json";
inline constexpr const char* kBowlingHands = "bowlingHands.json";
inline constexpr const char* kManualPlayData = "manualPlayData.json";
inline constexpr const char* kAutoPlayData = "autoPlayData.json";
inline constexpr const char* kShotSounds = "shotSounds.json";
inline constexpr const char* kSpineSlotAttachments = "spineSlotAttachments.json";
inline constexpr const char* kSpineSlotColoring = "spineSlotColoring.json";

} // namespace FileName
