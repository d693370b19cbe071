#pragma once

#include <string>

#include "data/controllers/ActiveTeamsDataController.h"
#include "data/records/MOXActiveDivisionData.h"
#include "engine/Engine.h"

class MOXStaticGameDataController;

/// Owns the season in progress: its division with the fixtures, and its teams. It exists only while a season runs.
class MOXActiveGameDataController {
public:
    /// Reads the saved season when there is one. Otherwise it draws up and saves a new one, which takes the league.
    bool initializeActiveGameDataController(const std::string& a_strUserTeamId, const std::string& a_strDivisionId,
                                            MOXStaticGameDataController* a_ptrLeague);
    /// Also true when the teams' files are missing or unreadable: there is then no user team.
    bool parseActiveGameData();
    bool createActiveDataForNewDivision(const std::string& a_strDivisionId, const std::string& a_strUserTeamId,
                                        MOXStaticGameDataController* a_ptrLeague);

    MOXActiveDivisionData* getActiveDivisionData() const { return m_ptrActiveDivision.get(); }
    ActiveTeamsDataController* getActiveTeamsDataController() { return &m_teams; }
    const ActiveTeamsDataController* getActiveTeamsDataController() const { return &m_teams; }
    bool setupAllPlayersPool() { return m_teams.setupAllPlayersPool(); }
    bool addPlayerToAllPlayersPool(CPlayerData* a_ptrPlayer);

    bool saveActiveDivisionData() const;
    /// Saves the computer teams; the user data controller saves the user's.
    bool saveActiveTeamsData(const std::string& a_strUserTeamId) const;
    /// Deletes the three files of the running season, with the copies that a cloud backup leaves.
    static void deleteAllActiveData();

private:
    bool setupActiveTeamsDataController(const engine::Dictionary* a_ptrUserTeam, const engine::Array* a_ptrTeams);
    bool canEveryTeamPlay() const;
    bool createNewDivision(const std::string& a_strDivisionId, const std::string& a_strUserTeamId,
                           MOXStaticGameDataController& a_league);
    bool setupActiveTeamsForNewDivision(const std::string& a_strDivisionId, const std::string& a_strUserTeamId,
                                        const MOXStaticGameDataController& a_league);

    engine::Ref<MOXActiveDivisionData> m_ptrActiveDivision;
    ActiveTeamsDataController m_teams;
};
