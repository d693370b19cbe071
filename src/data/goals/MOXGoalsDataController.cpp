/*
 * Moves one goal per giver through its states and passes match figures to the star-player races as
 * events. Start-up builds the goals from the table, lays saved progress over them, starts a goal
 * for each giver that has none running, and saves. Later, closing a goal starts the next,
 * refreshes the presentation model and saves again. The controller keeps no pointer to a running
 * goal but works it out from the goals' states, so setState is what moves a list on. Star IDs and
 * rivals must be loaded before a race is lined up.
 */
#include "data/goals/MOXGoalsDataController.h"

#include "data/records/RecordFields.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "match/records/MatchEndData.h"

using namespace engine;

namespace {

constexpr int kProgressPriority = 50;
/// Nothing finishes this goal, so a new table gets the chance to set another in its place.
constexpr const char* kRetiredOwnerGoal = "owner11";

/// What a rival from another division is credited with for each match played in the player's.
struct Span {
    int least, most;
    int draw(Random& a_dice) const { return a_dice.between(least, most); }
};
constexpr Span kRivalRuns{25, 100}, kRivalWickets{1, 3}, kRivalSixes{2, 7};
constexpr int kRivalWinPercentage = 81;

// A completed goal still counts as running until it is closed, so its reward can be dealt with
// before the next goal starts.
bool isRunning(const MOXGoalModel* a_ptrGoal) {
    return a_ptrGoal->getState() == kMissionGoalState::InProgress ||
           a_ptrGoal->getState() == kMissionGoalState::Completed;
}

void createGoalsDictAndDispatch(const Player& a_player, bool a_bIsUserCaptain, bool a_bWon) {
    dispatchAllStarGoalEvents({.playerId = a_player.getPlayerDataModel()->getPlayerID(),
                               .isUserCaptain = a_bIsUserCaptain,
                               .runs = a_player.getBatsmanStats()->getRunsScored(),
                               .wickets = a_player.getBowlerStats()->getWicketsTaken(),
                               .sixes = a_player.getBatsmanStats()->getSixesHit(),
                               .won = a_bWon});
}

// Stops at the first captain found, so a team reports at most one; a team without a captain
// reports nothing.
void reportCaptain(const Team& a_team, bool a_bWon) {
    for (const Player* player : a_team.getPlayersList())
        if (player->getPlayerDataModel()->isCaptain()) return createGoalsDictAndDispatch(*player, true, a_bWon);
}

// Unlike the captain's report, this sends one event for each star in the team.
void reportStars(const Team& a_team, bool a_bWon) {
    for (const Player* player : a_team.getPlayersList())
        if (player->getPlayerDataModel()->getIsAllStarPlayer()) createGoalsDictAndDispatch(*player, false, a_bWon);
}

} // namespace

// The callback uses this object, so the subscription is a member and is held as long as the
// controller is. Progress reported before a table is loaded writes nothing, because
// saveActiveDataToJson checks for that.
MOXGoalsDataController::MOXGoalsDataController()
    : m_progressMade(events().listen(
          EventName::kAllStarProgress, [this] { saveActiveDataToJson(); }, kProgressPriority)) {}

bool MOXGoalsDataController::inititalizeGoalsData(const StarDictionary& a_stars, const StarList& a_rivals) {
    // Has to come first, because starting a race further down draws its rival from this list.
    extractDataFromPlayersList(a_stars, a_rivals);
    m_ptrGoals = MOXGoalsData::create(parseJSONFileAsDict(FileName::kGoalData, FileName::kGoalData));
    if (!m_ptrGoals) {
        engine::log("ERROR: Invalid input argument passed to MOXGoalsDatacontroller::initializeGoalsData");
        return false;
    }
    // Without a progress file the goals keep the state they got from the table.
    if (doesFileExist(FileName::kActiveGoalData, true, true)) inititalizeActiveGoalsData();

    // A new career, a damaged save and goals added to a finished list all come to the same thing.
    for (const GoalType type : kGoalTypes)
        if (!getRunningGoal(type)) startGoalsForType(type);
    saveActiveDataToJson();
    return true;
}

void MOXGoalsDataController::inititalizeActiveGoalsData() {
    const Dictionary* progress = parseJSONFileAsDict(FileName::kActiveGoalData, FileName::kActiveGoalData);
    if (!m_ptrGoals->restoreProgress(progress)) {
        engine::log("ERROR: The goals' progress could not be read; they start afresh.");
        // Must happen before inititalizeGoalsData saves under this same file name, or the damaged
        // file would be overwritten.
        setDamagedSaveAside(FileName::kActiveGoalData);
        tellOfDamagedSave("Your goals could not be read, so they start again.");
    }
    // Progress without a version counts as 0, so it differs from a table with any other version.
    const bool tableChanged =
        FieldReader(progress).count(MOXGoalsData::kVersionKey, 0) != m_ptrGoals->getGoalsDataVersionNumber();
    // Once put back, the goal no longer counts as running, so inititalizeGoalsData starts the
    // owner's first unstarted goal. That is this one again unless the table holds an unstarted
    // goal before it.
    MOXGoalModel* running = getRunningGoal(GoalType::Owner);
    if (tableChanged && running && running->getGoalID() == kRetiredOwnerGoal)
        running->setState(kMissionGoalState::NotStarted);
}

void MOXGoalsDataController::extractDataFromPlayersList(const StarDictionary& a_stars, const StarList& a_rivals) {
    m_starIds.clear();
    for (const auto& [id, star] : a_stars) m_starIds.insert(id);
    m_rivals = a_rivals;
    // Drops rivals missing from the star dictionary, since findRival could not look them up there.
    std::erase_if(m_rivals,
                  [&](const AllStarPlayerData* a_ptrStar) { return !a_stars.contains(a_ptrStar->getPlayerID()); });
}

// Searches from the back, so if several goals count as running the latest in the list wins. With
// the states Collected, InProgress, NotStarted it returns the second goal.
MOXGoalModel* MOXGoalsDataController::getRunningGoal(GoalType a_eType) const {
    if (!m_ptrGoals) return nullptr;
    const auto goals = m_ptrGoals->getGoals(a_eType);
    const auto last = std::find_if(goals.rbegin(), goals.rend(), isRunning);
    return last == goals.rend() ? nullptr : *last;
}

MOXOwnersGoal* MOXGoalsDataController::getOwnersRunningGoal() const {
    // The owner's list is built from MOXOwnersGoal alone, so the cast only narrows the type.
    return cast<MOXOwnersGoal>(getRunningGoal(GoalType::Owner));
}

MOXBookmakersGoal* MOXGoalsDataController::getBookmakersRunningGoal() const {
    return cast<MOXBookmakersGoal>(getRunningGoal(GoalType::Bookmaker));
}

MOXAllStarsGoal* MOXGoalsDataController::getAllStarsRunningGoal() const {
    return cast<MOXAllStarsGoal>(getRunningGoal(GoalType::AllStar));
}

kMissionGoalState MOXGoalsDataController::getGoalStateForRunningGoalType(GoalType a_eType) const {
    const MOXGoalModel* goal = getRunningGoal(a_eType);
    // A running goal is in progress or completed, so NotStarted here means that the giver has
    // none.
    return goal ? goal->getState() : kMissionGoalState::NotStarted;
}

void MOXGoalsDataController::updateActiveGoalForGoalType(GoalType a_eType) {
    if (!m_ptrGoals) return;
    // Closing has to come before starting. The other way round, getRunningGoal would find the
    // newly started later goal and close that one.
    updateActiveDataArrays(a_eType);
    startGoalsForType(a_eType);
    // Comes after the start, so that the presentation gets the new goal and not the closed one.
    updatePresentationModel();
    saveActiveDataToJson();
}

void MOXGoalsDataController::updateActiveDataArrays(GoalType a_eType) {
    MOXGoalModel* goal = getRunningGoal(a_eType);
    if (!goal) return;
    const auto* race = cast<MOXAllStarsGoal>(goal);
    // Only a race can be lost. At 99 percent it is dismissed and can be run again, at 100 it is
    // collected; goals of the other givers are always collected.
    const bool lost = race && race->getUserGoalPercentage() < 100;
    goal->setState(lost ? kMissionGoalState::Dismissed : kMissionGoalState::Collected);
}

void MOXGoalsDataController::startGoalsForType(GoalType a_eType) {
    if (a_eType != GoalType::AllStar) {
        const auto goals = m_ptrGoals->getGoals(a_eType);
        // When nothing is left to start, no state changes and the giver simply has no running
        // goal.
        const auto next = std::ranges::find(goals, kMissionGoalState::NotStarted, &MOXGoalModel::getState);
        if (next != goals.end()) (*next)->setState(kMissionGoalState::InProgress);
        return;
    }
    // A lost race is run again, against whoever is drawn.
    for (MOXAllStarsGoal* race : m_ptrGoals->getAllStarGoalsList())
        if (race->getState() == kMissionGoalState::NotStarted || race->getState() == kMissionGoalState::Dismissed)
            return lineUpRace(*race, kMissionGoalState::InProgress);
    // Reached when no race is left to run, so the races begin again from the first and, unlike the
    // other lists, do not run out.
    resetAllStarGoals();
}

void MOXGoalsDataController::resetAllStarGoals() {
    const auto& races = m_ptrGoals->getAllStarGoalsList();
    // Compares the addresses of the list's elements to find the first race. An empty list skips
    // the loop, so front is not called on it.
    for (const auto& race : races)
        lineUpRace(*race, &race == &races.front() ? kMissionGoalState::InProgress : kMissionGoalState::NotStarted);
}

void MOXGoalsDataController::lineUpRace(MOXAllStarsGoal& a_race, kMissionGoalState a_eState) {
    // Drawn anew at each line-up, so a repeated race may get a different rival or the same one.
    a_race.setSelectedPlayerId(getRandomizePlayerId(a_race.getGoalPlayerType()));
    a_race.resetDataInProgressDictionary();
    a_race.setState(a_eState);
}

std::string MOXGoalsDataController::getRandomizePlayerId(const std::string& a_strPlayerType) const {
    // Filters a copy, because m_rivals is needed whole for the next draw.
    StarList eligible = m_rivals;
    std::erase_if(eligible,
                  [&](const AllStarPlayerData* a_ptrStar) { return a_ptrStar->getPlayerLabel() != a_strPlayerType; });
    return eligible.empty() ? std::string() : engine::random().pick(eligible)->getPlayerID();
}

void MOXGoalsDataController::setGoalsPresentationData(const StarDictionary& a_stars, const StarList& a_rivals,
                                                      CPlayerData* a_ptrCaptain, MOXStaffData* a_ptrStaff,
                                                      float a_fDollarRate, int a_iDivisionLevel) {
    // Each call replaces the model, so a pointer taken earlier from getGoalsPresentationModel has
    // to be fetched again.
    m_ptrPresentation = make<MOXGoalsPresentationModel>();
    MOXGoalsPresentationModel& model = *m_ptrPresentation;
    model.setActiveOwnerGoal(getOwnersRunningGoal());
    model.setActiveAllStarGoal(getAllStarsRunningGoal());
    model.setActiveBookMakerGoal(getBookmakersRunningGoal());
    model.setUserCaptainData(a_ptrCaptain);
    model.setStaffData(a_ptrStaff);
    model.setAllStarPlayerDictionary(a_stars);
    model.setTeamOwnerAvatar("IMAGE_Big_Wig.png");
    model.setDivisionLevel(a_iDivisionLevel);
    model.setAllStarData(findRival(a_stars));
    model.setBookMakerImage("IMAGE_John_Bookmaker.png");
    model.setDollarExgRate(a_fDollarRate);
    // Later draws use the new lists, while a race already running keeps its rival.
    extractDataFromPlayersList(a_stars, a_rivals);
}

// Looks in the caller's dictionary and not in m_rivals, so a rival who can no longer be drawn is
// still found.
AllStarPlayerData* MOXGoalsDataController::findRival(const StarDictionary& a_stars) const {
    const MOXAllStarsGoal* race = getAllStarsRunningGoal();
    if (!race) return nullptr;
    const auto rival = a_stars.find(race->getSelectedPlayerId());
    return rival == a_stars.end() ? nullptr : rival->second.get();
}

/// Every running goal may have moved on, the owner's and the bookmaker's too.
void MOXGoalsDataController::updatePresentationModel() {
    // There is nothing to refresh until setGoalsPresentationData has run once.
    if (!m_ptrPresentation) return;
    m_ptrPresentation->setActiveOwnerGoal(getOwnersRunningGoal());
    m_ptrPresentation->setActiveAllStarGoal(getAllStarsRunningGoal());
    m_ptrPresentation->setActiveBookMakerGoal(getBookmakersRunningGoal());
    // Depends on the running race, so it has to be looked up again whenever that changes.
    m_ptrPresentation->setAllStarData(findRival(m_ptrPresentation->getAllStarPlayerDictionary()));
}

void MOXGoalsDataController::setMatchEndDataForCalculation(MatchEndData* a_ptrResult) {
    if (!a_ptrResult) return;
    const bool firstTeamWon = a_ptrResult->didUserTeamWin();
    if (a_ptrResult->isUserMatch())
        reportCaptain(*a_ptrResult->getUserTeam(), firstTeamWon);
    else
        reportStars(*a_ptrResult->getUserTeam(), firstTeamWon);
    // The opposition's stars won when the user's team lost: the user team's result would credit them with its wins.
    reportStars(*a_ptrResult->getOppositionTeam(), !firstTeamWon);
}

void MOXGoalsDataController::calculateMatchStatsForPlayerOutsideTheDivision() {
    const MOXAllStarsGoal* race = getAllStarsRunningGoal();
    // A race that found no rival, or whose saved rival is no star at all, has nobody to make up a line for.
    if (!race || race->getIsSelectedPlayerIsInDivision() || !m_starIds.contains(race->getSelectedPlayerId())) return;
    // Seeded with the time in whole seconds, so two calls within one second start from the same
    // seed.
    Random dice(static_cast<std::uint32_t>(engine::clock().seconds()));
    // Braced initialisers are evaluated in order, so the dice are drawn for runs, wickets, sixes
    // and then the win. Moving a field changes the figures a given seed produces.
    dispatchAllStarGoalEvents({.playerId = race->getSelectedPlayerId(),
                               .runs = kRivalRuns.draw(dice),
                               .wickets = kRivalWickets.draw(dice),
                               .sixes = kRivalSixes.draw(dice),
                               .won = dice.percent(kRivalWinPercentage)});
}

bool MOXGoalsDataController::saveActiveDataToJson() const {
    // Without a table this returns false before getProgressData is reached.
    return m_ptrGoals && saveAsJson(m_ptrGoals->getProgressData(), FileName::kActiveGoalData);
}
