/*
 * Adds the voices and the music up in floating point, a part at a time, and rounds the sum into
 * the caller's buffer. A voice is free exactly when it holds no samples: play fills such a voice,
 * and both stopping an effect and reaching its end put it back to that state.
 */
#include "engine/sdl/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Frames summed at a time, in a buffer on the stack.
constexpr int kPart = 512;
constexpr float kLoudest = std::numeric_limits<std::int16_t>::max();
constexpr float kQuietest = std::numeric_limits<std::int16_t>::min();

} // namespace

bool Mixer::play(std::shared_ptr<const Samples> effect, bool loop) {
    const auto idle = std::ranges::find_if(voices_, [](const Voice& voice) { return !voice.samples; });
    // An empty effect is refused because mixPart reads a sample before it looks for the end.
    if (idle == voices_.end() || !effect || effect->empty()) return false;
    *idle = {.samples = std::move(effect), .loop = loop};
    return true;
}

void Mixer::stopEffects() {
    voices_.fill({});
}

void Mixer::stopEffect(const Samples& effect) {
    for (Voice& voice : voices_)
        if (voice.samples.get() == &effect) voice = {};
}

void Mixer::setEffectsPaused(bool paused) {
    for (Voice& voice : voices_)
        if (voice.samples) voice.paused = paused;
}

std::unique_ptr<MusicSource> Mixer::playMusic(std::unique_ptr<MusicSource> music) {
    // These flags still describe the piece before; left set, they would keep the new one silent.
    musicEnded_ = false;
    musicPaused_ = false;
    return std::exchange(music_, std::move(music));
}

void Mixer::mix(std::int16_t* stereo, int frames) {
    for (int done = 0; done < frames; done += kPart) mixPart(stereo + 2 * done, std::min(kPart, frames - done));
}

void Mixer::mixPart(std::int16_t* stereo, int frames) {
    const int count = 2 * frames;
    std::array<float, 2 * kPart> sum{};
    for (Voice& voice : voices_) {
        if (!voice.samples || voice.paused) continue;
        const Samples& samples = *voice.samples;
        // Resetting the voice can free the samples, so the loop must end before it reads them
        // again.
        for (int at = 0; at < count && voice.samples; ++at) {
            sum[at] += effectsVolume_ * samples[voice.next];
            if (++voice.next < samples.size()) continue;
            if (voice.loop)
                voice.next = 0;
            else
                voice = {};
        }
    }
    if (music_ && !musicEnded_ && !musicPaused_) {
        std::array<std::int16_t, 2 * kPart> music{};
        const int got = music_->read(music.data(), frames);
        musicEnded_ = got < frames;
        for (int at = 0; at < 2 * got; ++at) sum[at] += musicVolume_ * music[at];
    }
    // Limited only once everything is added: 30000 and 10000 make 40000, which plays as 32767
    // instead of wrapping round.
    for (int at = 0; at < count; ++at)
        stereo[at] = static_cast<std::int16_t>(std::lround(std::clamp(sum[at], kQuietest, kLoudest)));
}

} // namespace engine
