#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"
#include "match/records/SavedFields.h"

class Team;

/// The runs and wickets of one over.
struct OverSummary {
    int m_iRuns = 0;
    int m_iWickets = 0;

    static OverSummary of(const std::vector<int>& a_results);
    bool operator==(const OverSummary&) const = default;
};

/// The live state of one innings: the score, who is batting and bowling, and every ball so far.
class MOXInningsData : public engine::Object {
public:
    static MOXInningsData* create(const Team* a_ptrBatting, const Team* a_ptrBowling);
    /// Null when the saved innings is not these two teams', or names a player they do not have.
    static MOXInningsData* create(const Team* a_ptrBatting, const Team* a_ptrBowling,
                                  const engine::Dictionary* a_ptrSaved);
    engine::Dictionary* toDictionary() const;

    const std::string& getBattingTeamId() const { return m_strBattingTeamId; }
    const std::string& getBowlingTeamId() const { return m_strBowlingTeamId; }
    int getCurrentBowlerIndex() const { return m_iCurrentBowlerIndex; }
    int getPreviousBowlerIndex() const { return m_iPreviousBowlerIndex; }
    int getOnStrikeBatsmanIndex() const { return m_iOnStrikeIndex; }
    int getNonStrikerBatsmanIndex() const { return m_iNonStrikerIndex; }
    /// kNoTarget in the first innings.
    int getTargetScore() const { return m_iTarget; }
    int getInningsScore() const { return m_iScore; }
    int getOversCompleted() const { return m_iOversCompleted; }
    int getWicketsFallen() const { return m_iWicketsFallen; }
    int getConsecutiveSixesInOver() const { return m_iConsecutiveSixes; }
    /// Balls bowled in the over in progress, 0 to 5.
    int getBallNumber() const { return static_cast<int>(m_runningOver.size()) % kBallsPerOver; }
    int getBallsPlayed() const { return m_iOversCompleted * kBallsPerOver + getBallNumber(); }
    bool hasReachedTarget() const { return m_iTarget != kNoTarget && m_iScore >= m_iTarget; }
    /// A finished over keeps its six results until the first ball of the next.
    const std::vector<int>& getRunningOversBallByBallScores() const { return m_runningOver; }
    const std::vector<OverSummary>& getAllOversData() const { return m_allOvers; }
    const std::vector<int>& getBallByBallOversData() const { return m_ballByBall; }
    bool getFastTrackStatus() const { return m_bFastTrackStatus; }

    void updateInningsScore(int a_iRuns) { m_iScore += a_iRuns; }
    void updateWicketsFallen() { ++m_iWicketsFallen; }
    void updateOversCompleted() { ++m_iOversCompleted; }
    void updateConsecutiveSixesInOver() { ++m_iConsecutiveSixes; }
    void clearConsecutiveSixesInOver() { m_iConsecutiveSixes = 0; }
    void setTargetScore(int a_iTarget) { m_iTarget = a_iTarget; }
    void updateCurrentBowlerIndex(int a_iIndex) { m_iCurrentBowlerIndex = a_iIndex; }
    void updatePreviousBowlerIndex(int a_iIndex) { m_iPreviousBowlerIndex = a_iIndex; }
    void setOnStrikeBatsmanIndex(int a_iIndex) { m_iOnStrikeIndex = a_iIndex; }
    void setNonStrikerBatsmanIndex(int a_iIndex) { m_iNonStrikerIndex = a_iIndex; }
    void rotateStrike() { std::swap(m_iOnStrikeIndex, m_iNonStrikerIndex); }
    void updateRunningOversBallByBallScoreList(int a_iResult);
    /// Adds the summary of the running over to the overs' list, unless it is there already.
    void saveOversData();

private:
    static std::span<const SavedFields::Number<MOXInningsData>> savedNumbers();

    void read(const engine::Dictionary& a_saved);
    bool isPlayable(const Team& a_batting, const Team& a_bowling) const;

    std::string m_strBattingTeamId;
    std::string m_strBowlingTeamId;
    int m_iCurrentBowlerIndex = kInvalidPlayerIndex;
    int m_iPreviousBowlerIndex = kInvalidPlayerIndex;
    int m_iOnStrikeIndex = 0;
    int m_iNonStrikerIndex = 1;
    int m_iTarget = kNoTarget;
    int m_iScore = 0;
    int m_iOversCompleted = 0;
    int m_iWicketsFallen = 0;
    int m_iConsecutiveSixes = 0;
    std::vector<int> m_runningOver;
    std::vector<OverSummary> m_allOvers;
    std::vector<int> m_ballByBall;
    bool m_bFastTrackStatus = false;
};
