#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    void playOn(const std::function<bool()>& arrived);

private:
    void countMatches();
    /// Watches the next few frames, and hits any ball that comes.
    void watch();
    void act();
    void checkStillMoving(const std::vector<SeenNode>& seen);
    int drawTimingError();

    Driver& driver_;
    double timingError_;
    /// Its own, so that the bot's choices do not disturb the game's draws.
    engine::Random chance_;
    /// How many frames late it will be on the ball now in flight.
    std::optional<int> lateness_;
    bool matchUnpaid_ = false;
    int matchesPaid_ = 0;
    /// What it has seen since the last match, and for how many looks nothing has been new.
    std::set<std::size_t> sights_;
    int staleLooks_ = 0;
};
