#pragma once

#include <string>
#include <utility>
#include <vector>

/// The ids of the two teams of a fixture.
using matchUp = std::pair<std::string, std::string>;

/// Draws up a round robin by the circle method.
namespace RoundRobinMatchupUtility {

/// Every pairing once, round by round. With an odd number of teams one rests in each round.
std::vector<matchUp> getRoundRobinMatchups(std::vector<std::string> a_teamIds);

} // namespace RoundRobinMatchupUtility
