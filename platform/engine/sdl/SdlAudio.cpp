#include <SDL_mixer.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/device/Audio.h"
#include "engine/device/Files.h"
#include "engine/sdl/SdlHandle.h"
#include "engine/sdl/Window.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
/// About 12 ms: the crack of the bat must come with the picture.
constexpr int kBufferSamples = 512;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlAudio : public AudioBackend {
public:
    ~SdlAudio() override {
        Mix_HaltChannel(kAllChannels);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
    }

    void loadEffect(const std::filesystem::path& file) override { effect(file); }

    void unloadEffect(const std::filesystem::path& file) override { effects_.erase(file); }

    void playEffect(const std::filesystem::path& file, bool loop) override {
        if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(kAllChannels, chunk, loop ? -1 : 0);
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    void setEffectsPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(kAllChannels); }
    void setEffectsVolume(float volume) override { Mix_Volume(kAllChannels, mixerVolume(volume)); }

    void playMusic(const std::filesystem::path& file, bool loop) override {
        files().countRead();
        // Opened as a stream, so that the format is told by the content and not by the name.
        music_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) logDamaged(file);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { (paused ? Mix_PauseMusic : Mix_ResumeMusic)(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    static void logDamaged(const std::filesystem::path& file) {
        log("ERROR: the sound %s is damaged: %s", file.c_str(), Mix_GetError());
    }

    Mix_Chunk* effect(const std::filesystem::path& file) {
        const auto [entry, isNew] = effects_.try_emplace(file);
        if (isNew) {
            files().countRead();
            entry->second.reset(Mix_LoadWAV(file.c_str()));
            if (!entry->second) logDamaged(file);
        }
        return entry->second.get();
    }

    std::map<std::filesystem::path, SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects_;
    SdlHandle<Mix_Music, Mix_FreeMusic> music_;
};

} // namespace

void openSoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        log("No sound: %s", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    audio().setBackend(std::make_unique<SdlAudio>());
}

} // namespace engine
