#pragma once

#include <set>

#include "data/goals/MOXGoalsPresentationModel.h"

class MatchEndData;

/// Keeps one goal of each giver running, feeds the star-player races with every match, and saves the progress.
class MOXGoalsDataController {
public:
    MOXGoalsDataController();

    /// `a_rivals` are the star players whom the captain may be set to race. False when there is no goal table.
    bool inititalizeGoalsData(const StarDictionary& a_stars, const StarList& a_rivals);
    MOXGoalsData* getGoalsDataModel() const { return m_ptrGoals.get(); }

    /// The goal that is in progress or waits to be closed; null once the giver's list is finished.
    MOXOwnersGoal* getOwnersRunningGoal() const;
    MOXBookmakersGoal* getBookmakersRunningGoal() const;
    MOXAllStarsGoal* getAllStarsRunningGoal() const;
    kMissionGoalState getGoalStateForRunningGoalType(GoalType a_eType) const;
    /// Closes the giver's running goal, whose reward has been dealt with, and starts the next.
    void updateActiveGoalForGoalType(GoalType a_eType);

    void setGoalsPresentationData(const StarDictionary& a_stars, const StarList& a_rivals, CPlayerData* a_ptrCaptain,
                                  MOXStaffData* a_ptrStaff, float a_fDollarRate, int a_iDivisionLevel);
    MOXGoalsPresentationModel* getGoalsPresentationModel() const { return m_ptrPresentation.get(); }
    /// The star whom the running race is against, of `a_stars`, as the presentation shows him; null with no race.
    AllStarPlayerData* findRival(const StarDictionary& a_stars) const;

    /// Both are called after every match of the division, in this order.
    void setMatchEndDataForCalculation(MatchEndData* a_ptrResult);
    void calculateMatchStatsForPlayerOutsideTheDivision();

    bool saveActiveDataToJson() const;

private:
    void extractDataFromPlayersList(const StarDictionary& a_stars, const StarList& a_rivals);
    void inititalizeActiveGoalsData();
    MOXGoalModel* getRunningGoal(GoalType a_eType) const;
    void updateActiveDataArrays(GoalType a_eType);
    void startGoalsForType(GoalType a_eType);
    void lineUpRace(MOXAllStarsGoal& a_race, kMissionGoalState a_eState);
    void resetAllStarGoals();
    std::string getRandomizePlayerId(const std::string& a_strPlayerType) const;
    void updatePresentationModel();
    StarList m_rivals;
    /// Every star player there is.
    std::set<std::string> m_starIds;
    engine::Ref<MOXGoalsData> m_ptrGoals;
    engine::Ref<MOXGoalsPresentationModel> m_ptrPresentation;
    engine::Subscription m_progressMade;
};
