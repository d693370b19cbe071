#pragma once

/// How far a toss has come. Until the match begins, this is all that the partial-match file holds.
namespace CoinTossStep {

inline constexpr const char* kFileKey = "coin_toss_data";

inline constexpr const char* kStart = "start_coin_toss";
inline constexpr const char* kWon = "user_won_toss";
inline constexpr const char* kLost = "user_lost_toss";
inline constexpr const char* kAskedToBat = "user_asked_to_bat";
inline constexpr const char* kAskedToBowl = "user_asked_to_bowl";

/// Replaces the whole file.
void save(const char* a_strStep);

} // namespace CoinTossStep
