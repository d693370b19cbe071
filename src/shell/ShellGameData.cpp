/*
 * Loads, repairs, owns and releases the controllers and tables that the shell works with.
 * `initializeGameData` builds them in the order of their dependencies: the league and the tables,
 * the user, what reads the user, the saved season, and last goals, upsells and help. A damaged
 * league is repaired on the way, while a damaged profile or season unloads the game and is
 * reported to the caller. A season has a shorter life within this one, from `openSeason` to
 * `closeSeason`. Some accessors at the end need a loaded user, while others answer null or zero
 * without one.
 */
#include "shell/ShellGameData.h"

#include "data/appearance/MOXAppearanceDataController.h"
#include "data/controllers/ActiveTeamsDataController.h"
#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/economy/MOXCurrencyData.h"
#include "data/economy/MOXEnergyDataForDivision.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/economy/MOXEnergySystemData.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/models/MOXSeasonRankingsData.h"
#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXActiveDivisionData.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXUserData.h"
#include "data/staff/MOXStaffData.h"
#include "data/staff/MOXStaffDataController.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "services/analytics/KZEventLogger.h"
#include "services/cloud/Firebase.h"
#include "services/cloud/FirebaseRemoteConfig.h"
#include "services/social/AchievementsManager.h"
#include "shell/KZShellController.h"
#include "shell/SaveRecovery.h"
#include "shell/ShellState.h"

using namespace engine;

namespace {

// Below this level no energy controller is made, and matches are played without energy.
constexpr int kFirstLevelWithEnergy = 2;
constexpr int kMilestoneLevel = 3;
constexpr int kSecondsPerMinute = 60;

// This only reports. The caller goes on with a null table, and the raw text of the file travels
// with the event so that the cause can be found.
void reportBrokenTable(const char* a_strStep, const char* a_strTable, const char* a_strFileName) {
    eventLogger().logCrashHandledEvent(format("KZShellController::%s", a_strStep),
                                       format("%s failed to load, view extra for json file contents.", a_strTable),
                                       getDataFromJson(a_strFileName));
}

bool isSaved(const char* a_strFileName) {
    return doesFileExist(a_strFileName, true, true);
}

void uploadDamagedFiles(const std::string& a_strLaunchKey, std::initializer_list<const char*> a_fileNames) {
    for (const char* name : a_fileNames) KZ::Firebase::getInstance()->uploadCorruptedFile(a_strLaunchKey, name);
}

} // namespace

ShellGameData::ShellGameData(KZShellController& a_shell) : m_shell(a_shell) {}

// Defaulted here, where the owned types are complete, because `std::unique_ptr` needs the full
// type to delete its object.
ShellGameData::~ShellGameData() = default;

ShellGameData::LoadResult ShellGameData::initializeGameData(const std::string& a_strLaunchKey) {
    // A reload starts from nothing, so no controller is left pointing into data that is about to
    // be replaced.
    unload();
    initStaticGameDataController();
    initMOXCurrencyData();
    initSkillPointsData();
    // The missing file is tested first, since the profile that stands in for it could load without
    // complaint.
    if (isCareerFileMissing() || !initMOXUserData()) {
        uploadDamagedFiles(a_strLaunchKey, {FileName::kUserData});
        engine::log("KZShellController: returning from initGameData After calling initMOXUserData");
        unload();
        return LoadResult::CareerDamaged;
    }
    // A missing ladder is rebuilt as a damaged one is: the packaged one that stands in lacks the player's club.
    if (!league->isLeagueLoaded() || isLadderMissing()) {
        // A ladder that is merely missing leaves no damaged file to upload.
        if (!league->isLeagueLoaded())
            uploadDamagedFiles(a_strLaunchKey, {FileName::kDivisionData, FileName::kTeamData});
        // The rebuild reads the club and its division from the profile, so the user has to be
        // loaded before it.
        if (!rebuildDamagedLeague()) {
            unload();
            return LoadResult::CareerDamaged;
        }
    }
    replaceMissingSaves();
    // The order from here follows use: stars need `staff`, the bonus needs the profile, goals need
    // `stars`, and help may need the user's team, which comes with the saved season.
    initializeEnergySystemController();
    initAllStarDataController();
    initBonusDataController();
    initMOXApperanceDataController();
    if (!initActiveGameDataController()) {
        uploadDamagedFiles(a_strLaunchKey, {FileName::kDivisionActive, FileName::kUserData, FileName::kUserTeam});
        engine::log("KZShellController: returning from initGameData After calling initActiveGameDataController");
        unload();
        return LoadResult::SeasonDamaged;
    }
    initMOXGoalsDataController();
    initUpsellDataController();
    initMOXRewardSummaryData();
    initHelpHUDData();
    return LoadResult::Loaded;
}

void ShellGameData::replaceMissingSaves() {
    // Before a first team is chosen, missing league files are normal and nothing needs replacing.
    if (!hasCareerBegun()) return;
    // The packaged squads are already loaded in place of the missing file, so saving them is
    // enough to give the career a file again.
    if (!isSaved(FileName::kTeamData)) {
        league->saveStaticTeamData();
        tellOfDamagedSave(
            "The league's squads could not be found, so they are as they first were. Your career is safe.");
    }
    if (firstRunState() >= FirstRunState::TeamSelected) return;
    // The record of the first run is lost. Choosing a first team again would put two on the ladder.
    if (!profile().getSeasonStatsList().empty()) {
        // Its first bonus comes with the first season home after the first run, so it has been offered; the daily
        // track goes on from the profile either way.
        const SaveTransaction together;
        // Split apart, a stop between these two marks would leave the first run ended with its
        // first bonus still open.
        firstRun->firstRunEnded();
        firstRun->firstRewardCollected();
        return;
    }
    const SaveTransaction together;
    // No finished season is on record, so just the current one is given up. The first run is then
    // moved on to `TeamSelected`, which keeps the club that was chosen.
    setSeasonAside();
    firstRun->userTeamSelected();
    tellOfDamagedSave("Your first season could not be read, so it will start again.");
}

/// The league's files hold no more of the career than where the computer teams stand and how strong they are, so a
/// damaged one is kept aside and the packaged one takes its place, with the user's team in the division of his profile.
bool ShellGameData::rebuildDamagedLeague() {
    // Worked out before any file is set aside. Afterwards a damaged ladder could look like a
    // missing one, and the message would say "found" instead of "read".
    const bool ladderMissing = isLadderMissing();
    const bool ladderLost = ladderMissing || !league->areDivisionsLoaded();
    const bool squadsLost = !league->getStaticTeamDataController()->isLoaded();
    const SaveTransaction together;
    if (ladderLost) setDamagedSaveAside(FileName::kDivisionData);
    if (squadsLost) setDamagedSaveAside(FileName::kTeamData);
    // Loading again takes the packaged file for whatever was set aside, and the player's own file
    // for the rest.
    league = std::make_unique<MOXStaticGameDataController>();
    // If even this league does not load, there is nothing left to build from, and the caller
    // reports a damaged career.
    if (!league->isLeagueLoaded()) return false;
    const std::string& teamId = profile().getUserTeamId();
    // Before a team is chosen, the seed is the whole of the league.
    if (ladderLost && !teamId.empty() && !league->placeUserTeamOnSeedLadder(teamId, profile().getCurrentDivisionId()))
        return false;
    if (ladderLost) league->saveStaticDivisionData();
    // The user's club began with the strength of the floating team, as on the day that it was chosen.
    const CTeamData* floating = league->getStaticTeamDataController()->getFloatingTeam();
    // The save runs when no swap was made: there is no floating team, no club has been chosen, or
    // the swap returned false. After a successful swap this statement writes nothing itself.
    if (squadsLost &&
        !(floating && !teamId.empty() && league->swapUserTeamWithSelectedTeam(teamId, floating->getTeamId())))
        league->saveStaticTeamData();

    engine::log("WARNING: KZShellController::initGameData rebuilt the league's damaged files from the packaged ones");
    if (ladderLost && squadsLost)
        tellOfDamagedSave(
            "The league's divisions and squads could not be read, so they are as they first were, with your club in "
            "its division. Your captain, your stars and your career are safe.");
    else if (ladderLost)
        tellOfDamagedSave(
            format("The league's divisions could not be %s, so the other clubs are back where they first "
                   "were. Your club and your career are safe.",
                   ladderMissing ? "found" : "read"));
    else
        tellOfDamagedSave(
            "The league's squads could not be read, so every club's players are as they first were. Your captain, your "
            "stars and your career are safe.");
    return true;
}

/// The league is first saved when the player chooses his team.
bool ShellGameData::hasCareerBegun() const {
    // Either file is enough, so the loss of one is still seen as a loss and not as a new game.
    // With both gone, the career counts as not begun.
    return isSaved(FileName::kDivisionData) || isSaved(FileName::kTeamData);
}

/// The packaged file of the same name would stand in for it, and does not fit the other saves.
bool ShellGameData::isCareerFileMissing() const {
    return hasCareerBegun() && !isSaved(FileName::kUserData);
}

bool ShellGameData::isLadderMissing() const {
    return hasCareerBegun() && !isSaved(FileName::kDivisionData);
}

void ShellGameData::unload() {
    // Dependents go before what they rely on: the season first, then the controllers that use the
    // user's data or the stars, and the user and the league last. The currency, skill point,
    // reward and appearance data stay until the next load replaces them.
    closeSeason();
    help = nullptr;
    upsells.reset();
    // Without this, `initMOXGoalsDataController` would find the old goals on a reload and return
    // early. `energy` is cleared for a like reason, as its set-up reuses a controller that exists.
    goals.reset();
    bonus.reset();
    energy.reset();
    staff.reset();
    stars.reset();
    user = nullptr;
    league.reset();
}

void ShellGameData::initStaticGameDataController() {
    league = std::make_unique<MOXStaticGameDataController>();
}

void ShellGameData::initMOXApperanceDataController() {
    appearance = std::make_unique<MOXAppearanceDataController>();
}

void ShellGameData::initMOXCurrencyData() {
    const std::string remote = FirebaseRemoteConfig::getInstance()->getCurrencyData();
    // Cleared first, so that the null test below speaks for this load and not for a table left
    // from an earlier one.
    currency = nullptr;
    if (!remote.empty()) {
        engine::log("DEBUG: Using remote config currency data");
        // A remote text that gives no table leaves null here, and the local file takes over.
        currency = MOXCurrencyData::create(convertJsonStringToDictionary(remote));
    }
    if (!currency) {
        engine::log("DEBUG: Using local currency data");
        currency = MOXCurrencyData::create(parseJSONFileAsDict(FileName::kCurrencyData, ""));
    }
    if (!currency) reportBrokenTable("initMOXCurrencyData", "currency data", FileName::kCurrencyData);
}

void ShellGameData::initSkillPointsData() {
    skillPoints = parseJSONFileAsDict(FileName::kSkillPoints, "");
    if (!skillPoints) reportBrokenTable("initSkillPointsData", "skill points data", FileName::kSkillPoints);
}

void ShellGameData::initMOXRewardSummaryData() {
    rewardRules = MOXRewardSummaryData::create(parseJSONFileAsDict(FileName::kRewardsSummary, ""));
    if (!rewardRules) reportBrokenTable("initMOXRewardSummaryData", "rewards summary data", FileName::kRewardsSummary);
}

bool ShellGameData::initMOXUserData() {
    // Not through the release pool: a controller that is dropped must stop saving at once.
    user = new MOXUserDataController;
    // The order matters: `captain` goes through the data model, so the model must be known to
    // exist first. Later code uses all three without testing them again.
    if (!user->getUserDataModel() || !captain() || !user->getUserStaffData()) return false;

    user->setLoaderScreenCallback(std::bind_front(&KZShellController::setLoaderScreenVisibility, &m_shell));
    staff = std::make_unique<MOXStaffDataController>(user->getUserStaffData());
    auto* achievements = AchievementsManager::getInstance();
    achievements->setCaptainPlayerData(captain());
    achievements->setAchievementsFlag(profile().getAchievementFlags());
    achievements->setAchievementsFlagCallback([this](int a_iFlags) {
        // The achievements manager is a singleton and may call back after `unload` has dropped the
        // user; the flags are then ignored.
        if (user) user->setAchievementsFlag(a_iFlags);
    });
    return true;
}

void ShellGameData::initializeEnergySystemController() {
    if (!energy) {
        // At level 1 `energy` stays null. A call made after the player has reached level 2 creates
        // the controller.
        if (profile().getCurrentDivisionLevel() < kFirstLevelWithEnergy) return;
        energy = std::make_unique<MOXEnergySystemController>(
            user->getUserCurrencyData(), [this](auto... a_values) { user->setEnergyDrinksData(a_values...); },
            std::bind_front(&KZShellController::deductCurrencyFromUserData, &m_shell), league->getDivisionIDsList());
    }
    // This also runs when the controller already existed, so a repeated call moves it to the
    // current division.
    energy->setEnergyControllerForDivision(profile().getCurrentDivisionId());
    // A division without energy rules leaves the replenish time and the file version in the user's
    // data as they were.
    if (const auto* rules = energy->getEnergyDataForCurrentDivision()) {
        user->setCurrentEnergyReplenishTime(rules->getStorageReplenishTime());
        user->setEnergyDataFileVersion(energy->getEnergySystemData()->getEnergyFileVersion());
    }
}

void ShellGameData::initAllStarDataController() {
    stars = std::make_unique<MOXAllStarDataController>();
    stars->setBuyStarPlayerCallback(std::bind_front(&KZShellController::buyStarPlayerToUserTeam, &m_shell));
    stars->setUserStaffData(user->getUserStaffData());
    // `stars` is looked up at each call, so the delegate follows the controller that
    // `recreateAllStarDataController` puts in its place. A captured pointer would be left
    // dangling.
    staff->setAllStarDataControllerGetPlayersDelegate(
        [this](int a_iLevel) { return stars->getTotalPlayersAvailableAtLevel(a_iLevel); });
}

void ShellGameData::recreateAllStarDataController() {
    // The old controller goes before its file does, so that it cannot write the file again
    // afterwards.
    stars.reset();
    deleteFileAtWritablePath(FileName::kStarPlayerData, true);
    initAllStarDataController();
}

void ShellGameData::initBonusDataController() {
    bonus = std::make_unique<MOXBonusDataController>(&profile());
    bonus->setShowRewardPopUpCallback(std::bind_front(&KZShellController::showDailyRewardPopUpIfAvailable, &m_shell));
    // `replaceMissingSaves` may have set this mark earlier in the same load, so it has to run
    // before the bonus controller is made.
    if (firstRun->getIsFirstBonusCollected()) bonus->setInitialRewardData();
}

void ShellGameData::initMOXGoalsDataController() {
    // It may be called again: existing goals are kept, and before `FirstDivisionEnded` none are
    // made. `setupMOXDivisionController` then passes on a null pointer.
    if (goals || firstRunState() < FirstRunState::FirstDivisionEnded) return;
    goals = std::make_unique<MOXGoalsDataController>();
    goals->inititalizeGoalsData(stars->getAllStarsDictionary(), stars->getAgent5List());
}

void ShellGameData::initUpsellDataController() {
    upsells = std::make_unique<MOXUpsellDataController>(user->getUserCurrencyData(), currency, skillPoints);
    upsells->setStaffData(staffData());
}

void ShellGameData::initHelpHUDData() {
    // Asking from `Ended` on makes the captain the presenter once the first run is over; until
    // then a player of the user's team stands in, if there is one.
    help = MOXHelpHUDData::create(nullptr, helpPresenter(FirstRunState::Ended), staffData());
    if (help)
        help->setUpdateUserScreensInfoCallback(
            [this](const std::string& a_strScreen) { user->screenHelpShown(a_strScreen); });
}

CPlayerData* ShellGameData::helpPresenter(FirstRunState a_eCaptainFrom) const {
    if (firstRunState() >= a_eCaptainFrom) return captain();
    const CTeamData* team = userTeam();
    return team && team->getAllPlayers().size() > kPlayingEleven ? team->getAllPlayers()[kPlayingEleven].get()
                                                                 : nullptr;
}

// True also covers the case of nothing to open. When either file exists, the result is that of
// `openSeason`, where the null league means that a saved season is loaded and no new one is built.
bool ShellGameData::initActiveGameDataController() {
    // Between seasons there is neither; one without the other is a damaged season.
    return !(isSaved(FileName::kDivisionActive) || isSaved(FileName::kUserTeam)) || openSeason(nullptr);
}

bool ShellGameData::createSeason() {
    // The open season is let go before its files are deleted, so nothing in memory still stands
    // for them when the new one is built.
    closeSeason();
    MOXActiveGameDataController::deleteAllActiveData();
    if (openSeason(league.get())) return true;
    // A failed `openSeason` leaves `activeGame` behind, so it is dropped here. For a saved season,
    // the `unload` in `initializeGameData` does this.
    closeSeason();
    return false;
}

bool ShellGameData::openSeason(MOXStaticGameDataController* a_ptrLeagueForNewSeason) {
    activeGame = std::make_unique<MOXActiveGameDataController>();
    auto* teams = activeGame->getActiveTeamsDataController();
    // The team model is asked for after the set-up has succeeded, and a season without one counts
    // as failed.
    if (!activeGame->initializeActiveGameDataController(profile().getUserTeamId(), profile().getCurrentDivisionId(),
                                                        a_ptrLeagueForNewSeason) ||
        !teams->getUserTeamModel())
        return false;

    user->setupUserTeam(teams->getUserTeamModel());
    activeGame->setupAllPlayersPool();
    // A loaded season skips this step. It belongs to the start of a season, and would otherwise be
    // repeated at each launch.
    if (a_ptrLeagueForNewSeason) {
        // Seasons created while the first run is at `FirstFinalPlayed` or before send no event.
        if (firstRunState() > FirstRunState::FirstFinalPlayed) events().dispatch(EventName::kNewTeamSigned);
        teams->setupDivisionStatsOfPlayers(profile().getCurrentDivisionId(), profile().getCurrentDivisionLogo());
    }
    // The rankings are given the address of the player pool, so they are made after it is filled
    // and must go before `activeGame` does.
    rankings = std::make_unique<MOXSeasonRankingsData>(&teams->getAllPlayersPool(), captain());
    return true;
}

bool ShellGameData::setupMOXDivisionController() {
    if (!activeDivision()) {
        engine::log("ERROR: Invalid input argument passed to KZShellController::setupMOXDivisionController.");
        return false;
    }
    if (divisionLevel() == kMilestoneLevel)
        eventLogger().logReachedDivEvent(kMilestoneLevel, profile().getGamePlayTimer() / kSecondsPerMinute);

    using Shell = KZShellController;
    const auto to = [this](auto a_operation) { return std::bind_front(a_operation, &m_shell); };
    division = std::make_unique<MOXDivisionController>();
    // The chain stops at the first step that refuses, so the controller is initialised last, and
    // only with all its objects and callbacks accepted.
    const bool ready =
        division->setControllerObjects(activeGame->getActiveTeamsDataController(), user.get(), goals.get()) &&
        division->setDataModels(activeGame->getActiveDivisionData(), rewardRules, help) &&
        division->setSaveActiveDataCallback(to(&Shell::saveActiveData)) &&
        division->setInitiatePostMatchUIFlowCallback(to(&Shell::initiatePostMatchUIFlow),
                                                     to(&Shell::updateStatesOnMatchEnd)) &&
        division->setShowMatchEndAnimation(to(&Shell::showMatchEndAnimation)) &&
        division->setInitiateSeasonEndUIFlowCallback(to(&Shell::initiateDivisionEndUIFlow)) &&
        division->setDeductEnergyCallback(to(&Shell::deductEnergyForMatch)) &&
        division->initializeMOXDivisionController();
    // A controller that is only partly set up is not kept: `division` is null whenever this
    // returns false here.
    if (!ready) division.reset();
    return ready;
}

void ShellGameData::closeSeason() {
    // The rankings and the division controller work with objects of `activeGame`, and the user
    // holds its team model. All three let go before it is destroyed.
    rankings.reset();
    division.reset();
    if (user) user->setUserTeamToNULL();
    activeGame.reset();
}

FirstRunState ShellGameData::firstRunState() const {
    return firstRun->getFirstRunState();
}

// Needs a user with a data model, which `initMOXUserData` has checked. It must not be called after
// `unload`, and that goes for `captain` too.
MOXUserData& ShellGameData::profile() const {
    return *user->getUserDataModel();
}

CPlayerData* ShellGameData::captain() const {
    return profile().getCaptainsData();
}

MOXStaffData* ShellGameData::staffData() const {
    return staff->getStaffDataModel();
}

int ShellGameData::agentLevel() const {
    return user->getUserStaffData()->getTeamAgentLevel();
}

CTeamData* ShellGameData::userTeam() const {
    // Null both without a user and between seasons, since `closeSeason` takes the team away from
    // the user.
    return user ? user->getUserTeamModel() : nullptr;
}

MOXDivisionData* ShellGameData::activeDivision() const {
    // The active game may be absent, or present without division data; both give null, so callers
    // can ask between seasons.
    const MOXActiveDivisionData* season = activeGame ? activeGame->getActiveDivisionData() : nullptr;
    return season ? season->getDivisionStaticData() : nullptr;
}

int ShellGameData::divisionNumber() const {
    return activeDivision() ? activeDivision()->getDivisionName() : 0;
}

int ShellGameData::divisionLevel() const {
    // Zero means that no season is open, which keeps `usesEnergy` false without a test of its own.
    return activeDivision() ? activeDivision()->getDivisionLevel() : 0;
}

bool ShellGameData::usesEnergy() const {
    // The level is that of the open season and not of the profile, so the answer is false between
    // seasons even while `energy` exists. A division without rules gives false as well.
    return divisionLevel() >= kFirstLevelWithEnergy && energy && energy->getEnergyDataForCurrentDivision();
}

const ShellGameData* loadedGame() {
    // The instance is asked for only when there is one. The result points to the shell's own data,
    // so it should be fetched anew rather than kept across a reload.
    if (!KZShellController::hasInstance()) return nullptr;
    const ShellGameData& data = KZShellController::getInstance()->state().data;
    return data.isLoaded() ? &data : nullptr;
}
