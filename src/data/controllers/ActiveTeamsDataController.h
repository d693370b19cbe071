#pragma once

#include <string>

#include "data/records/CTeamData.h"
#include "engine/Engine.h"

/// The teams of the running season, which are copies of the league's, and the pool of all their players.
class ActiveTeamsDataController {
public:
    /// Starts over with these computer teams.
    bool initializeActiveTeamsData(const engine::Array* a_ptrTeamInfos);
    bool intializeUserTeamData(const engine::Dictionary* a_ptrTeamInfo);

    CTeamData* getUserTeamModel() const { return m_ptrUserTeam.get(); }
    /// The computer teams, then the user's.
    const TeamList& getTeamsList() const { return m_teams; }
    TeamList getAITeamsList() const;
    CTeamData* getTeamById(const std::string& a_strTeamId) const { return findTeamById(m_teams, a_strTeamId); }
    void setupBattingOrderOfAITeams();

    const PlayerList& getAllPlayersPool() const { return m_allPlayers; }
    /// Fills the pool with every squad. The user's captain must have joined his team by then.
    bool setupAllPlayersPool();
    void addPlayerToAllPlayersPool(CPlayerData* a_ptrPlayer) { m_allPlayers.emplace_back(a_ptrPlayer); }
    /// Gives every player of the pool an empty season.
    bool setupDivisionStatsOfPlayers(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo);

private:
    TeamList m_teams;
    engine::Ref<CTeamData> m_ptrUserTeam;
    PlayerList m_allPlayers;
};
