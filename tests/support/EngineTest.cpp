#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/base/Writer.h"
#include "host/Config.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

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

EngineTest::EngineTest() {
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
    writer().finish();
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
        // As in play, the workers have a frame's time for each frame that waits on them.
        if (isWaitingForWorkers()) std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / kFramesPerSecond));
        // In play the writer is done within a frame.
        if (writer().isAwaited()) writer().finish();
        director().step();
    }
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
    writer().finish();
    std::ofstream(saveFolder.path() / name, std::ios::binary) << text;
}

std::string EngineTest::readSave(const std::string& name) const {
    // What the game has written, once its writer is done.
    writer().finish();
    return files().read(saveFolder.path() / name).value_or("");
}
