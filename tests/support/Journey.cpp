/*
 * Plays the real game from outside, as a child process that takes a command a line and answers
 * each with a line of JSON. Everything goes through `tryRun`, which keeps the game's clock and
 * screens from the last answer; `run` turns trouble into an exception, and the waits, taps and
 * searches are built on it. Between launches the saves can be edited and the clock moved, and the
 * next launch picks up both.
 */
#include "support/Journey.h"

#include <fstream>
#include <ranges>
#include <stdexcept>

#include "engine/base/Json.h"

using namespace engine;

namespace {

// Counted in the seconds passed to `wait`, not by a clock of the test's own. With glances of 0.25,
// the 121st wait is the last, after 30.25 seconds.
constexpr double kPatienceSeconds = 30;
constexpr double kGlanceSeconds = 0.25;

} // namespace

void Game::launch(const std::vector<std::string>& options) {
    // The former game must be gone before another opens the same save folder.
    kill();
    std::vector<std::string> command{
        buildFolder() / "playtest", "--save-dir", saveDir(), "--now", format("%.0f", std::ceil(now_)), "--seed",
        std::to_string(++launches_)};
    command.insert(command.end(), standingOptions.begin(), standingOptions.end());
    command.insert(command.end(), options.begin(), options.end());
    onLaunch(command);
    process_ = std::make_unique<Process>(command, environment);
    // The last game's screens would otherwise satisfy the wait in `open` before the new one has
    // answered.
    screens_.clear();
}

void Game::open(const std::vector<std::string>& options) {
    launch(options);
    waitFor("the opening screen", [&] { return !screens_.empty() && screens_.front() != "cross_promo_loading_layer"; });
    wait(1);
}

void Game::finish() {
    const int exitCode = process_->finish();
    // Comes before the throw, so that it is done whatever the exit code.
    kill();
    if (exitCode != 0) throw std::runtime_error("the game ended with the code " + std::to_string(exitCode));
}

void Game::startCareer(const std::vector<std::string>& options) {
    launch(options);
    until("daily_bonus_layer");
    until("season_home_layer");
    wait(1);
}

// Gives null when no game is running, or when its answer is missing or isn't JSON. The clock and
// screens then stay as last heard, which lets a later launch go on from that time.
Json::Value Game::tryRun(const std::string& command) {
    if (!process_) return {};
    onCommand(command);
    process_->writeLine(command);
    Json::Value answer = parseJson(process_->readLine().value_or("")).value_or(Json::Value());
    if (answer.isNull()) return answer;
    now_ = answer["now"].asDouble();
    screens_.clear();
    for (const Json::Value& screen : answer["screens"]) screens_.push_back(screen.asString());
    return answer;
}

Json::Value Game::run(const std::string& command) {
    Json::Value answer = tryRun(command);
    if (answer.isNull()) throw std::runtime_error("'" + command + "': the game has ended");
    // A command that worked still fails the test if the game reports problems with it. The nodes
    // are dropped to keep the message readable.
    if (!answer["ok"].asBool() || !answer["problems"].empty()) {
        answer.removeMember("nodes");
        throw std::runtime_error("'" + command + "': " + toJson(answer));
    }
    return answer;
}

void Game::wait(double seconds) {
    run(format("wait %f", seconds));
}

void Game::press(const std::string& button) {
    waitFor("the button " + button, [&] { return canPress(button); });
    run("tap " + button);
    wait(1);
}

void Game::forfeit() {
    until("match");
    waitFor("the pause button", [&] {
        if (canPress("pause")) return true;
        // Each glance presses at most one button, the first of these that is there, and then looks
        // again, since the press may have changed the screen. The time that `press` takes doesn't
        // count towards the patience of this wait.
        for (const char* button : {"go_btn_free", "NEXT_BTN", "CONTINUE", "PLAY", "FAST_TRACK"}) {
            if (!canPress(button)) continue;
            press(button);
            break;
        }
        return false;
    });
    for (const char* button : {"pause", "forfeit", "BTN_yes"}) press(button);
}

void Game::awaitScreen(const std::string& screen) {
    waitFor("the screen " + screen, [&] { return topScreen() == screen; });
}

void Game::waitFor(const std::string& what, const std::function<bool()>& happened) {
    for (int glances = 0; !happened(); ++glances) {
        if (glances * kGlanceSeconds > kPatienceSeconds)
            throw std::runtime_error(what + " never came; on " + topScreen());
        wait(kGlanceSeconds);
    }
}

// With no game running the time passes here alone, and the next launch is told of it through
// `--now`.
void Game::skip(long seconds) {
    if (process_)
        run("skip " + std::to_string(seconds));
    else
        now_ += static_cast<double>(seconds);
}

std::vector<Game::Node> Game::tree() {
    std::vector<Node> nodes;
    const Json::Value answer = run("tree");
    for (const Json::Value& node : answer["nodes"]) {
        const Json::Value& box = node["box"];
        nodes.push_back({node["name"].asString(),
                         node["text"].asString(),
                         node["image"].asString(),
                         {box[0].asFloat(), box[1].asFloat(), box[2].asFloat(), box[3].asFloat()},
                         node["button"].asBool()});
    }
    return nodes;
}

std::optional<Game::Node> Game::find(const std::string& name) {
    const auto nodes = tree();
    // Of several nodes with one name, the last in the tree's order is taken.
    for (const Node& node : nodes | std::views::reverse)
        if (node.name == name) return node;
    return std::nullopt;
}

bool Game::canPress(const std::string& button) {
    return std::ranges::any_of(tree(), [&](const Node& node) { return node.button && node.name == button; });
}

bool Game::shows(const std::string& text) {
    return std::ranges::any_of(tree(), [&](const Node& node) { return node.text.find(text) != std::string::npos; });
}

// For "a.json" the other name is "a_upload.json". It is used only when it exists and the plain
// file doesn't; with neither, the plain path is given, so an edit creates that file.
std::filesystem::path Game::livePath(const std::string& name) const {
    const auto plain = saveDir() / name;
    const auto upload = saveDir() / (plain.stem().string() + "_upload.json");
    return !files().exists(plain) && files().exists(upload) ? upload : plain;
}

Json::Value Game::readSave(const std::string& name) const {
    return parseJson(files().read(livePath(name)).value_or("")).value_or(Json::Value());
}

void Game::editSave(const std::string& name, const std::function<void(Json::Value&)>& edit) {
    // A running game could write over the edit, or go on with what it has in memory. A missing
    // save reaches `edit` as null.
    kill();
    Json::Value save = readSave(name);
    edit(save);
    std::ofstream(livePath(name)) << toJson(save);
}

std::string Game::log() const {
    return files().read(saveDir() / "sweetspot.log").value_or("");
}

void setSkills(Json::Value& team, int skill) {
    // Skills are written as strings, 7 as "7".
    for (Json::Value& player : team["players"])
        for (const char* key : {"skillBat", "skillBowl", "skillField"}) player[key] = std::to_string(skill);
}
