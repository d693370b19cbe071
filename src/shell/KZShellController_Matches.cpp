/*
 * Carries a match from its start to the screens that follow it. startMatch() clears the shell away
 * and hands over to the division controller; once the match is over, the saved match is dropped,
 * the first run moves on a step, and a result, scorecard or summary opens in a fresh shell scene.
 * The ScreenState flags for a match in progress and a started match are shared with other parts of
 * the shell, so the paths that leave a match here reset them. The post-match model stays in
 * state() until destroyPostMatchScreensModel() lets go of it.
 */
#include "shell/KZShellController.h"

#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/models/MOXSeasonRankingsData.h"
#include "data/models/animation_type.h"
#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/DivisionState.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/screens/MOXShellBGScene.h"
#include "framework/screens/UIOverlaysManager.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "match_ui/toss/MOXCoinTossLayer.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "services/ads/Ads.h"
#include "services/ads/RewardedVideoHelper.h"
#include "services/analytics/KZEventLogger.h"
#include "services/social/AchievementsManager.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "shell/SavedMatch.h"
#include "shell/ShellState.h"
#include "shell/screens/post_match/MOXMatchEndAnimationScreen.h"
#include "shell/screens/post_match/MOXRewardSummaryLayer.h"
#include "shell/screens/post_match/MOXScorecardScreen.h"
#include "shell/screens/season_end/MOXSeasonSummaryScreen.h"

using namespace engine;

namespace {

/// Reports a moment of one of the first run's four matches.
void logFirstRunMatchEvent(FirstRunState a_eState, const char* a_strMoment) {
    if (a_eState < FirstRunState::TeamSelected || a_eState > FirstRunState::ThirdMatchPlayed) return;
    // Counts from TeamSelected, so the states in this range must stay consecutive. TeamSelected
    // itself gives 1, which with the moment "loader" is logged as firstrun_match1_loader; the
    // state after it gives 2.
    const int match = static_cast<int>(a_eState) - static_cast<int>(FirstRunState::TeamSelected) + 1;
    eventLogger().logFirstRunProcessEvents(format("firstrun_match%d_%s", match, a_strMoment));
}

/// Only a file that cannot be read is kept aside as damaged. A match that the season no longer holds is over for good,
/// and would otherwise be tried again at every launch.
void giveUpSavedMatch(const MOXDivisionController& a_division) {
    // If the season still has a match to play, the saved file is what failed. Returning from this
    // branch skips the delete event below, which would otherwise go out for the file just set
    // aside.
    if (a_division.hasUserMatchToPlay()) {
        setDamagedSaveAside(FileName::kPartialMatchData);
        return tellOfDamagedSave("The match you were playing could not be read, so it will start again.");
    }
    const bool seasonOver = a_division.getCurrentDivisionState() == DivisionState::SeasonOver;
    engine::log("WARNING: KZShellController::startMatch found no match of the user's to resume: %s",
                seasonOver ? "the season is over" : "a team is missing");
    // Deleting is left to the listeners of this event, the same one that updateStatesOnMatchEnd()
    // sends after a match that was played out.
    events().dispatch(EventName::kDeleteMatchData);
    showMessageBox(seasonOver ? "The season is over, so the match you were playing cannot go on."
                              : "A team of the match you were playing is missing from the season, so the match cannot "
                                "go on.",
                   "Match Not Resumed");
}

void preloadInterstitial() {
    ScreenState& screenState = *ScreenState::getInstance();
    // An ad that is already loaded is kept; a new one is requested only when ads may be shown and
    // none is ready.
    if (screenState.canShowInterstitial() && !KZ::Ads::getInstance()->isInterstitialAdLoaded())
        screenState.loadInterstitialAd();
}

} // namespace

void KZShellController::startMatch(coin_toss_result a_eToss, bool a_bResume) {
    if (!data().division) return;
    // A match saved at the coin toss goes back to the toss screen before any overlay is closed or
    // any flag is set.
    if (a_bResume && findSavedMatch() == SavedMatch::CoinToss) return displayCoinTossScreen();

    logFirstRunMatchEvent(data().firstRunState(), "loader");
    screens().stack()->closeAllOverlays();
    handleHUDsVisibility(false, false, true, true, e_ScreenName::None);
    // Set first, because the match scene is laid out for the whole window only while a match is in progress.
    ScreenState::getInstance()->setIsMatchInProgress(true);
    // A true result means the match is under way, and only then is the start flag set. On false
    // the steps below undo the progress flag and lead back to the shell.
    if (data().division->dispatchMatchStartEvent(a_eToss, a_bResume))
        return ScreenState::getInstance()->setMatchStartBoolean(true);

    ScreenState::getInstance()->setIsMatchInProgress(false);
    if (a_bResume) giveUpSavedMatch(*data().division);
    // The overlays were closed above, so a screen has to be opened again or the user would be left
    // without one. A finished season leads to its summary, any other state to the season home.
    startShellUIFlow(getCurrentDivisionState() == DivisionState::SeasonOver ? e_ScreenName::SeasonSummary
                                                                            : e_ScreenName::SeasonHome);
}

void KZShellController::updateStatesOnMatchEnd() {
    events().dispatch(EventName::kDeleteMatchData);
    ScreenState::getInstance()->setIsMatchInProgress(false);
    ScreenState::getInstance()->setMatchStartBoolean(false);
    // Only matches of the pool stage are counted; semi-finals and finals leave the number as it
    // was.
    if (getCurrentDivisionState() == DivisionState::Pool) data().user->incrementPoolMatchesPlayed();

    MOXFirstRunProcessController& firstRun = *data().firstRun;
    // One ended match moves the first run on by one step: in TeamSelected only firstMatchPlayed()
    // is called, and secondMatchPlayed() has to wait for another match. Each case returns, so a
    // single match cannot run through several steps. States outside these four are left alone.
    switch (firstRun.getFirstRunState()) {
        case FirstRunState::TeamSelected: return firstRun.firstMatchPlayed();
        case FirstRunState::FirstMatchPlayed: return firstRun.secondMatchPlayed();
        case FirstRunState::SecondMatchPlayed: return firstRun.thirdMatchPlayed();
        case FirstRunState::ThirdMatchPlayed: return firstRun.firstFinalPlayed();
        default: return;
    }
}

// Writes the season, its teams, the star players and, if asked, the user's own data. False means
// that the data is not loaded or that the teams or star players could not be written. A failure
// with the teams stops the method, so the star players and the user data are not written after it.
bool KZShellController::saveActiveData(bool a_bSaveUserData) {
    if (!data().isLoaded()) return false;
    SaveTransaction transaction;
    if (const auto* season = data().activeGame.get()) {
        season->saveActiveDivisionData();
        if (!season->saveActiveTeamsData(data().profile().getUserTeamId())) {
            engine::log(
                "ERROR: KZShellController::saveActiveData failed to save the active teams' data as a json file "
                "on the device.");
            return false;
        }
    }
    // Star players are written only while recruitment is in progress; at other times there is
    // nothing to write and this counts as success. A failure here changes the result but does not
    // hold back the user data.
    const bool saved = !data().stars->getIsRecruitmentInProgress() || data().stars->saveAllStarPlayersData();
    if (a_bSaveUserData) events().dispatch(EventName::kSaveUserData);
    // Ended after the save event, so that the user data is requested within the same transaction
    // as the season.
    transaction.end();
    return saved;
}

void KZShellController::deductEnergyForMatch() {
    // usesEnergy() comes first, so the energy controller is touched only when the game uses
    // energy. A failed deduction is logged and the flow after the match goes on.
    if (data().usesEnergy() && !data().energy->deductEnergyDrinksForMatch())
        engine::log("Failed to deduct enrgy drinks after match end.");
}

void KZShellController::returnToShellScene() {
    // Both flags are cleared before the scene below is created, because the layout of a scene
    // depends on whether a match is in progress.
    ScreenState::getInstance()->setIsMatchInProgress(false);
    ScreenState::getInstance()->setMatchStartBoolean(false);
    KZSoundManager::sharedManager()->switchSoundEffects(true);
    // None names no screen to open, so the callers in this class show their own screen right after
    // this call.
    director().replaceScene(MOXShellBGScene::createScene(e_ScreenName::None));
}

void KZShellController::showMatchEndAnimation(animation_type a_eType) {
    logFirstRunMatchEvent(data().firstRunState(), "result");
    // Either kind of win counts, but the achievement also needs the top division: the same win on
    // a lower level tracks nothing here.
    const bool wonFinal = a_eType == animation_type::WonFinal || a_eType == animation_type::WonLeague;
    if (wonFinal && data().divisionLevel() == MOXDivisionData::kTopLevel)
        screens().trackAchievement(AchievementEvent::kChampions);

    // The scene is replaced before the result screen is created and shown, so that the screen
    // lands in the shell and not in the match scene being left.
    returnToShellScene();
    if (auto* screen = MOXMatchEndAnimationScreen::create(screens().nav, screens().hud, data().captain(), a_eType,
                                                          getCurrentDivisionState())) {
        screen->setDataModels(data().user->getUserCurrencyData(), data().currency, data().activeDivision(),
                              screens().deductCurrency);
        screens().show(screen, Display::Replace);
    }
    BlockchainAccountController::getInstance()->requestBatData();
}

void KZShellController::initiatePostMatchUIFlow(MOXPostMatchScreensModel* a_ptrModel) {
    // Brought up to date before any of the screens below is opened, so that they do not show
    // rankings from before the match.
    data().rankings->updateData();
    returnToShellScene();
    preloadInterstitial();
    // Stored even when it is null, so that no model from an earlier match is left for the screens
    // to read.
    state().postMatch = a_ptrModel;
    // Without a model there is no scorecard to build, so the flow goes straight to the reward
    // summary. The rewarded video and the achievements below are skipped on this path.
    if (!a_ptrModel) return UIButtonPressedCallback(nullptr, e_ScreenName::RewardSummary, nullptr);

    RewardedVideoHelper::sharedHelper()->loadRewardedVideoAd();
    const FirstRunState firstRun = data().firstRunState();
    // The comparison is strict, so FirstFinalPlayed itself still belongs to the guided first run
    // and opens the match summary. Only later states get the scorecard. After the very first match
    // the user goes straight to the season home.
    if (firstRun > FirstRunState::FirstFinalPlayed)
        screens().show(MOXScorecardScreen::create(screens().nav, a_ptrModel->getScorecardData()), Display::Replace);
    else if (firstRun == FirstRunState::FirstMatchPlayed)
        UIButtonPressedCallback(nullptr, e_ScreenName::SeasonHome, nullptr);
    else
        UIButtonPressedCallback(nullptr, e_ScreenName::MatchSummary, nullptr);
    AchievementsManager::getInstance()->trackAchievementsAfterMatch(
        MOXCaptainCareerStatsModel::create(data().profile().getSeasonStatsList(), data().captain()));
}

void KZShellController::initiateDivisionEndUIFlow() {
    // The model of the last match is let go before the season summary opens, so it does not stay
    // in state() into the next stage.
    destroyPostMatchScreensModel();
    openSeasonSummaryScreen();
}

void KZShellController::destroyPostMatchScreensModel() {
    // The screen that is just closing may still be reading it.
    if (state().postMatch) keepUntilFrameEnd(state().postMatch);
    // The pointer is cleared at once although the object lasts until the frame ends: code that
    // asks from now on finds no model, while the closing screen can still finish with it.
    state().postMatch = nullptr;
    // The rewards file goes together with the model, so that the disk does not keep rewards which
    // the shell has already let go of.
    if (doesFileExist(FileName::kMatchRewards, true, true)) deleteFileAtWritablePath(FileName::kMatchRewards, true);
    if (data().division) data().division->destroyMatchEndData();
}

void KZShellController::displayCoinTossScreen() {
    // A missing division and a missing opponent are treated alike: there is no captain to toss
    // against, so no screen opens.
    const CTeamData* opposition = data().division ? data().division->getOppositionTeam() : nullptr;
    if (!opposition) return;
    // The saved step is handed to the screen so that a toss broken off earlier, which startMatch()
    // sends here, can go on from where it stopped.
    auto* screen =
        MOXCoinTossLayer::create(screens().nav, screens().hud, opposition->getTeamCaptain(), savedCoinTossStep());
    if (!screen) return;
    screen->setDataForRewardedVideoLogs(data().divisionNumber(), data().profile().getCurrentSeasonNumber());
    screen->setLoaderScreenCallback(screens().loader);
    screens().show(screen, Display::Replace);
    screens().showHelp(screen);
}

void KZShellController::displayRewardSummaryLayer(MOXMatchRewardsPresentationModel* a_ptrModel) {
    if (!a_ptrModel) return;
    // The special players leave the team at this point, before the screen is created. A call
    // without a model returns above and leaves them in place.
    removeSpecialPlayersFromActiveUpsellData();
    auto* screen = MOXRewardSummaryLayer::create(screens().nav, screens().hud, screens().collectCurrency, a_ptrModel);
    if (!screen) return;
    screen->setDataForRewardedVideoLogs(data().divisionNumber(), data().profile().getCurrentSeasonNumber());
    screen->setLoaderScreenCallback(screens().loader);
    screens().show(screen, Display::Replace);
    screens().showHelp(screen);
}

void KZShellController::openSeasonSummaryScreen() {
    auto* screen = MOXSeasonSummaryScreen::create(screens().nav, screens().hud,
                                                  data().profile().getCurrentSeasonNumber(), data().captain());
    screens().show(screen, Display::Replace);
    screens().showHelp(screen);
}
