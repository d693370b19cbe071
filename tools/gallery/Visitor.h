#pragma once

#include <functional>
#include <string>

#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"

/// Finds its way about the running game. A "sight" is the top screen's name, or the name, text or picture of anything
/// in the window. Whatever cannot be done throws `std::runtime_error`.
class Visitor {
public:
    Visitor(Driver& driver, std::uint32_t seed) : driver_(driver), bot_(driver, kTimingError, seed) {}

    Driver& driver() const { return driver_; }
    Bot& bot() { return bot_; }

    bool sees(const std::string& sight) const;
    /// Lets frames run, touching nothing.
    void waitUntil(const std::string& what, const std::function<bool()>& happened);
    /// Taps the first button whose name starts like that, once there is one.
    void tap(const std::string& button);
    /// Turns a pager to its next page.
    void swipe();
    /// Lets the screen come to rest, and closes its help.
    void settle();

private:
    static constexpr double kTimingError = 1;

    Driver& driver_;
    Bot bot_;
};
