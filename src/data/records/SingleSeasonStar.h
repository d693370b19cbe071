#pragma once

#include <string>
#include <vector>

/// The contract of a star player whom the user has signed for the running season.
struct SingleSeasonStar {
    std::string playerId;
    /// The agreed price in dollars; 0 when none was paid.
    int price = 0;
    /// Whether he stays when the running round of recruitment ends.
    bool reSigned = false;
};

using SingleSeasonStarList = std::vector<SingleSeasonStar>;
