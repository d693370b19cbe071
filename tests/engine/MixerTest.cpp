/*
 * Pulls frames out of the mixer by hand and compares them with sums worked out from very short
 * sounds. Effects play on a fixed number of voices, one piece of music comes from a source that is
 * read as needed, and both are added into 16-bit stereo. Because a voice keeps its position
 * between calls, the expectations within a test depend on the frames already taken.
 */
#include "engine/sdl/Mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::ElementsAreArray;

namespace {

/// Both channels alike, frame by frame.
std::shared_ptr<const Samples> sound(const std::vector<std::int16_t>& frames) {
    auto samples = std::make_shared<Samples>();
    for (const std::int16_t frame : frames) samples->insert(samples->end(), {frame, frame});
    return samples;
}

/// The left channel of the next frames.
std::vector<std::int16_t> next(Mixer& mixer, int frames) {
    // Filled with -1 so that a sample the mixer leaves unwritten, or adds to instead of
    // overwriting, does not pass for silence.
    Samples stereo(static_cast<std::size_t>(2 * frames), -1);
    mixer.mix(stereo.data(), frames);
    std::vector<std::int16_t> left;
    for (int frame = 0; frame < frames; ++frame) {
        EXPECT_EQ(stereo[2 * frame], stereo[2 * frame + 1]);
        left.push_back(stereo[2 * frame]);
    }
    return left;
}

/// Counts up from 1, one frame at a time, for as many frames as it has.
class Counting : public MusicSource {
public:
    explicit Counting(int length) : length_(length) {}
    // Returns fewer frames than asked for once the count runs out, and 0 after that.
    int read(std::int16_t* stereo, int frames) override {
        int given = 0;
        for (; given < frames && played < length_; ++given, ++played)
            stereo[2 * given] = stereo[2 * given + 1] = 1 + played;
        return given;
    }
    std::int16_t played = 0;

private:
    int length_;
};

TEST(Mixer, EffectsAddUpAtTheirVolumeAndEndOrComeRound) {
    Mixer mixer;
    EXPECT_THAT(next(mixer, 3), ElementsAreArray({0, 0, 0}));
    mixer.play(sound({100, 200}), false);
    mixer.play(sound({10, 20, 30}), true);
    EXPECT_THAT(next(mixer, 7), ElementsAreArray({110, 220, 30, 10, 20, 30, 10}));

    mixer.setEffectsVolume(0.5F);
    // Seven frames took the loop through two rounds and one frame more, so it goes on with 20 and
    // 30, halved.
    EXPECT_THAT(next(mixer, 2), ElementsAreArray({10, 15}));
    mixer.stopEffects();
    mixer.setEffectsVolume(1);
    // Past the loudest a sample can be, and across more than one part of the mixer's own buffer.
    mixer.play(sound(std::vector<std::int16_t>(1500, 30000)), false);
    mixer.play(sound(std::vector<std::int16_t>(1500, 30000)), false);
    const auto loud = next(mixer, 1501);
    EXPECT_EQ(std::ranges::count(loud, 32767), 1500);
    EXPECT_EQ(loud.back(), 0);
    mixer.play(sound({-30000}), false);
    mixer.play(sound({-30000}), false);
    // The sum of -60000 is held at the lowest 16-bit value instead of wrapping round.
    EXPECT_THAT(next(mixer, 1), ElementsAreArray({-32768}));
}

TEST(Mixer, PausedEffectsHoldTheirPlaceAndEveryVoiceCanBeBusy) {
    Mixer mixer;
    const auto held = sound({1, 2, 3});
    mixer.play(held, false);
    EXPECT_THAT(next(mixer, 1), ElementsAreArray({1}));
    mixer.setEffectsPaused(true);
    // Started during the pause, this sound plays at once: the pause holds only the effects that
    // were already playing.
    mixer.play(sound({100, 100}), false);
    EXPECT_THAT(next(mixer, 3), ElementsAreArray({100, 100, 0}));
    mixer.setEffectsPaused(false);
    EXPECT_THAT(next(mixer, 3), ElementsAreArray({2, 3, 0}));

    EXPECT_FALSE(mixer.play(sound({}), false));
    for (int voice = 0; voice < Mixer::kVoices; ++voice) EXPECT_TRUE(mixer.play(voice == 0 ? held : sound({1}), true));
    EXPECT_FALSE(mixer.play(sound({1000}), false));
    // Finds the voice by the sound object itself, not by its contents. The remaining voices each
    // give 1, so the next frame sums to kVoices - 1, and one voice is free for the last play.
    mixer.stopEffect(*held);
    EXPECT_THAT(next(mixer, 1), ElementsAreArray({Mixer::kVoices - 1}));
    EXPECT_TRUE(mixer.play(sound({1000}), false));
}

TEST(Mixer, MusicPlaysUnderTheEffectsUntilItEnds) {
    Mixer mixer;
    auto owned = std::make_unique<Counting>(5);
    // Ownership moves to the mixer on the next line, so this reference is good only while the
    // mixer keeps the source.
    Counting& music = *owned;
    mixer.playMusic(std::move(owned));
    mixer.setMusicVolume(0.5F);
    mixer.play(sound({100}), false);
    // Music at half volume gives 0.5 and then 1; the first sum, 100.5, comes out as 101.
    EXPECT_THAT(next(mixer, 2), ElementsAreArray({101, 1}));

    mixer.setMusicPaused(true);
    EXPECT_THAT(next(mixer, 2), ElementsAreArray({0, 0}));
    mixer.setMusicPaused(false);
    mixer.setMusicVolume(1);
    EXPECT_THAT(next(mixer, 4), ElementsAreArray({3, 4, 5, 0}));
    // Once it has ended it is not asked again.
    music.played = 0;
    EXPECT_THAT(next(mixer, 2), ElementsAreArray({0, 0}));

    mixer.playMusic(std::make_unique<Counting>(9));
    EXPECT_THAT(next(mixer, 2), ElementsAreArray({1, 2}));
    mixer.stopMusic();
    EXPECT_THAT(next(mixer, 1), ElementsAreArray({0}));
}

} // namespace
