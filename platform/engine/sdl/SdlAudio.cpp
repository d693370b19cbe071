#include <SDL.h>
#include <sndfile.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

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

/// Music decoded ahead of the card: a second, topped up once a quarter of it has played.
constexpr std::size_t kMusicAheadFrames = kSampleRate;
constexpr std::size_t kMusicTopUpFrames = kMusicAheadFrames / 4;

/// libsndfile keeps state of its own beside each file's (the last error, and the buffer that its decoders share), so
/// the threads that decode, the workers with the effects, the main thread and the music's, call it one at a time.
std::mutex soundFileCalls;

void closeSoundFile(SNDFILE* file) {
    const std::lock_guard lock(soundFileCalls);
    sf_close(file);
}

using SoundFile = SdlHandle<SNDFILE, closeSoundFile>;
using Converter = SdlHandle<SDL_AudioStream, SDL_FreeAudioStream>;

/// Whatever the file holds, told by its content, as 16-bit frames.
struct Decoder {
    SoundFile file;
    SF_INFO info{};
    std::vector<std::int16_t> decoded;

    /// With `error` set when the file cannot be read.
    static std::optional<Decoder> open(const std::filesystem::path& path, std::string& error) {
        files().countRead();
        Decoder decoder;
        {
            const std::lock_guard lock(soundFileCalls);
            decoder.file.reset(sf_open(path.c_str(), SFM_READ, &decoder.info));
            if (!decoder.file) error = sf_strerror(nullptr);
        }
        if (!decoder.file || decoder.info.channels <= 0 || decoder.info.samplerate <= 0) {
            if (error.empty()) error = "no sound in it";
            return std::nullopt;
        }
        decoder.decoded.resize(static_cast<std::size_t>(kDecodedFrames * decoder.info.channels));
        return decoder;
    }

    /// Into `decoded`; none at the end of the file.
    int decodeMore() {
        const std::lock_guard lock(soundFileCalls);
        return static_cast<int>(std::max<sf_count_t>(sf_readf_short(file.get(), decoded.data(), kDecodedFrames), 0));
    }

    bool rewind() {
        const std::lock_guard lock(soundFileCalls);
        return sf_seek(file.get(), 0, SEEK_SET) == 0;
    }

    int bytesOf(int frames) const { return frames * info.channels * static_cast<int>(sizeof(std::int16_t)); }
};

void logDamaged(const std::filesystem::path& file, const std::string& error) {
    log("ERROR: the sound %s is damaged: %s", file.c_str(), error.c_str());
}

/// An effect as a worker leaves it: the samples, or for a damaged file none and why.
struct DecodedEffect {
    std::shared_ptr<const Samples> samples;
    std::string error;
};

std::shared_ptr<const Samples> decodeWhole(const std::filesystem::path& path, std::string& error);

DecodedEffect decodeEffect(const std::filesystem::path& path) {
    DecodedEffect decoded;
    decoded.samples = decodeWhole(path, decoded.error);
    if (!decoded.samples && decoded.error.empty()) decoded.error = "it cannot be converted";
    return decoded;
}

/// Converted whole, which keeps every frame of a short effect at another rate.
std::shared_ptr<const Samples> decodeWhole(const std::filesystem::path& path, std::string& error) {
    auto decoder = Decoder::open(path, error);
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

/// Decoded and converted to the card's rate, as much as is asked for at a time. A loop goes on without a seam.
class StreamedMusic {
public:
    static std::unique_ptr<StreamedMusic> open(const std::filesystem::path& path, bool loop, std::string& error) {
        auto decoder = Decoder::open(path, error);
        if (!decoder) return nullptr;
        Converter converter(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(decoder->info.channels),
                                               decoder->info.samplerate, AUDIO_S16SYS, kSpeakers, kSampleRate));
        if (!converter) return nullptr;
        return std::make_unique<StreamedMusic>(std::move(*decoder), std::move(converter), loop);
    }

    StreamedMusic(Decoder decoder, Converter converter, bool loop)
        : decoder_(std::move(decoder)), converter_(std::move(converter)), loop_(loop) {}

    /// Fewer than `frames` only at the end.
    int read(std::int16_t* stereo, int frames) {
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
            } else if (loop_ && !rewound && decoder_.rewind()) {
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

/// Music decoded ahead on a thread of its own into a ring that the card's thread only reads, so that the card never
/// waits for a decoder nor takes a lock that a decoding thread holds. The ring has one writer and one reader, each of
/// which moves only its own count. Until it first holds a quarter of a second, or the whole piece, the card hears
/// silence; should the decoder ever fall behind, a gap rather than a wait.
class MusicAhead : public MusicSource {
public:
    explicit MusicAhead(std::unique_ptr<StreamedMusic> music)
        : music_(std::move(music)), ring_(kSpeakers * kMusicAheadFrames), decoder_([this] { decode(); }) {}

    ~MusicAhead() override {
        stopping_ = true;
        wake();
        decoder_.join();
    }

    MusicAhead(const MusicAhead&) = delete;
    MusicAhead& operator=(const MusicAhead&) = delete;

    int read(std::int16_t* stereo, int frames) override {
        // Whatever was decoded before the end was told is in the ring by then.
        const bool ended = ended_.load(std::memory_order_acquire);
        const std::size_t written = written_.load(std::memory_order_acquire);
        const std::size_t taken = taken_.load(std::memory_order_relaxed);
        const std::size_t ready = written - taken;
        const auto wanted = static_cast<std::size_t>(frames);
        if (!started_ && !ended && ready < kMusicTopUpFrames) {
            std::fill_n(stereo, kSpeakers * wanted, 0);
            return frames;
        }
        started_ = true;
        const std::size_t count = std::min(wanted, ready);
        copyOut(taken, count, stereo);
        taken_.store(taken + count, std::memory_order_release);
        if (kMusicAheadFrames - (ready - count) >= kMusicTopUpFrames) wake();
        if (count == wanted || ended) return static_cast<int>(count);
        std::fill(stereo + kSpeakers * count, stereo + kSpeakers * wanted, 0);
        return frames;
    }

private:
    void wake() {
        wakes_.fetch_add(1, std::memory_order_release);
        wakes_.notify_one();
    }

    void decode() {
        std::vector<std::int16_t> part(kSpeakers * static_cast<std::size_t>(kDecodedFrames));
        while (!stopping_) {
            const unsigned seen = wakes_.load(std::memory_order_acquire);
            const std::size_t written = written_.load(std::memory_order_relaxed);
            const std::size_t room = kMusicAheadFrames - (written - taken_.load(std::memory_order_acquire));
            if (room < kMusicTopUpFrames && !ended_) {
                // The card wakes it as it takes frames, and the end of the piece when it goes.
                wakes_.wait(seen, std::memory_order_acquire);
                continue;
            }
            const int wanted = static_cast<int>(std::min<std::size_t>(room, kDecodedFrames));
            const int got = music_->read(part.data(), wanted);
            copyIn(written, static_cast<std::size_t>(got), part.data());
            written_.store(written + static_cast<std::size_t>(got), std::memory_order_release);
            if (got < wanted) {
                ended_.store(true, std::memory_order_release);
                return;
            }
        }
    }

    /// Frames at `position` of the piece, which the ring holds at `position` modulo its length.
    void copyOut(std::size_t position, std::size_t count, std::int16_t* stereo) const {
        for (std::size_t done = 0; done < count;) {
            const std::size_t at = (position + done) % kMusicAheadFrames;
            const std::size_t run = std::min(count - done, kMusicAheadFrames - at);
            std::copy_n(ring_.begin() + static_cast<std::ptrdiff_t>(kSpeakers * at), kSpeakers * run,
                        stereo + kSpeakers * done);
            done += run;
        }
    }

    void copyIn(std::size_t position, std::size_t count, const std::int16_t* stereo) {
        for (std::size_t done = 0; done < count;) {
            const std::size_t at = (position + done) % kMusicAheadFrames;
            const std::size_t run = std::min(count - done, kMusicAheadFrames - at);
            std::copy_n(stereo + kSpeakers * done, kSpeakers * run,
                        ring_.begin() + static_cast<std::ptrdiff_t>(kSpeakers * at));
            done += run;
        }
    }

    std::unique_ptr<StreamedMusic> music_;
    std::vector<std::int16_t> ring_;
    /// Frames put in and taken out since the start, by the decoder and the card.
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> taken_ = 0;
    std::atomic<bool> ended_ = false;
    std::atomic<bool> stopping_ = false;
    std::atomic<unsigned> wakes_ = 0;
    /// The card's own.
    bool started_ = false;
    std::thread decoder_;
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
            entry->second.decoding.emplace([file] { return decodeEffect(file); });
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
        std::string error;
        auto music = StreamedMusic::open(file, loop, error);
        if (!music) return logDamaged(file, error);
        std::unique_ptr<MusicSource> ahead = std::make_unique<MusicAhead>(std::move(music));
        // The piece that played ends here, out of the card's way, when its decoder has stopped.
        locked([&] { ahead = mixer_.playMusic(std::move(ahead)); });
    }

    void stopMusic() override {
        std::unique_ptr<MusicSource> played;
        locked([&] { played = mixer_.stopMusic(); });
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

    void locked(const auto& change) {
        SDL_LockAudioDevice(device_);
        change();
        SDL_UnlockAudioDevice(device_);
    }

    std::shared_ptr<const Samples> effect(const std::filesystem::path& file) {
        const auto [entry, isNew] = effects_.try_emplace(file);
        Effect& effect = entry->second;
        if (isNew || effect.decoding) {
            DecodedEffect decoded = isNew ? decodeEffect(file) : std::exchange(effect.decoding, std::nullopt)->take();
            effect.samples = std::move(decoded.samples);
            if (!effect.samples) logDamaged(file, decoded.error);
        }
        return effect.samples;
    }

    struct Effect {
        std::optional<BackgroundWork<DecodedEffect>> decoding;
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
