#pragma once

/// Keys of the settings store.
namespace SettingKey {

// The player's choices
inline constexpr const char* kIsSound = "isSound";
inline constexpr const char* kIsMusic = "isMusic";
inline constexpr const char* kControls = "controls";

// The season
inline constexpr const char* kRecoveryState = "recoveryState";
inline constexpr const char* kStartSeasonEventFired = "start_season_event_fired";
inline constexpr const char* kEndSeasonEventFired = "end_season_event_fired";
inline constexpr const char* kIsRecruitmentUpsellShown = "isRecruitmentUpsellShown";
inline constexpr const char* kUserTeamAvgRunRate = "user_team_avg_runrate";
inline constexpr const char* kOppositionTeamAvgRunRate = "opposition_team_avg_runrate";
inline constexpr const char* kWelcomeBackBonus = "welcome_back_bonus";

// Online services
inline constexpr const char* kAppVersion = "appVersion";
inline constexpr const char* kFlurryEventFlags = "FlurryEventFlags";
inline constexpr const char* kPurchaseFlowComplete = "purchase_flow_complete_v140";
inline constexpr const char* kBackupInProgress = "backup_in_progress";
inline constexpr const char* kRestoreInProgress = "restore_in_progress";
inline constexpr const char* kPrevUserId = "prev_user_id";
inline constexpr const char* kIsFirstSpecialBat = "is_first_special_bat";
inline constexpr const char* kFacebookUserName = "facebook_user_name";
/// Gift codes whose claim is still to be checked, and the claims of gifts paid that the database has not yet recorded.
inline constexpr const char* kGiftsOwed = "gifts_owed";
inline constexpr const char* kGiftClaimsUnrecorded = "gift_claims_unrecorded";

} // namespace SettingKey
