/*
 * Takes game events as typed arguments, so that callers pass values instead of building parameter
 * lists by hand. KZEventLogger works out the position in the career as an EventContext and hands
 * it in, while club snapshots and match reports reach it ready made from its own callers. No
 * method here takes the user's data, so the values must be read before the call.
 * getInstanceWithPropertyFile is the call that starts the service, and getInstance may come before
 * or after it. The single data member keeps track of that start.
 */
#pragma once

#include <string>

#include "services/analytics/AnalyticsTypes.h"

namespace KZ {

/// The one place where analytics events leave the game. It fixes each event's parameter names, types and order.
class Analytics {
public:
    /// Also starts the host's own analytics service, the first time.
    static Analytics* getInstanceWithPropertyFile(const std::string& a_strPropertyFile);
    /// Never null: a save can fail before the launch has got as far as starting analytics.
    static Analytics* getInstance();

    // The pairs form a list and not a map, so their order is kept and has to be right when the
    // caller builds it. It suits small events: a chosen team goes out as "Team" with the one pair
    // "chosen_team" and the team's id.
    void logEvent(const std::string& a_strName, const EventTexts& a_parameters = {});
    // KZEventLogger guards this with a setting named after the event, so that a step counts once.
    // A direct call passes that guard by.
    void logFirstRunProcessEvents(const std::string& a_strName);
    // The name alone tells which button or share it was, since the context holds nothing but the
    // career position.
    void logSocialEvent(const std::string& a_strName, const EventContext& a_context);
    // The status is a text of its own, so one event name can cover both a success and a failure.
    void logIAPEvent(const std::string& a_strName, const EventContext& a_context, const std::string& a_strStatus,
                     const std::string& a_strProductId);
    /// Reports a granted reward to the host's tracker too.
    void trackRewardedVideoEvent(const std::string& a_strRewardType, int a_iDivision, int a_iSeason);

    // Errors
    void logCrashHandledEvent(const std::string& a_strLocation, const std::string& a_strCause);
    void logFileSaveErrorEvent(const std::string& a_strFileName, const std::string& a_strError);
    // Carries the same file name and upload path as the finished event, so that a start can be
    // paired with its outcome.
    void logCorruptFileUploadStartedEvent(const std::string& a_strFileName, const std::string& a_strUploadPath);
    void logCorruptFileUploadFinishedEvent(const std::string& a_strFileName, const std::string& a_strUploadPath,
                                           bool a_bSuccess);

    // Seasons and results
    void logNewSeasonEvent(const EventContext& a_context, const ClubSnapshot& a_club);
    // Takes the same context and club as the new season event, plus the result, so a season's two
    // ends can be compared.
    void logEndSeasonEvent(const EventContext& a_context, const ClubSnapshot& a_club,
                           const std::string& a_strSeasonResult);
    // The match number arrives twice: as a number in the context, which is pool matches played
    // plus one, and as text in the report, which the caller fills in. The two can differ by one if
    // the match has already been counted.
    void logMatchEvent(const EventContext& a_context, const ClubSnapshot& a_club, const MatchReport& a_match);
    // Needs no EventContext because the report brings its own season, division and match number.
    void logRawRunRateEvent(const RawRunReport& a_over);

    // The team
    void logPlayingElevenChangedEvent(const EventContext& a_context, int a_iMatchNumber,
                                      const std::string& a_strRemoved, const std::string& a_strAdded);
    // The match number is the caller's own and stands beside the one in the context. The two skill
    // numbers are both plain ints, so the compiler won't notice if they are swapped.
    void logBatsmanChangedEvent(const EventContext& a_context, int a_iMatchNumber, int a_iSkillUp, int a_iSkillDown);
    void logTeamChangedEvent(const EventContext& a_context, const std::string& a_strOldTeam,
                             const std::string& a_strNewTeam);
    void logPlayerDroppedEvent(const EventContext& a_context, const std::string& a_strName, int a_iTotalSkill,
                               int a_iCost, int a_iBalance);
    void logPlayerReSignedEvent(const EventContext& a_context, const std::string& a_strName, int a_iTotalSkill,
                                int a_iAmount, bool a_bHard);
    // The player's id, the player's type and the currency are three texts in a row, so a wrong
    // order compiles. Check each call against this list.
    void logRecruitmentEvent(const EventContext& a_context, const std::string& a_strPlayerId,
                             const std::string& a_strPlayerType, const std::string& a_strCurrency, int a_iAmount,
                             int a_iAgent, const std::string& a_strRecruitmentType);

    // Matches
    void logFirstRunProcessSecondMatchBallByBallScoreEvent(const std::string& a_strName,
                                                           const std::string& a_strResult);
    void logCoinTossResult(const EventContext& a_context, bool a_bWon, int a_iMatchNumber);
    void logCoinTossUserChoice(const EventContext& a_context, bool a_bBat, int a_iMatchNumber);
    void logMatchSummarySharedEvent(const EventContext& a_context, int a_iMatchNumber,
                                    const std::string& a_strManOfTheMatch);

    // Money and energy
    void logUpsellEvent(const EventContext& a_context, int a_iDollars, int a_iTokens, const std::string& a_strCurrency,
                        int a_iAmount, const std::string& a_strUpsellType, bool a_bAccepted);
    // Burn and earn share one shape, with the type's text between amount and balance. That keeps
    // the two ints from being mixed up unnoticed.
    void logBurnEvent(const EventContext& a_context, const std::string& a_strCurrency, int a_iAmount,
                      const std::string& a_strBurnType, int a_iBalance);
    void logEarnEvent(const EventContext& a_context, const std::string& a_strCurrency, int a_iAmount,
                      const std::string& a_strEarnType, int a_iBalance);
    void logEnergyDrinksEarnedEvent(const EventContext& a_context, const std::string& a_strEarnType, int a_iAmount,
                                    int a_iBalance);
    // Has no type text, unlike the earned event, so it can't tell what the drinks were used for.
    void logEnergyDrinksBurnedEvent(const EventContext& a_context, int a_iAmount, int a_iBalance);
    void logNotEnoughCurrencyLeftEvent(const EventContext& a_context, bool a_bHard, const std::string& a_strBurnType,
                                       int a_iShortfall);

    // Advertising
    void logPostMatchAdViewedEvent(const EventContext& a_context);
    void logConsentDialogRequestEvent(const EventContext& a_context, const std::string& a_strPlatformId);
    void logConsentDialogResponseEvent(const EventContext& a_context, const std::string& a_strPlatformId, bool a_bYes);
    // Takes no context, so it can be reported before a career is loaded.
    void logNoAdRequestedOnCrossPromoLayerEvent(const std::string& a_strPlatform, const std::string& a_strReason);

    // Backup and restore
    void logUserSignedInEvent(const EventContext& a_context, const std::string& a_strPlatformId);
    void logBackupStartedEvent(const EventContext& a_context, const std::string& a_strUserId);
    // The failed file is a parameter of its own beside the flag, so a caller has to pass some text
    // on success too.
    void logBackupFinishedEvent(const EventContext& a_context, const std::string& a_strUserId, bool a_bSuccess,
                                const std::string& a_strFailedFile);
    // The prompt and its answer go without a context, since they can come up while no user record
    // is loaded. The finished event below does take one.
    void logRestorePromptShownEvent(const std::string& a_strUserId);
    void logRestorePromptResponseEvent(const std::string& a_strUserId, bool a_bYes);
    void logRestoreFinishedEvent(const EventContext& a_context, const std::string& a_strUserId, bool a_bSuccess);

    // The special bat
    void logSBLoginStartedEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                const std::string& a_strLoginMethod);
    void logSBLoginSuccessfulEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                   const std::string& a_strLoginMethod, const std::string& a_strUserUid);
    void logSBLogoutSuccessfulEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                    const std::string& a_strLoginMethod, const std::string& a_strUserUid);
    void logSBCheckStartedEvent(const EventContext& a_context, const std::string& a_strPlatformId);
    // The result is passed as the enum, which keeps callers from inventing texts of their own for
    // it.
    void logSBCheckResultEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                               e_SpeciBatCheckResult a_eResult, const std::string& a_strItemId);
    // Takes the user's uid where the result event takes the item's id, and both are strings, so
    // the two calls are easy to confuse.
    void logSBCheckActionEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                               e_SpeciBatCheckResult a_eResult, const std::string& a_strUserUid);
    void logSBBatChangedEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                              const std::string& a_strUserUid, const std::string& a_strItemId,
                              const std::string& a_strTypeId);
    void logSBBatEnabledEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                              const std::string& a_strUserUid, const std::string& a_strItemId,
                              const std::string& a_strTypeId);
    void logSBButtonPressedSpecialBatEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                           const std::string& a_strUserUid, const std::string& a_strItemId);
    void logSBButtonPressedMoreDetailsEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                            const std::string& a_strUserUid);
    // Seven strings in a row, so the compiler can't catch a wrong order. The last four, item name,
    // item id, type id and wallet, come in the same order as in the champions event below.
    void logSBUserCaptainBattingWithSpecialBatEvent(const std::string& a_strBattingMode,
                                                    const std::string& a_strBallResult,
                                                    const std::string& a_strCaptainName,
                                                    const std::string& a_strItemName, const std::string& a_strItemId,
                                                    const std::string& a_strTypeId, const std::string& a_strWallet);
    void logSBFirstDivisionChampionsWithSpecialBatEvent(const std::string& a_strItemName,
                                                        const std::string& a_strItemId, const std::string& a_strTypeId,
                                                        const std::string& a_strWallet);

private:
    // Private, so that the static getters remain the way to an instance and m_bHostStarted exists
    // once.
    Analytics() = default;

    // Lets a repeated getInstanceWithPropertyFile call leave the host's service alone once it has
    // been started.
    bool m_bHostStarted = false;
};

} // namespace KZ
