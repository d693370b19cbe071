#pragma once

#include "match/records/MatchStartData.h"

/// The runs of the player's team in a `finishedMatch`.
inline constexpr int kFinishedMatchRuns = 40;

/// A match of the player's, played out: he bats first, each side's openers bat and one man bowls.
MatchStartData* finishedMatch(CTeamData* userTeam, CTeamData* opposition, bool userWins);
