#pragma once

#include <array>

#include "data/records/Lists.h"
#include "shell/screens/home/RankingType.h"

class MOXSeasonRankingsData;

inline constexpr std::array kRankingTypes{RankingType::PlayerOfTheSeason, RankingType::MostRuns, RankingType::MostSixes,
                                          RankingType::MostWickets};
inline constexpr int kRankedNameLength = 16;

/// Best first; may be empty.
const PlayerList& rankedPlayers(const MOXSeasonRankingsData& a_rankings, RankingType a_eType);

/// The figure that a leaderboard goes by; 0 for a player without a season.
int rankingFigure(const CPlayerData& a_player, RankingType a_eType);

/// The top of the board, or null while nobody on it has a figure: before anything is scored nobody leads.
const CPlayerData* seasonLeader(const MOXSeasonRankingsData& a_rankings, RankingType a_eType);
