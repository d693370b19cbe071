#pragma once

#include "match/records/Team.h"

/// The two players of a side who did best with bat or ball; null where too few took part.
struct TopTwo {
    Player* best = nullptr;
    Player* second = nullptr;
};

/// Most runs; on equal runs a batsman who is not out beats one who is.
TopTwo getTopTwoPerformersWithBat(const Team::Players& a_battingOrder);

/// Most wickets, then fewest runs.
TopTwo getTopTwoPerformersWithBall(const Team::Players& a_bowlers);
