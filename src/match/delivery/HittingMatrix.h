#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"
#include "match/delivery/BallData.h"

/// Every delivery of the game, and which of them each bowling style bowls.
class HittingMatrix {
public:
    HittingMatrix();

    /// Prefetches the deliveries from what their files hold now, for the next matrix made: it reads a file again only
    /// if it changed in the meantime.
    static void prefetch();

    /// Null when the style has no deliveries.
    BallData* getRandomBallDataObjectForBowlerType(const std::string& a_strStyle, e_BatsmanStepped a_eStepping) const;
    /// The same, from the deliveries that are harmless when left alone.
    BallData* getRandomBallDataObjectForAutoPlayZero(const std::string& a_strStyle, e_BatsmanStepped a_eStepping) const;
    BallData* getBallDataObjectForBowlCode(int a_iCode) const;

    /// The style as it comes to a batsman whose hand is not the bowler's.
    std::string getBowlingStyleForOppositeHand(const std::string& a_strStyle) const;
    /// For the HUD; empty for an unknown style.
    std::string getBowlingStyleName(const std::string& a_strStyle) const;

    /// Copies the stylish strokes of every delivery, for each stepping, into the lists that the match draws from.
    /// Called as a match of the user's is set up or resumed.
    void setUnlockedShots();
    /// Empty when the delivery has none, or before the first `setUnlockedShots`.
    BallData::Names getLoftedStylishShotsForBallCode(int a_iCode, e_BatsmanStepped a_eStepping) const;
    BallData::Names getStylishShotsForSkill(const BallData::Names& a_shots, int a_iSkill, bool a_bUnlockAll) const;

private:
    struct BowlerType {
        std::string m_strName;
        std::vector<int> m_codes;
    };
    using BowlerTypes = std::map<std::string, BowlerType>;
    using Matrix = std::map<int, engine::Ref<BallData>>;

    static Matrix parseMatrix(const char* a_strFile);
    static BowlerTypes parseBowlerTypeJSON(const char* a_strFile);
    BallData* find(int a_iCode, e_BatsmanStepped a_eStepping) const;
    BallData* drawDelivery(const BowlerTypes& a_types, const std::string& a_strStyle,
                           e_BatsmanStepped a_eStepping) const;

    /// In the order of e_BatsmanStepped.
    std::array<Matrix, 3> m_matrices;
    /// Each a ball code's stylish strokes, for the matrix of the same place; they only ever gain entries.
    std::array<std::map<int, BallData::Names>, 3> m_unlockedStylishShots;
    BowlerTypes m_bowlCodes;
    BowlerTypes m_zeroBowlCodes;
    engine::Ref<engine::Dictionary> m_ptrStylishShotSkills;
    engine::Ref<engine::Dictionary> m_ptrBowlingHands;
};
