#pragma once

#include <functional>
#include <string>
#include <vector>

class Visitor;

/// One thing that a visitor does. A bare name is a button to press.
struct Step {
    Step(const char* button);
    explicit Step(std::function<void(Visitor&)> action) : take(std::move(action)) {}

    std::function<void(Visitor&)> take;
};

struct Stop {
    /// Also the name of its picture.
    std::string name;
    /// What shows that the stop has been reached; see `Visitor`.
    std::string sight;
    /// The way from the stop before.
    std::vector<Step> steps;
};

/// One sitting, from the launch of the game.
struct Leg {
    enum class Start {
        NewGame,
        /// With the saves of a player who is a few matches into his second season.
        Career
    };

    std::string name;
    Start start;
    std::vector<Stop> stops;
};

/// Every screen, popup and notable variant of the game.
const std::vector<Leg>& tour();
