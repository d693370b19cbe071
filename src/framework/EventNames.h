/*
 * Gives the game's events shared names, so that a sender and its listeners in different folders
 * agree on the same text without including each other. StoreCheckout and the energy drinks popup,
 * for example, pass these constants when they subscribe. An event without data is only a signal,
 * and its listener has to fetch the current state itself. Where a payload is noted, sender and
 * listeners must agree on that type.
 */
#pragma once

/// The custom events that cross folders. An event carries no data unless its comment says what.
namespace EventName {

// The application
inline constexpr const char* kAppWillEnterForeground = "app_will_enter_foreground";
inline constexpr const char* kWelcomeBackBonus = "welcome_back_bonus";
inline constexpr const char* kDailyBonusAvailable = "daily_bonus_available";
inline constexpr const char* kDeepLinkActionReceived = "deep_link_action_recieved_event";

// Matches
inline constexpr const char* kStartMatch = "startMatchNotification";     ///< MatchStartData
// Has the payload type of kStartMatch, so one reader can serve a fresh match and a resumed one.
inline constexpr const char* kResumeMatch = "resumeMatchNotification";   ///< MatchStartData
inline constexpr const char* kEndMatch = "endMatchNotification";         ///< MatchEndData
// Has the payload type of kEndMatch, so a forfeit can be read like an ordinary end.
inline constexpr const char* kForfeitMatch = "forfeitMatchNotification"; ///< MatchEndData
inline constexpr const char* kPauseMatch = "pauseMatchNotification";
// The flag travels as text, so a listener has to compare it with "true" rather than read a
// boolean.
inline constexpr const char* kSaveMatchData = "saveMatchData"; ///< String "true" when going to the background
inline constexpr const char* kDeleteMatchData = "deleteMatchData";
inline constexpr const char* kMatchSimulationEnded = "match_simulation_ended_event";
inline constexpr const char* kMatchEndAnimationCompleted = "matchEndAnimationCompleted";
inline constexpr const char* kShowRestorePopupEngine = "show_restore_popup_engine";
inline constexpr const char* kShowBlockchainPopupEngine = "show_blockchain_popup_engine";
inline constexpr const char* kMakeFastTrackAssetsVisible = "make_fasttrack_assets_visible";
inline constexpr const char* kOpenBuyCurrencyScreen = "open_buy_currency_screen";

// Changes to the player's data
inline constexpr const char* kSaveUserData = "save_user_data";
// Does not say which currency changed. The energy drinks popup therefore reads its wallet again
// and redraws only if the number of drinks differs from the one shown.
inline constexpr const char* kCurrencyUpdated = "currency_updated";
inline constexpr const char* kUserTokenAmountUpdated = "user_token_amount_updated";
inline constexpr const char* kGameplayTimerUpdated = "gameplay_timer_updated";
inline constexpr const char* kLocalTimeStampChanged = "local_time_stamp_changed";
inline constexpr const char* kAllStarProgress = "allstar_progress";
// The tag travels as a plain integer, so renumbering StaffMemberTag has to reach senders and
// listeners together.
inline constexpr const char* kStaffMemberUpgraded = "staff_member_upgraded"; ///< Integer: StaffMemberTag
inline constexpr const char* kTeamOrderChanged = "team_order_changed";
inline constexpr const char* kTeamKeeperChanged = "team_keeper_changed";
inline constexpr const char* kUserCaptainDataChanged = "user_captain_data_changed";
inline constexpr const char* kUserTeamChanged = "user_team_changed"; ///< CTeamData
inline constexpr const char* kNewPlayerHired = "new_player_hired";   ///< AllStarPlayerData
inline constexpr const char* kNewTeamSigned = "new_team_signed";
inline constexpr const char* kSpecialPlayersListUpdated = "special_players_list_updated";
inline constexpr const char* kUpsellPlayerSigned = "Upsell_player_signed";
inline constexpr const char* kPlayerSkillsUpdated = "player_skills_updated";
inline constexpr const char* kPlayerAvatarNameUpdated = "player_avatar_name_updated";
inline constexpr const char* kPlayerAvatarFeatureUpdated = "player_avatar_feature_updated";
inline constexpr const char* kPlayerBatHandUpdated = "player_bat_hand_updated";
inline constexpr const char* kPlayerBowlStyleUpdated = "player_bowl_style_updated";

// Progress towards goals
inline constexpr const char* kOwnerGoal = "event_type_owner";         ///< String: the goal id
inline constexpr const char* kBookmakerGoal = "event_type_bookmaker"; ///< String: the goal id
// Unlike the two goal events above, this one does not carry a goal id, so a shared listener needs
// a separate branch for it.
inline constexpr const char* kAllStarsGoal = "event_type_allstars";   ///< Dictionary of statistics

// Screens
inline constexpr const char* kRewardAnimCompleted = "reward_anim_completed"; ///< String: the flight's tag
// Renumbering CurrencyTransactionType changes what listeners read from this event.
inline constexpr const char* kTransaction = "teansaction_event";             ///< Integer: CurrencyTransactionType
inline constexpr const char* kShellScreenHop = "shellScreenHop";

// The store
inline constexpr const char* kBundleBought = "bundle_bought"; ///< CurrencyBundleData
// A signal only; isStoreReachable asks Purchases directly whether the products are loaded.
inline constexpr const char* kProductsLoaded = "products_loaded";
// Names no product, so StoreCheckout offers its own product id to KZPurchaseManager::takePurchase
// to find out whether the purchase is the one it waits for.
inline constexpr const char* kPurchaseCompleted = "purchaseCompleted";
// StoreCheckout answers by clearing its open order and passing null to the outcome; with no order
// open it does nothing.
inline constexpr const char* kPurchaseFailed = "purchaseFailed";
inline constexpr const char* kPurchaseRestoreFailed = "purchaseRestoreFailed";

// Advertising
inline constexpr const char* kRewardedVideoAdLoaded = "rewarded_video_ad_loaded";
// Can also concern a video that a given screen did not ask for. The energy drinks popup acts on it
// only while it is loading or playing one, and then shows its no-video help.
inline constexpr const char* kRewardedVideoAdFailed = "rewarded_video_ad_failed";
// Tells that the reward is due: the energy drinks popup calls its reward callback on this event,
// not on the loaded one.
inline constexpr const char* kRewardedVideoAdFinished = "rewarded_video_ad_finished";
// Kept apart from a failure so that a listener can return to waiting without an error message, as
// the energy drinks popup does.
inline constexpr const char* kRewardedVideoAdCancelled = "rewarded_video_ad_cancelled";
// The four interstitial texts are short and have no common prefix, so check new event texts
// against them to keep each one distinct.
inline constexpr const char* kInterstitialDidLoad = "didLoadAd";
inline constexpr const char* kInterstitialDidFailToLoad = "didFailToLoad";
inline constexpr const char* kInterstitialDidAppear = "didAppear";
inline constexpr const char* kInterstitialWillDisappear = "willDisappear";
inline constexpr const char* kCrossPromoLoaded = "cross_promo_loaded";
inline constexpr const char* kCrossPromoFailed = "cross_promo_failed";
inline constexpr const char* kAdsInitialised = "mopub_init_event";

// Accounts and online services
inline constexpr const char* kGoogleSignedIn = "google_signed_in_event";   ///< String
inline constexpr const char* kGoogleSignedOut = "google_signed_out_event"; ///< String
inline constexpr const char* kFacebookSignedIn = "facebook_signed_in_event";
inline constexpr const char* kFacebookUserDataReceived = "facebook_user_data_received_event";
inline constexpr const char* kBlockchainAccountAuthenticated = "blockchain_account_authenticated_event";
inline constexpr const char* kBlockchainAccountAuthenticationFailed = "blockchain_account_authentication_failed_event";
inline constexpr const char* kLayerShared = "layer_shared_callback"; ///< String
inline constexpr const char* kGameDataUpdateCompleted = "gameDataUpdateCompleted";
inline constexpr const char* kRemoteConfigUpdated = "remote_config_updated_event";
inline constexpr const char* kUpdateFilesLoader = "update_files_loader";

} // namespace EventName
