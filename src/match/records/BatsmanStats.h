/*
 * Keeps one batsman's counters, names and state as plain fields behind small accessors. The update
 * methods do not touch each other's fields: a four needs separate calls for the runs, the ball and
 * the boundary count. Saving and loading go through a dictionary, using the table from
 * savedNumbers.
 */
#pragma once

#include "engine/Engine.h"
#include "match/records/SavedFields.h"

// Saves hold the text of a state, not its number.
enum class BatsmanState { Out = 0, YetToBat = 1, Striker = 2, NonStriker = 3 };

/// One player's batting figures in a match, and where he stands in the innings.
class BatsmanStats : public engine::Object {
public:
    static BatsmanStats* create(const std::string& a_strShortName, const std::string& a_strLastName,
                                BatsmanState a_eState);
    // Null for a null dictionary or an empty short name.
    static BatsmanStats* create(const engine::Dictionary* a_ptrSaved);
    engine::Dictionary* toDictionary() const;

    static std::string toString(BatsmanState a_eState);
    static BatsmanState toBatsmanState(const std::string& a_strText);

    const std::string& getShortName() const { return m_strShortName; }
    const std::string& getLastName() const { return m_strLastName; }
    /// Counted from 1.
    int getBatOrder() const { return m_iBatOrder; }
    int getFoursHit() const { return m_iFoursHit; }
    int getSixesHit() const { return m_iSixesHit; }
    int getBallsFaced() const { return m_iBallsFaced; }
    int getRunsScored() const { return m_iRunsScored; }
    BatsmanState getCurrentBatsmanState() const { return m_eState; }
    // Stays true once he is out, since Out also differs from YetToBat.
    bool hasComeInToBat() const { return m_eState != BatsmanState::YetToBat; }

    void updateBatOrder(int a_iOrder) { m_iBatOrder = a_iOrder; }
    void updateBatsmanState(BatsmanState a_eState) { m_eState = a_eState; }
    // Adds to the total, unlike updateBatOrder, which replaces the value.
    void updateRunsScored(int a_iRuns) { m_iRunsScored += a_iRuns; }
    void updateBallsFaced() { ++m_iBallsFaced; }
    void updateFoursHit() { ++m_iFoursHit; }
    void updateSixesHit() { ++m_iSixesHit; }
    /// Changes ends; nothing for a batsman who is not at the crease.
    void switchStriker();

private:
    static std::span<const SavedFields::Number<BatsmanStats>> savedNumbers();

    std::string m_strLastName;
    std::string m_strShortName;
    int m_iBatOrder = 0;
    int m_iFoursHit = 0;
    int m_iSixesHit = 0;
    int m_iBallsFaced = 0;
    int m_iRunsScored = 0;
    BatsmanState m_eState = BatsmanState::YetToBat;
};
