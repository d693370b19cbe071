#pragma once

#include <string>

#include "playtest/Driver.h"

/// Plays the game by touches alone, as a player would. Both calls throw `std::runtime_error`, saying where, when the
/// game stops moving.
class Bot {
public:
    /// `timingError` is the standard deviation of its taps, in ball frames.
    Bot(Driver& driver, double timingError, std::uint32_t seed)
        : driver_(driver), timingError_(timingError), chance_(seed) {}

    void playUntil(const std::string& screen);
    /// Until that many more of the player's matches are over and paid.
    void playMatches(int matches);

private:
    Driver& driver_;
    double timingError_;
    /// Its own, so that the bot's choices do not disturb the game's draws.
    engine::Random chance_;
};
