/*
 * Turns things that happen in the game into analytics events and passes them to the KZ::Analytics
 * singleton. Small events are built here as key and text pairs, while larger ones go to a typed
 * method, often with a fresh context() of season, division and next match. Many methods first ask
 * hasUserData() and silently drop the event without it; others send regardless, with the context's
 * defaults. Events that may go out once are guarded by bits in m_uEventFlags, loaded from the
 * settings by the constructor and saved with each new bit, or by a setting named after the event.
 */
#include "services/analytics/KZEventLogger.h"

#include <array>
#include <cstdlib>

#include "data/controllers/MOXStaticGameDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXUserData.h"
#include "data/staff/StaffMemberTag.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/ScreenName.h"
#include "framework/SettingKeys.h"
#include "framework/support/ErrorReport.h"
#include "framework/support/JsonFiles.h"
#include "services/LoadedGame.h"
#include "services/analytics/Analytics.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace {

// The bits of the one-time events
constexpr unsigned kPlayed30Minutes = 1;
// Each event has a bit of its own, so that one stored number holds them all: 30 minutes played and
// a first purchase make 1 + 4 = 5. Saved games hold these numbers, so a bit must keep its meaning
// and a new event needs the next free one, 16.
constexpr unsigned kPlayed60Minutes = 2;
constexpr unsigned kFirstPurchase = 4;
constexpr unsigned kReachedDivision3 = 8;

// Indexed by GoalsEventType, so the order must follow the enum. The texts are sent as keys exactly
// as they are spelled here, and a changed spelling would arrive as a different parameter.
constexpr std::array kGoalEvents{"goal_acheived", "goal_collected", "goal_failed", "goal_Dismissed"};
// Follows the order of RewardedVideoEventType: SpinWheelRespin has the value 3 and picks
// "spin_wheel_respin".
constexpr std::array kVideoEvents{"double_dollars_available", "double_dollars_doubled", "spin_wheel_available",
                                  "spin_wheel_respin",        "coin_toss_available",    "coin_toss_again"};
constexpr std::array kSocialNetworks{"facebook", "twitter"};
// Indexed by the value of StaffMemberTag. The texts end in an underscore because
// getStaffTypeInString puts the level right behind them.
constexpr std::array kStaffRoles{"assistant_", "agent_level_", "batting_coach_level_", "bowling_coach_level_",
                                 "fielding_coach_level_"};

// Also decides which screens are reported at all: isScreenViewedEventRequired says yes to the
// screens listed here, so a new row is enough to add one.
constexpr std::pair<e_ScreenName, const char*> kViewedScreens[]{
    {e_ScreenName::CurrencyBuy, "buy_currency"},
    {e_ScreenName::ManageTeam, "manage_team"},
    {e_ScreenName::StaffMenu, "staff"},
    {e_ScreenName::RankingsSummary, "ranks"},
    {e_ScreenName::Goals, "goals"},
    {e_ScreenName::Settings, "settings"},
    {e_ScreenName::Disclaimer, "disclaimer"},
    {e_ScreenName::Credits, "credits"},
};

/// Empty for a value that the table does not cover.
std::string textIn(const auto& a_table, auto a_eValue) {
    // A negative value becomes a huge unsigned index, so the single comparison below guards both
    // ends of the table.
    const auto index = static_cast<std::size_t>(a_eValue);
    return index < a_table.size() ? a_table[index] : "";
}

// The empty text for a screen outside the table is a signal that isScreenViewedEventRequired
// relies on, so no row may have an empty name.
std::string shortNameOf(e_ScreenName a_eScreen) {
    for (const auto& [screen, name] : kViewedScreens) {
        if (screen == a_eScreen) return name;
    }
    return "";
}

/// Play time rounded up to a quarter of an hour.
std::string purchaseTimeText(int a_iSeconds) {
    // The step is 15 * 60 = 900 seconds. 900 seconds still give 15 minutes, 901 give 30, and 0
    // stays 0.
    constexpr int kStepMinutes = 15;
    constexpr int kMostMinutes = 120;
    // The 60.0 makes this a floating-point division. With ints the fraction would be lost before
    // std::ceil could round it up.
    const int minutes = static_cast<int>(std::ceil(a_iSeconds / (60.0 * kStepMinutes))) * kStepMinutes;
    // Longer times share one text: 7200 seconds give "120", while 7201 round up to 135 minutes and
    // give "120+".
    return minutes <= kMostMinutes ? std::to_string(minutes) : std::to_string(kMostMinutes) + "+";
}

// Dereferenced without a check because getInstance promises never to return null.
KZ::Analytics& analytics() {
    return *KZ::Analytics::getInstance();
}

// Asks for the controller, not for the user record. context() checks the record itself, so an
// event that passes this test can still carry the defaults.
bool hasUserData() {
    return loadedUserDataController() != nullptr;
}

// Read anew for each event, so season, division and match are those of the moment of the call.
// Without a user record the defaults go out: -1 for the numbers and an empty division.
EventContext context() {
    const MOXUserData* user = loadedUserData();
    if (!user) return {};
    const MOXStaticGameDataController* league = KZShellController::getInstance()->getStaticGameDataController();
    // The division's name comes from the static game data. If that isn't loaded or doesn't know
    // the id, the division stays empty while season and match number are still reported.
    const MOXDivisionData* division = league ? league->getDivisionDataForID(user->getCurrentDivisionId()) : nullptr;
    // One is added because the number means the match to come: after 4 pool matches it is 5.
    return {user->getCurrentSeasonNumber(), division ? std::to_string(division->getDivisionName()) : "",
            user->getPoolMatchesPlayed() + 1};
}

// Does nothing without user data, so a button pressed before loading isn't counted.
void logSocial(const char* a_strName) {
    if (hasUserData()) analytics().logSocialEvent(a_strName, context());
}

// The product id is passed on as given. As with the social events, the report is dropped without
// user data.
void logIAP(const char* a_strName, const char* a_strStatus, const std::string& a_strProductId) {
    if (hasUserData()) analytics().logIAPEvent(a_strName, context(), a_strStatus, a_strProductId);
}

} // namespace

// The level follows a "0": "batting_coach_level_" and level 3 give "batting_coach_level_03". For a
// tag outside the table only "03" is left.
std::string getStaffTypeInString(StaffMemberTag a_eTag, int a_iLevel) {
    return textIn(kStaffRoles, a_eTag) + "0" + std::to_string(a_iLevel);
}

// Both pointers are used unchecked, so the common controller must have a logger to give before
// anything reports through here.
KZEventLogger& eventLogger() {
    return *KZCommonController::getInstance()->getKZEventLogger();
}

// A missing setting reads as "0", and strtoul also gives 0 for text that isn't a number. Either
// way no bit is set and the one-time events can go out again. The settings must be ready before
// this object is built.
KZEventLogger::KZEventLogger()
    : m_uEventFlags(static_cast<unsigned>(
          std::strtoul(settings().text(SettingKey::kFlurryEventFlags, "0").c_str(), nullptr, 10))) {}

// True if at least one bit of the mask is set. With 5 stored, 4 is logged and 2 is not.
bool KZEventLogger::isEventLogged(unsigned a_uFlag) const {
    return (m_uEventFlags & a_uFlag) != 0;
}

// Adds the bit and leaves the others: 5 with 2 becomes 7. It is written as decimal text because
// the constructor reads it back in base 10. The callers set the bit after sending the event.
void KZEventLogger::setEventFlag(unsigned a_uFlag) {
    m_uEventFlags |= a_uFlag;
    settings().setText(SettingKey::kFlurryEventFlags, std::to_string(m_uEventFlags));
}

// The returned instance isn't kept. The call is made for the start it causes, and later events
// fetch the singleton through analytics().
void KZEventLogger::startFlurrySession(const std::string& a_strPropertyFile) {
    KZ::Analytics::getInstanceWithPropertyFile(a_strPropertyFile);
}

// Doesn't ask for user data, so events that go this way are sent at any stage of the game.
void KZEventLogger::logEvent(const std::string& a_strName, const EventTexts& a_parameters) {
    analytics().logEvent(a_strName, a_parameters);
}

// The event's name is also the key of its setting, so it must not match the key of an unrelated
// setting. A step whose flag is already set returns before anything is logged or sent.
void KZEventLogger::logFirstRunProcessEvents(const std::string& a_strName) {
    if (settings().flag(a_strName)) return;
    engine::log("DeltaDNA Event Type: First Run Process \n Event Name: %s", a_strName.c_str());
    analytics().logFirstRunProcessEvents(a_strName);
    settings().setFlag(a_strName, true);
    // Written out at once, so that a step isn't reported again if the game ends soon after it.
    settings().flush();
}

// Can be called for every level reached, since all but level 3 return at once. The minutes are the
// value that is sent, as the caller measured them.
void KZEventLogger::logReachedDivEvent(int a_iLevel, int a_iMinutes) {
    if (a_iLevel != 3 || isEventLogged(kReachedDivision3)) return;
    logEvent("Interval", {{"division3_reached", std::to_string(a_iMinutes)}});
    setEventFlag(kReachedDivision3);
}

// From 30 to 59 minutes the half-hour event is due, from 60 on the hour event. Each has its own
// bit, so both can go out once. If the first call comes at 65 minutes, only the hour event is
// sent.
void KZEventLogger::logUserProgressEvent(int a_iMinutes) {
    const MOXUserData* user = loadedUserData();
    const bool overAnHour = a_iMinutes >= 60;
    const unsigned flag = overAnHour ? kPlayed60Minutes : kPlayed30Minutes;
    // The user is tested here because the logo is read from the record below. The bit isn't set on
    // this way out, so a later call can still send the event.
    if (!user || a_iMinutes < 30 || isEventLogged(flag)) return;

    // A logo's name ends in the division's two digits.
    const std::string& logo = user->getCurrentDivisionLogo();
    // A name ending in "07" gives 7 and the text "division7". A name shorter than two characters,
    // or one whose ending isn't a number, gives 0.
    const int division = logo.size() >= 2 ? std::atoi(logo.substr(logo.size() - 2).c_str()) : 0;
    logEvent("Interval", {{overAnHour ? "highest_level_60" : "highest_level_30", format("division%d", division)}});
    setEventFlag(flag);
}

// The play time is in seconds and goes out in steps: 1000 seconds are reported as "30".
// logIAPConfirmedEvent doesn't call this, so the purchase code has to call both.
void KZEventLogger::logIAPFirstPurchaseTimeEvent() {
    const MOXUserData* user = loadedUserData();
    if (!user || isEventLogged(kFirstPurchase)) return;
    logEvent("IAP", {{"first_purchase_time", purchaseTimeText(user->getGamePlayTimer())}});
    setEventFlag(kFirstPurchase);
}

// Passes on to the free function of the same name. The leading :: is needed, as without it the
// call would find this method again and never end.
void KZEventLogger::logCrashHandledEvent(const std::string& a_strLocation, const std::string& a_strCause,
                                         const std::string& a_strExtra) {
    ::logCrashHandledEvent(a_strLocation, a_strCause, a_strExtra);
}

// Sends one "exception_handled" event for each stored crash, with the crash's own keys as
// parameter names. Without a readable file there is nothing to send.
void KZEventLogger::logMusicCrashHandledEvent() {
    const Array* crashes = parseJSONFileAsArray(FileName::kMusicStacktrace, FileName::kMusicStacktrace);
    if (!crashes) return;
    for (const Ref<Object>& entry : *crashes) {
        const auto* crash = cast<Dictionary>(entry);
        // An entry that isn't a dictionary ends the loop. The events for the entries before it
        // have already been sent.
        if (!crash) return;
        EventTexts details;
        for (const auto& [key, value] : *crash) details.emplace_back(key, textOf(value));
        logEvent("exception_handled", details);
    }
}

// To be asked before logViewedScreenEvent, which doesn't make this test itself.
bool KZEventLogger::isScreenViewedEventRequired(e_ScreenName a_eScreen) {
    return !shortNameOf(a_eScreen).empty();
}

// Takes the layout's name and finds the screen through stringToScreenType. A screen outside the
// table would be sent with an empty name.
void KZEventLogger::logViewedScreenEvent(const std::string& a_strLayoutName) {
    logEvent("Viewed", {{"screen", shortNameOf(stringToScreenType(a_strLayoutName))}});
}

// Unlike the goal and video events, this one is dropped when the table has no text for the value.
void KZEventLogger::logViewedSocialEvent(EventSocialType a_eSocial) {
    const std::string network = textIn(kSocialNetworks, a_eSocial);
    if (!network.empty()) logEvent("Viewed", {{"social", network}});
}

// This and the next three methods differ only in the name they send, and all of them need user
// data.
void KZEventLogger::logMoreGamesButtonPressedEvent() {
    logSocial("Settings_More_Games_Pressed");
}

void KZEventLogger::logFacebookButtonPressedEvent() {
    logSocial("Settings_Facebook_Pressed");
}

void KZEventLogger::logTwitterButtonPressedEvent() {
    logSocial("Settings_Twitter_Pressed");
}

void KZEventLogger::logProfileSharedEvent() {
    logSocial("Shared_Profile");
}

void KZEventLogger::logTeamChosenEvent(const std::string& a_strTeamId) {
    logEvent("Team", {{"chosen_team", a_strTeamId}});
}

// The flag picks the key and the player's id is the value, so the two kinds of signing arrive as
// two parameters of one event.
void KZEventLogger::logPlayerSignedEvent(const std::string& a_strPlayerId, bool a_bLifetime) {
    logEvent("StarPlayers", {{a_bLifetime ? "lifetime" : "negotiate", a_strPlayerId}});
}

// The outcome is the key and the goal's id the value: Failed has the value 2 and sends
// "goal_failed".
void KZEventLogger::logGoalsEvent(GoalsEventType a_eType, const std::string& a_strGoalId) {
    logEvent("Goals", {{textIn(kGoalEvents, a_eType), a_strGoalId}});
}

void KZEventLogger::logStaffUpgradedEvent(StaffMemberTag a_eTag, int a_iLevel) {
    logEvent("Staff", {{"upgrade", getStaffTypeInString(a_eTag, a_iLevel)}});
}

// Uses the same role and level text as the accepted event, so views and acceptances of one offer
// can be matched.
void KZEventLogger::logStaffUpsellViewed(StaffMemberTag a_eTag, int a_iLevel) {
    logEvent("Upsell", {{"viewed", getStaffTypeInString(a_eTag, a_iLevel)}});
}

void KZEventLogger::logStaffUpsellAccepted(StaffMemberTag a_eTag, int a_iLevel) {
    logEvent("Upsell", {{"accepted", getStaffTypeInString(a_eTag, a_iLevel)}});
}

// The club comes from the caller, the context is read here. Take the snapshot just before the call
// if both are to describe the same moment.
void KZEventLogger::logNewSeasonEvent(const ClubSnapshot& a_club) {
    if (hasUserData()) analytics().logNewSeasonEvent(context(), a_club);
}

// Not guarded by hasUserData(), and neither is the match event: without a record they still go
// out, with -1 for season and match.
void KZEventLogger::logEndSeasonEvent(const ClubSnapshot& a_club, const std::string& a_strSeasonResult) {
    analytics().logEndSeasonEvent(context(), a_club, a_strSeasonResult);
}

// The context counts the next match, so whether the finished one has already been added to the
// matches played changes the number sent here.
void KZEventLogger::logMatchEvent(const ClubSnapshot& a_club, const MatchReport& a_match) {
    analytics().logMatchEvent(context(), a_club, a_match);
}

void KZEventLogger::logCurrencyEvent(const std::string& a_strBundleLabel) {
    logEvent("Currency", {{"shop_buy", a_strBundleLabel}});
}

// The type picks the key, as with goals: CoinTossAgain has the value 5 and sends
// "coin_toss_again".
void KZEventLogger::logRewardedVideoEvent(RewardedVideoEventType a_eType) {
    logEvent("RewardedVideo", {{textIn(kVideoEvents, a_eType), ""}});
}

// The "success" here belongs to the click and says nothing about the purchase, which is reported
// by one of the next two methods.
void KZEventLogger::logIAPInitiatedEvent(const std::string& a_strProductId) {
    logIAP("IAP_Clicked", "success", a_strProductId);
}

void KZEventLogger::logIAPConfirmedEvent(const std::string& a_strProductId) {
    logIAP("IAP_Purchased", "success", a_strProductId);
}

// Shares the name "IAP_Purchased" with a confirmed purchase. Counting sales therefore means
// filtering by status.
void KZEventLogger::logIAPFailedEvent(const std::string& a_strProductId) {
    logIAP("IAP_Purchased", "failed", a_strProductId);
}

// This and the next four team events are sent even without user data, and then carry the context's
// defaults.
void KZEventLogger::logPlayingElevenChanged(int a_iMatchNumber, const std::string& a_strRemoved,
                                            const std::string& a_strAdded) {
    analytics().logPlayingElevenChangedEvent(context(), a_iMatchNumber, a_strRemoved, a_strAdded);
}

void KZEventLogger::logBatsmanChangedEvent(int a_iMatchNumber, int a_iSkillUp, int a_iSkillDown) {
    analytics().logBatsmanChangedEvent(context(), a_iMatchNumber, a_iSkillUp, a_iSkillDown);
}

void KZEventLogger::logTeamChangedEvent(const std::string& a_strOldTeam, const std::string& a_strNewTeam) {
    analytics().logTeamChangedEvent(context(), a_strOldTeam, a_strNewTeam);
}

void KZEventLogger::logPlayerDroppedEvent(const std::string& a_strName, int a_iTotalSkill, int a_iCost,
                                          int a_iBalance) {
    analytics().logPlayerDroppedEvent(context(), a_strName, a_iTotalSkill, a_iCost, a_iBalance);
}

void KZEventLogger::logPlayerReSignedEvent(const std::string& a_strName, int a_iTotalSkill, int a_iAmount,
                                           bool a_bHard) {
    analytics().logPlayerReSignedEvent(context(), a_strName, a_iTotalSkill, a_iAmount, a_bHard);
}

// Unlike the team events above, a recruitment is dropped without user data.
void KZEventLogger::logRecruitmentEvent(const std::string& a_strPlayerId, const std::string& a_strPlayerType,
                                        const std::string& a_strCurrency, int a_iAmount, int a_iAgent,
                                        const std::string& a_strRecruitmentType) {
    if (hasUserData())
        analytics().logRecruitmentEvent(context(), a_strPlayerId, a_strPlayerType, a_strCurrency, a_iAmount, a_iAgent,
                                        a_strRecruitmentType);
}

// Has no once-only guard, in contrast to logFirstRunProcessEvents, so each call sends an event and
// the caller decides how often.
void KZEventLogger::logFirstRunProcessSecondMatchBallByBallScoreEvent(const std::string& a_strName,
                                                                      const std::string& a_strResult) {
    analytics().logFirstRunProcessSecondMatchBallByBallScoreEvent(a_strName, a_strResult);
}

// The caller's match number goes beside the one in the context and isn't compared with it.
void KZEventLogger::logCoinTossResult(bool a_bWon, int a_iMatchNumber) {
    if (hasUserData()) analytics().logCoinTossResult(context(), a_bWon, a_iMatchNumber);
}

void KZEventLogger::logCoinTossUserChoice(bool a_bBat, int a_iMatchNumber) {
    if (hasUserData()) analytics().logCoinTossUserChoice(context(), a_bBat, a_iMatchNumber);
}

void KZEventLogger::logMatchSummarySharedEvent(int a_iMatchNumber, const std::string& a_strManOfTheMatch) {
    if (hasUserData()) analytics().logMatchSummarySharedEvent(context(), a_iMatchNumber, a_strManOfTheMatch);
}

// One method covers both answers through a_bAccepted, where staff offers use separate viewed and
// accepted methods.
void KZEventLogger::logUpsellEvent(int a_iDollars, int a_iTokens, const std::string& a_strCurrency, int a_iAmount,
                                   const std::string& a_strUpsellType, bool a_bAccepted) {
    if (hasUserData())
        analytics().logUpsellEvent(context(), a_iDollars, a_iTokens, a_strCurrency, a_iAmount, a_strUpsellType,
                                   a_bAccepted);
}

// The wallet isn't read here. The balance is whatever the caller passes, so burn and earn callers
// should agree on reporting it before or after the change.
void KZEventLogger::logBurnEvent(const std::string& a_strCurrency, int a_iAmount, const std::string& a_strBurnType,
                                 int a_iBalance) {
    if (hasUserData()) analytics().logBurnEvent(context(), a_strCurrency, a_iAmount, a_strBurnType, a_iBalance);
}

void KZEventLogger::logEarnEvent(const std::string& a_strCurrency, int a_iAmount, const std::string& a_strEarnType,
                                 int a_iBalance) {
    if (hasUserData()) analytics().logEarnEvent(context(), a_strCurrency, a_iAmount, a_strEarnType, a_iBalance);
}

void KZEventLogger::logEnergyDrinksEarnedEvent(const std::string& a_strEarnType, int a_iAmount, int a_iBalance) {
    if (hasUserData()) analytics().logEnergyDrinksEarnedEvent(context(), a_strEarnType, a_iAmount, a_iBalance);
}

void KZEventLogger::logEnergyDrinksBurnedEvent(int a_iAmount, int a_iBalance) {
    if (hasUserData()) analytics().logEnergyDrinksBurnedEvent(context(), a_iAmount, a_iBalance);
}

// The shortfall is worked out by the caller and sent unchecked.
void KZEventLogger::logNotEnoughCurrencyLeftEvent(bool a_bHard, const std::string& a_strBurnType, int a_iShortfall) {
    if (hasUserData()) analytics().logNotEnoughCurrencyLeftEvent(context(), a_bHard, a_strBurnType, a_iShortfall);
}

void KZEventLogger::logPostMatchAdViewedEvent() {
    if (hasUserData()) analytics().logPostMatchAdViewedEvent(context());
}

void KZEventLogger::logConsentDialogRequestEvent(const std::string& a_strPlatformId) {
    if (hasUserData()) analytics().logConsentDialogRequestEvent(context(), a_strPlatformId);
}

// Should get the same platform id as the request, so that question and answer can be matched.
void KZEventLogger::logConsentDialogResponseEvent(const std::string& a_strPlatformId, bool a_bYes) {
    if (hasUserData()) analytics().logConsentDialogResponseEvent(context(), a_strPlatformId, a_bYes);
}

void KZEventLogger::logNoAdRequestedOnCrossPromoLayerEvent(const std::string& a_strPlatform,
                                                           const std::string& a_strReason) {
    analytics().logNoAdRequestedOnCrossPromoLayerEvent(a_strPlatform, a_strReason);
}

// Sent without asking for user data, so a sign-in before a career exists is still reported, with
// season and match at -1.
void KZEventLogger::logUserSignedInEvent(const std::string& a_strPlatformId) {
    analytics().logUserSignedInEvent(context(), a_strPlatformId);
}

void KZEventLogger::logBackupStartedEvent(const std::string& a_strUserId) {
    if (hasUserData()) analytics().logBackupStartedEvent(context(), a_strUserId);
}

// User data is tested again here and not remembered from the start, so either backup event can go
// out without the other.
void KZEventLogger::logBackupFinishedEvent(const std::string& a_strUserId, bool a_bSuccess,
                                           const std::string& a_strFailedFile) {
    if (hasUserData()) analytics().logBackupFinishedEvent(context(), a_strUserId, a_bSuccess, a_strFailedFile);
}

// Needs neither user data nor context, like the answer below, so both can be reported before a
// career is loaded.
void KZEventLogger::logRestorePromptShownEvent(const std::string& a_strUserId) {
    analytics().logRestorePromptShownEvent(a_strUserId);
}

void KZEventLogger::logRestorePromptResponseEvent(const std::string& a_strUserId, bool a_bYes) {
    analytics().logRestorePromptResponseEvent(a_strUserId, a_bYes);
}

// Dropped without user data, so report the outcome after loading it.
void KZEventLogger::logRestoreFinishedEvent(const std::string& a_strUserId, bool a_bSuccess) {
    if (hasUserData()) analytics().logRestoreFinishedEvent(context(), a_strUserId, a_bSuccess);
}

void KZEventLogger::logSBLoginStartedEvent(const std::string& a_strPlatformId, const std::string& a_strLoginMethod) {
    if (hasUserData()) analytics().logSBLoginStartedEvent(context(), a_strPlatformId, a_strLoginMethod);
}

// Adds the uid, which the started event doesn't have, so the two can be matched by platform and
// method but not by user.
void KZEventLogger::logSBLoginSuccessfulEvent(const std::string& a_strPlatformId, const std::string& a_strLoginMethod,
                                              const std::string& a_strUserUid) {
    if (hasUserData())
        analytics().logSBLoginSuccessfulEvent(context(), a_strPlatformId, a_strLoginMethod, a_strUserUid);
}

void KZEventLogger::logSBLogoutSuccessfulEvent(const std::string& a_strPlatformId, const std::string& a_strLoginMethod,
                                               const std::string& a_strUserUid) {
    if (hasUserData())
        analytics().logSBLogoutSuccessfulEvent(context(), a_strPlatformId, a_strLoginMethod, a_strUserUid);
}

void KZEventLogger::logSBCheckStartedEvent(const std::string& a_strPlatformId) {
    if (hasUserData()) analytics().logSBCheckStartedEvent(context(), a_strPlatformId);
}

// The enum goes on unchanged, and its wording is left to Analytics.
void KZEventLogger::logSBCheckResultEvent(const std::string& a_strPlatformId, e_SpeciBatCheckResult a_eResult,
                                          const std::string& a_strItemId) {
    if (hasUserData()) analytics().logSBCheckResultEvent(context(), a_strPlatformId, a_eResult, a_strItemId);
}

void KZEventLogger::logSBCheckActionEvent(const std::string& a_strPlatformId, e_SpeciBatCheckResult a_eResult,
                                          const std::string& a_strUserUid) {
    if (hasUserData()) analytics().logSBCheckActionEvent(context(), a_strPlatformId, a_eResult, a_strUserUid);
}

// Same arguments in the same order as the enabled event below. Only the method called tells a
// change from an enabling.
void KZEventLogger::logSBBatChangedEvent(const std::string& a_strPlatformId, const std::string& a_strUserUid,
                                         const std::string& a_strItemId, const std::string& a_strTypeId) {
    if (hasUserData())
        analytics().logSBBatChangedEvent(context(), a_strPlatformId, a_strUserUid, a_strItemId, a_strTypeId);
}

void KZEventLogger::logSBBatEnabledEvent(const std::string& a_strPlatformId, const std::string& a_strUserUid,
                                         const std::string& a_strItemId, const std::string& a_strTypeId) {
    if (hasUserData())
        analytics().logSBBatEnabledEvent(context(), a_strPlatformId, a_strUserUid, a_strItemId, a_strTypeId);
}

void KZEventLogger::logSBButtonPressedSpecialBatEvent(const std::string& a_strPlatformId,
                                                      const std::string& a_strUserUid, const std::string& a_strItemId) {
    if (hasUserData())
        analytics().logSBButtonPressedSpecialBatEvent(context(), a_strPlatformId, a_strUserUid, a_strItemId);
}

void KZEventLogger::logSBButtonPressedMoreDetailsEvent(const std::string& a_strPlatformId,
                                                       const std::string& a_strUserUid) {
    if (hasUserData()) analytics().logSBButtonPressedMoreDetailsEvent(context(), a_strPlatformId, a_strUserUid);
}

// Sent without context or user data check, so everything known about the ball and the bat has to
// be in the arguments.
void KZEventLogger::logSBUserCaptainBattingWithSpecialBatEvent(
    const std::string& a_strBattingMode, const std::string& a_strBallResult, const std::string& a_strCaptainName,
    const std::string& a_strItemName, const std::string& a_strItemId, const std::string& a_strTypeId,
    const std::string& a_strWallet) {
    analytics().logSBUserCaptainBattingWithSpecialBatEvent(a_strBattingMode, a_strBallResult, a_strCaptainName,
                                                           a_strItemName, a_strItemId, a_strTypeId, a_strWallet);
}

// Neither the division nor the title is tested here. The caller must make sure that both
// conditions hold.
void KZEventLogger::logSBFirstDivisionChampionsWithSpecialBatEvent(const std::string& a_strItemName,
                                                                   const std::string& a_strItemId,
                                                                   const std::string& a_strTypeId,
                                                                   const std::string& a_strWallet) {
    analytics().logSBFirstDivisionChampionsWithSpecialBatEvent(a_strItemName, a_strItemId, a_strTypeId, a_strWallet);
}
