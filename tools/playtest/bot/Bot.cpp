/*
 * Plays by repeating a short cycle until a condition holds: count finished matches, watch some
 * frames and hit the ball, then look at the screen and press one thing. Errands from the manager,
 * if there is one, go before the ordinary way on. Every look is also compared with the sights
 * since the last paid match, so that a game going round in circles ends in an exception. Paying a
 * match clears both those sights and the tally of errands tried.
 */
#include "playtest/bot/Bot.h"

#include <numbers>
#include <stdexcept>

#include "framework/hud/MOXHelpHUD.h"
#include "match/scene/GamePlay.h"
#include "playtest/bot/Route.h"

using namespace engine;

namespace {

constexpr int kFramesBetweenLooks = 15;
/// Two minutes with nothing new to see.
constexpr int kMostStaleLooks = 120 * kFramesPerSecond / kFramesBetweenLooks;
/// An `until` that has not arrived after this many matches never will.
constexpr int kMostMatchesToArrive = 60;
constexpr double kBreakForEnergySeconds = 3600;
/// A screen is given this long to bring its buttons in, and a button this long to come before its errand is dropped.
constexpr int kLooksToSettle = 6;
constexpr int kLooksToFindButton = 30;
/// Enough for every over of an innings, and an end to an errand that comes to nothing.
constexpr int kMostTries = 20;
// Shares of the window's height, counted from the top, between which a swipe runs.
constexpr float kSwipeFrom = 0.58F;
constexpr float kSwipeTo = 0.2F;
/// Slow enough for a card to settle where it is dragged.
constexpr double kSwipeSeconds = 2;

bool isHelpOpen(const std::vector<SeenNode>& seen) {
    return std::ranges::any_of(seen, [](const SeenNode& each) {
        const auto* help = cast<MOXHelpHUD>(each.node);
        return help && help->getHudIsBlocking();
    });
}

/// A countdown changes on a screen that is stuck, too.
bool isClock(const std::string& text) {
    return text.find(':') != std::string::npos;
}

} // namespace

void Bot::playUntil(const std::string& screen) {
    const int giveUpAt = matchesPaid_ + kMostMatchesToArrive;
    playOn([&] {
        // Equality is enough, because countMatches() adds at most one between two checks. With 5
        // matches paid at the start, it gives up at 65.
        if (matchesPaid_ == giveUpAt) throw std::runtime_error(screen + " has not come in many matches");
        return driver_.topScreen() == screen;
    });
}

void Bot::playMatches(int matches) {
    // Settles a match that was already over before the goal is set; otherwise it would count as
    // one of the new ones.
    countMatches();
    const int goal = matchesPaid_ + matches;
    playOn([&] { return matchesPaid_ >= goal; });
}

void Bot::playOn(const std::function<bool()>& arrived) {
    const auto hasArrived = [&] {
        countMatches();
        return arrived();
    };
    staleLooks_ = 0;
    while (!hasArrived()) {
        watch();
        // Asked again after watching, so that the bot does not press anything on the screen it was
        // sent to reach.
        if (!hasArrived()) act();
    }
}

void Bot::countMatches() {
    const auto screens = driver_.screens();
    const std::string bottom = screens.empty() ? "" : screens.front();
    if (bottom == "match" || bottom == "match_end_animation_screen" || bottom == "reward_summary") matchUnpaid_ = true;
    // The flag is taken down as it is read, so coming back to the home screen counts a match once.
    if ((bottom == "season_home_layer" || bottom == "season_summary_layer") && std::exchange(matchUnpaid_, false)) {
        ++matchesPaid_;
        sights_.clear();
        tries_.clear();
    }
}

void Bot::watch() {
    for (int frame = 0; frame < kFramesBetweenLooks; ++frame) {
        driver_.runFrames(1);
        const GamePlay* match = GamePlay::getRunning();
        const auto ball = match ? match->sightBall() : std::nullopt;
        if (!ball) {
            lateness_.reset();
            continue;
        }
        // Drawn once for each ball and kept until no ball is in sight; a new draw in each frame
        // would spoil the spread.
        if (!lateness_) lateness_ = drawTimingError();
        if (manager_ && !ball->m_bHeld && manager_->letsTheBallGo()) continue;
        // With a lateness of 3 it taps 3 frames after the sweet spot, with -2 two frames before
        // it. A held ball is tapped at once.
        if (ball->m_ptrButton && (ball->m_bHeld || ball->m_iFramesToSweetSpot + *lateness_ <= 0))
            driver_.tap(*ball->m_ptrButton);
    }
}

void Bot::act() {
    if (director().isInBackground()) throw std::runtime_error("the game has quit");
    const std::string screen = driver_.topScreen();
    const auto seen = driver_.look();
    checkStillMoving(seen);

    const Vec2 middle = director().frameSize().centre();
    if (isHelpOpen(seen) && director().topLayer()->children().empty()) return driver_.tap(middle);
    if (manager_ && runErrands(screen, seen)) return;
    const SeenNode* button = wayOn(screen, seen);
    if (!button) {
        if (screen == "level_up_reward_layer") driver_.tap(middle);
        return;
    }
    driver_.tap(button->box.centre());
    // `screen` was read before the tap, so this follows a press on that popup: the game goes to
    // the background, an hour passes, and it returns.
    if (screen == "not_enough_energy_drinks_popup") {
        director().enterBackground();
        engine::clock().advance(kBreakForEnergySeconds);
        director().enterForeground();
    }
}

bool Bot::runErrands(const std::string& screen, const std::vector<SeenNode>& seen) {
    if (!manager_) return false;
    // Asked on every look, even while the screen settles, because wishes() also keeps the accounts
    // and must see on which screen money changed.
    const std::vector<Errand> wishes = manager_->wishes(screen);
    if (std::exchange(lastScreen_, screen) != screen) looks_ = 0;
    if (++looks_ < kLooksToSettle) return true;
    // Step and size are equal when no errand is in hand, as at the start.
    if (step_ == errand_.size()) {
        const auto wish = std::ranges::find_if(wishes, [&](const Errand& errand) {
            // An errand starts on its screen or wherever its button is in view. The try is counted
            // only then, and after 20 the next wish gets its chance.
            return (errand.from == screen || findButton(errand.from, seen)) && tries_[errand.steps]++ < kMostTries;
        });
        if (wish == wishes.end()) return false;
        errand_ = wish->steps;
        step_ = 0;
        // Gives the first button its full time to appear, however long the bot has been on this
        // screen.
        looks_ = kLooksToSettle;
    }
    takeStep(seen);
    return true;
}

void Bot::takeStep(const std::vector<SeenNode>& seen) {
    const std::string& step = errand_[step_];
    if (step == Errand::kSwipe) {
        swipe(true);
    } else if (const SeenNode* button = findButton(step, seen)) {
        driver_.tap(button->box.centre());
    } else if (looks_ > kLooksToFindButton) {
        engine::log("The bot found no %s on %s", step.c_str(), lastScreen_.c_str());
        // Uses up all its tries, so the errand rests until the next match is paid; the line below
        // makes this its last step.
        tries_[errand_] = kMostTries;
        step_ = errand_.size() - 1;
    } else {
        // In a list of stars the row may be further down, or else further up.
        if (findButton("star_*", seen)) swipe(looks_ < kLooksToFindButton / 2);
        return;
    }
    ++step_;
    looks_ = 0;
    staleLooks_ = 0;
}

void Bot::swipe(bool upwards) {
    const Vec2 low = director().frameSize().at(0.5F, kSwipeFrom);
    const Vec2 high = director().frameSize().at(0.5F, kSwipeTo);
    driver_.drag(upwards ? low : high, upwards ? high : low, kSwipeSeconds);
}

void Bot::checkStillMoving(const std::vector<SeenNode>& seen) {
    std::string sight = driver_.topScreen();
    std::string buttons;
    for (const SeenNode& each : seen) {
        if (!isClock(each.text)) sight += each.text;
        if (each.pressable) buttons += " " + each.name;
    }
    // Only a sight never met since the last paid match resets the count, so going back and forth
    // between two known screens still runs out.
    if (sights_.insert(std::hash<std::string>()(sight + buttons)).second) staleLooks_ = 0;
    if (++staleLooks_ > kMostStaleLooks)
        throw std::runtime_error("the game stopped moving on '" + driver_.topScreen() +
                                 "', with the buttons:" + buttons);
}

int Bot::drawTimingError() {
    // The Box-Muller method makes a normal draw from two uniform ones. Taking 1 - unit() keeps a
    // draw of 0 out of the logarithm.
    const double radius = std::sqrt(-2 * std::log(1 - chance_.unit()));
    return static_cast<int>(std::lround(timingError_ * radius * std::cos(2 * std::numbers::pi * chance_.unit())));
}
