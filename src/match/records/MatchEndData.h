#pragma once

#include "data/models/MOXScorecardPresentationModel.h"
#include "engine/Engine.h"
#include "match/records/Team.h"

class MatchStartData;
class MOXInningsData;

/// The result of a finished or forfeited match: the data of the end and forfeit events.
/// In a computer match the "user team" is the side that batted first.
class MatchEndData : public engine::Object {
public:
    /// Also awards every player's match points, and reports a big margin to the goals.
    static MatchEndData* create(bool a_bChasingSideReachedTarget, MatchStartData* a_ptrMatch);
    static MatchEndData* createMatchEndDataForForfietedMatch(MatchStartData* a_ptrMatch);

    bool isUserMatch() const { return !m_bAIMatch; }
    /// A tie counts as the user team's win.
    bool didUserTeamWin() const { return m_bUserTeamWon; }
    bool didMatchTie() const { return m_bTie; }
    bool getDidUserBatFirst() const { return m_bUserBattedFirst; }
    Team* getUserTeam() const { return m_user.m_ptrTeam.get(); }
    Team* getOppositionTeam() const { return m_opposition.m_ptrTeam.get(); }
    /// The margin, such as "BY 6 WICKETS".
    const std::string& getMatchOutcome() const { return m_strOutcome; }
    /// Null after a forfeit.
    Player* getManOfTheMatch() const { return m_ptrManOfTheMatch; }
    int getInningsTotalOfUserTeam() const { return m_user.m_iTotal; }
    int getInningsTotalOfOppositionTeam() const { return m_opposition.m_iTotal; }
    int getWicketsLostByUserTeam() const { return m_user.m_iWickets; }
    int getWicketsLostByOppositionTeam() const { return m_opposition.m_iWickets; }
    /// "5" or "4.3".
    const std::string& getOversPlayedByUserTeam() const { return m_user.m_strOvers; }
    const std::string& getOversPlayedByAITeam() const { return m_opposition.m_strOvers; }
    /// The second innings' scorecard; null after a forfeit.
    MOXScorecardPresentationModel* getScorecardData() const { return m_ptrScorecard.get(); }
    int getBallsFacedByCaptain(const CPlayerData* a_ptrCaptain) const;

private:
    struct Side {
        engine::Ref<Team> m_ptrTeam;
        int m_iTotal = 0;
        int m_iWickets = 0;
        std::string m_strOvers;

        void readInnings(const MOXInningsData& a_innings);
    };

    bool initialize(bool a_bChasingSideReachedTarget, MatchStartData* a_ptrMatch);
    void createOutcomeString();
    bool calculateManOfTheMatch();

    bool m_bAIMatch = false;
    bool m_bUserTeamWon = false;
    bool m_bTie = false;
    bool m_bUserBattedFirst = false;
    Side m_user;
    Side m_opposition;
    std::string m_strOutcome;
    Player* m_ptrManOfTheMatch = nullptr;
    engine::Ref<MOXScorecardPresentationModel> m_ptrScorecard;
};
