#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/Driver.h"

/// Does to the game whatever a finger, a keyboard and a device can, at random and with no patience.
class Monkey {
public:
    using Lines = std::vector<std::string>;

    Monkey(const Driver& driver, std::uint32_t seed) : driver_(driver), chance_(seed) {}

    /// The playtest commands of its next act. They leave the game in the foreground with no finger down.
    Lines nextAct();

private:
    Lines tapButton();
    Lines tapAnywhere();
    Lines tapTwice();
    Lines tapTwoButtons();
    Lines drag();
    Lines interruptTouch();
    Lines pressBack();
    Lines pressOtherKey();
    Lines leaveAndReturn();
    Lines jumpClock();
    Lines switchNetwork();

    /// "X Y".
    std::string anywhere();
    std::string onButton();
    std::string pause();

    const Driver& driver_;
    engine::Random chance_;
};
