#pragma once

/// Which animation ends one of the user's matches.
enum class animation_type {
    LostFinal = 1,
    LostSemiFinal = 2,
    LostPoolMatch = 3,
    LostRelegationMatch = 4,
    WonFinal = 5,
    WonMatch = 6,
    WonRelegationMatch = 7,
    WonLeague = 8,
    Tied = 9,
};
