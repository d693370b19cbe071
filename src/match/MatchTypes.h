#pragma once

#include <limits>

/// The result of a ball is its runs (0 to 4, or 6) or this.
inline constexpr int kWicket = -1;
/// What an outcome table answers when it has no result to give.
inline constexpr int kInvalidShotResult = std::numeric_limits<int>::min();
/// No batsman or bowler.
inline constexpr int kInvalidPlayerIndex = -1;
/// The target of a first innings.
inline constexpr int kNoTarget = -1;

inline constexpr int kBallsPerOver = 6;
inline constexpr int kWicketsPerInnings = 10;
/// No division plays longer innings.
inline constexpr int kMostOversPerInnings = 100;
/// Nothing that a match counts, runs, balls, overs or a place in the order, comes to more; a target comes to one more.
inline constexpr int kMostCountedInMatch = 6 * kBallsPerOver * kMostOversPerInnings + 1;

constexpr bool isValidBallResult(int a_iResult) {
    return (a_iResult >= kWicket && a_iResult <= 4) || a_iResult == 6;
}

/// The batsmen change ends on a single or a three.
constexpr bool changesEnds(int a_iResult) {
    return a_iResult == 1 || a_iResult == 3;
}

enum class coin_toss_result { ComputerMatch = 0, UserBatsFirst = 1, UserBowlsFirst = 2 };

/// How the innings in progress is played.
enum class innings_type {
    Manual = 0,    ///< the user bats by tapping
    Simulated = 1, ///< no animation: computer matches, scripted innings and fast track
    AutoPlay = 2,  ///< shown on the field, but played by the computer
};

enum class match_phase {
    CoinToss = 0,
    FirstInnings = 1,
    FirstInningsCompleted = 2,
    SecondInnings = 3,
    SecondInningsCompleted = 4,
};

enum class level_type { Tutorial = 0, Normal = 13 };

enum class hud_type { Standard = 13 };

/// Where the batsman has moved before the delivery.
enum class e_BatsmanStepped { Left = 0, Right = 1, None = 2 };
