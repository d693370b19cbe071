#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Sound as the card plays it: two channels interleaved, 16 bits, at the card's rate.
using Samples = std::vector<std::int16_t>;

/// Music as the card's thread takes it.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    /// Fills `stereo` with up to `frames` frames, fewer only once the piece has ended. Called on the card's thread: it
    /// neither waits nor takes a lock.
    virtual int read(std::int16_t* stereo, int frames) = 0;
};

/// Sums the effects that play and the music into what the card plays. Not locked: whoever calls `mix` from the card's
/// thread keeps the other calls out meanwhile.
class Mixer {
public:
    /// Effects that can sound at once; one more is not heard.
    static constexpr int kVoices = 24;

    /// False when every voice is busy.
    bool play(std::shared_ptr<const Samples> effect, bool loop);
    void stopEffects();
    /// Stops the voices that play this effect.
    void stopEffect(const Samples& effect);
    /// Holds the effects that play now; one that starts later plays.
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }

    /// Both give back the music that played, so that it can be let go of outside the card's lock.
    std::unique_ptr<MusicSource> playMusic(std::unique_ptr<MusicSource> music);
    std::unique_ptr<MusicSource> stopMusic() { return std::move(music_); }
    void setMusicPaused(bool paused) { musicPaused_ = paused; }
    void setMusicVolume(float volume) { musicVolume_ = volume; }

    /// Writes the next `frames` frames, silence where nothing plays.
    void mix(std::int16_t* stereo, int frames);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t next = 0;
        bool loop = false;
        bool paused = false;
    };

    void mixPart(std::int16_t* stereo, int frames);

    std::array<Voice, kVoices> voices_;
    std::unique_ptr<MusicSource> music_;
    bool musicEnded_ = false;
    bool musicPaused_ = false;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

} // namespace engine
