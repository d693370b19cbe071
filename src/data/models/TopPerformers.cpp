#include "data/models/TopPerformers.h"

#include <utility>

#include "match/records/BatsmanStats.h"
#include "match/records/BowlerStats.h"
#include "match/records/Player.h"

namespace {

/// More is better.
std::pair<int, bool> battingMerit(const Player* a_ptrPlayer) {
    const BatsmanStats* figures = a_ptrPlayer->getBatsmanStats();
    return {figures->getRunsScored(), figures->getCurrentBatsmanState() != BatsmanState::Out};
}

std::pair<int, int> bowlingMerit(const Player* a_ptrPlayer) {
    const BowlerStats* figures = a_ptrPlayer->getBowlerStats();
    return {figures->getWicketsTaken(), -figures->getRunsConceded()};
}

} // namespace

TopTwo getTopTwoPerformersWithBat(const Team::Players& a_battingOrder) {
    TopTwo top;
    for (Player* player : a_battingOrder) {
        if (!player->getBatsmanStats()->hasComeInToBat()) continue;
        const auto merit = battingMerit(player);
        if (!top.best || merit > battingMerit(top.best))
            top = {player, top.best};
        else if (!top.second || merit.first == battingMerit(top.best).first || merit > battingMerit(top.second))
            top.second = player;
    }
    return top;
}

TopTwo getTopTwoPerformersWithBall(const Team::Players& a_bowlers) {
    TopTwo top;
    for (Player* player : a_bowlers) {
        if (player->getBowlerStats()->getTotalBallsBowled() == 0) continue;
        const auto merit = bowlingMerit(player);
        // A bowler level on wickets with the best but dearer still goes ahead of a second with fewer wickets: the
        // second best is never one who took fewer wickets than a bowler left out.
        if (!top.best || merit > bowlingMerit(top.best))
            top = {player, top.best};
        else if (!top.second || merit == bowlingMerit(top.best) || merit > bowlingMerit(top.second))
            top.second = player;
    }
    return top;
}
