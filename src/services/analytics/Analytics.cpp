/*
 * Turns happenings in the game into named cloud events, each a flat list of keys and values. The
 * log methods build the list from their arguments, often with season and division put in front by
 * one of three helpers, and hand it to send, which passes it on only if there is a cloud service.
 * Nothing is queued here. Two methods also call the host directly: the one that starts its session
 * and the one for rewarded videos. Names and keys are plain text, so a changed spelling makes a
 * different event or key.
 */
#include "services/analytics/Analytics.h"

#include "cloud/Cloud.h"
#include "host/Host.h"

namespace KZ {
namespace {

using Parameters = std::vector<cloud::Parameter>;

// Without a cloud service the event is dropped, with no log line and no later retry, so callers
// need not check for one. The service is looked up anew for each event.
void send(const std::string& a_strName, const Parameters& a_parameters) {
    if (cloud::Service* service = cloud::service()) service->logEvent(a_strName, a_parameters);
}

// The first list is taken by value, so it can grow without touching the caller's. Keys are not
// compared: one that is in both lists appears twice in the result. Joining season and division to
// status and ID gives season, division, status, ID.
Parameters joined(Parameters a_first, const Parameters& a_second) {
    a_first.insert(a_first.end(), a_second.begin(), a_second.end());
    return a_first;
}

// The dashboards know three ways of starting an event's parameters.

Parameters divisionThenSeason(const EventContext& a_context, const Parameters& a_rest) {
    // Season is handed over as a number here, where seasonAsText makes it text. Swapping one
    // helper for another therefore changes the type of the value as well as the order.
    return joined({{"division", a_context.division}, {"season", a_context.season}}, a_rest);
}

Parameters seasonThenDivision(const EventContext& a_context, const Parameters& a_rest) {
    // Differs from divisionThenSeason in order alone; season is still a number. The line-up, team
    // and star retention events use it.
    return joined({{"season", a_context.season}, {"division", a_context.division}}, a_rest);
}

Parameters seasonAsText(const EventContext& a_context, const Parameters& a_rest) {
    // Only season is converted; division goes in as the context holds it. Season 12 becomes the
    // text "12".
    return joined({{"season", std::to_string(a_context.season)}, {"division", a_context.division}}, a_rest);
}

Parameters moneyAndSkills(const ClubSnapshot& a_club) {
    // Shared by both season events and the match event, so a key renamed here changes in all
    // three.
    return {{"zeltoDollars", a_club.dollars},
            {"zeltoTokens", a_club.tokens},
            {"battingSkill", a_club.battingSkill},
            {"bowlingSkill", a_club.bowlingSkill},
            {"fieldingSkill", a_club.fieldingSkill}};
}

Parameters coaches(const ClubSnapshot& a_club) {
    // The agent is kept out of this block because its place varies: after the coaches in
    // wholeClub, before them in the match event.
    return {{"battingCoach", a_club.battingCoach},
            {"bowlingCoach", a_club.bowlingCoach},
            {"fieldingCoach", a_club.fieldingCoach}};
}

Parameters captainSkills(const ClubSnapshot& a_club) {
    // Comes last in each of the three events that describe the club.
    return {{"captainBattingSkill", a_club.captainBattingSkill},
            {"captainBowlingSkill", a_club.captainBowlingSkill},
            {"captainFieldingSkill", a_club.captainFieldingSkill}};
}

// Gives thirteen parameters in a fixed order: five for money and skills, three coaches, the agent
// and star players, and three captain skills. Both season events use it, so the start and the end
// of a season can be compared key by key.
Parameters wholeClub(const ClubSnapshot& a_club) {
    const Parameters recruitment{{"agent", a_club.agent}, {"starPlayers", a_club.starPlayers}};
    return joined(joined(moneyAndSkills(a_club), coaches(a_club)), joined(recruitment, captainSkills(a_club)));
}

// Used for success flags and prompt answers. The upsell event sends its flag as 1 or 0 instead.
const char* yesOrNo(bool a_bYes) {
    return a_bYes ? "Yes" : "No";
}

// For the two events whose callers pass a flag; the others that name a currency send the caller's
// text unchanged.
const char* currencyKind(bool a_bHard) {
    return a_bHard ? "Hard" : "Soft";
}

const char* textOf(e_SpeciBatCheckResult a_eResult) {
    // There is no default case, so a compiler that warns of unhandled enumerators will point here
    // when one is added.
    switch (a_eResult) {
        case e_SpeciBatCheckResult::Found: return "Found";
        case e_SpeciBatCheckResult::NotFound: return "Not Found";
        case e_SpeciBatCheckResult::Removed: return "Removed";
    }
    // Reached only by a value not handled above, such as one cast from a number; the event then
    // carries an empty result.
    return "";
}

} // namespace

// Returns the same object as getInstance, but also sees to it that the host's session has been
// started. The file name is ignored.
Analytics* Analytics::getInstanceWithPropertyFile(const std::string& /*a_strPropertyFile*/) {
    Analytics* instance = getInstance();
    // std::exchange sets the flag and yields its old value in one step, so the session starts only
    // if the flag was still false. Later calls on the same object find it true and skip the start.
    if (!std::exchange(instance->m_bHostStarted, true)) host::device().startFlurrySession();
    return instance;
}

// Does not start the host's session, which is left to getInstanceWithPropertyFile. The object is
// made on the first call and passed to engine::endOnReset, whose result that call returns.
Analytics* Analytics::getInstance() {
    static Analytics* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new Analytics);
}

void Analytics::logEvent(const std::string& a_strName, const EventTexts& a_parameters) {
    Parameters parameters;
    // Each value goes out as text, in the order in which the container yields them. Season and
    // division are not added, so a caller who wants them must put them in.
    for (const auto& [key, text] : a_parameters) parameters.push_back({key, text});
    send(a_strName, parameters);
}

void Analytics::logFirstRunProcessEvents(const std::string& a_strName) {
    // The list is empty, so the name alone has to tell one step from another.
    send(a_strName, {});
}

void Analytics::logSocialEvent(const std::string& a_strName, const EventContext& a_context) {
    // The caller picks the event's name; division and season are all that goes with it.
    send(a_strName, divisionThenSeason(a_context, {}));
}

void Analytics::logIAPEvent(const std::string& a_strName, const EventContext& a_context, const std::string& a_strStatus,
                            const std::string& a_strProductId) {
    // Neither the name nor the status is checked. In division 2 and season 5 the list reads
    // division 2, season 5, status, ID.
    send(a_strName, divisionThenSeason(a_context, {{"status", a_strStatus}, {"ID", a_strProductId}}));
}

// Reports twice, to the host's tracker and to the cloud. The host is told even when there is no
// cloud service.
void Analytics::trackRewardedVideoEvent(const std::string& a_strRewardType, int a_iDivision, int a_iSeason) {
    // Both reports need the division as text: the host call takes it so, and so does the context
    // made below.
    const std::string division = std::to_string(a_iDivision);
    host::device().trackRewardedVideoEvent(a_strRewardType, division, std::to_string(a_iSeason));
    // The context is filled by position, season first, which is the reverse of this method's own
    // arguments. Division 3 and season 12 give season "12", division "3", then the reward type.
    send("rewarded_video", seasonAsText({a_iSeason, division}, {{"rewardType", a_strRewardType}}));
}

void Analytics::logCrashHandledEvent(const std::string& a_strLocation, const std::string& a_strCause) {
    // Needs no context, so a handled error can be reported when no season or division is at hand.
    send("Exception_Handled", {{"location", a_strLocation}, {"cause", a_strCause}});
}

void Analytics::logFileSaveErrorEvent(const std::string& a_strFileName, const std::string& a_strError) {
    // The key is "filename" here but "fileName" in the two upload events, so a search across them
    // needs both spellings.
    send("File_Save_Error", {{"filename", a_strFileName}, {"error", a_strError}});
}

void Analytics::logCorruptFileUploadStartedEvent(const std::string& a_strFileName, const std::string& a_strUploadPath) {
    // The finished event repeats this file name and path, and they are what ties the two together;
    // no id is made for an upload.
    send("CorruptFile_Upload_Started", {{"fileName", a_strFileName}, {"fileUploadPath", a_strUploadPath}});
}

void Analytics::logCorruptFileUploadFinishedEvent(const std::string& a_strFileName, const std::string& a_strUploadPath,
                                                  bool a_bSuccess) {
    // Sent after a failed upload too, with success as "No".
    send("CorruptFile_Upload_Finished",
         {{"fileName", a_strFileName}, {"fileUploadPath", a_strUploadPath}, {"success", yesOrNo(a_bSuccess)}});
}

void Analytics::logNewSeasonEvent(const EventContext& a_context, const ClubSnapshot& a_club) {
    // The snapshot is sent as it was handed in. Nothing is read from the game here, so the caller
    // must take it at the moment it is meant to describe.
    send("startOfSeason", seasonAsText(a_context, wholeClub(a_club)));
}

void Analytics::logEndSeasonEvent(const EventContext& a_context, const ClubSnapshot& a_club,
                                  const std::string& a_strSeasonResult) {
    // The season's result stands between division and the club's figures; otherwise the keys match
    // those of startOfSeason.
    send("endOfSeason", joined(seasonAsText(a_context, {{"seasonResult", a_strSeasonResult}}), wholeClub(a_club)));
}

void Analytics::logMatchEvent(const EventContext& a_context, const ClubSnapshot& a_club, const MatchReport& a_match) {
    // wholeClub does not fit here: in this event the agent comes before the coaches, and the star
    // players open the match block.
    const Parameters staff = joined({{"agent", a_club.agent}}, coaches(a_club));
    // The figures are passed on as reported. Nothing checks that the played and fast-tracked overs
    // add up to the completed ones.
    const Parameters match{
        {"starPlayers", a_club.starPlayers},
        {"oppositionTeam", a_match.oppositionTeam},
        {"match", a_match.match},
        {"matchResult", a_match.result},
        {"battingSixes", a_match.battingSixes},
        {"battingCenturies", a_match.battingCenturies},
        {"battingPlayOvers", a_match.battingPlayOvers},
        {"battingFastTrackOvers", a_match.battingFastTrackOvers},
        {"battingCompletedOvers", a_match.battingCompletedOvers},
        {"bowlingAutoPlayOvers", a_match.bowlingAutoPlayOvers},
        {"bowlingFastTrackOvers", a_match.bowlingFastTrackOvers},
        {"bowlingCompletedOvers", a_match.bowlingCompletedOvers},
    };
    // The nesting sets the final order: season, division, money and skills, agent and coaches, the
    // match, then the captain's skills.
    send("match",
         joined(seasonAsText(a_context, joined(moneyAndSkills(a_club), staff)), joined(match, captainSkills(a_club))));
}

void Analytics::logRawRunRateEvent(const RawRunReport& a_over) {
    // Season and division come from the report, not from a context, and season is not turned into
    // text. The thirteen values are listed by hand, so a new field in the report is not sent until
    // it is added here.
    send("rawRunRate", {{"season", a_over.season},
                        {"division", a_over.division},
                        {"bowlerType", a_over.bowlerType},
                        {"rawRuns", a_over.rawRuns},
                        {"rawWickets", a_over.rawWickets},
                        {"whosBatting", a_over.whosBatting},
                        {"matchNumber", a_over.matchNumber},
                        {"overNumber", a_over.overNumber},
                        {"numSixes", a_over.numSixes},
                        {"numFours", a_over.numFours},
                        {"itemId", a_over.itemId},
                        {"typeId", a_over.typeId},
                        {"UserUID", a_over.userUid}});
}

void Analytics::logPlayingElevenChangedEvent(const EventContext& a_context, int a_iMatchNumber,
                                             const std::string& a_strRemoved, const std::string& a_strAdded) {
    // One event holds one swap, a player out and a player in, so two replacements need two calls.
    // The match number is the argument; the context's own is not read.
    send("Playing_Eleven_Changed", seasonThenDivision(a_context, {{"matchNumber", a_iMatchNumber},
                                                                  {"playerRemoved", a_strRemoved},
                                                                  {"playerAdded", a_strAdded}}));
}

void Analytics::logBatsmanChangedEvent(const EventContext& a_context, int a_iMatchNumber, int a_iSkillUp,
                                       int a_iSkillDown) {
    // The batsmen are described by their skills alone; no name is sent.
    send("Match_BattingOrder_Changed", seasonThenDivision(a_context, {{"matchNumber", a_iMatchNumber},
                                                                      {"batsmanSkillMovedUp", a_iSkillUp},
                                                                      {"batsmanSkillMovedDown", a_iSkillDown}}));
}

void Analytics::logTeamChangedEvent(const EventContext& a_context, const std::string& a_strOldTeam,
                                    const std::string& a_strNewTeam) {
    // The two teams are not compared, so a switch to the same team would be logged as well.
    send("Team_Switched", seasonThenDivision(a_context, {{"oldTeam", a_strOldTeam}, {"newTeam", a_strNewTeam}}));
}

void Analytics::logPlayerDroppedEvent(const EventContext& a_context, const std::string& a_strName, int a_iTotalSkill,
                                      int a_iCost, int a_iBalance) {
    // The cost goes out without a kind of currency, unlike in the event for a retained player.
    send("Season_Star_Player_Dropped", seasonThenDivision(a_context, {{"starPlayerName", a_strName},
                                                                      {"totalSkill", a_iTotalSkill},
                                                                      {"playerCost", a_iCost},
                                                                      {"virtualCurrencyBalance", a_iBalance}}));
}

void Analytics::logPlayerReSignedEvent(const EventContext& a_context, const std::string& a_strName, int a_iTotalSkill,
                                       int a_iAmount, bool a_bHard) {
    // Shares the name and skill keys with the dropped event, then adds the kind of currency and
    // the amount but no balance. The amount comes before the flag in the arguments and after it in
    // the event.
    send("Season_Star_Player_Retained", seasonThenDivision(a_context, {{"starPlayerName", a_strName},
                                                                       {"totalSkill", a_iTotalSkill},
                                                                       {"currencyType", currencyKind(a_bHard)},
                                                                       {"virtualCurrencyAmount", a_iAmount}}));
}

void Analytics::logRecruitmentEvent(const EventContext& a_context, const std::string& a_strPlayerId,
                                    const std::string& a_strPlayerType, const std::string& a_strCurrency, int a_iAmount,
                                    int a_iAgent, const std::string& a_strRecruitmentType) {
    // Type, currency and recruitment type are free text, so an unexpected value is sent as it
    // stands. Season is text, as in the burn and earn events, which keeps the three comparable.
    send("recruitment", seasonAsText(a_context, {{"playerId", a_strPlayerId},
                                                 {"playerType", a_strPlayerType},
                                                 {"virtualCurrencyName", a_strCurrency},
                                                 {"virtualCurrencyAmount", a_iAmount},
                                                 {"agent", a_iAgent},
                                                 {"recruitmentType", a_strRecruitmentType}}));
}

void Analytics::logFirstRunProcessSecondMatchBallByBallScoreEvent(const std::string& a_strName,
                                                                  const std::string& a_strResult) {
    // The result is the only parameter, so whatever identifies the ball has to be in the event's
    // name or in the result itself.
    send(a_strName, {{"result", a_strResult}});
}

void Analytics::logCoinTossResult(const EventContext& a_context, bool a_bWon, int a_iMatchNumber) {
    // Sent for a lost toss as well as a won one. The choice after a win is an event of its own;
    // division, season and match number are what the two have in common.
    send("Coin_Toss_Result", divisionThenSeason(a_context, {{"matchNumber", a_iMatchNumber},
                                                            {"cointTossResult", a_bWon ? "won" : "lost"}}));
}

void Analytics::logCoinTossUserChoice(const EventContext& a_context, bool a_bBat, int a_iMatchNumber) {
    // Nothing here checks that the toss was won; it is up to the caller to log a choice only then.
    send("Coin_Toss_Won",
         divisionThenSeason(a_context, {{"matchNumber", a_iMatchNumber}, {"choiceMade", a_bBat ? "bat" : "bowl"}}));
}

void Analytics::logMatchSummarySharedEvent(const EventContext& a_context, int a_iMatchNumber,
                                           const std::string& a_strManOfTheMatch) {
    // The match number is again the argument, not the one in the context.
    send("Shared_MatchSummary",
         divisionThenSeason(a_context, {{"matchNumber", a_iMatchNumber}, {"manOfTheMatch", a_strManOfTheMatch}}));
}

void Analytics::logUpsellEvent(const EventContext& a_context, int a_iDollars, int a_iTokens,
                               const std::string& a_strCurrency, int a_iAmount, const std::string& a_strUpsellType,
                               bool a_bAccepted) {
    // Refusals are logged too. An accepted offer counts as 1 and a refused one as 0, so the sum of
    // this value is the number of acceptances. The dollars and tokens are separate from the amount
    // of the offer.
    send("upsells", seasonAsText(a_context, {{"zeltoDollars", a_iDollars},
                                             {"zeltoTokens", a_iTokens},
                                             {"virtualCurrencyName", a_strCurrency},
                                             {"virtualCurrencyAmount", a_iAmount},
                                             {"upsellType", a_strUpsellType},
                                             {"upsellAccepted", a_bAccepted ? 1 : 0}}));
}

void Analytics::logBurnEvent(const EventContext& a_context, const std::string& a_strCurrency, int a_iAmount,
                             const std::string& a_strBurnType, int a_iBalance) {
    // The balance is not worked out from the amount. Given 50 and 200, the event says 50 and 200,
    // so callers must agree on whether the balance is taken before or after the spending.
    send("burn", seasonAsText(a_context, {{"virtualCurrencyName", a_strCurrency},
                                          {"virtualCurrencyAmount", a_iAmount},
                                          {"burnType", a_strBurnType},
                                          {"virtualCurrencyBalance", a_iBalance}}));
}

void Analytics::logEarnEvent(const EventContext& a_context, const std::string& a_strCurrency, int a_iAmount,
                             const std::string& a_strEarnType, int a_iBalance) {
    // Matches the burn event key for key, with earnType in place of burnType, so income and
    // spending can be set side by side.
    send("earn", seasonAsText(a_context, {{"virtualCurrencyName", a_strCurrency},
                                          {"virtualCurrencyAmount", a_iAmount},
                                          {"earnType", a_strEarnType},
                                          {"virtualCurrencyBalance", a_iBalance}}));
}

void Analytics::logEnergyDrinksEarnedEvent(const EventContext& a_context, const std::string& a_strEarnType,
                                           int a_iAmount, int a_iBalance) {
    // Energy drinks have events of their own, with no currency name and with shorter keys for
    // amount and balance, so they do not show up among the earn events.
    send("Energy_Drinks_Earned",
         divisionThenSeason(a_context,
                            {{"earnType", a_strEarnType}, {"amount", a_iAmount}, {"energyDrinksBalance", a_iBalance}}));
}

void Analytics::logEnergyDrinksBurnedEvent(const EventContext& a_context, int a_iAmount, int a_iBalance) {
    // The match number is read from the context here, so a context filled with season and division
    // alone is not enough.
    send("Energy_Drinks_Burned", divisionThenSeason(a_context, {{"matchNumber", a_context.matchNumber},
                                                                {"amount", a_iAmount},
                                                                {"energyDrinksBalance", a_iBalance}}));
}

void Analytics::logNotEnoughCurrencyLeftEvent(const EventContext& a_context, bool a_bHard,
                                              const std::string& a_strBurnType, int a_iShortfall) {
    // Expects what is missing, not the price: for a price of 80 with 50 in hand the caller passes
    // 30.
    send("Not_Enough_Currency_Left", divisionThenSeason(a_context, {{"currencyType", currencyKind(a_bHard)},
                                                                    {"burnType", a_strBurnType},
                                                                    {"shortFallAmount", a_iShortfall}}));
}

void Analytics::logPostMatchAdViewedEvent(const EventContext& a_context) {
    // This too depends on the context's match number; nothing about the ad itself is sent.
    send("Display_Ad_Viewed", divisionThenSeason(a_context, {{"matchNumber", a_context.matchNumber}}));
}

void Analytics::logConsentDialogRequestEvent(const EventContext& a_context, const std::string& a_strPlatformId) {
    // The response event uses the same PlatformID key, so a request can be matched to its answer.
    send("GDPR_MoPub_Request", divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId}}));
}

void Analytics::logConsentDialogResponseEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                              bool a_bYes) {
    // Both answers are logged, so a refusal shows as "No" rather than as a missing event.
    send("GDPR_MoPub_Response",
         divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId}, {"PromptResponse", yesOrNo(a_bYes)}}));
}

void Analytics::logNoAdRequestedOnCrossPromoLayerEvent(const std::string& a_strPlatform,
                                                       const std::string& a_strReason) {
    // Takes no context. Its Platform key is distinct from the PlatformID of other events.
    send("No_AD_Requested_On_Cross_Promo_Layer", {{"Platform", a_strPlatform}, {"Reason", a_strReason}});
}

void Analytics::logUserSignedInEvent(const EventContext& a_context, const std::string& a_strPlatformId) {
    // The key starts with a small letter here, while the consent and login events write
    // "PlatformID"; a search that minds case treats them as two keys.
    send("User_Signed_In",
         divisionThenSeason(a_context, {{"matchNumber", a_context.matchNumber}, {"platformID", a_strPlatformId}}));
}

void Analytics::logBackupStartedEvent(const EventContext& a_context, const std::string& a_strUserId) {
    // Only season is wanted, as text and without division, so none of the three helpers fits.
    send("Data_Backup_Started", {{"season", std::to_string(a_context.season)}, {"userID", a_strUserId}});
}

void Analytics::logBackupFinishedEvent(const EventContext& a_context, const std::string& a_strUserId, bool a_bSuccess,
                                       const std::string& a_strFailedFile) {
    // The failedFilename key is there whatever the outcome, and it is not blanked on success: the
    // caller's text is sent in both cases.
    send("Data_Backup_Finished", {{"season", std::to_string(a_context.season)},
                                  {"userID", a_strUserId},
                                  {"success", yesOrNo(a_bSuccess)},
                                  {"failedFilename", a_strFailedFile}});
}

void Analytics::logRestorePromptShownEvent(const std::string& a_strUserId) {
    // The user id is enough, so the prompt can be logged with no season at hand.
    send("Data_Restore_Prompt_Shown", {{"userID", a_strUserId}});
}

void Analytics::logRestorePromptResponseEvent(const std::string& a_strUserId, bool a_bYes) {
    // Carries the same userID key as the event for the prompt, which lets the two be paired.
    send("Data_Restore_Prompt_Response", {{"userID", a_strUserId}, {"response", yesOrNo(a_bYes)}});
}

void Analytics::logRestoreFinishedEvent(const EventContext& a_context, const std::string& a_strUserId,
                                        bool a_bSuccess) {
    // The context's season is used only after a successful restore. In season 4, success sends "4"
    // and failure an empty text; the key itself stays, so the event keeps its shape.
    send("Data_Restore_Finished", {{"season", a_bSuccess ? std::to_string(a_context.season) : ""},
                                   {"userID", a_strUserId},
                                   {"success", yesOrNo(a_bSuccess)}});
}

void Analytics::logSBLoginStartedEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                       const std::string& a_strLoginMethod) {
    // No user id is sent at this stage; the event for a successful login adds it.
    send("SB_Login_Started",
         divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId}, {"LoginMethod", a_strLoginMethod}}));
}

void Analytics::logSBLoginSuccessfulEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                          const std::string& a_strLoginMethod, const std::string& a_strUserUid) {
    // Keeps the keys of the started event in the same order, so attempts and successes can be
    // compared by login method.
    send("SB_Login_Successful", divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId},
                                                               {"LoginMethod", a_strLoginMethod},
                                                               {"UserUID", a_strUserUid}}));
}

void Analytics::logSBLogoutSuccessfulEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                           const std::string& a_strLoginMethod, const std::string& a_strUserUid) {
    // Has the same keys as the successful login, which allows a logout to be matched to its login
    // by user and method.
    send("SB_Logout_Successful", divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId},
                                                                {"LoginMethod", a_strLoginMethod},
                                                                {"UserUID", a_strUserUid}}));
}

void Analytics::logSBCheckStartedEvent(const EventContext& a_context, const std::string& a_strPlatformId) {
    // Says only that a check began; the outcome follows in separate events.
    send("SB_Check_Started", divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId}}));
}

void Analytics::logSBCheckResultEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                      e_SpeciBatCheckResult a_eResult, const std::string& a_strItemId) {
    // The item id is sent with every result, "Not Found" included, just as the caller gave it.
    send("SB_Check_Result", divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId},
                                                           {"SpecialBatCheckResult", textOf(a_eResult)},
                                                           {"itemId", a_strItemId}}));
}

void Analytics::logSBCheckActionEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                      e_SpeciBatCheckResult a_eResult, const std::string& a_strUserUid) {
    // Carries the user's id where the result event has the item's, so the two share the platform
    // id and the result but not the last key.
    send("SB_Check_Action", divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId},
                                                           {"SpecialBatCheckResult", textOf(a_eResult)},
                                                           {"UserUID", a_strUserUid}}));
}

void Analytics::logSBBatChangedEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                     const std::string& a_strUserUid, const std::string& a_strItemId,
                                     const std::string& a_strTypeId) {
    // The four ids are all plain strings, so a swapped pair still compiles and is sent under the
    // wrong keys. The order is platform, user, item, type.
    send("SB_Bat_Changed", divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId},
                                                          {"UserUID", a_strUserUid},
                                                          {"itemId", a_strItemId},
                                                          {"typeId", a_strTypeId}}));
}

void Analytics::logSBBatEnabledEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                     const std::string& a_strUserUid, const std::string& a_strItemId,
                                     const std::string& a_strTypeId) {
    // Takes the same ids in the same order as the event for a changed bat; only the event's name
    // tells them apart.
    send("SB_Bat_Enabled", divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId},
                                                          {"UserUID", a_strUserUid},
                                                          {"itemId", a_strItemId},
                                                          {"typeId", a_strTypeId}}));
}

void Analytics::logSBButtonPressedSpecialBatEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                                  const std::string& a_strUserUid, const std::string& a_strItemId) {
    // The order of the bat events again, but without the type id.
    send("SB_Button_Pressed_Special_Bat",
         divisionThenSeason(a_context,
                            {{"PlatformID", a_strPlatformId}, {"UserUID", a_strUserUid}, {"itemId", a_strItemId}}));
}

void Analytics::logSBButtonPressedMoreDetailsEvent(const EventContext& a_context, const std::string& a_strPlatformId,
                                                   const std::string& a_strUserUid) {
    // No item is named, so this press can be traced to a user but not to a bat.
    send("SB_Button_Pressed_More_Details",
         divisionThenSeason(a_context, {{"PlatformID", a_strPlatformId}, {"UserUID", a_strUserUid}}));
}

void Analytics::logSBUserCaptainBattingWithSpecialBatEvent(
    const std::string& a_strBattingMode, const std::string& a_strBallResult, const std::string& a_strCaptainName,
    const std::string& a_strItemName, const std::string& a_strItemId, const std::string& a_strTypeId,
    const std::string& a_strWallet) {
    // Takes no context, so neither season nor division is known from this event. All seven
    // arguments are strings and must be passed in the declared order; itemId and typeId are the
    // keys that the bat events also use.
    send("SB_User_Captain_Batting_With_Special_Bat", {{"BattingMode", a_strBattingMode},
                                                      {"BallResult", a_strBallResult},
                                                      {"InGameCaptainName", a_strCaptainName},
                                                      {"itemName", a_strItemName},
                                                      {"itemId", a_strItemId},
                                                      {"typeId", a_strTypeId},
                                                      {"EthereumWalletAddress", a_strWallet}});
}

void Analytics::logSBFirstDivisionChampionsWithSpecialBatEvent(const std::string& a_strItemName,
                                                               const std::string& a_strItemId,
                                                               const std::string& a_strTypeId,
                                                               const std::string& a_strWallet) {
    // Sends the last four keys of the captain's batting event in the same order. Here too season
    // is absent, and the division is told only by the event's name.
    send("SB_1st_Div_Champs_With_Special_Bat", {{"itemName", a_strItemName},
                                                {"itemId", a_strItemId},
                                                {"typeId", a_strTypeId},
                                                {"EthereumWalletAddress", a_strWallet}});
}

} // namespace KZ
