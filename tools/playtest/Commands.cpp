/*
 * Turns a line of text into an act on the running game and answers in JSON. The first word picks a
 * method from a table; that method takes its arguments from a shared stream, from left to right,
 * and puts its results into a shared answer. Failures travel as exceptions up to run(), which
 * turns them into an "error" entry. Since stream and answer are members, only one line can be
 * worked on at a time.
 */
#include "playtest/Commands.h"

#include "playtest/Mishaps.h"
#include "playtest/Progress.h"

using namespace engine;

namespace {

constexpr double kLongestWait = 1e6;
constexpr double kLongestSkip = 1e10;
constexpr double kFarthestPixel = 1e5;
constexpr double kMostMatches = 1e6;
// Stays below 2147483647, the top of a 32-bit int, because the count is cast to int.
constexpr double kMostActs = 1e9;
constexpr double kLargestFile = 1e12;

// Starting from an array value makes an empty list come out as [] and not as null.
Json::Value jsonList(const auto& items) {
    Json::Value list(Json::arrayValue);
    for (const auto& item : items) list.append(item);
    return list;
}

Json::Value describe(const SeenNode& seen) {
    Json::Value node;
    node["name"] = seen.name;
    node["text"] = seen.text;
    node["image"] = seen.image;
    // The box is written as left edge, lower y, width and height, each rounded to a whole number:
    // 10.6 becomes 11.
    for (const float measure : {seen.box.minX(), seen.box.minY(), seen.box.size.width, seen.box.size.height})
        node["box"].append(static_cast<Json::Int64>(std::llround(measure)));
    // Left out for nodes that cannot be pressed, so readers should test for the key.
    if (seen.pressable) node["button"] = true;
    return node;
}

} // namespace

Json::Value Commands::run(const std::string& line) {
    // Starts anew, so nothing from the last command leaks into this answer.
    answer_ = Json::Value(Json::objectValue);
    try {
        perform(line);
    } catch (const std::runtime_error& failure) {
        // What the command wrote before it failed stays in the answer beside the error. Exceptions
        // other than runtime errors pass on to the caller.
        answer_["error"] = failure.what();
    }
    answer_["ok"] = !answer_.isMember("error");
    // Read after the command, on failure as well, so the answer shows the state it left behind.
    answer_["screens"] = jsonList(driver_.screens());
    answer_["now"] = static_cast<Json::Int64>(engine::clock().seconds());
    answer_["problems"] = jsonList(takeProblems());
    return answer_;
}

void Commands::perform(const std::string& line) {
    static const std::map<std::string, void (Commands::*)()> kCommands{{"wait", &Commands::wait},
                                                                       {"tap", &Commands::tap},
                                                                       {"drag", &Commands::drag},
                                                                       {"hold", &Commands::hold},
                                                                       {"lift", &Commands::lift},
                                                                       {"key", &Commands::key},
                                                                       {"type", &Commands::type},
                                                                       {"tree", &Commands::tree},
                                                                       {"career", &Commands::career},
                                                                       {"shot", &Commands::shot},
                                                                       {"background", &Commands::background},
                                                                       {"foreground", &Commands::foreground},
                                                                       {"skip", &Commands::skip},
                                                                       {"online", &Commands::online},
                                                                       {"disk", &Commands::disk},
                                                                       {"progress", &Commands::progress},
                                                                       {"monkey", &Commands::monkey},
                                                                       {"until", &Commands::until},
                                                                       {"play", &Commands::play}};

    // A new stream drops unread arguments of the line before, and also its end-of-file and failure
    // flags, which would otherwise make every later read fail.
    arguments_ = std::istringstream(line);
    std::string word;
    arguments_ >> word;
    // An empty line leaves the word empty and is refused as unknown.
    const auto command = kCommands.find(word);
    if (command == kCommands.end()) throw std::runtime_error("unknown command '" + word + "'");
    (this->*command->second)();
}

void Commands::wait() {
    driver_.runSeconds(number(0, kLongestWait));
}

void Commands::tap() {
    requireForeground();
    const std::string target = rest();
    std::istringstream coordinates(target);
    // Only two numbers with nothing after them are a pixel: "120 340" is one, while "120 340 x" is
    // taken as a name.
    if (Vec2 pixel; coordinates >> pixel.x >> pixel.y && coordinates.eof()) return driver_.tap(pixel);
    if (!driver_.tap(target)) throw std::runtime_error("nothing named '" + target + "' is in the window");
}

void Commands::drag() {
    requireForeground();
    // The arguments are read in statements of their own, since C++ does not fix the order in which
    // a call's arguments are evaluated. "drag 100 200 300 200 0.5" goes from (100, 200) to (300,
    // 200) in half a second.
    const Vec2 from = point();
    const Vec2 to = point();
    driver_.drag(from, to, number(0, kLongestWait));
}

void Commands::hold() {
    requireForeground();
    driver_.hold(point());
}

void Commands::lift() {
    requireForeground();
    driver_.lift(point());
}

void Commands::key() {
    static const std::map<std::string, Key> kKeys{{"back", Key::Back},
                                                  {"left", Key::Left},
                                                  {"right", Key::Right},
                                                  {"enter", Key::Enter},
                                                  {"backspace", Key::Backspace}};
    requireForeground();
    const auto found = kKeys.find(rest());
    if (found == kKeys.end()) throw std::runtime_error("the keys are back, left, right, enter and backspace");
    driver_.pressKey(found->second);
}

void Commands::type() {
    if (!EditBox::focused()) throw std::runtime_error("no edit box has the focus");
    input().typeText(rest());
    // Gives the game a frame with the new text before the answer is put together.
    driver_.runFrames(1);
}

void Commands::tree() {
    answer_["nodes"] = Json::Value(Json::arrayValue);
    for (const SeenNode& seen : driver_.look()) answer_["nodes"].append(describe(seen));
}

void Commands::career() {
    answer_["career"] = career_.describe();
}

void Commands::shot() {
    const std::string file = rest();
    // Twice, since text is set for its exact scale only when that has held for two frames.
    director().screenshot();
    const auto picture = director().screenshot();
    if (!picture || !picture->savePng(file)) throw std::runtime_error("cannot write the picture " + file);
}

void Commands::background() {
    director().enterBackground();
}

void Commands::foreground() {
    director().enterForeground();
}

void Commands::skip() {
    // A negative number turns the clock back. No frame is run here, so the game meets the new time
    // at its next one.
    engine::clock().advance(number(-kLongestSkip, kLongestSkip));
}

void Commands::online() {
    const std::string state = rest();
    if (state != "on" && state != "off") throw std::runtime_error("online takes on or off");
    device_.setOnline(state == "on");
}

void Commands::disk() {
    // Any value of -1 lifts the limit, while 0 is a limit of no bytes. The cast cuts towards zero,
    // so -0.5 also becomes 0.
    const auto bytes = static_cast<long>(number(-1, kLargestFile));
    limitDisk(bytes < 0 ? std::nullopt : std::optional(bytes));
}

void Commands::progress() {
    answer_["progress"] = Progress::current(driver_).toJson();
}

void Commands::monkey() {
    requireForeground();
    // Must be read before the loop, as every line performed there replaces the argument stream.
    const auto acts = static_cast<int>(number(1, kMostActs));
    std::set<std::string> visited;
    int done = 0;
    // Ends early when the game asks to quit, so fewer acts may be done than were asked for.
    for (; done < acts && !director().isQuitRequested(); ++done) {
        // An act may take several lines, yet counts once. They go through perform() and not run(),
        // which would wipe the answer. A line that fails therefore ends the whole command, and the
        // answer then has an error but no "acts", "visited" or "quit".
        for (const std::string& line : monkey_.nextAct()) {
            engine::log("monkey on %s: %s", driver_.topScreen().c_str(), line.c_str());
            perform(line);
        }
        // Noted after the whole act, so a screen that only flashed by between its lines is not
        // listed. The set keeps each name once, in sorted order.
        visited.insert(driver_.topScreen());
    }
    answer_["acts"] = done;
    answer_["visited"] = jsonList(visited);
    answer_["quit"] = director().isQuitRequested();
}

void Commands::until() {
    requireForeground();
    bot_.playUntil(rest());
}

void Commands::play() {
    requireForeground();
    // Fractions are cut off, so 2.9 plays two matches.
    bot_.playMatches(static_cast<int>(number(1, kMostMatches)));
}

double Commands::number(double least, double most) {
    double value = 0;
    // Both bounds are allowed. A word that is no number and a missing one fail alike.
    if (!(arguments_ >> value) || value < least || value > most)
        throw std::runtime_error(format("expected a number from %g to %g", least, most));
    return value;
}

Vec2 Commands::point() {
    // Takes x before y, so two calls in a row use up four numbers.
    const double x = number(-kFarthestPixel, kFarthestPixel);
    return {x, number(-kFarthestPixel, kFarthestPixel)};
}

std::string Commands::rest() {
    std::string text;
    // Blanks before the text are skipped, so a line with only blanks left counts as missing.
    // Blanks at the end stay and become part of the name.
    if (!std::getline(arguments_ >> std::ws, text)) throw std::runtime_error("an argument is missing");
    return text;
}

void Commands::requireForeground() const {
    // Commands call this before reading arguments, so a refused one has touched nothing.
    if (director().isInBackground()) throw std::runtime_error("the game is in the background");
}
