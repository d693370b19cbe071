#pragma once

#include <optional>
#include <string>
#include <vector>

/// Something to do off the road. The bot finds its own way back afterwards.
struct Errand {
    /// The step that draws a finger up the window.
    static constexpr const char* kSwipe = "swipe";

    /// The screen, or the button, at which it can be started.
    std::string from;
    /// The buttons to press, in order.
    std::vector<std::string> steps;
};

/// The sensible player in the bot: he does what the owner asks, collects his rewards, puts his tokens into the
/// captain, and splits his dollars between staff and stars. He never goes to the store. He reads the club's
/// figures from the game's records, but only says which buttons to press.
class Manager {
public:
    /// What he would like to do now, most pressing first.
    std::vector<Errand> wishes(const std::string& screen);
    /// Whether he lets the ball in flight go by, for a bookmaker's goal that wants no runs: a duck for the captain, or
    /// a final lost.
    bool letsTheBallGo() const;

private:
    void countMoney(const std::string& screen);
    std::optional<Errand> hireStaff() const;
    std::optional<Errand> reSignStar() const;
    std::optional<Errand> signStar() const;
    std::optional<Errand> chooseBowler() const;
    int starMoney() const { return dollars_ - staffMoney_; }

    int dollars_ = 0;
    int staffMoney_ = 0;
};
