#include "data/records/RoundRobinMatchupUtility.h"

#include <algorithm>
#include <span>

namespace {

/// The last id moves to the front.
void rotatePolygonByOneUnit(std::span<std::string> a_ids) {
    std::ranges::rotate(a_ids, a_ids.end() - 1);
}

/// The place paired with the given one: as far back from the last as the given one is from the first.
std::size_t getOppositeIndexForRoundRobin(std::size_t a_uIndex, std::size_t a_uLast) {
    return a_uLast - a_uIndex;
}

} // namespace

std::vector<matchUp> RoundRobinMatchupUtility::getRoundRobinMatchups(std::vector<std::string> a_teamIds) {
    // An odd number of teams all turn round the circle, and whoever stands first rests. Of an even number the last
    // stays outside the circle and plays that team.
    const std::size_t teams = a_teamIds.size();
    if (teams < 2) return {};
    const bool even = teams % 2 == 0;
    const std::size_t circle = even ? teams - 1 : teams;

    std::vector<matchUp> matchUps;
    for (std::size_t round = 0; round < circle; ++round) {
        if (even) matchUps.emplace_back(a_teamIds.front(), a_teamIds.back());
        for (std::size_t i = 1; i <= circle / 2; ++i)
            matchUps.emplace_back(a_teamIds[i], a_teamIds[getOppositeIndexForRoundRobin(i, circle)]);
        rotatePolygonByOneUnit(std::span(a_teamIds).first(circle));
    }
    return matchUps;
}
