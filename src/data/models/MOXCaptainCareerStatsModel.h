/*
 * Carries career totals that are worked out once in create and can only be read afterwards. Later
 * matches do not change them, so a new model is needed to show newer figures. The captain is held
 * by reference, so his own record may move on while the totals stand still.
 */
#pragma once

#include "data/records/CPlayerData.h"
#include "data/records/Lists.h"
#include "engine/Engine.h"

/// The captain's seasons added up. The running season counts for his figures, but not yet for trophies and awards.
class MOXCaptainCareerStatsModel : public engine::Object {
public:
    // Returns null when there is no captain. An empty list of past seasons is fine and leaves the
    // honours at zero.
    static MOXCaptainCareerStatsModel* create(const SeasonList& a_pastSeasons, CPlayerData* a_ptrCaptain);

    CPlayerData* getCaptainData() const { return m_ptrCaptain.get(); }
    int getHighestScore() const { return m_iHighestScore; }
    int getRunsScored() const { return m_iRunsScored; }
    int getCenturiesScored() const { return m_iCenturies; }
    int getWicketsTaken() const { return m_iWicketsTaken; }
    // Belongs with getBestBowlingRunsConceded; the two are one performance and should be read
    // together.
    int getBestBowlingWickets() const { return m_bestBowling.wickets; }
    int getBestBowlingRunsConceded() const { return m_bestBowling.runs; }
    int getManOfMatchAwardsWon() const { return m_iManOfMatchAwards; }
    int getPlayerOfSeasonAwards() const { return m_iPlayerOfSeasonAwards; }
    int getMostRunsAwards() const { return m_iMostRunsAwards; }
    int getMostSixesAwards() const { return m_iMostSixesAwards; }
    int getMostWicketsAwards() const { return m_iMostWicketsAwards; }
    int getNumberOfTrophies() const { return m_iTrophies; }

private:
    void addFigures(const SeasonStatsModel& a_season);
    void addHonours(const SeasonStatsModel& a_season);

    engine::Ref<CPlayerData> m_ptrCaptain;
    // Starts at zero, which is also the result when no season has been played.
    int m_iHighestScore = 0;
    int m_iRunsScored = 0;
    int m_iCenturies = 0;
    int m_iWicketsTaken = 0;
    SeasonStatsModel::BestBowling m_bestBowling;
    int m_iManOfMatchAwards = 0;
    int m_iPlayerOfSeasonAwards = 0;
    int m_iMostRunsAwards = 0;
    int m_iMostSixesAwards = 0;
    int m_iMostWicketsAwards = 0;
    int m_iTrophies = 0;
};
