#pragma once

/// The leaderboards of a season, in the order of their pages.
enum class RankingType { PlayerOfTheSeason, MostRuns, MostSixes, MostWickets };
