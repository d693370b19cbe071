#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AssetJob;

/// Sound as the card plays it: two channels interleaved, 16 bits, at the card's rate.
using Samples = std::vector<std::int16_t>;

/// An effect as its decoder leaves it: the samples, or for a damaged file none and why.
struct DecodedEffect {
    std::shared_ptr<const Samples> samples;
    std::string error;
};

/// A sound card. Volumes run from 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// The work of decoding an effect for this card, which a worker may do: it touches nothing of the card's.
    virtual std::function<DecodedEffect()> effectDecoder(const std::filesystem::path& file) const = 0;
    virtual void playEffect(std::shared_ptr<const Samples> effect, bool loop) = 0;
    /// Stops the voices that play it.
    virtual void stopEffect(const Samples& effect) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// Sound effects and one piece of music, by resource name. Without a back end it is silent but keeps its state.
/// Effects are prefetched through the asset layer, by resource name (`AssetKind::Sound`), and decoded on workers by
/// the card; the first play takes what was decoded, waiting for it if it must, and keeps it until it is unloaded.
class Audio {
public:
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// Lets a test hear each effect and piece of music that starts.
    void watch(std::function<void(const std::string& file)> watcher) { watcher_ = std::move(watcher); }

    /// Lets the effect go, and stops it where it plays.
    void unloadEffect(const std::string& file);
    void playEffect(const std::string& file, bool loop = false);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// True from `playMusic` to `stopMusic`, also while paused.
    bool isMusicPlaying() const { return musicPlaying_; }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    /// The decoding of an effect for a worker; nothing without a card, for a missing file or one kept already.
    std::optional<AssetJob> effectJob(const std::string& file) const;

private:
    struct Effect {
        std::filesystem::path file;
        /// Null for a damaged file.
        std::shared_ptr<const Samples> samples;
    };

    /// What `file`, found at `path`, plays.
    std::shared_ptr<const Samples> effect(const std::string& file, const std::filesystem::path& path);

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, Effect> effects_;
    std::function<void(const std::string&)> watcher_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool musicPlaying_ = false;
};

Audio& audio();

} // namespace engine
