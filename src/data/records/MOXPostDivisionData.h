#pragma once

#include <string>

#include "data/records/CTeamData.h"
#include "data/records/DivisionResult.h"
#include "engine/Engine.h"

/// How a season ended: who went up and down, and the final table. It carries the change of season across screens and
/// restarts. Next season's teams, and the newcomers among them, are not saved but worked out again.
class MOXPostDivisionData : public engine::Object {
public:
    /// An empty record.
    static MOXPostDivisionData* create();
    /// A saved record; null when its result, user team, logo or division number is missing.
    static MOXPostDivisionData* create(const engine::Dictionary* a_ptrSaved);
    bool init(const engine::Dictionary* a_ptrSaved);
    engine::Dictionary* toDictionary() const;

    static std::string getDivisionResultString(DivisionResult a_eResult);
    static std::string getSeasonResultString(SeasonResult a_eResult);
    static DivisionResult getDivisionResultFromString(const std::string& a_strResult);

    DivisionResult getDivisionResult() const { return m_eDivisionResult; }
    void setDivisionResult(DivisionResult a_eResult) { m_eDivisionResult = a_eResult; }
    SeasonResult getSeasonResult() const { return m_eSeasonResult; }
    void setSeasonResult(SeasonResult a_eResult) { m_eSeasonResult = a_eResult; }
    const std::string& getUserTeamID() const { return m_strUserTeamId; }
    void setUserTeamID(const std::string& a_strTeamId) { m_strUserTeamId = a_strTeamId; }
    /// The teams that leave the played division; empty when none does.
    const std::string& getPromotedTeamID() const { return m_strPromotedTeamId; }
    const std::string& getRelegatedTeamID() const { return m_strRelegatedTeamId; }
    void setPromotedTeamID(const std::string& a_strTeamId) { m_strPromotedTeamId = a_strTeamId; }
    void setRelegatedTeamID(const std::string& a_strTeamId) { m_strRelegatedTeamId = a_strTeamId; }
    /// The number that names the played division.
    int getCurrentDivisionId() const { return m_iDivisionNumber; }
    void setCurrentDivisionId(int a_iNumber) { m_iDivisionNumber = a_iNumber; }
    const std::string& getPreviousSeasonsDivisionLogo() const { return m_strDivisionLogo; }
    void setPreviousSeasonsDivisionLogo(const std::string& a_strLogo) { m_strDivisionLogo = a_strLogo; }

    const TeamList& getPreviousSeasonsTeamsList() const { return m_previousTeams; }
    TeamList& getPreviousSeasonsTeamsList() { return m_previousTeams; }
    /// Keeps copies, since the season's own teams are about to be destroyed.
    void setPreviousSeasonsTeamList(const TeamList& a_teams);
    const TeamList& getNextSeasonsTeamList() const { return m_nextTeams; }
    /// Keeps the teams themselves, all but the user's.
    void setNextSeasonsTeamList(const TeamList& a_teams);
    /// A team of the final table, or null.
    CTeamData* findTeamInDivision(const std::string& a_strTeamId) const;

    /// Finds the teams that are new to the played division next season.
    void computeAITeamsAddedToPlayedDivision();
    CTeamData* getTeamPromotedToCurrentDivision() const { return m_ptrPromotedNewcomer.get(); }
    CTeamData* getTeamRelegatedToCurrentDivision() const { return m_ptrRelegatedNewcomer.get(); }

    /// The user has signed with another team, which takes over his result and his place in the table.
    void replaceUserTeam(CTeamData* a_ptrNewTeam);

private:
    static void bindFields(auto& a_self, auto& a_fields);

    DivisionResult m_eDivisionResult = DivisionResult::LeagueWon;
    SeasonResult m_eSeasonResult = SeasonResult::Champions;
    std::string m_strPromotedTeamId;
    std::string m_strRelegatedTeamId;
    std::string m_strUserTeamId;
    std::string m_strDivisionLogo;
    int m_iDivisionNumber = 0;
    TeamList m_previousTeams;
    TeamList m_nextTeams;
    engine::Ref<CTeamData> m_ptrPromotedNewcomer;
    engine::Ref<CTeamData> m_ptrRelegatedNewcomer;
};
