/*
 * Carries a division's season from one fixture to the next. The setters come first, then
 * initializeMOXDivisionController rebuilds the fixture lists and finds the place in the season.
 * From there advanceStage, selectNextMatch and dispatchMatchStartEvent form a cycle: a computer
 * match is started by an event and, before that event returns, calls back into this class, which
 * enters the result and moves m_iMatchIndex on. The cycle rests when the next match is the
 * player's or the season is over. m_eState and m_iMatchIndex together name the next fixture, so
 * they must change in step.
 */
#include "season/MOXDivisionController.h"

#include "data/controllers/ActiveTeamsDataController.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/models/MOXSeasonHomePresentationModel.h"
#include "data/records/FixtureKeys.h"
#include "data/records/MOXActiveDivisionData.h"
#include "data/records/MOXUserData.h"
#include "data/records/RecordFields.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "match/records/MatchEndData.h"
#include "match/records/MatchStartData.h"
#include "season/MatchPredictionManager.h"
#include "shell/SavedMatch.h"

using namespace engine;

namespace {

/// The ground of the next match: the league has the one.
StadiumInfo initializeStadiumInfoObject() {
    return {};
}

/// The first three matches of a career are scripted for innings of this length.
constexpr int kFirstRunOvers = 5;

bool checkArguments(bool a_bValid, const char* a_strSetter) {
    if (!a_bValid) engine::log("ERROR: Invalid input argument(s) passed to MOXDivisionController::%s", a_strSetter);
    return a_bValid;
}

// A refused callback leaves the one stored before untouched. The setters pass their own __func__,
// so the log names the setter and not this helper.
template <class Function>
bool setCallback(Function& a_fnStored, Function a_fnNew, const char* a_strSetter) {
    if (!checkArguments(a_fnNew != nullptr, a_strSetter)) return false;
    a_fnStored = std::move(a_fnNew);
    return true;
}

bool checkFixture(const Fixture& a_match, const char* a_strCaller, const char* a_strList, std::size_t a_iIndex) {
    if (a_match.hasBothTeams()) return true;
    engine::log(
        "ERROR: MOXDivisionController::%s failed to find a matchup info dictionary from the %s matchups list at "
        "index: %zu",
        a_strCaller, a_strList, a_iIndex);
    return false;
}

// Gives the size of the list when no fixture is open; callers compare with that to learn that a
// stage is played out.
std::size_t firstOpenIndex(const std::vector<Fixture>& a_fixtures) {
    return static_cast<std::size_t>(std::ranges::find_if(a_fixtures, &Fixture::isOpen) - a_fixtures.begin());
}

} // namespace

// Both listeners capture this. The subscriptions are the last members of the class, so they are
// destroyed first, before the models and the predictor that the listeners use.
MOXDivisionController::MOXDivisionController()
    : m_ptrSeasonHome(MOXSeasonHomePresentationModel::create()),
      m_matchEnded(events().listen(
          EventName::kEndMatch, [this](Object* a_ptrData) { matchEndEventListener(cast<MatchEndData>(a_ptrData)); })),
      m_matchForfeited(events().listen(EventName::kForfeitMatch, [this](Object* a_ptrData) {
          matchForfeitedEventListener(cast<MatchEndData>(a_ptrData));
      })) {}

// Defined here and not in the header, because destroying the unique_ptr needs
// MatchPredictionManager as a complete type and the header only declares it.
MOXDivisionController::~MOXDivisionController() = default;

bool MOXDivisionController::setControllerObjects(ActiveTeamsDataController* a_ptrTeams,
                                                 MOXUserDataController* a_ptrUser, MOXGoalsDataController* a_ptrGoals) {
    // The check comes before the first assignment, so a refused call changes none of the three. A
    // null a_ptrGoals is accepted, and the code that uses m_ptrGoals has to test it.
    if (!checkArguments(a_ptrTeams && a_ptrUser, "setControllerObjects")) return false;
    m_ptrTeams = a_ptrTeams;
    m_ptrUser = a_ptrUser;
    m_ptrGoals = a_ptrGoals;
    return true;
}

bool MOXDivisionController::setDataModels(MOXActiveDivisionData* a_ptrDivision, MOXRewardSummaryData* a_ptrRewardRules,
                                          MOXHelpHUDData* a_ptrHelp) {
    if (!checkArguments(a_ptrDivision && a_ptrRewardRules, "setDataModels")) return false;
    m_ptrActiveDivision = a_ptrDivision;
    m_ptrRewardRules = a_ptrRewardRules;
    m_ptrHelp = a_ptrHelp;
    return true;
}

bool MOXDivisionController::setSaveActiveDataCallback(std::function<bool(bool)> a_fnSave) {
    return setCallback(m_fnSaveActiveData, std::move(a_fnSave), __func__);
}

bool MOXDivisionController::setInitiatePostMatchUIFlowCallback(
    std::function<void(MOXPostMatchScreensModel*)> a_fnPostMatchUI, std::function<void()> a_fnUpdateStatesOnMatchEnd) {
    if (!checkArguments(a_fnPostMatchUI && a_fnUpdateStatesOnMatchEnd, __func__)) return false;
    m_fnPostMatchUI = std::move(a_fnPostMatchUI);
    m_fnUpdateStatesOnMatchEnd = std::move(a_fnUpdateStatesOnMatchEnd);
    return true;
}

bool MOXDivisionController::setShowMatchEndAnimation(std::function<void(animation_type)> a_fnShow) {
    return setCallback(m_fnShowMatchEndAnimation, std::move(a_fnShow), __func__);
}

bool MOXDivisionController::setInitiateSeasonEndUIFlowCallback(std::function<void()> a_fnSeasonEndUI) {
    return setCallback(m_fnSeasonEndUI, std::move(a_fnSeasonEndUI), __func__);
}

bool MOXDivisionController::setDeductEnergyCallback(std::function<void()> a_fnDeduct) {
    return setCallback(m_fnDeductEnergy, std::move(a_fnDeduct), __func__);
}

// Needs setDataModels to have succeeded: neither pointer is tested here.
MOXDivisionData& MOXDivisionController::division() const {
    return *m_ptrActiveDivision->getDivisionStaticData();
}

const std::string& MOXDivisionController::userTeamId() const {
    return m_ptrUser->getUserDataModel()->getUserTeamId();
}

// The player's team is held by the user data controller and the others by the teams controller, so
// the id decides which one is asked.
CTeamData* MOXDivisionController::teamWithId(const std::string& a_strId) const {
    return a_strId == userTeamId() ? m_ptrUser->getUserTeamModel() : m_ptrTeams->getTeamById(a_strId);
}

// Can be called again: the fixture lists are cleared and refilled. The lists and the table must be
// complete before restorePlaceInSeason, which may have to fill in knock-out teams.
bool MOXDivisionController::initializeMOXDivisionController() {
    if (!m_ptrActiveDivision || !m_ptrUser || !initializeKnockoutMatchupsList()) return false;
    m_poolMatches.clear();
    for (Dictionary* match : dictionariesIn(m_ptrActiveDivision->getPoolMatchupsList()))
        m_poolMatches.emplace_back(match);
    const bool tableIsWhole = initializeTeamRankingsList();
    restoreOrderOfLevelTeams();
    sortTeamRankingList();

    restorePlaceInSeason();
    // A finished season has no next match to select, so success then depends on the table alone.
    if (m_eState == DivisionState::SeasonOver) return tableIsWhole;
    if (!selectNextMatch()) return false;
    divisionLoop();
    return true;
}

// The final is required, the relegation match is optional, and the semi-finals count only as a
// pair. The old list is cleared after the check, so a refused dictionary leaves it as it was.
bool MOXDivisionController::initializeKnockoutMatchupsList() {
    const FieldReader matches(m_ptrActiveDivision->getKnockOutMatchupsDictionary());
    if (!matches.dictionary(FixtureKey::kFinal)) {
        engine::log(
            "ERROR: MOXDivisionController::initializeKnockoutMatchupsList received the KO matchups dictionary of an "
            "unknown format.");
        return false;
    }
    // This fixes what an index into m_knockouts means. With semi-finals they are 0 and 1, the
    // final is 2 and a relegation match 3; without them the final is 0 and a relegation match 1.
    m_bHasSemiFinals = matches.dictionary(FixtureKey::kSemiFinal1) && matches.dictionary(FixtureKey::kSemiFinal2);
    m_knockouts.clear();
    if (m_bHasSemiFinals)
        for (const char* name : {FixtureKey::kSemiFinal1, FixtureKey::kSemiFinal2})
            m_knockouts.emplace_back(matches.dictionary(name));
    for (const char* name : {FixtureKey::kFinal, FixtureKey::kRelegation})
        if (Dictionary* match = matches.dictionary(name)) m_knockouts.emplace_back(match);
    return true;
}

// No stage is read from the save; it is worked out from which fixtures are still open and which
// knock-outs already have their teams.
void MOXDivisionController::restorePlaceInSeason() {
    m_eState = DivisionState::Pool;
    m_iMatchIndex = firstOpenIndex(m_poolMatches);
    if (!isPoolStageCompleted()) return;

    // From here the index counts in m_knockouts, no longer in m_poolMatches.
    m_iMatchIndex = firstOpenIndex(m_knockouts);
    if (m_iMatchIndex == m_knockouts.size()) {
        m_eState = DivisionState::SeasonOver;
    } else if (!isSemiFinalsStageCompleted()) {
        // Teams already in the fixtures are kept. If they are missing, the season was left between
        // two stages, and openStage fills them in and saves them.
        if (isSemiFinalMatchupsSetup())
            m_eState = DivisionState::SemiFinals;
        else if (!openStage(DivisionState::SemiFinals))
            engine::log(
                "ERROR: Failed to setup team IDs for semi finals in "
                "MOXDivisionController::initializeMOXDivisionController");
    } else if (isFinalMatchupsSetup()) {
        m_eState = DivisionState::Finals;
    } else if (!openStage(DivisionState::Finals)) {
        engine::log(
            "ERROR: Failed to setup team IDs for finals in MOXDivisionController::initializeMOXDivisionController");
    }
}

// The state changes even if the teams cannot be set, but then nothing is saved. The false passed
// to the callback leaves the user data out of the save.
bool MOXDivisionController::openStage(DivisionState a_eStage) {
    m_eState = a_eStage;
    if (!(a_eStage == DivisionState::SemiFinals ? setupTeamIdsForSemiFinals() : setupTeamIdsForFinals())) return false;
    m_fnSaveActiveData(false);
    return true;
}

// Runs before each match is chosen and does nothing while the current stage still has matches.
// False means that the next stage could not get its teams.
bool MOXDivisionController::advanceStage() {
    if (m_eState == DivisionState::Pool && isPoolStageCompleted()) {
        // The index has run to the end of the pool matches and must start again for the other
        // list.
        m_iMatchIndex = 0;
        // Results add points without sorting, so the table is put in order before openStage gives
        // the knock-outs their teams.
        sortTeamRankingList();
        if (!openStage(m_bHasSemiFinals ? DivisionState::SemiFinals : DivisionState::Finals)) return false;
    }
    // The index is not reset here: after semi-finals 0 and 1 it stands at 2, which is the final.
    if (m_eState == DivisionState::SemiFinals && isSemiFinalsStageCompleted()) return openStage(DivisionState::Finals);
    if (isDivisionCompleted()) m_eState = DivisionState::SeasonOver;
    return true;
}

// Gives an empty Fixture when the season is over or the index is past the end of the list, so
// callers test the fixture and not the index.
Fixture MOXDivisionController::currentFixture() const {
    const auto& fixtures = m_eState == DivisionState::Pool ? m_poolMatches : m_knockouts;
    return m_eState != DivisionState::SeasonOver && m_iMatchIndex < fixtures.size() ? fixtures[m_iMatchIndex]
                                                                                    : Fixture(nullptr);
}

bool MOXDivisionController::selectNextMatch() {
    if (m_eState != DivisionState::Pool) return setupTeamsForNextKnockoutMatch();
    if (setupTeamsForNextPoolMatch()) return true;
    engine::log("ERROR: MOXDivisionController::selectNextMatch failed to setup the teams for the next pool match.");
    return false;
}

bool MOXDivisionController::setupTeamsForNextPoolMatch() {
    return checkFixture(currentFixture(), __func__, "pool", m_iMatchIndex) && setTeamsModels(currentFixture());
}

bool MOXDivisionController::setupTeamsForNextKnockoutMatch() {
    return checkFixture(currentFixture(), __func__, "knockout", m_iMatchIndex) && setTeamsModels(currentFixture());
}

// If the player's team is second in the fixture, the two are swapped, so m_ptrTeam1 is his
// whenever he plays. For a computer match the order of the fixture stays. False means that a team
// has no model.
bool MOXDivisionController::setTeamsModels(const Fixture& a_match) {
    m_bAIMatch = !a_match.involves(userTeamId());
    m_ptrTeam1 = teamWithId(a_match.getTeamId(1));
    m_ptrTeam2 = teamWithId(a_match.getTeamId(2));
    if (a_match.getTeamId(2) == userTeamId()) std::swap(m_ptrTeam1, m_ptrTeam2);
    return m_ptrTeam1 && m_ptrTeam2;
}

CTeamData* MOXDivisionController::getOppositionTeam() const {
    return m_bAIMatch || !m_ptrTeam1 ? nullptr : m_ptrTeam2.get();
}

bool MOXDivisionController::divisionLoop() {
    // Lives until the method returns, so the saves made after each computer match fall inside one
    // transaction.
    const SaveTransaction allResults;
    // Each result entered raised m_iResultsThisRound by one. After the player's match and three
    // computer matches it is 4, so the goals are told four times. The count runs down to 0 even
    // without goals or after a failure, so nothing is carried into the next round.
    const bool arrived = playComputerMatches();
    // Only now is it known whether the captain's rival has played in this division.
    for (; m_iResultsThisRound > 0; --m_iResultsThisRound)
        if (m_ptrGoals) m_ptrGoals->calculateMatchStatsForPlayerOutsideTheDivision();
    if (arrived && m_eState != DivisionState::SeasonOver) {
        sortTeamRankingList();
        updateSeasonHomeModel();
    }
    return arrived;
}

// True means that the season has come to rest, at the player's match or at its end; false means
// that it could not go on.
bool MOXDivisionController::playComputerMatches() {
    while (advanceStage()) {
        if (m_eState == DivisionState::SeasonOver) return true;
        if (!selectNextMatch()) return false;
        if (!m_bAIMatch) return true;

        // The match is played, and its result recorded, inside the event that starts it.
        const std::size_t index = m_iMatchIndex;
        dispatchMatchStartEvent(coin_toss_result::ComputerMatch, false);
        // A recorded result always moves the index. If it has not moved, the result was refused or
        // never came, and going round again would start the same fixture for ever.
        if (m_iMatchIndex == index) return false;
    }
    return false;
}

// For a computer match the result is already entered when this returns, so m_iMatchIndex may then
// point at the next fixture.
bool MOXDivisionController::dispatchMatchStartEvent(coin_toss_result a_eToss, bool a_bResume) {
    if (m_eState == DivisionState::SeasonOver || !m_ptrTeam1 || !m_ptrTeam2) return false;
    // A simulated match would take the match controller over.
    if (m_ptrPredictor) m_ptrPredictor->cancelSimulation();

    MatchStartData* match = a_bResume ? createResumedMatch() : createNewMatch(a_eToss);
    if (!match) return false;
    const MOXUserData& user = *m_ptrUser->getUserDataModel();
    match->setCaptainCareerStatsModel(
        MOXCaptainCareerStatsModel::create(user.getSeasonStatsList(), user.getCaptainsData()));
    // The match gets a function bound to this controller, which must therefore still exist
    // whenever the match asks for the chances.
    match->setBattingTeamWinningChancesFunc(
        std::bind_front(&MOXDivisionController::getBattingTeamWinningChances, this));
    events().dispatch(a_bResume ? EventName::kResumeMatch : EventName::kStartMatch, match);
    return true;
}

MatchStartData* MOXDivisionController::createNewMatch(coin_toss_result a_eToss) const {
    const FirstRunState firstRun =
        KZCommonController::getInstance()->getFirstRunProcessController()->getFirstRunState();
    // Relies on the order of the FirstRunState values: anything before ThirdMatchPlayed gets 5
    // overs, and from then on the division's own number applies.
    const int overs = firstRun < FirstRunState::ThirdMatchPlayed ? kFirstRunOvers : division().getTotalOvers();
    return MatchStartData::create(m_ptrTeam1, m_ptrTeam2, a_eToss, initializeStadiumInfoObject(), m_ptrHelp,
                                  m_ptrUser->getUserDataModel()->getUserScreensInfo(), overs);
}

MatchStartData* MOXDivisionController::createResumedMatch() const {
    // With anything but a whole match in the save the file is not parsed; the null makes
    // dispatchMatchStartEvent return false before it sends an event.
    if (findSavedMatch() != SavedMatch::Match) return nullptr;
    const Dictionary* saved = parseJSONFileAsDict(FileName::kPartialMatchData, FileName::kPartialMatchData);
    return MatchStartData::create(m_ptrTeam1, m_ptrTeam2, initializeStadiumInfoObject(), saved, m_ptrHelp,
                                  m_ptrUser->getUserDataModel()->getUserScreensInfo(), division().getTotalOvers());
}

// The number of overs is taken from the division when the predictor is first made, and the same
// predictor is used from then on.
MatchPredictionManager& MOXDivisionController::initMatchPredictionManagerObj() {
    if (!m_ptrPredictor) m_ptrPredictor = std::make_unique<MatchPredictionManager>(division().getTotalOvers());
    return *m_ptrPredictor;
}

// While this simulation runs, matchEndEventListener hands the ended match to the predictor, so it
// does not count in the season.
void MOXDivisionController::startSimulationForMatchPrediction() {
    initMatchPredictionManagerObj().startSimulation(m_ptrTeam1, m_ptrTeam2, initializeStadiumInfoObject(), m_ptrHelp,
                                                    m_ptrUser->getUserDataModel()->getUserScreensInfo());
}

int MOXDivisionController::getBattingTeamWinningChances(bool a_bUserIsBatting, float a_fBattingRate,
                                                        float a_fOtherRate) {
    return initMatchPredictionManagerObj().getBattingTeamWinningChances(a_bUserIsBatting, a_fBattingRate, a_fOtherRate);
}
