/*
 * Gives the game named calls for its analytics events, so that callers pass plain values and need
 * not build the parameter list themselves. `eventLogger` reaches the shared logger, and
 * `startFlurrySession` has to come before the events are of use. One-time events are remembered in
 * a private word of flags, while `logEvent` takes a name and parameters for anything that has no
 * call of its own. Many calls take several strings or several ints side by side, so the compiler
 * will not notice arguments passed in the wrong order.
 */
#pragma once

#include <string>

#include "services/analytics/AnalyticsTypes.h"

// An enum class declared without its values has `int` as its underlying type, which is enough to
// pass it by value in the signatures below. This keeps the header that defines it out of every
// user of the logger. If the definition is ever given another underlying type, this declaration
// must name the same one or the two will not compile together.
enum class e_ScreenName;
enum class StaffMemberTag;

/// The game's analytics vocabulary: one operation for each moment worth reporting. It adds the season and division,
/// keeps one-time events from being sent twice and hands the event to `KZ::Analytics`. Most events that carry the
/// player's context are dropped while no user data is loaded.
class KZEventLogger {
public:
    KZEventLogger();

    /// Starts the analytics service; called once at launch.
    void startFlurrySession(const std::string& a_strPropertyFile);

    // The default is a temporary that lives only until the end of the call, so the parameters must
    // be copied if they are needed later.
    void logEvent(const std::string& a_strName, const EventTexts& a_parameters = {});

    // Sent once per installation
    void logFirstRunProcessEvents(const std::string& a_strName);
    // The level comes before the minutes; both are plain ints, so a swap would compile and report
    // a wrong division.
    void logReachedDivEvent(int a_iLevel, int a_iMinutes);
    void logUserProgressEvent(int a_iMinutes);
    void logIAPFirstPurchaseTimeEvent();

    // Errors
    /// Sends the analytics event and the signed report to the web service.
    void logCrashHandledEvent(const std::string& a_strLocation, const std::string& a_strCause,
                              const std::string& a_strExtra);
    void logMusicCrashHandledEvent();

    // Screens and buttons
    static bool isScreenViewedEventRequired(e_ScreenName a_eScreen);
    // Takes the layout's name as text, while `isScreenViewedEventRequired` takes the enum value.
    // That check is static, so it can be made without a logger and cannot depend on which events
    // were already sent.
    void logViewedScreenEvent(const std::string& a_strLayoutName);
    void logViewedSocialEvent(EventSocialType a_eSocial);
    void logMoreGamesButtonPressedEvent();
    void logFacebookButtonPressedEvent();
    void logTwitterButtonPressedEvent();
    void logProfileSharedEvent();

    // The career
    void logTeamChosenEvent(const std::string& a_strTeamId);
    void logPlayerSignedEvent(const std::string& a_strPlayerId, bool a_bLifetime);
    void logGoalsEvent(GoalsEventType a_eType, const std::string& a_strGoalId);
    void logStaffUpgradedEvent(StaffMemberTag a_eTag, int a_iLevel);
    void logStaffUpsellViewed(StaffMemberTag a_eTag, int a_iLevel);
    void logStaffUpsellAccepted(StaffMemberTag a_eTag, int a_iLevel);
    void logNewSeasonEvent(const ClubSnapshot& a_club);
    void logEndSeasonEvent(const ClubSnapshot& a_club, const std::string& a_strSeasonResult);
    void logMatchEvent(const ClubSnapshot& a_club, const MatchReport& a_match);

    // The store
    void logCurrencyEvent(const std::string& a_strBundleLabel);
    void logRewardedVideoEvent(RewardedVideoEventType a_eType);
    void logIAPInitiatedEvent(const std::string& a_strProductId);
    void logIAPConfirmedEvent(const std::string& a_strProductId);
    void logIAPFailedEvent(const std::string& a_strProductId);

    // The team
    void logPlayingElevenChanged(int a_iMatchNumber, const std::string& a_strRemoved, const std::string& a_strAdded);
    void logBatsmanChangedEvent(int a_iMatchNumber, int a_iSkillUp, int a_iSkillDown);
    // The team being left comes first and the new one second, the same order as the removed and
    // added players of `logPlayingElevenChanged`.
    void logTeamChangedEvent(const std::string& a_strOldTeam, const std::string& a_strNewTeam);
    // The three numbers are, in order, the player's total skill, the cost and the balance.
    void logPlayerDroppedEvent(const std::string& a_strName, int a_iTotalSkill, int a_iCost, int a_iBalance);
    // The currency is a bool here and in `logNotEnoughCurrencyLeftEvent`, true for hard, whereas
    // `logBurnEvent`, `logEarnEvent` and `logUpsellEvent` take it as text.
    void logPlayerReSignedEvent(const std::string& a_strName, int a_iTotalSkill, int a_iAmount, bool a_bHard);
    void logRecruitmentEvent(const std::string& a_strPlayerId, const std::string& a_strPlayerType,
                             const std::string& a_strCurrency, int a_iAmount, int a_iAgent,
                             const std::string& a_strRecruitmentType);

    // Matches
    void logFirstRunProcessSecondMatchBallByBallScoreEvent(const std::string& a_strName,
                                                           const std::string& a_strResult);
    void logCoinTossResult(bool a_bWon, int a_iMatchNumber);
    void logCoinTossUserChoice(bool a_bBat, int a_iMatchNumber);
    void logMatchSummarySharedEvent(int a_iMatchNumber, const std::string& a_strManOfTheMatch);

    // Money and energy
    void logUpsellEvent(int a_iDollars, int a_iTokens, const std::string& a_strCurrency, int a_iAmount,
                        const std::string& a_strUpsellType, bool a_bAccepted);
    void logBurnEvent(const std::string& a_strCurrency, int a_iAmount, const std::string& a_strBurnType,
                      int a_iBalance);
    // Has the same parameter types as `logBurnEvent`, so calling the wrong one of the pair
    // compiles; the amount stands before the type and the balance last in both.
    void logEarnEvent(const std::string& a_strCurrency, int a_iAmount, const std::string& a_strEarnType,
                      int a_iBalance);
    void logEnergyDrinksEarnedEvent(const std::string& a_strEarnType, int a_iAmount, int a_iBalance);
    void logEnergyDrinksBurnedEvent(int a_iAmount, int a_iBalance);
    void logNotEnoughCurrencyLeftEvent(bool a_bHard, const std::string& a_strBurnType, int a_iShortfall);

    // Advertising
    void logPostMatchAdViewedEvent();
    void logConsentDialogRequestEvent(const std::string& a_strPlatformId);
    void logConsentDialogResponseEvent(const std::string& a_strPlatformId, bool a_bYes);
    void logNoAdRequestedOnCrossPromoLayerEvent(const std::string& a_strPlatform, const std::string& a_strReason);

    // Backup and restore
    void logUserSignedInEvent(const std::string& a_strPlatformId);
    // The backup controller sends this once the saves have been copied and the upload begins. A
    // backup that is refused, or whose copies fail, therefore sends neither this event nor the
    // finished one.
    void logBackupStartedEvent(const std::string& a_strUserId);
    // Closes what `logBackupStartedEvent` opened, also when a new sign-in cuts the upload off. The
    // file name is empty on success, and also on a failure that no single file caused, such as a
    // version that could not be committed.
    void logBackupFinishedEvent(const std::string& a_strUserId, bool a_bSuccess, const std::string& a_strFailedFile);
    // Sent when the prompt is actually raised, which is two seconds after the offer is made; a new
    // sign-in within that time cancels both the prompt and this event.
    void logRestorePromptShownEvent(const std::string& a_strUserId);
    void logRestorePromptResponseEvent(const std::string& a_strUserId, bool a_bYes);
    void logRestoreFinishedEvent(const std::string& a_strUserId, bool a_bSuccess);

    // The special bat
    void logSBLoginStartedEvent(const std::string& a_strPlatformId, const std::string& a_strLoginMethod);
    void logSBLoginSuccessfulEvent(const std::string& a_strPlatformId, const std::string& a_strLoginMethod,
                                   const std::string& a_strUserUid);
    void logSBLogoutSuccessfulEvent(const std::string& a_strPlatformId, const std::string& a_strLoginMethod,
                                    const std::string& a_strUserUid);
    void logSBCheckStartedEvent(const std::string& a_strPlatformId);
    void logSBCheckResultEvent(const std::string& a_strPlatformId, e_SpeciBatCheckResult a_eResult,
                               const std::string& a_strItemId);
    // Differs from `logSBCheckResultEvent` only in the last argument: that one takes the item's
    // id, this one the user's uid. Both are strings, so a mix-up compiles.
    void logSBCheckActionEvent(const std::string& a_strPlatformId, e_SpeciBatCheckResult a_eResult,
                               const std::string& a_strUserUid);
    // User, item and type follow the platform in this order, here and in `logSBBatEnabledEvent`.
    void logSBBatChangedEvent(const std::string& a_strPlatformId, const std::string& a_strUserUid,
                              const std::string& a_strItemId, const std::string& a_strTypeId);
    void logSBBatEnabledEvent(const std::string& a_strPlatformId, const std::string& a_strUserUid,
                              const std::string& a_strItemId, const std::string& a_strTypeId);
    void logSBButtonPressedSpecialBatEvent(const std::string& a_strPlatformId, const std::string& a_strUserUid,
                                           const std::string& a_strItemId);
    void logSBButtonPressedMoreDetailsEvent(const std::string& a_strPlatformId, const std::string& a_strUserUid);
    // The item's name comes before its id, as in `logSBFirstDivisionChampionsWithSpecialBatEvent`,
    // and the wallet comes last in both.
    void logSBUserCaptainBattingWithSpecialBatEvent(const std::string& a_strBattingMode,
                                                    const std::string& a_strBallResult,
                                                    const std::string& a_strCaptainName,
                                                    const std::string& a_strItemName, const std::string& a_strItemId,
                                                    const std::string& a_strTypeId, const std::string& a_strWallet);
    void logSBFirstDivisionChampionsWithSpecialBatEvent(const std::string& a_strItemName,
                                                        const std::string& a_strItemId, const std::string& a_strTypeId,
                                                        const std::string& a_strWallet);

private:
    bool isEventLogged(unsigned a_uFlag) const;
    void setEventFlag(unsigned a_uFlag);

    // One word holds the flags of all the one-time events, so their values must not overlap. It is
    // zero in every new logger, so a limit of once per installation cannot rest on this member
    // alone.
    unsigned m_uEventFlags = 0;
};

/// The process's logger, which the common controller owns.
KZEventLogger& eventLogger();

/// How a member of staff is named in events and as the reason of a purchase, as in "batting_coach_level_03".
std::string getStaffTypeInString(StaffMemberTag a_eTag, int a_iLevel);
