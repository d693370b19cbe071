#pragma once

#include "engine/Engine.h"

class MatchStartData;
class Team;

enum class CurrentInnings { First = 0, Second = 1 };

/// What a scorecard needs of one innings: who batted, who bowled, and the total.
class MOXScorecardPresentationModel : public engine::Object {
public:
    static MOXScorecardPresentationModel* create(CurrentInnings a_eInnings, MatchStartData* a_ptrMatch);

    Team* getBattingTeam() const { return m_ptrBattingTeam.get(); }
    Team* getBowlingTeam() const { return m_ptrBowlingTeam.get(); }
    int getInningsRunsScored() const { return m_iRuns; }
    int getInningsWicketsFallen() const { return m_iWickets; }
    int getInningsOversBowled() const { return m_iOvers; }
    /// The balls bowled of the unfinished over.
    int getInningsLastBowlNumber() const { return m_iBalls; }

private:
    engine::Ref<Team> m_ptrBattingTeam;
    engine::Ref<Team> m_ptrBowlingTeam;
    int m_iRuns = 0;
    int m_iWickets = 0;
    int m_iOvers = 0;
    int m_iBalls = 0;
};
