#include "support/EngineTest.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/SaveQueue.h"
#include "host/Config.h"
#include "support/Process.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Set in a process that `inProcessOfItsOwn` starts: the file that holds what the test found before the call that the
/// process runs, and the folders that the test had made, one a line.
constexpr const char* kReplayedVariable = "SWEETSPOT_TEST_REPLAYED";
constexpr const char* kFoldersVariable = "SWEETSPOT_TEST_FOLDERS";
/// The test took another way there, and never came to the call.
constexpr int kCallNotReached = 3;
constexpr int kKilled = 128 + SIGKILL;

/// Each value as its length, a colon and itself.
std::string joined(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) text.append(std::to_string(value.size())).append(":").append(value);
    return text;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> values;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t colon = text.find(':', at);
        const std::size_t length = std::stoul(text.substr(at, colon - at));
        values.push_back(text.substr(colon + 1, length));
        at = colon + 1 + length;
    }
    return values;
}

std::optional<std::vector<std::string>> replayedValues() {
    const char* file = std::getenv(kReplayedVariable);
    if (!file) return std::nullopt;
    std::vector<fs::path> folders;
    std::istringstream lines(std::getenv(kFoldersVariable) ? std::getenv(kFoldersVariable) : "");
    for (std::string folder; std::getline(lines, folder);) folders.emplace_back(folder);
    TemporaryFolder::borrow(std::move(folders));
    return split(files().read(file).value_or(""));
}

std::vector<std::string> resourceFolders(const fs::path& root) {
    std::vector<std::string> folders;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        const std::string folder = entry.path().lexically_relative(root);
        if (entry.is_directory() && folder.find("/hdr") == std::string::npos) folders.push_back(folder);
    }
    std::ranges::sort(folders);
    return folders;
}

} // namespace

std::vector<std::string> picturesUnder(const engine::Node& root) {
    std::vector<std::string> pictures;
    std::vector<const engine::Node*> nodes{&root};
    while (!nodes.empty()) {
        const engine::Node* node = nodes.back();
        nodes.pop_back();
        for (const auto& child : node->children()) nodes.push_back(child.get());
        if (const auto* sprite = engine::cast<engine::Sprite>(node); sprite && !sprite->imageName().empty())
            pictures.push_back(sprite->imageName());
    }
    return pictures;
}

fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

EngineTest::EngineTest() : replayed_(replayedValues()), firstFolder_(TemporaryFolder::madeSoFar().size()) {
    // Written once, by the first test: later ones run beside threads that read the environment.
    if (const char* zone = std::getenv("TZ"); !zone || std::string_view(zone) != "UTC") {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    watchLog([this](std::string_view line) { logLines.emplace_back(line); });
    engine::clock().simulate(kStartTime);
    engine::random().seed(1);
    files().setResourceRoot(buildFolder() / "resources");
    files().setSearchPaths(resourceFolders(files().resourceRoot()));
    files().setWritableFolder(saveFolder.path());
    files().setSyncing(false);
    settings().open(files().writablePath("settings.json"));
    director().setFrameSize({540, 960});
    director().setDesignResolution({1536, 2048}, FitPolicy::NoBorder);
    director().setContentScale(0.56F);
    director().replaceScene(Layer::create());
    director().step();
    engine::clock().simulate(kStartTime);
    takeProblems();
}

EngineTest::~EngineTest() {
    if (replayed_) {
        if (!HasFailure())
            std::printf("the test took another way in a process of its own, and did not come to call %zu\n",
                        replayed_->size() + 1);
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : kCallNotReached);
    }
    saveQueue().finish();
    files().setStepHook(nullptr);
    http().cancelAll();
    director().clear();
    resetSingletons();
    scheduler().dropPosted();
    drainReleasePool();
    host::config() = host::Config();
    audio().watch(nullptr);
    watchLog(nullptr);
}

void EngineTest::runFrames(int frames) {
    while (frames-- > 0) {
        // As in play, the workers have a frame's time for each frame that waits on them; a test may hold them.
        if (isWaitingForWorkers()) std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / kFramesPerSecond));
        // In play the writer is done within a frame.
        if (saveQueue().isAwaited()) saveQueue().finish();
        director().step();
    }
}

int EngineTest::inProcessOfItsOwn(const std::function<void()>& work) {
    if (replayed_) {
        if (found_.size() < replayed_->size()) return std::stoi(found_.emplace_back((*replayed_)[found_.size()]));
        // As a launch finds them, whatever the test has put in the folder since it began.
        settings().open(files().writablePath("settings.json"));
        work();
        // The process ends as the game's would, once its saves are on the disk.
        saveQueue().finish();
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : 0);
    }
    // Not a temporary folder, which the process started would take for one of the test's own.
    std::string replayed = fs::temp_directory_path() / "sweetspot-replay-XXXXXX";
    const int replayFile = mkstemp(replayed.data());
    const std::string values = joined(found_);
    const bool written = replayFile >= 0 && write(replayFile, values.data(), values.size()) == std::ssize(values);
    if (replayFile >= 0) close(replayFile);
    if (!written) return -1;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = "--gtest_filter=";
    filter.append(test.test_suite_name()).append(".").append(test.name());
    std::vector<std::string> environment{kReplayedVariable, kFoldersVariable};
    environment[0].append("=").append(replayed);
    environment[1].append("=");
    const auto& folders = TemporaryFolder::madeSoFar();
    for (auto folder = folders.begin() + static_cast<std::ptrdiff_t>(firstFolder_); folder != folders.end(); ++folder)
        environment[1].append(folder->string()).append("\n");
    std::fflush(nullptr);
    Process child({fs::read_symlink("/proc/self/exe"), filter}, environment, true);
    const std::string output = child.readAll();
    const int answer = child.finish();
    fs::remove(replayed);
    // What went wrong there is told here; a kill is what some tests ask for.
    if ((answer != 0 && answer != kKilled)) std::fputs(output.c_str(), stdout);
    found_.push_back(std::to_string(answer));
    return answer;
}

std::string EngineTest::sameAsHere(const std::string& value) {
    if (replayed_ && found_.size() < replayed_->size()) return found_.emplace_back((*replayed_)[found_.size()]);
    return found_.emplace_back(value);
}

void EngineTest::hereOnly(const std::function<void()>& work) const {
    if (!replayed_) work();
}

bool EngineTest::sameAsHere(bool value) {
    return sameAsHere(std::string(value ? "1" : "0")) == "1";
}

void EngineTest::runSeconds(double seconds) {
    runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void EngineTest::tap(Vec2 point) {
    drag(point, point, 1);
}

void EngineTest::tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    tap(node->toScene(node->size().centre()));
}

void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    input().touchBegan(0, from);
    for (int frame = 1; frame <= frames; ++frame) {
        input().touchMoved(0, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        runFrames(1);
    }
    input().touchEnded(0, to);
    runFrames(1);
}

void EngineTest::pressKey(Key key) {
    input().keyPressed(key);
    input().keyReleased(key);
    runFrames(1);
}

bool EngineTest::logged(const std::string& text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void EngineTest::writeSave(const std::string& name, const std::string& text) const {
    saveQueue().finish();
    std::ofstream(saveFolder.path() / name, std::ios::binary) << text;
}

std::string EngineTest::readSave(const std::string& name) const {
    // What the game has written, once its writer is done.
    saveQueue().finish();
    return files().read(saveFolder.path() / name).value_or("");
}
