/*
 * Runs the engine's file, settings, sound and log services against real folders and files, through
 * the fixture that sets up the engine. Sound is checked by ear, so to speak: waveFile builds a WAV
 * file in memory, the test saves it, and heard plays it through SDL's disk driver and hands back
 * the samples that reached the card. SDL reads its driver from the environment, so the variable is
 * set before each openSoundCard, and a null backend closes the card when a test is done with it.
 */
#include <cstring>
#include <functional>
#include <thread>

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
    // A folder with a picture's name sits in the first search path, so finding it by mere
    // existence would give a wrong answer.
    std::filesystem::create_directories(root.path() / "a" / "folder.png");
    const std::vector<std::string> kFolders{"a", "b"};
    files().setResourceRoot(root.path());
    files().setSearchPaths(kFolders);
    // An empty path means not found. The name both.png lies in both folders and the earlier one
    // wins. The name ../b/second.png would reach a real file by way of a, yet is refused, and
    // inside.png shows that subfolders are not searched unless the name spells them out.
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
    // Saving passes through four steps, and a hook that returns false makes one of them fail.
    // Whichever it is, the 87 flushed before must still be on disk.
    for (const FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        files().setStepHook([&](FileStep step, const auto&) { return step != failing; });
        settings().setInteger("best", 0);
        EXPECT_FALSE(settings().flush());
        // Opening the store again drops the 0 held in memory, so the value compared next comes
        // from the file.
        settings().open(store);
        EXPECT_EQ(settings().integer("best"), 87);
    }
}

TEST_F(Device, ADamagedSettingsStoreIsKeptAndTheDefaultsApply) {
    // The JSON breaks off inside a string. Its text must survive in a file with .damaged added to
    // the name, while flag falls back to the default passed to it.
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
    // Both sounds from the game's own resources must play without an error first, so that the
    // errors looked for below come from the damaged files.
    EXPECT_FALSE(logged("ERROR"));
    writeSave("noise.wav", "RIFF....");
    writeSave("hiss.wav", "RIFF....");
    // Preloading must not lose the failure: the message for this file is looked for after
    // playEffect asks for the sound.
    audio().preloadEffect(files().writablePath("hiss.wav"));
    audio().playEffect(files().writablePath("noise.wav"));
    EXPECT_TRUE(logged("noise.wav is damaged"));
    audio().playEffect(files().writablePath("hiss.wav"));
    EXPECT_TRUE(logged("hiss.wav is damaged")) << "when first played, once preloaded";
    audio().setBackend(nullptr);
}

/// Mono, 16 bits.
std::string waveFile(int rate, const std::vector<std::int16_t>& frames) {
    // Writes the low byte first, as WAV files do: word(1000, 2) gives the bytes E8 03.
    const auto word = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
        return out;
    };
    const auto dataBytes = static_cast<std::uint32_t>(2 * frames.size());
    // The header takes 44 bytes, and the size after RIFF leaves out the first 8, hence 36 plus the
    // data. The fields after the 16 are PCM, one channel, the rate, the bytes per second, the
    // bytes per frame and the bits per sample.
    std::string file = "RIFF" + word(36 + dataBytes, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) +
                       word(rate, 4) + word(2 * rate, 4) + word(2, 2) + word(16, 2) + "data" + word(dataBytes, 4);
    for (const std::int16_t frame : frames) file += word(static_cast<std::uint16_t>(frame), 2);
    return file;
}

/// The left channel of the first 300 ms that a card that writes to a file played after `play`; the right is the same.
std::vector<std::int16_t> heard(const std::function<void()>& play) {
    // 300 ms at 44100 frames a second is 13230 frames, and at 4 bytes for a stereo frame that
    // makes 52920 bytes. While the file does not exist, file_size returns the largest value there
    // is, so the loop below has to look at the error code as well as the size.
    constexpr std::uintmax_t kBytes = 44100 * 3 / 10 * 4;
    const std::string written = files().writablePath("card.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", written.c_str(), 1);
    openSoundCard();
    play();
    // The file fills at the pace of play, and the test waits for what it needs of it.
    std::error_code unwritten;
    while (std::filesystem::file_size(written, unwritten) < kBytes || unwritten) std::this_thread::yield();
    audio().setBackend(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The card may have written more than was waited for by the time it closes, so the surplus is
    // cut off.
    const std::string bytes = files().read(written).value().substr(0, kBytes);
    std::vector<std::int16_t> left;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::int16_t frame[2];
        std::memcpy(frame, bytes.data() + at, sizeof frame);
        EXPECT_EQ(frame[0], frame[1]);
        left.push_back(frame[0]);
    }
    return left;
}

TEST_F(Device, TheCardPlaysEachSoundAtItsOwnLengthWhateverItsRateAndMusicComesRound) {
    std::vector<std::int16_t> ramp;
    // The samples climb from 16 to 32000, which stays within 16 bits. No value comes twice, so a
    // gap, a repeat or a change of rate would break the match.
    for (int frame = 1; frame <= 2000; ++frame) ramp.push_back(static_cast<std::int16_t>(frame * 16));
    writeSave("ramp.wav", waveFile(44100, ramp));
    const auto played = heard([] { audio().playEffect(files().writablePath("ramp.wav")); });
    EXPECT_FALSE(std::ranges::search(played, ramp).empty());
    const auto preloaded = heard([] {
        audio().preloadEffect(files().writablePath("ramp.wav"));
        audio().playEffect(files().writablePath("ramp.wav"));
    });
    EXPECT_FALSE(std::ranges::search(preloaded, ramp).empty()) << "decoded on a worker";

    // 1000 frames at 22050 a second last as long as 2000 at the card's 44100. Played without
    // conversion they would fill only 1000 frames, far outside the margin of 20.
    writeSave("slow.wav", waveFile(22050, std::vector<std::int16_t>(1000, 1000)));
    const auto slow = heard([] { audio().playEffect(files().writablePath("slow.wav")); });
    EXPECT_NEAR(std::ranges::count_if(slow, [](std::int16_t frame) { return std::abs(frame - 1000) <= 2; }), 2000, 20);

    // Twice over without a gap, within the converter's rounding.
    const std::vector<std::int16_t> shortRamp(ramp.begin(), ramp.begin() + 1000);
    writeSave("music.wav", waveFile(44100, shortRamp));
    std::vector<std::int16_t> twice = shortRamp;
    twice.insert(twice.end(), shortRamp.begin(), shortRamp.end());
    const auto music = heard([] { audio().playMusic(files().writablePath("music.wav")); });
    EXPECT_FALSE(std::ranges::search(music, twice, [](int a, int b) { return std::abs(a - b) <= 1; }).empty());
}

TEST_F(Device, TheLogIsCapped) {
    const auto file = files().writablePath("game.log");
    watchLog(nullptr);
    openLog(file, false);
    // These lines hold 5 million characters in all, several times the size allowed below.
    for (int line = 0; line < 5000; ++line) engine::log("%s", std::string(1000, 'x').c_str());
    flushLog();
    EXPECT_LT(std::filesystem::file_size(file), 1100000U);
}

} // namespace
