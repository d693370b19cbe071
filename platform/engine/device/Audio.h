#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A sound card. Volumes run from 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void loadEffect(const std::filesystem::path& file) = 0;
    virtual void unloadEffect(const std::filesystem::path& file) = 0;
    virtual void playEffect(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// Sound effects and one piece of music, by resource name. Without a back end it is silent but keeps its state.
class Audio {
public:
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// Lets a test hear each effect and piece of music that starts.
    void watch(std::function<void(const std::string& file)> watcher) { watcher_ = std::move(watcher); }

    void preloadEffect(const std::string& file);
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

private:
    std::unique_ptr<AudioBackend> backend_;
    std::function<void(const std::string&)> watcher_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool musicPlaying_ = false;
};

Audio& audio();

} // namespace engine
