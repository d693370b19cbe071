#pragma once

/// The keys and words of the fixture dictionaries of a running season.
namespace FixtureKey {

inline constexpr const char* kWinningTeam = "winning_team";

// A pool fixture.
inline constexpr const char* kTeam1Id = "team1_id";
inline constexpr const char* kTeam2Id = "team2_id";

// The knock-outs.
inline constexpr const char* kSemiFinal1 = "semi_final1";
inline constexpr const char* kSemiFinal2 = "semi_final2";
inline constexpr const char* kFinal = "final";
inline constexpr const char* kRelegation = "relegation_ko";

// A knock-out has two sides. Each has an id, empty until known, and says where its team will come from.
inline constexpr const char* kTeam1 = "team1";
inline constexpr const char* kTeam2 = "team2";
inline constexpr const char* kId = "id";
inline constexpr const char* kDependency = "dependancy";
inline constexpr const char* kType = "type";
inline constexpr const char* kTypePool = "pool";
inline constexpr const char* kTypeMatch = "match";
inline constexpr const char* kPosition = "position";
inline constexpr const char* kMatchId = "match_id";
inline constexpr const char* kPickCriteria = "pick_criteria";
inline constexpr const char* kPickWinner = "winner";

} // namespace FixtureKey
