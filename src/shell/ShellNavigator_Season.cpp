/*
 * Opens the screens around a match, the end of a season, the rankings and the signing of stars,
 * and picks what to show from the state in `m_data` and `m_state`. A request that the state does
 * not allow either ends quietly or leads elsewhere: no stars to re-sign sets up the new division,
 * and no match to play brings the reason and the season's home. Several methods change state
 * before they build, such as completing a first-run step or updating the rankings, so their order
 * matters.
 */
#include "shell/ShellNavigator.h"

#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXEnergyDataForDivision.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/goals/GoalIds.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/models/MOXSeasonRankingsData.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXUserData.h"
#include "economy/store/MOXNotEnoughEnergyDrinksPopup.h"
#include "framework/EventNames.h"
#include "framework/support/GoalEvents.h"
#include "match/records/Player.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "season/recruitment/MOXAllStarCardLayer.h"
#include "season/recruitment/MOXPlayerNegotiationsLayer.h"
#include "season/recruitment/MOXReSignPlayersLayer.h"
#include "services/social/AchievementsManager.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "shell/KZShellController.h"
#include "shell/ShellState.h"
#include "shell/screens/first_run/MOXIntroduceAssistantLayer.h"
#include "shell/screens/first_run/MOXSelectTeamLayer.h"
#include "shell/screens/home/MOXRankingsLayer.h"
#include "shell/screens/home/MOXRankingsSummaryLayer.h"
#include "shell/screens/home/MOXScrollablePreMatchLayer.h"
#include "shell/screens/home/RankingType.h"
#include "shell/screens/post_match/MOXMatchSummaryLayer.h"
#include "shell/screens/season_end/MOXPostSeasonSummaryLayer.h"

using namespace engine;

void ShellNavigator::openIntroduceAssistant() {
    // The team is looked up in the static data by the id in the profile, rather than taken from
    // `m_data.userTeam()`.
    CTeamData* team = m_data.league->getStaticTeamDataController()->getTeamById(m_data.profile().getUserTeamId());
    m_screens.open(MOXIntroduceAssistantLayer::create(m_screens.nav, m_screens.hud, team), Display::Replace);
}

void ShellNavigator::openSelectTeam() {
    // Arriving from the captain's appearance, the state is still `IntroShown`, so that step is
    // completed first. The state is then read afresh below: only `AppearanceDone` makes this
    // screen replace the previous one, and any other state opens it as `Full`. Reading it before
    // this call would miss the change.
    if (m_data.firstRunState() == FirstRunState::IntroShown) m_data.firstRun->appearanceProcessCompleted();
    const TeamList& teams = m_data.league->getStaticTeamDataController()->getTeamsList();
    const bool firstTeam = m_data.firstRunState() == FirstRunState::AppearanceDone;
    m_screens.open(MOXSelectTeamLayer::create(m_screens.nav, m_screens.hud, teams),
                   firstTeam ? Display::Replace : Display::Full);
}

void ShellNavigator::openReSignPlayers() {
    // Re-signing belongs between two divisions, so a division that still exists ends the request
    // before any data is touched.
    if (m_data.division) return;
    // The controller is recreated before the list is asked of it. The list starts from the stars
    // signed for a single season; if it comes back empty there is nothing to choose, and the new
    // division is set up at once without a screen.
    m_data.recreateAllStarDataController();
    const StarList stars = m_data.stars->setupAndGetPlayersForReSign(m_data.profile().getSingleSeasonStarPlayersList());
    if (stars.empty()) return m_shell.setupNewDivision();
    auto* screen = MOXReSignPlayersLayer::create(m_screens.nav, m_screens.hud, stars);
    if (!screen) return;
    screen->setReSignPlayerCallback(std::bind_front(&KZShellController::reSignPlayerForNextDivision, &m_shell));
    m_screens.open(screen, Display::Replace);
}

void ShellNavigator::openAllStarCard() {
    auto* star = payload<AllStarPlayerData>();
    auto* screen = star ? MOXAllStarCardLayer::create(m_screens.nav, m_screens.hud, star, m_data.staffData()) : nullptr;
    if (!screen) return;
    // The two ways to buy go by different routes: a lifetime star through a method of the shell,
    // the other purchase through the shared callback of `m_screens`.
    screen->setLifetimeStarPlayerCallback(
        std::bind_front(&KZShellController::buyLifeTimeStarPlayerToUserData, &m_shell));
    screen->setBuyStarPlayerCallback(m_screens.buyStarPlayer);
    m_screens.open(screen, Display::Full);
}

void ShellNavigator::openNegotiations() {
    auto* star = payload<AllStarPlayerData>();
    auto* screen = star ? MOXPlayerNegotiationsLayer::create(m_screens.nav, m_screens.hud, star) : nullptr;
    if (!screen) return;
    screen->setBuyStarPlayerCallback(m_screens.buyStarPlayer);
    screen->setIsTransactionPossibleCallback(m_screens.isTransactionPossible);
    // `m_data` is a reference, so the capture refers to the game data itself and not to this
    // navigator, which may be gone when the player takes offence. Capturing `this` would lose
    // that. `data.stars` is looked up on each call, so a controller recreated meanwhile is the one
    // used.
    screen->setPlayerOffendedCallback(
        [&data = m_data](AllStarPlayerData* a_ptrStar) { return data.stars->playerOffended(a_ptrStar); });
    screen->setTrackAchievementCallback(m_screens.trackAchievement);
    m_screens.open(screen, Display::Replace);
}

void ShellNavigator::openPreMatch() {
    // Null when there is no division or the division has no opposition. Either case skips `create`
    // and ends in the branch for a missing screen, together with a failed build.
    CTeamData* opposition = m_data.division ? m_data.division->getOppositionTeam() : nullptr;
    auto* screen = opposition ? MOXScrollablePreMatchLayer::create(
                                    m_screens.nav, m_screens.hud,
                                    std::bind_front(&KZShellController::showPlayerUpsellIfAvailable, &m_shell),
                                    m_data.userTeam(), opposition,
                                    [&data = m_data](auto... a_values) {
                                        // The division is read when the screen asks for the
                                        // chances, not when it is built, so it must still exist
                                        // then. The same holds for the simulation callback below.
                                        return data.division->getBattingTeamWinningChances(a_values...);
                                    },
                                    [&data = m_data] { data.division->startSimulationForMatchPrediction(); })
                              : nullptr;
    if (!screen) {
        // The home screen has already made way for this one: it comes back, with the reason.
        engine::log("WARNING: ShellNavigator::openPreMatch found no match to show");
        tellWhyNoMatch();
        // With a division but no opposition, the player gets the reason and the season's home.
        // With no division, only the reason is given.
        if (m_data.division) m_shell.displaySeasonHomeLayer();
        return;
    }
    // Without the energy system the cost is 0 drinks, and the energy controller is not touched.
    screen->setEnergySystemData(
        m_data.usesEnergy() ? m_data.energy->getEnergyDataForCurrentDivision()->getDrinksNeededPerMatch() : 0);
    m_screens.open(screen, Display::Replace);
    BlockchainAccountController::getInstance()->requestBatData();
    m_shell.displayBlockchainUI();
}

void ShellNavigator::openNotEnoughEnergy() {
    // The popup makes sense only where energy is used, and the same test guards the energy
    // controller that the lines below read. Both callbacks look the controller up when they run.
    auto* popup = m_data.usesEnergy() ? MOXNotEnoughEnergyDrinksPopup::create(m_screens.nav, m_screens.hud) : nullptr;
    if (!popup) return;
    popup->setEnergyDataModels(
        m_data.energy->getEnergyDataForCurrentDivision(), m_data.user->getUserCurrencyData(),
        [&data = m_data] { return data.energy->buyMissingDrinks(); },
        [&data = m_data] { return data.energy->collectVideoReward(); });
    popup->setLoaderScreenCallback(m_screens.loader);
    popup->setDataForRewardedVideoLogs(m_data.divisionNumber(), m_data.profile().getCurrentSeasonNumber());
    m_screens.open(popup, Display::Full);
    // Adds a promotion only if the first run has ended, the promotions have been fetched and there
    // is one for this screen; otherwise the popup stays as it is.
    m_state.showCrossPromo(*popup, e_ScreenName::NotEnoughEnergyDrinks);
}

// `m_state.postMatch` must still be held here, since the man of the match is read from it. The
// callbacks are set after `show`, and the first-run and help steps come last, when the screen has
// its data.
void ShellNavigator::openMatchSummary() {
    MOXPostMatchScreensModel* match = m_state.postMatch;
    auto* screen = MOXMatchSummaryLayer::create(m_screens.nav, m_screens.hud, match, m_state.lastCoinToss);
    if (!screen) return;
    m_screens.show(screen, Display::Replace);
    screen->setCallbackForShare(m_screens.share);
    screen->setLoaderScreenCallback(m_screens.loader);
    // Only after the first final is the previous captain named, taken as the last player in the
    // team's list. The test for an empty list comes first because `back()` needs an element.
    if (m_data.firstRunState() == FirstRunState::FirstFinalPlayed && m_data.userTeam() &&
        !m_data.userTeam()->getAllPlayers().empty())
        screen->setPreviousCaptainName(m_data.userTeam()->getAllPlayers().back()->getFirstName());
    const Player* best = match->getManOfTheMatch();
    // Compares pointers: the award counts only if the player's data model is the captain's own
    // record, not one with equal values. A match may have no best player, hence the null test.
    if (best && best->getPlayerDataModel() == m_data.captain())
        m_screens.trackAchievement(AchievementEvent::kManOfTheMatch);
    m_screens.adaptToFirstRun(screen);
    m_screens.showHelp(screen);
}

void ShellNavigator::openRewardSummary() {
    const MOXPostMatchScreensModel* match = m_state.postMatch;
    // When no match is held, `match` is null in the second branch too, and the model is created
    // from the reward rules and the staff data.
    m_shell.displayRewardSummaryLayer(
        match ? match->getMatchRewardsData()
              : MOXMatchRewardsPresentationModel::create(match, m_data.rewardRules, m_data.staffData()));
}

void ShellNavigator::openPostSeasonSummary() {
    // The match's data is dropped before the check on the rankings, so it goes even when no
    // summary can open. The rankings are then updated before the screen is built on them; the
    // screen gets a plain pointer, and `m_data` keeps the ownership.
    m_shell.destroyPostMatchScreensModel();
    if (!m_data.rankings) return;
    m_data.rankings->updateData();
    auto* screen = MOXPostSeasonSummaryLayer::create(m_screens.nav, m_screens.hud, m_data.rankings.get());
    if (!screen) return;
    screen->setTrackAchievementCallback(
        [](auto... a_leads) { AchievementsManager::getInstance()->unlockAchievementsAfterSeason(a_leads...); });
    screen->monitorGoalsProgressForCaptain(m_data.captain());
    m_screens.open(screen, Display::Replace);
}

void ShellNavigator::openRankings() {
    const auto type = payloadAs<RankingType>();
    // Both are required: the type says which page to turn to, and the rankings fill the screen.
    // The test is on the optional, so a ranking type with the value 0 passes.
    if (!type || !m_data.rankings) return;
    auto* screen = MOXRankingsLayer::create(m_screens.nav, m_screens.hud, m_data.rankings.get());
    if (!screen) return;
    m_screens.open(screen, Display::Full);
    screen->jumpToRankingPage(*type);
    // Only the page for most sixes reports the goal event; opening the rankings at another page
    // does not.
    if (type == RankingType::MostSixes) dispatchGoalEvents(GoalId::kRankingsOpened, EventName::kOwnerGoal);
}

void ShellNavigator::openRankingsSummary() {
    auto* screen = MOXRankingsSummaryLayer::create(m_screens.nav, m_screens.hud, m_data.rankings.get());
    if (!screen) return;
    screen->setUserCaptainData(m_data.captain());
    m_screens.open(screen, Display::Full);
}
