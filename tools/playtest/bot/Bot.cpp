#include "playtest/bot/Bot.h"

#include <stdexcept>

void Bot::playUntil(const std::string& screen) {
    for (int second = 0; driver_.topScreen() != screen; ++second) {
        if (second > 15) throw std::runtime_error("stuck on " + driver_.topScreen());
        driver_.runSeconds(1);
    }
}

void Bot::playMatches(int) {
    throw std::runtime_error("stuck on " + driver_.topScreen());
}
