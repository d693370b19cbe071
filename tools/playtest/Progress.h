#pragma once

#include <json/json.h>

class Driver;

/// How far the career in memory has come, for comparing a game with what its saves bring back.
struct Progress {
    /// All zeros until the game is loaded.
    static Progress current(const Driver& driver);
    Json::Value toJson() const;

    bool firstRunOver = false;
    int season = 0;
    /// The season's fixtures that have a winner.
    int results = 0;
    /// Bowled in the player's match, until its result is entered.
    int balls = 0;
    int dollars = 0;
    int tokens = 0;
};
