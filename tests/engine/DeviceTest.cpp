#include "engine/sdl/Window.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Device = EngineTest;

TEST_F(Device, AResourceIsTheFirstFolderThatHoldsItThenTheRoot) {
    const TemporaryFolder root;
    for (const char* file : {"a/both.png", "b/both.png", "b/second.png", "b/deeper/inside.png", "top.png"}) {
        std::filesystem::create_directories((root.path() / file).parent_path());
        ASSERT_TRUE(files().write(root.path() / file, "x"));
    }
    std::filesystem::create_directories(root.path() / "a" / "folder.png");
    const std::vector<std::string> kFolders{"a", "b"};
    files().setResourceRoot(root.path());
    files().setSearchPaths(kFolders);
    const std::pair<const char*, std::filesystem::path> kCases[]{
        {"both.png", root.path() / "a/both.png"},
        {"second.png", root.path() / "b/second.png"},
        {"top.png", root.path() / "top.png"},
        {"deeper/inside.png", root.path() / "b/deeper/inside.png"},
        {"folder.png", ""},
        {"missing.png", ""},
        {"../b/second.png", ""},
        {"inside.png", ""},
    };
    for (const auto& [name, path] : kCases) EXPECT_EQ(files().findResource(name), path) << name;

    // One written after the folders were read is found all the same.
    ASSERT_TRUE(files().write(root.path() / "b" / "later.png", "x"));
    EXPECT_EQ(files().findResource("later.png"), root.path() / "b/later.png");
}

TEST_F(Device, TheSettingsStoreIsWholeWhicheverStepFails) {
    const auto store = files().writablePath("settings.json");
    settings().setInteger("best", 87);
    ASSERT_TRUE(settings().flush());
    for (const FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        files().setStepHook([&](FileStep step, const auto&) { return step != failing; });
        settings().setInteger("best", 0);
        EXPECT_FALSE(settings().flush());
        settings().open(store);
        EXPECT_EQ(settings().integer("best"), 87);
    }
}

TEST_F(Device, ADamagedSettingsStoreIsKeptAndTheDefaultsApply) {
    writeSave("settings.json", R"({"isSound": "fal)");
    settings().open(files().writablePath("settings.json"));
    EXPECT_TRUE(settings().flag("isSound", true));
    EXPECT_EQ(readSave("settings.json.damaged"), R"({"isSound": "fal)");
}

TEST_F(Device, ADamagedSoundIsOnlyLogged) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    openSoundCard();
    audio().playMusic("menu_music_loop.mp3");
    audio().playEffect("item_thud.aif");
    EXPECT_FALSE(logged("ERROR"));
    writeSave("noise.wav", "RIFF....");
    audio().playEffect(files().writablePath("noise.wav"));
    EXPECT_TRUE(logged("noise.wav is damaged"));
    audio().setBackend(nullptr);
}

TEST_F(Device, TheLogIsCapped) {
    const auto file = files().writablePath("game.log");
    watchLog(nullptr);
    openLog(file, false);
    for (int line = 0; line < 5000; ++line) engine::log("%s", std::string(1000, 'x').c_str());
    flushLog();
    EXPECT_LT(std::filesystem::file_size(file), 1100000U);
}

} // namespace
