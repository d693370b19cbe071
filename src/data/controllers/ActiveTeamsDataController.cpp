/*
 * Builds the running season's teams and players in steps that rest on one another. Loading the
 * computer teams empties everything first, the user's team is then appended to the same list, the
 * pool is gathered from that list, and the season statistics are set up from the pool. Calling
 * these out of order loses teams or leaves the pool empty.
 */
#include "data/controllers/ActiveTeamsDataController.h"

using namespace engine;

bool ActiveTeamsDataController::initializeActiveTeamsData(const Array* a_ptrTeamInfos) {
    *this = {};
    // The old teams, user team and pool are already gone here, so even a null list leaves the
    // controller empty.
    if (!a_ptrTeamInfos) {
        engine::log("ERROR: Invalid input argument passed to ActiveTeamsDataController::initializeTeamManager\n");
        return false;
    }
    const bool allRead = readTeams(*a_ptrTeamInfos, m_teams);
    for (const auto& team : m_teams) team->getTeamCaptain()->setPlayerAsTeamCaptain();
    return allRead;
}

bool ActiveTeamsDataController::intializeUserTeamData(const Dictionary* a_ptrTeamInfo) {
    if (!a_ptrTeamInfo) {
        engine::log("ERROR: Invalid input argument(s) passed to ActiveTeamsDataController::intializeUserTeamData");
        return false;
    }
    m_ptrUserTeam = CTeamData::create(a_ptrTeamInfo);
    if (!m_ptrUserTeam) {
        engine::log(
            "ERROR: ActiveTeamsDataController::intializeUserTeamData failed to create the user team model object.");
        return false;
    }
    m_teams.push_back(m_ptrUserTeam);
    return true;
}

TeamList ActiveTeamsDataController::getAITeamsList() const {
    // This copies the list and not the teams: m_teams stays whole, while a change to a team shows
    // in both.
    TeamList teams = m_teams;
    std::erase(teams, m_ptrUserTeam);
    return teams;
}

void ActiveTeamsDataController::setupBattingOrderOfAITeams() {
    for (const auto& team : getAITeamsList()) team->setupAITeamsBattingOrder();
}

bool ActiveTeamsDataController::setupAllPlayersPool() {
    // The pool is rebuilt from the squads, so a player added through addPlayerToAllPlayersPool
    // before this call is dropped unless a squad holds him.
    m_allPlayers.clear();
    for (const auto& team : m_teams)
        m_allPlayers.insert(m_allPlayers.end(), team->getAllPlayers().begin(), team->getAllPlayers().end());
    if (m_allPlayers.empty())
        engine::log("ERROR: Invalid input argument passed to ActiveTeamsDataController::addPlayersToAllPlayersPool.");
    return !m_allPlayers.empty();
}

bool ActiveTeamsDataController::setupDivisionStatsOfPlayers(const std::string& a_strDivisionId,
                                                            const std::string& a_strDivisionLogo) {
    if (a_strDivisionId.empty()) {
        engine::log(
            "ERROR: Invalid input argument passed to ActiveTeamsDataController::initializeDivisionStatsOfPlayers.");
        return false;
    }
    // An empty pool sets up nothing and makes the method return false, so setupAllPlayersPool has
    // to come first.
    for (const auto& player : m_allPlayers) {
        const CTeamData* team = getTeamById(player->getTeamID());
        // A season without a team name could not be read back, so a player of no team gets a blank one.
        player->setupSeasonStatsObject(a_strDivisionId, a_strDivisionLogo, team ? team->getDisplayName() : " ");
    }
    return !m_allPlayers.empty();
}
