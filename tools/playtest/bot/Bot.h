#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/bot/Manager.h"

/// Plays the game by touches alone, as a player would. Both calls throw `std::runtime_error`, saying where, when the
/// game stops moving.
class Bot {
public:
    /// `timingError` is the standard deviation of its taps, in ball frames.
    Bot(Driver& driver, double timingError, std::uint32_t seed)
        : driver_(driver), timingError_(timingError), chance_(seed) {}

    /// Until this is called it buys nothing.
    void manageTheClub() { manager_.emplace(); }

    void playUntil(const std::string& screen);
    /// Until that many more of the player's matches are over and paid.
    void playMatches(int matches);
    void playOn(const std::function<bool()>& arrived);

private:
    void countMatches();
    /// Watches the next few frames, and hits any ball that comes.
    void watch();
    void act();
    /// False when the manager wants nothing here.
    bool runErrands(const std::string& screen, const std::vector<SeenNode>& seen);
    void takeStep(const std::vector<SeenNode>& seen);
    void swipe(bool upwards);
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

    std::optional<Manager> manager_;
    /// The steps of the errand in hand, and the next to take.
    std::vector<std::string> errand_;
    std::size_t step_ = 0;
    /// How often each errand has been run since the last match.
    std::map<std::vector<std::string>, int> tries_;
    std::string lastScreen_;
    /// Looks since the screen changed or a step was taken.
    int looks_ = 0;
};
