/*
 * Turns random draws into lines of playtest commands, without touching the game itself. nextAct()
 * picks a habit by weight, the habit writes its lines, and a pause is added at the end. Points
 * come from what the driver sees at that moment, and each choice is drawn from the monkey's own
 * generator, so the order of the draws matters for repeating a run from its seed.
 */
#include "playtest/Monkey.h"

using namespace engine;

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
/// Never far back: energy waits for the clock to catch up, and the bot would give up first.
constexpr std::array kClockJumps{1,        59,        600,        kHour, 5 * kHour, kDay,
                                 2 * kDay, 15 * kDay, 400 * kDay, -30,   -kHour,    -kDay};
/// Mostly too short for a screen to settle.
constexpr std::array kPauses{0.0, 0.0, 0.0, 0.02, 0.05, 0.1, 0.2, 0.35, 0.5, 0.5, 0.7, 1.0, 1.0, 3.0};
constexpr std::array kOtherKeys{"left", "right", "enter", "backspace"};
// Among these are format directives, quotes and braces, multi-byte characters, a very long word, a
// relative path, bytes that are not valid UTF-8, and trailing spaces.
constexpr std::array kTexts{
    "a",        "Zoë",      "%s%n%d", "\"\\/{}", "名前🏏", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "../../up", "\xff\xc3", "a b  ",  "0"};

} // namespace

Monkey::Lines Monkey::nextAct() {
    struct Habit {
        int percent;
        Lines (Monkey::*act)();
    };
    // The percentages must add up to 100: the loop that walks this table has no other bound.
    static constexpr std::array<Habit, 11> kHabits{{{35, &Monkey::tapButton},
                                                    {22, &Monkey::tapAnywhere},
                                                    {7, &Monkey::tapTwice},
                                                    {7, &Monkey::tapTwoButtons},
                                                    {10, &Monkey::drag},
                                                    {4, &Monkey::interruptTouch},
                                                    {5, &Monkey::pressBack},
                                                    {4, &Monkey::pressOtherKey},
                                                    {3, &Monkey::leaveAndReturn},
                                                    {2, &Monkey::jumpClock},
                                                    {1, &Monkey::switchNetwork}}};

    // Typing returns at once, with no pause after it. With no box focused the second test is
    // skipped and uses up no draw.
    if (EditBox::focused() && chance_.percent(60)) return {std::string("type ") + chance_.pick(kTexts)};
    const Habit* habit = kHabits.data();
    // A draw of 60 passes tapButton (60 - 35 = 25) and tapAnywhere (25 - 22 = 3), and stops at
    // tapTwice, as 3 is below 7.
    for (int draw = chance_.below(100); draw >= habit->percent; ++habit) draw -= habit->percent;
    Lines lines = (this->*habit->act)();
    lines.push_back(pause());
    return lines;
}

Monkey::Lines Monkey::tapButton() {
    return {"tap " + onButton()};
}

Monkey::Lines Monkey::tapAnywhere() {
    return {"tap " + anywhere()};
}

Monkey::Lines Monkey::tapTwice() {
    // One point is drawn and the line repeated, so both taps land on the same spot.
    return Lines(2, "tap " + onButton());
}

Monkey::Lines Monkey::tapTwoButtons() {
    // Both points are chosen before either tap is made, so the second may land on a screen that
    // the first has changed.
    return {"tap " + onButton(), "tap " + onButton()};
}

Monkey::Lines Monkey::drag() {
    std::string line = "drag " + (chance_.percent(30) ? onButton() : anywhere());
    line += " " + anywhere();
    return {line + format(" %.2f", chance_.unit())};
}

Monkey::Lines Monkey::interruptTouch() {
    const std::string point = onButton();
    // Half the time back, a quarter leaving and returning, a quarter another key.
    Lines lines = chance_.percent(50) ? pressBack() : chance_.percent(50) ? leaveAndReturn() : pressOtherKey();
    lines.insert(lines.begin(), "hold " + point);
    // The finger lifts where it went down, even if the button has gone, which keeps the promise
    // that no act leaves a finger down.
    lines.insert(lines.end(), {pause(), "lift " + point});
    return lines;
}

Monkey::Lines Monkey::pressBack() {
    return Lines(chance_.percent(20) ? 2 : 1, "key back");
}

Monkey::Lines Monkey::pressOtherKey() {
    return {std::string("key ") + chance_.pick(kOtherKeys)};
}

Monkey::Lines Monkey::leaveAndReturn() {
    return {"background", jumpClock().front(), "foreground"};
}

Monkey::Lines Monkey::jumpClock() {
    return {format("skip %d", chance_.pick(kClockJumps))};
}

Monkey::Lines Monkey::switchNetwork() {
    return {chance_.percent(65) ? "online on" : "online off"};
}

std::string Monkey::anywhere() {
    const Size window = director().frameSize();
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated.
    const int x = chance_.below(static_cast<int>(window.width));
    return format("%d %d", x, chance_.below(static_cast<int>(window.height)));
}

std::string Monkey::onButton() {
    auto buttons = driver_.look();
    std::erase_if(buttons, [](const SeenNode& seen) { return !seen.pressable; });
    // With nothing to press it falls back on a random point, so callers always get coordinates.
    if (buttons.empty()) return anywhere();
    const Vec2 centre = chance_.pick(buttons).box.centre();
    return format("%.0f %.0f", centre.x, centre.y);
}

std::string Monkey::pause() {
    return format("wait %g", chance_.pick(kPauses));
}
