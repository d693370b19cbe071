#pragma once

#include "data/goals/MOXGoalModel.h"

/// What one player did in one match, as the races hear of it.
struct MatchLine {
    std::string playerId;
    bool isUserCaptain = false;
    int runs = 0;
    int wickets = 0;
    int sixes = 0;
    bool won = false;
};

/// Tells the running race of a player's match.
void dispatchAllStarGoalEvents(const MatchLine& a_line);

/// A race between the captain and one star player to a number of runs, wickets, sixes or wins.
class MOXAllStarsGoal : public MOXGoalModel {
public:
    MOXAllStarsGoal();
    static MOXAllStarsGoal* create(const engine::Dictionary* a_ptrDefinition);
    bool init(const engine::Dictionary* a_ptrDefinition) override;
    void initializeGoalFromActiveData(const engine::Dictionary* a_ptrEntry) override;

    const std::string& getGoalPlayerType() const { return m_strPlayerType; }
    const std::string& getGoalChallengeType() const { return m_strChallengeType; }
    int getGoalTarget() const { return m_iTarget; }
    const std::string& getSelectedPlayerId() const { return m_strSelectedPlayerId; }
    void setSelectedPlayerId(const std::string& a_strId) { m_strSelectedPlayerId = a_strId; }
    /// Whether a match of the star's has been heard of since the captain's last.
    bool getIsSelectedPlayerIsInDivision() const { return m_bSelectedPlayerInDivision; }
    void setIsSelectedPlayerIsInDivision(bool a_bInDivision) { m_bSelectedPlayerInDivision = a_bInDivision; }

    /// From 0 to 100.
    float getUserGoalPercentage() const { return percentageOfTarget(m_iUserScore); }
    float getOpponentGoalPercentage() const { return percentageOfTarget(m_iOpponentScore); }
    void resetDataInProgressDictionary();

private:
    static void bindProgress(auto& a_self, auto& a_fields);
    void saveDataInProgressDictionary() override;
    void trackGoalProgress(engine::Object* a_ptrEventData) override;
    void addDataToGoalTarget(bool a_bForUser, int a_iValue);
    float percentageOfTarget(int a_iScore) const;

    std::string m_strPlayerType, m_strChallengeType, m_strSelectedPlayerId;
    int m_iTarget = 0;
    int m_iUserScore = 0;
    int m_iOpponentScore = 0;
    bool m_bSelectedPlayerInDivision = false;
};
