/*
 * Loads the season in progress from its save files, or draws up a new one from the league and
 * saves it. Both ways build the division first and the teams second, because the last check walks
 * the division's list of teams and looks up each squad. A new season is put into the same
 * dictionary form as a saved one and read by the same code. The user's team lives in a file apart
 * from the computer teams, so lists of teams are written without it.
 */
#include "data/controllers/MOXActiveGameDataController.h"

#include "data/controllers/Fixtures.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/records/RecordFields.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"

using namespace engine;

namespace {

// Logs and returns false, so that a failing step can report and leave in one statement.
bool fail(const char* a_strMessage) {
    engine::log("%s", a_strMessage);
    return false;
}

bool isSaved(const char* a_strFileName) {
    return doesFileExist(a_strFileName, true, true);
}

// An absent file gives null without a call to the parser, so callers treat a missing save and a
// failed parse alike.
Dictionary* parseSave(const char* a_strFileName) {
    return isSaved(a_strFileName) ? parseJSONFileAsDict(a_strFileName, a_strFileName) : nullptr;
}

Dictionary* parseDivisionParameters() {
    return parseJSONFileAsDict(FileName::kDivisionDataParameters, "");
}

Array* parseActiveTeamsData() {
    const Dictionary* file = parseSave(FileName::kActiveTeamsData);
    if (!file) {
        engine::log("ERROR: MOXActiveGameDataController::parseActiveTeamsData failed to parse %s.",
                    FileName::kActiveTeamsData);
        return nullptr;
    }
    Array* teams = file->array(CTeamDataManager::kTeamsKey);
    if (!teams) {
        engine::log(
            "ERROR: MOXActiveGameDataController::parseActiveTeamsData failed to retrieve the list of active teams' "
            "dictionaries from the parsed json.");
    }
    return teams;
}

// Leaves out the user's team, which has its own file. With no teams or no user id the result is
// null, which callers treat as a failure.
Array* createActiveTeamsInfoList(const TeamList& a_teams, const std::string& a_strUserTeamId) {
    if (!a_teams.empty() && !a_strUserTeamId.empty()) return toDictionaries(teamsOtherThan(a_teams, a_strUserTeamId));
    engine::log(
        "ERROR: MOXActiveGameDataController::createActiveTeamsInfoList failed to retrieve the teams' list from the "
        "active teams data controller");
    return nullptr;
}

// Uses the keys of MOXActiveDivisionData, so that a new season can go through the same create call
// as one read from the disk.
Dictionary* createDictionaryForActiveData(const MOXDivisionData& a_division, const std::string& a_strUserTeamId) {
    return FieldWriter()
        .field(MOXActiveDivisionData::kDivisionKey, a_division.toDictionary())
        .field(MOXActiveDivisionData::kPoolKey, getPoolMatchUpsList(a_division, a_strUserTeamId))
        .field(MOXActiveDivisionData::kKnockOutsKey, getKOsMatchUpsDictionary(a_division))
        .dictionary();
}

} // namespace

bool MOXActiveGameDataController::initializeActiveGameDataController(const std::string& a_strUserTeamId,
                                                                     const std::string& a_strDivisionId,
                                                                     MOXStaticGameDataController* a_ptrLeague) {
    if (a_strUserTeamId.empty() || a_strDivisionId.empty())
        return fail(
            "ERROR: Invalid input argument(s) passed to "
            "MOXActiveGameDataController::initializeActiveGameDataController");
    // Both files must exist for the season to count as saved. The file of computer teams is not
    // asked for here, because parseActiveGameData copes with its absence. The two ids and the
    // league matter only when a new season has to be drawn up.
    if (isSaved(FileName::kDivisionActive) && isSaved(FileName::kUserTeam)) return parseActiveGameData();
    return createActiveDataForNewDivision(a_strDivisionId, a_strUserTeamId, a_ptrLeague);
}

bool MOXActiveGameDataController::parseActiveGameData() {
    const Dictionary* season = parseSave(FileName::kDivisionActive);
    const Dictionary* parameters = parseDivisionParameters();
    if (!season || !parameters) {
        engine::log("ERROR: MOXActiveGameDataController::parseActiveGameData failed to parse %s.",
                    FileName::kDivisionActive);
        return false;
    }
    // The division has to stand before the teams are set up, since canEveryTeamPlay reads its list
    // of teams.
    m_ptrActiveDivision = MOXActiveDivisionData::create(season, parameters);
    if (!m_ptrActiveDivision)
        return fail(
            "FATAL ERROR: MOXActiveGameDataController::initializeActiveGameDataController failed to create the "
            "MOXActiveDivisionData model.");

    const Dictionary* userTeam = parseSave(FileName::kUserTeam);
    const Array* teams = parseActiveTeamsData();
    // The division alone is enough for success here, and m_teams is left untouched. A caller that
    // needs the teams must check for the user team as well as the result.
    if (!userTeam || !teams) return true;
    if (setupActiveTeamsDataController(userTeam, teams)) return true;
    // The setup can fail after some teams were stored. Emptying the controller keeps a half-filled
    // season from being taken for a whole one, and getUserTeamModel then gives null.
    m_teams = {};
    return fail(
        "FATAL ERROR: MOXActiveGameDataController::initializeActiveGameDataController failed to setup "
        "ActiveTeamsDataController.");
}

bool MOXActiveGameDataController::setupActiveTeamsDataController(const Dictionary* a_ptrUserTeam,
                                                                 const Array* a_ptrTeams) {
    // The computer teams must come first, because this call empties the controller and would throw
    // away a user team set before it.
    if (!m_teams.initializeActiveTeamsData(a_ptrTeams))
        return fail(
            "ERROR: MOXActiveGameDataController::setupActiveTeamsDataController failed to initialize active teams in "
            "ActiveTeamDataController.");
    if (!m_teams.intializeUserTeamData(a_ptrUserTeam))
        return fail(
            "ERROR: MOXActiveGameDataController::setupActiveTeamsDataController failed to initialize user team in "
            "ActiveTeamDataController.");
    return canEveryTeamPlay();
}

/// A season that lacks a team, or a team's eleven, would stop for good at that team's next match.
bool MOXActiveGameDataController::canEveryTeamPlay() const {
    // Needs m_ptrActiveDivision, so both callers run after the division has been created.
    for (const std::string& id : m_ptrActiveDivision->getDivisionStaticData()->getTeamsList()) {
        const CTeamData* team = m_teams.getTeamById(id);
        // The user's captain joins his squad later, so the user's team passes with one player
        // fewer than kPlayingEleven, while a computer team needs the full number.
        const std::size_t captainToCome = team == m_teams.getUserTeamModel() ? 1 : 0;
        // The null test stands first because the squad's size is read through the same pointer.
        if (!team || team->getAllPlayers().size() + captainToCome < kPlayingEleven) {
            engine::log("ERROR: MOXActiveGameDataController found no eleven for the team \"%s\".", id.c_str());
            return false;
        }
    }
    return true;
}

bool MOXActiveGameDataController::createActiveDataForNewDivision(const std::string& a_strDivisionId,
                                                                 const std::string& a_strUserTeamId,
                                                                 MOXStaticGameDataController* a_ptrLeague) {
    // A new season takes its division and teams from the league, so it cannot do without one; a
    // saved season loads with a null league.
    if (!a_ptrLeague) return false;
    // Together, so that no launch after a crash finds the new fixtures without their teams, whatever the shell's
    // recovery state says: one at a time, each file stood on the disk without the other.
    const SaveTransaction together;
    if (!createNewDivision(a_strDivisionId, a_strUserTeamId, *a_ptrLeague))
        return fail(
            "FATAL ERROR: MOXActiveGameDataController::createActiveDataForNewDivision failed to create the active "
            "division data for the new division.");
    if (!setupActiveTeamsForNewDivision(a_strDivisionId, a_strUserTeamId, *a_ptrLeague))
        return fail(
            "FATAL ERROR: MOXActiveGameDataController::createActiveDataForNewDivision failed to setup the active "
            "teams' data for the new division.");
    // Saving comes last, when the division and the teams have both been built and checked, so a
    // step that fails earlier has written neither of these files.
    if (!saveActiveDivisionData() || !saveActiveTeamsData(a_strUserTeamId))
        return fail(
            "FATAL ERROR: MOXActiveGameDataController::createActiveDataForNewDivision failed to create the "
            "activeTeams.json for the new division.");
    return true;
}

bool MOXActiveGameDataController::createNewDivision(const std::string& a_strDivisionId,
                                                    const std::string& a_strUserTeamId,
                                                    MOXStaticGameDataController& a_league) {
    // Cleared before anything can fail, so that a failed attempt does not leave the former
    // season's division in place.
    m_ptrActiveDivision = nullptr;
    const Dictionary* parameters = parseDivisionParameters();
    MOXDivisionData* division = a_league.getDivisionDataForID(a_strDivisionId);
    // The parameters go into the league's own division object, not a copy, and must do so before
    // that object is written out and its fixtures are drawn up below.
    if (!division || !division->initializeMutableDivsionParams(parameters))
        return fail("ERROR: Invalid input arugment(s) passed to MOXActiveGameDataController::setCurrentDivision");
    m_ptrActiveDivision =
        MOXActiveDivisionData::create(createDictionaryForActiveData(*division, a_strUserTeamId), parameters);
    if (!m_ptrActiveDivision)
        return fail(
            "ERROR: MOXActiveGameDataController::setCurrentDivision failed to create MOXActiveDivisionData model.");
    return true;
}

bool MOXActiveGameDataController::setupActiveTeamsForNewDivision(const std::string& a_strDivisionId,
                                                                 const std::string& a_strUserTeamId,
                                                                 const MOXStaticGameDataController& a_league) {
    // Names the step that failed in the log and returns false, as fail does for fixed messages.
    const auto failTo = [](const char* a_strStep) {
        engine::log("ERROR: MOXActiveGameDataController::setupActiveTeamsForNewDivision failed to %s.", a_strStep);
        return false;
    };
    // The league's teams are turned into dictionaries and read back as new objects, so what
    // happens to a squad during the season does not change the league's squad.
    const Array* teams =
        createActiveTeamsInfoList(a_league.getTeamsPlayingInDivision(a_strDivisionId), a_strUserTeamId);
    if (!teams) return failTo("create the list of dictionaries of the active teams for the new division");
    if (!m_teams.initializeActiveTeamsData(teams))
        return failTo("intialize the active teams' data in the ActiveTeamsDataController");

    // A saved user team comes before the league's version, so the squad carries over from what was
    // last saved. If neither is found, the pointer stays null and intializeUserTeamData refuses
    // it.
    const Dictionary* userTeam = nullptr;
    if (isSaved(FileName::kUserTeam)) {
        userTeam = parseSave(FileName::kUserTeam);
        // A saved team that cannot be parsed stops the new season; it does not fall back on the
        // league's version, which would put another squad in place of the saved one.
        if (!userTeam) return failTo("parse the userTeam.json file");
    } else if (const CTeamData* leagueTeam = a_league.getStaticTeamDataController()->getTeamById(a_strUserTeamId)) {
        userTeam = leagueTeam->toDictionary();
    }
    if (!m_teams.intializeUserTeamData(userTeam))
        return failTo("initialize the user's team in the ActiveTeamsDataController");
    return canEveryTeamPlay();
}

bool MOXActiveGameDataController::addPlayerToAllPlayersPool(CPlayerData* a_ptrPlayer) {
    // Null is refused here because the loop that sets up the season statistics dereferences every
    // player of the pool.
    if (!a_ptrPlayer)
        return fail(
            "ERROR: Invalid input argument passed to MOXActiveGameDataController::addUserCaptainToAllPlayersPool.");
    m_teams.addPlayerToAllPlayersPool(a_ptrPlayer);
    return true;
}

bool MOXActiveGameDataController::saveActiveDivisionData() const {
    if (m_ptrActiveDivision && saveAsJson(m_ptrActiveDivision->toDictionary(), FileName::kDivisionActive)) return true;
    return fail(
        "ERROR: MOXActiveGameDataController::saveActiveDivisionData failed to save the active divsion's info to the "
        "json file.");
}

bool MOXActiveGameDataController::saveActiveTeamsData(const std::string& a_strUserTeamId) const {
    if (a_strUserTeamId.empty())
        return fail("ERROR: Invalid input agrument passed to MOXActiveGameDataController::saveActiveTeamsData.");
    // The controller's list includes the user's team, and createActiveTeamsInfoList takes it out
    // again by id.
    Array* teams = createActiveTeamsInfoList(m_teams.getTeamsList(), a_strUserTeamId);
    // A new tree, so the writer can make the text.
    if (teams && saveNewTreeAsJson(FieldWriter().field(CTeamDataManager::kTeamsKey, teams).dictionary(),
                                   FileName::kActiveTeamsData))
        return true;
    return fail(
        "ERROR: MOXActiveGameDataController::saveActiveTeamsData failed to save the active divsion's info to the json "
        "file.");
}

void MOXActiveGameDataController::deleteAllActiveData() {
    // The files belong to one season, so their removal is grouped in one transaction, as their
    // creation is.
    const SaveTransaction together;
    // The user's team goes too. The next season then finds no saved team and starts from the
    // league's version of it.
    for (const char* file : {FileName::kDivisionActive, FileName::kActiveTeamsData, FileName::kUserTeam})
        deleteFileAtWritablePath(file, true);
}
