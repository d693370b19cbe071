/*
 * Carries a career from one season to the next. initiatePreDivisionFlow closes the played season,
 * moves the clubs and shows the division change screen; setupNewDivision builds the following
 * season and starts its recruitment; recruitmentProcessEnded lets the AI teams sign stars and
 * closes the market. Files that belong together are written inside a SaveTransaction, and the
 * stored recovery state tells a later launch how far an interrupted change got. The first season
 * takes a shorter path: it has no recruitment and no owed spin, and goes straight to a match.
 */
#include "shell/KZShellController.h"

#include "data/controllers/ActiveTeamsDataController.h"
#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/DivisionResult.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXPostDivisionData.h"
#include "data/records/MOXUserData.h"
#include "economy/rewards/WheelSpin.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/SettingKeys.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "services/analytics/ClubSnapshots.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/SaveRecovery.h"
#include "shell/ShellGameData.h"
#include "shell/ShellState.h"
#include "shell/screens/season_end/MOXDivisionChangeLayer.h"

using namespace engine;

namespace {

// Must be paid once per promotion; a recovery state of StaticTeamDataSaved shows that it already
// was.
constexpr int kSkillPointsForPromotion = 5;

/// True the first time it is asked in a season. The season home clears both flags.
bool claimSeasonEvent(const char* a_strFlag) {
    // The flag is set and flushed before the caller logs its event, so a crash between the two
    // loses the event instead of logging it twice.
    if (settings().flag(a_strFlag)) return false;
    settings().setFlag(a_strFlag, true);
    settings().flush();
    return true;
}

// These lines are logged while the transaction is still open, so "saved" in them marks a step
// carried out within it, not yet the end of the whole change.
void logSeasonEndStep(const char* a_strStep) {
    engine::log("%s during KZShellController::initiatePreDivisionFlow()", a_strStep);
}

/// The floating team joins the ladder, for good, when the player's first team does.
bool isUserTeamInLeague(const MOXStaticGameDataController& a_league) {
    // No floating team counts as not in the league. startNewDivisionFlow asks this so that a first
    // run started again does not add the same team twice.
    const CTeamData* floating = a_league.getStaticTeamDataController()->getFloatingTeam();
    return floating && a_league.findTeamsCurrentDivision(floating->getTeamId());
}

// The event goes out after the ID is set, so that listeners read the new team. Both callers hold a
// transaction open around this.
void signWithTeam(ShellGameData& a_data, const std::string& a_strTeamId) {
    a_data.user->setUsersTeam(a_strTeamId);
    events().dispatch(EventName::kUserCaptainDataChanged);
}

} // namespace

// Ends the played season, and does nothing when there is no season or no outcome for it. The order
// matters throughout: the outcome is settled first, the clubs move, the profile follows, and only
// then are the season's own files deleted.
void KZShellController::initiatePreDivisionFlow() {
    MOXPostDivisionData* outcome = data().division ? data().division->getPostDivisionData() : nullptr;
    if (!outcome) return;
    const auto started = static_cast<long>(engine::clock().seconds());
    // Cleared for each season, so that the flag from the last recruitment does not count in the
    // coming one.
    settings().setFlag(SettingKey::kIsRecruitmentUpsellShown, false);
    engine::log("Time at the beginning of initiatePreDivisionFlow : %ld", started);

    // How far an earlier run got before it stopped. The states build on each other:
    // StaticTeamDataSaved means clubs moved and points paid, StaticDivisionDataSaved means only
    // the clubs moved. In the second case a promoted team skips the move below but still gets its
    // 5 points.
    const RecoveryState alreadyDone = storedRecoveryState();
    const bool pointsGiven = alreadyDone == RecoveryState::StaticTeamDataSaved;
    const bool teamsMoved = pointsGiven || alreadyDone == RecoveryState::StaticDivisionDataSaved;
    MOXStaticGameDataController& league = *data().league;
    // Read before resetDivisionStats gives the profile the next division; the played one is known
    // by this copy from here on.
    const std::string playedId = data().profile().getCurrentDivisionId();
    {
        // The ladder, the teams, the profile and the season's files change together or not at all. A state stored
        // after each step instead reached the disk apart from its file, so a crash between the two ran the step
        // again: the clubs moved twice, or the promotion's skill points were paid twice.
        SaveTransaction transaction;
        // May change the outcome, so it runs before the outcome is saved and before the ladder is
        // updated from it.
        league.modifyPostDivisionDataIfLastDivision(outcome, playedId);
        savePostDivisionData(outcome);
        if (!teamsMoved) league.updateDataBasedOnDivisionResult(outcome, playedId);

        // Looked up after the clubs have moved, so that the team list below is next season's
        // line-up and not the one just played.
        const std::string nextId = league.getNextDivisionID(outcome, playedId);
        const MOXDivisionData* next = league.getDivisionDataForID(nextId);
        const std::string nextLogo = next ? next->getDivisionImage() : "";
        outcome->setNextSeasonsTeamList(league.getTeamsPlayingInDivision(nextId));
        // Logged before the profile is reset, so that the snapshot shows the club as it finished
        // the season.
        if (claimSeasonEvent(SettingKey::kEndSeasonEventFired))
            eventLogger().logEndSeasonEvent(takeClubSnapshot(*data().user),
                                            MOXPostDivisionData::getSeasonResultString(outcome->getSeasonResult()));
        displayDivisionChangeLayer(outcome, nextLogo);

        if (!pointsGiven && outcome->getDivisionResult() == DivisionResult::Promoted)
            distributeSkillPoints(kSkillPointsForPromotion);
        // The captain's statistics come from the finished ranking, so they are taken before the
        // division's statistics are reset and long before closeSeason.
        data().user->updateCaptainStatsAtDivisionEnd(data().division->getLeagueRankingList());
        data().user->resetDivisionStats(nextId, nextLogo, next ? next->getDivisionLevel() : 0, outcome);

        league.saveStaticDivisionData();
        logSeasonEndStep("Static division data updated and saved");
        league.saveStaticTeamData();
        logSeasonEndStep("Static team data updated and saved");
        events().dispatch(EventName::kUserCaptainDataChanged);
        logSeasonEndStep("User data updated and saved");
        // Part of the same transaction as the profile's move, so that the disk does not end up
        // with an old season beside a profile that has gone on to the next.
        MOXActiveGameDataController::deleteAllActiveData();
        logSeasonEndStep("Active data files deleted successfully");
        // Leads to the FirstDivisionEnded state, by which divisionChangeUIFlowCallback picks the
        // assistant as the next screen.
        if (data().firstRunState() == FirstRunState::FirstFinalPlayed) data().firstRun->firstDivisionEnded();
        logSeasonEndStep("First run process data updated");
        // Stored inside the transaction, so that Valid arrives together with the files it speaks
        // for.
        storeRecoveryState(RecoveryState::Valid);
    }
    // Waits until the block has closed, because the steps in it still read data().division and its
    // ranking.
    data().closeSeason();
    // The star market starts again from its table as the screens after this one set the next season up.
    prefetchTable(FileName::kStarPlayerData);

    const auto ended = static_cast<long>(engine::clock().seconds());
    engine::log("Time at the end of initiatePreDivisionFlow : %ld", ended);
    engine::log("Total time spent : %ld", ended - started);
}

// Changes the team in the static league data, so initiatePreDivisionFlow calls it ahead of
// saveStaticTeamData.
void KZShellController::distributeSkillPoints(int a_iPoints) const {
    data().league->distributeSkillPointsToUserTeam(data().profile().getUserTeamId(), a_iPoints);
}

// Serves both the end of a season and reopenDivisionChange after a restart. Both set next season's
// team list on the data before they call.
void KZShellController::displayDivisionChangeLayer(MOXPostDivisionData* a_ptrData,
                                                   const std::string& a_strNextDivisionLogo) {
    const DivisionResult result = a_ptrData->getDivisionResult();
    // Only these two results need the AI teams that joined the played division; a promotion, for
    // instance, skips the step.
    if (result == DivisionResult::LeagueWon || result == DivisionResult::NotChanged)
        a_ptrData->computeAITeamsAddedToPlayedDivision();
    auto* screen = MOXDivisionChangeLayer::create(a_ptrData, a_strNextDivisionLogo, screens().nav, screens().hud);
    if (!screen) return;
    screen->setDivisionChangeUICallback([this] { divisionChangeUIFlowCallback(); });
    // Lets the screen write the outcome again after changing it, through the same function that
    // saved it first.
    screen->setSavePostDivisionDataCallback([this](MOXPostDivisionData* a_ptrNew) { savePostDivisionData(a_ptrNew); });
    screens().show(screen, Display::Replace);
    screens().showHelp(screen);
    screens().adaptToFirstRun(screen);
}

// Also called by reopenDivisionChange when no outcome could be read, so it must not count on the
// division change screen being open.
void KZShellController::divisionChangeUIFlowCallback() {
    const bool firstTime = data().firstRunState() == FirstRunState::FirstDivisionEnded;
    UIButtonPressedCallback(nullptr, firstTime ? e_ScreenName::IntroduceAssistant : e_ScreenName::ReSignPlayers,
                            nullptr);
}

bool KZShellController::savePostDivisionData(MOXPostDivisionData* a_ptrData) {
    // A new tree, so the writer can make the text.
    return a_ptrData && saveNewTreeAsJson(a_ptrData->toDictionary(), FileName::kPostDivisionData);
}

// Until this runs, the file is what lets a launch rebuild the division change screen, so
// setupNewDivision calls it only once the new season stands.
void KZShellController::deletePostDivisionData() {
    deleteFileAtWritablePath(FileName::kPostDivisionData, true);
}

// Has two uses. In the first run it signs the team and goes on to build the season; later it only
// exchanges the player's team for another and builds nothing. A null team, or in later seasons the
// team he already has, changes nothing.
void KZShellController::startNewDivisionFlow(bool a_bFirstRun, CTeamData* a_ptrTeam) {
    if (!a_ptrTeam) return;
    if (a_bFirstRun) {
        {
            // The inner block closes this transaction before setupNewDivision starts, because that
            // function stores its SettingUpDivision mark ahead of a transaction of its own.
            SaveTransaction transaction;
            data().firstRun->userTeamSelected();
            signWithTeam(data(), a_ptrTeam->getTeamId());
            if (!isUserTeamInLeague(*data().league)) data().league->addUserTeamToFirstDivision(a_ptrTeam->getTeamId());
        }
        return setupNewDivision();
    }

    // A copy, because signWithTeam overwrites the ID in the profile and the swap after it still
    // needs the old one.
    const std::string oldTeamId = data().profile().getUserTeamId();
    if (a_ptrTeam->getTeamId() == oldTeamId) return;
    // The division change screen adds the post-division file to the transaction when it hears the event.
    SaveTransaction transaction;
    signWithTeam(data(), a_ptrTeam->getTeamId());
    data().league->swapTeamsInDivisionData(a_ptrTeam->getTeamId(), oldTeamId);
    // Sent after the swap, so that listeners find the new team already in its place on the ladder.
    events().dispatch(EventName::kUserTeamChanged, a_ptrTeam);
}

// Works in three stages: it marks the work as begun, writes the season in one transaction, and
// then clears away the old outcome and opens the next screen.
void KZShellController::setupNewDivision() {
    const bool firstSeason = data().firstRunState() == FirstRunState::TeamSelected;
    bool ready = false;
    // Stored before the transaction opens, so that a stop in the middle leaves a mark of
    // unfinished work for the next launch to find.
    storeRecoveryState(RecoveryState::SettingUpDivision);
    {
        SaveTransaction transaction;
        data().initMOXGoalsDataController();
        // The division controller is tried only if the season was created, and ready is true only
        // when both succeed.
        ready = data().createSeason() && data().setupMOXDivisionController();
        if (ready && !firstSeason) {
            startRecruitmentProcess();
            oweWheelSpinOfSeason(data().profile().getCurrentSeasonNumber());
        }
        saveActiveData(true);
        // After the first season the state passes through RecruitmentDataSaved, which says that
        // the season is written but the old outcome may still be on disk. If setting up failed,
        // SettingUpDivision stays.
        if (ready) storeRecoveryState(firstSeason ? RecoveryState::Valid : RecoveryState::RecruitmentDataSaved);
    }
    if (!ready) {
        // The state stays, so that the next launch clears away what was written and tries again; the player need not
        // wait for it.
        engine::log("FATAL ERROR: KZShellController::setupNewDivision failed to initialize the MOXDivisionController");
        showMessageBox("Your new season could not be set up. Your career is safe, and you can try again.",
                       "Season Not Ready", {{"Try Again", [this] { reopenFromSaves(); }}});
        return;
    }
    // Deleted only after the transaction has closed. A stop before the next line leaves
    // RecruitmentDataSaved stored, not a claim that all is finished.
    deletePostDivisionData();
    storeRecoveryState(RecoveryState::Valid);

    data().help->updateTeamRelatedData(nullptr, data().helpPresenter(FirstRunState::FirstDivisionEnded));
    if (firstSeason)
        startMatch(coin_toss_result::UserBowlsFirst, false);
    else if (isWheelSpinOwed())
        displaySpinWheelLayer();
    else
        displayRecruitmentHomeLayer();
}

// May be called again for the same season, by setupNewDivision and then by startShellUIFlow. The
// guard keeps the second call from setting the star market up anew over a recruitment already
// begun.
void KZShellController::startRecruitmentProcess() {
    MOXAllStarDataController& stars = *data().stars;
    if (stars.getIsRecruitmentInProgress()) return;
    // When setupNewDivision is the caller, this transaction lies inside the one already open
    // there.
    SaveTransaction transaction;
    // A copy, because bringing a re-signed player back into the team rewrites his contract.
    const auto contracts = data().profile().getSingleSeasonStarPlayersList();
    stars.setupInitialStateForStarPlayers(contracts);
    stars.startRecruitmentProcess();
    stars.saveAllStarPlayersData();
}

// Closes the market once: after endRecruitmentProcess the guard turns further calls away until
// another recruitment starts.
void KZShellController::recruitmentProcessEnded() {
    MOXAllStarDataController& stars = *data().stars;
    if (!stars.getIsRecruitmentInProgress()) return;
    SaveTransaction transaction;
    // The first run ends with the player's first recruitment, and from then on the captain is the
    // one given to the help texts.
    if (!data().firstRun->isFirstRunComplete()) {
        data().firstRun->firstRunEnded();
        data().help->updateTeamRelatedData(nullptr, data().captain());
    }
    if (claimSeasonEvent(SettingKey::kStartSeasonEventFired))
        eventLogger().logNewSeasonEvent(takeClubSnapshot(*data().user));
    MOXUserData& profile = data().profile();
    profile.recruitmentCompleted();

    ActiveTeamsDataController& teams = *data().activeGame->getActiveTeamsDataController();
    stars.setupSpecialPlayersList();
    // The AI teams take their stars from the market here; a star handed to the callback joins the
    // active game's pool of players.
    stars.performAIRecruitment(
        data().league.get(), profile.getCurrentDivisionId(), profile.getCurrentDivisionLogo(), teams.getAITeamsList(),
        [this](AllStarPlayerData* a_ptrStar) { data().activeGame->addPlayerToAllPlayersPool(a_ptrStar); });
    // Follows the signings, because the stars an AI team gains must be there when its batting
    // order is made.
    teams.setupBattingOrderOfAITeams();
    // Ended before saving, so that the stars' file holds the closed market. The active data comes
    // last and takes in the new pool and batting orders.
    stars.endRecruitmentProcess();
    stars.saveAllStarPlayersData();
    screens().showRecruitmentBackground(false);
    saveActiveData(true);
}
