#pragma once

#include "engine/Engine.h"
#include "match/records/SavedFields.h"

/// One player's bowling figures in a match.
class BowlerStats : public engine::Object {
public:
    static BowlerStats* create(const std::string& a_strShortName, const std::string& a_strLastName, bool a_bCurrent);
    static BowlerStats* create(const engine::Dictionary* a_ptrSaved);
    engine::Dictionary* toDictionary() const;

    const std::string& getShortName() const { return m_strShortName; }
    const std::string& getLastName() const { return m_strLastName; }
    bool isCurrentBowler() const { return m_bCurrentBowler; }
    int getBowlOrder() const { return m_iBowlOrder; }
    int getDotBalls() const { return m_iDotBalls; }
    /// Completed overs.
    int getOversBowled() const { return m_iOversBowled; }
    int getRunsConceded() const { return m_iRunsConceded; }
    int getWicketsTaken() const { return m_iWicketsTaken; }
    /// Balls of his over in progress, 0 to 5.
    int getDeliviriesBowled() const { return m_iDeliveriesBowled; }
    int getMaidenOversBowled() const { return m_iMaidenOvers; }
    int getTotalBallsBowled() const;

    void updateBowlerStatus(bool a_bCurrent) { m_bCurrentBowler = a_bCurrent; }
    void updateBowlOrder(int a_iOrder) { m_iBowlOrder = a_iOrder; }
    void updateRunsConceded(int a_iRuns) { m_iRunsConceded += a_iRuns; }
    void updateDotBalls();
    /// A wicket counts towards a maiden, but is not a dot ball.
    void updateWicketsTaken();
    /// Counts a ball, after its result has been counted.
    void updateDeliveriesBowled();

private:
    static std::span<const SavedFields::Number<BowlerStats>> savedNumbers();

    bool m_bCurrentBowler = false;
    std::string m_strLastName;
    std::string m_strShortName;
    int m_iBowlOrder = 0;
    int m_iDotBalls = 0;
    int m_iOversBowled = 0;
    int m_iRunsConceded = 0;
    int m_iWicketsTaken = 0;
    int m_iDeliveriesBowled = 0;
    int m_iDotBallsInCurrentOver = 0;
    int m_iMaidenOvers = 0;
};
