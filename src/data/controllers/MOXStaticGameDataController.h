#pragma once

#include <string>
#include <vector>

#include "data/records/CTeamDataManager.h"
#include "data/records/MOXDivisionData.h"
#include "engine/Engine.h"

class MOXPostDivisionData;

/// Owns the league as a whole: the ladder of divisions, lowest first, and every team.
///
/// The user's team is one team more in whatever division it plays, so it goes up and down alone, while computer teams
/// always change places with one another.
class MOXStaticGameDataController {
public:
    using DivisionList = std::vector<engine::Ref<MOXDivisionData>>;

    MOXStaticGameDataController();
    bool initializeStaticDivisionData(const engine::Array* a_ptrDivisions);
    /// Whether both of the league's files were read whole.
    bool isLeagueLoaded() const { return m_bDivisionsLoaded && m_teams.isLoaded(); }
    bool areDivisionsLoaded() const { return m_bDivisionsLoaded; }
    /// Neither writes over a file that was not read whole.
    bool saveStaticDivisionData() const;
    bool saveStaticTeamData() const;

    const DivisionList& getStaticDivisionsDataList() const { return m_divisions; }
    const CTeamDataManager* getStaticTeamDataController() const { return &m_teams; }
    CTeamDataManager* getStaticTeamDataController() { return &m_teams; }
    std::vector<std::string> getDivisionIDsList() const;
    MOXDivisionData* getDivisionDataForID(const std::string& a_strDivisionId) const;
    MOXDivisionData* findTeamsCurrentDivision(const std::string& a_strTeamId) const;
    /// Empty for an unknown division.
    TeamList getTeamsPlayingInDivision(const std::string& a_strDivisionId) const;

    /// The team that a new user picks starts at the bottom, and with the floating team's strength.
    bool addUserTeamToFirstDivision(const std::string& a_strTeamId);
    bool swapUserTeamWithFloatingTeam(const std::string& a_strTeamId);
    /// On a ladder read afresh from the seed, where the user's team still stands among the computer teams: the
    /// floating team takes its place, and it joins the given division on top. Not saved.
    bool placeUserTeamOnSeedLadder(const std::string& a_strTeamId, const std::string& a_strDivisionId);
    /// The two teams exchange their strength: their coaches, and their players' skills position by position.
    bool swapUserTeamWithSelectedTeam(const std::string& a_strUserTeamId, const std::string& a_strSelectedTeamId);
    /// The user moves to another team: the two exchange their strength and their divisions.
    bool swapTeamsInDivisionData(const std::string& a_strUserTeamId, const std::string& a_strSelectedTeamId);
    /// Raises a random skill of up to `a_iPoints` ordinary players. Not saved.
    void distributeSkillPointsToUserTeam(const std::string& a_strTeamId, int a_iPoints);

    /// Nobody is promoted out of the top division: there the user's promotion is the league won. False elsewhere.
    bool modifyPostDivisionDataIfLastDivision(MOXPostDivisionData* a_ptrPostDivision,
                                              const std::string& a_strDivisionId) const;
    /// Moves the promoted and relegated teams. Not saved.
    bool updateDataBasedOnDivisionResult(const MOXPostDivisionData* a_ptrPostDivision,
                                         const std::string& a_strDivisionId);
    /// Where the user plays next; empty for an unknown division or a result that is impossible in it.
    std::string getNextDivisionID(const MOXPostDivisionData* a_ptrPostDivision,
                                  const std::string& a_strDivisionId) const;

private:
    /// A division with its neighbours on the ladder; each is null where there is none.
    struct Rung {
        MOXDivisionData* lower = nullptr;
        MOXDivisionData* current = nullptr;
        MOXDivisionData* higher = nullptr;
    };
    Rung findRung(const std::string& a_strDivisionId) const;

    DivisionList m_divisions;
    bool m_bDivisionsLoaded = false;
    CTeamDataManager m_teams;
};
