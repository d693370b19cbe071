#include <SDL.h>
#include <sndfile.h>

#include <cstring>
#include <map>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/device/Audio.h"
#include "engine/device/Files.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/SdlHandle.h"
#include "engine/sdl/Window.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
/// About 12 ms: the crack of the bat must come with the picture.
constexpr int kBufferSamples = 512;
constexpr int kSpeakers = 2;
/// Frames decoded at a time.
constexpr int kDecodedFrames = 4096;
/// Ten minutes: room kept ahead for no more than this.
constexpr sf_count_t kLongestEffect = 600 * kSampleRate;

using SoundFile = SdlHandle<SNDFILE, sf_close>;
using Converter = SdlHandle<SDL_AudioStream, SDL_FreeAudioStream>;

/// Whatever the file holds, told by its content, as 16-bit frames.
struct Decoder {
    SoundFile file;
    SF_INFO info{};
    std::vector<std::int16_t> decoded;

    static std::optional<Decoder> open(const std::filesystem::path& path) {
        files().countRead();
        Decoder decoder;
        decoder.file.reset(sf_open(path.c_str(), SFM_READ, &decoder.info));
        if (!decoder.file || decoder.info.channels <= 0 || decoder.info.samplerate <= 0) return std::nullopt;
        decoder.decoded.resize(static_cast<std::size_t>(kDecodedFrames * decoder.info.channels));
        return decoder;
    }

    /// Into `decoded`; none at the end of the file.
    int decodeMore() {
        return static_cast<int>(std::max<sf_count_t>(sf_readf_short(file.get(), decoded.data(), kDecodedFrames), 0));
    }

    int bytesOf(int frames) const { return frames * info.channels * static_cast<int>(sizeof(std::int16_t)); }
};

/// Converted whole, which keeps every frame of a short effect at another rate.
std::shared_ptr<const Samples> decodeWhole(const std::filesystem::path& path) {
    auto decoder = Decoder::open(path);
    if (!decoder) return nullptr;
    const auto channels = static_cast<std::size_t>(decoder->info.channels);
    // Room for both sides of every frame that the header tells of, which a damaged header cannot make huge.
    std::vector<std::int16_t> decoded;
    decoded.reserve(kSpeakers *
                    static_cast<std::size_t>(std::clamp<sf_count_t>(decoder->info.frames, 0, kLongestEffect)));
    for (int frames = 0; (frames = decoder->decodeMore()) > 0;)
        decoded.insert(
            decoded.end(), decoder->decoded.begin(),
            decoder->decoded.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(frames) * channels));
    if (decoder->info.samplerate == kSampleRate && channels == 2) return std::make_shared<Samples>(std::move(decoded));
    if (decoder->info.samplerate == kSampleRate && channels == 1) {
        // Each frame heard alike on both sides, spread out in place from the end.
        const std::size_t frames = decoded.size();
        decoded.resize(kSpeakers * frames);
        for (std::size_t frame = frames; frame-- > 0;) decoded[2 * frame] = decoded[2 * frame + 1] = decoded[frame];
        return std::make_shared<Samples>(std::move(decoded));
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(decoder->info.channels),
                          decoder->info.samplerate, AUDIO_S16SYS, kSpeakers, kSampleRate) < 0)
        return nullptr;
    conversion.len = static_cast<int>(decoded.size() * sizeof(std::int16_t));
    std::vector<Uint8> buffer(static_cast<std::size_t>(conversion.len) * static_cast<std::size_t>(conversion.len_mult));
    std::memcpy(buffer.data(), decoded.data(), static_cast<std::size_t>(conversion.len));
    conversion.buf = buffer.data();
    if (SDL_ConvertAudio(&conversion) != 0) return nullptr;
    auto samples = std::make_shared<Samples>(static_cast<std::size_t>(conversion.len_cvt) / sizeof(std::int16_t));
    std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(std::int16_t));
    return samples;
}

/// Decoded on the card's thread as it plays, as much as each buffer takes. A loop goes on without a seam.
class StreamedMusic : public MusicSource {
public:
    static std::unique_ptr<StreamedMusic> open(const std::filesystem::path& path, bool loop) {
        auto decoder = Decoder::open(path);
        if (!decoder) return nullptr;
        Converter converter(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(decoder->info.channels),
                                               decoder->info.samplerate, AUDIO_S16SYS, kSpeakers, kSampleRate));
        if (!converter) return nullptr;
        return std::make_unique<StreamedMusic>(std::move(*decoder), std::move(converter), loop);
    }

    StreamedMusic(Decoder decoder, Converter converter, bool loop)
        : decoder_(std::move(decoder)), converter_(std::move(converter)), loop_(loop) {}

    int read(std::int16_t* stereo, int frames) override {
        constexpr int kFrameBytes = kSpeakers * sizeof(std::int16_t);
        int got = 0;
        // An empty piece would come round again at once.
        bool rewound = false;
        while (true) {
            got +=
                std::max(SDL_AudioStreamGet(converter_.get(), stereo + kSpeakers * got, (frames - got) * kFrameBytes),
                         0) /
                kFrameBytes;
            if (got == frames || ended_) return got;
            if (const int decoded = decoder_.decodeMore(); decoded > 0) {
                SDL_AudioStreamPut(converter_.get(), decoder_.decoded.data(), decoder_.bytesOf(decoded));
                rewound = false;
            } else if (loop_ && !rewound && sf_seek(decoder_.file.get(), 0, SEEK_SET) == 0) {
                rewound = true;
            } else {
                SDL_AudioStreamFlush(converter_.get());
                ended_ = true;
            }
        }
    }

private:
    Decoder decoder_;
    Converter converter_;
    bool loop_;
    bool ended_ = false;
};

class SdlAudio : public AudioBackend {
public:
    /// Null without a sound card, which SDL's error tells of. Closing it leaves SDL's sound as it was before.
    static std::unique_ptr<SdlAudio> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        auto audio = std::make_unique<SdlAudio>();
        const SDL_AudioSpec wanted{.freq = kSampleRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = kSpeakers,
                                   .samples = kBufferSamples,
                                   .callback = play,
                                   .userdata = &audio->mixer_};
        // Whatever the card takes, SDL converts to.
        audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (audio->device_ == 0) return nullptr;
        SDL_PauseAudioDevice(audio->device_, 0);
        return audio;
    }

    ~SdlAudio() override {
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Decoded on a worker thread, which the first play waits for if it must.
    void loadEffect(const std::filesystem::path& file) override {
        if (const auto [entry, isNew] = effects_.try_emplace(file); isNew)
            entry->second.decoding.emplace([file] { return decodeWhole(file); });
    }

    void unloadEffect(const std::filesystem::path& file) override {
        const auto found = effects_.find(file);
        if (found == effects_.end()) return;
        if (found->second.samples) locked([&] { mixer_.stopEffect(*found->second.samples); });
        effects_.erase(found);
    }

    void playEffect(const std::filesystem::path& file, bool loop) override {
        if (auto samples = effect(file)) locked([&] { mixer_.play(std::move(samples), loop); });
    }

    void stopAllEffects() override {
        locked([&] { mixer_.stopEffects(); });
    }
    void setEffectsPaused(bool paused) override {
        locked([&] { mixer_.setEffectsPaused(paused); });
    }
    void setEffectsVolume(float volume) override {
        locked([&] { mixer_.setEffectsVolume(volume); });
    }

    void playMusic(const std::filesystem::path& file, bool loop) override {
        auto music = StreamedMusic::open(file, loop);
        if (!music) return logDamaged(file);
        locked([&] { mixer_.playMusic(std::move(music)); });
    }

    void stopMusic() override {
        locked([&] { mixer_.stopMusic(); });
    }
    void setMusicPaused(bool paused) override {
        locked([&] { mixer_.setMusicPaused(paused); });
    }
    void setMusicVolume(float volume) override {
        locked([&] { mixer_.setMusicVolume(volume); });
    }

private:
    static void play(void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream),
                                        bytes / static_cast<int>(kSpeakers * sizeof(std::int16_t)));
    }

    static void logDamaged(const std::filesystem::path& file) {
        log("ERROR: the sound %s is damaged: %s", file.c_str(), sf_strerror(nullptr));
    }

    void locked(const auto& change) {
        SDL_LockAudioDevice(device_);
        change();
        SDL_UnlockAudioDevice(device_);
    }

    std::shared_ptr<const Samples> effect(const std::filesystem::path& file) {
        const auto [entry, isNew] = effects_.try_emplace(file);
        Effect& effect = entry->second;
        if (isNew || effect.decoding) {
            effect.samples = isNew ? decodeWhole(file) : std::exchange(effect.decoding, std::nullopt)->take();
            if (!effect.samples) logDamaged(file);
        }
        return effect.samples;
    }

    struct Effect {
        std::optional<BackgroundWork<std::shared_ptr<const Samples>>> decoding;
        /// Null for a damaged file.
        std::shared_ptr<const Samples> samples;
    };

    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::map<std::filesystem::path, Effect> effects_;
};

} // namespace

void openSoundCard() {
    auto card = SdlAudio::open();
    if (!card) {
        log("No sound: %s", SDL_GetError());
        return;
    }
    audio().setBackend(std::move(card));
}

} // namespace engine
