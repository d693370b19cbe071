#pragma once

#include <string>

#include "data/records/CTeamData.h"

/// Every team of the league, read from the saved league or else from the seed.
class CTeamDataManager {
public:
    /// The key under which a file of teams holds its array.
    static constexpr const char* kTeamsKey = "team";

    CTeamDataManager();

    static engine::Array* parseTeamDataJSON(const std::string& a_strFileName);
    bool initializeTeamManager(const engine::Array* a_ptrTeams);
    /// False when the file, or any team in it, could not be read.
    bool isLoaded() const { return m_bLoaded; }
    engine::Dictionary* toDictionary() const;

    const TeamList& getTeamsList() const { return m_teams; }
    CTeamData* getTeamById(const std::string& a_strTeamId) const { return findTeamById(m_teams, a_strTeamId); }
    /// The team kept outside the divisions, which takes the place of the one that the user picks.
    CTeamData* getFloatingTeam() const { return getTeamById("000"); }

private:
    TeamList m_teams;
    bool m_bLoaded = false;
};
