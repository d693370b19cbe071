#include "engine/device/Audio.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

std::filesystem::path findSound(const std::string& file) {
    std::filesystem::path path = files().findResource(file);
    if (path.empty()) reportProblem("sound", file);
    return path;
}

/// An effect is prefetched by its resource name, and what was decoded is stale once the name finds another file.
const bool kPrefetchable = [] {
    Assets::defineKind(AssetKind::Sound, [](const std::string& file) { return audio().effectJob(file); });
    return true;
}();

} // namespace

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    effects_.clear();
    backend_ = std::move(backend);
    setEffectsVolume(effectsVolume_);
    setMusicVolume(musicVolume_);
}

std::optional<AssetJob> Audio::effectJob(const std::string& file) const {
    if (!backend_ || effects_.contains(file)) return std::nullopt;
    const auto path = files().findResource(file);
    if (path.empty()) return std::nullopt;
    return AssetJob{path.string(), [decode = backend_->effectDecoder(path)]() -> std::shared_ptr<void> {
                        return std::make_shared<DecodedEffect>(decode());
                    }};
}

void Audio::unloadEffect(const std::string& file) {
    const auto found = effects_.find(file);
    if (found == effects_.end()) return;
    if (backend_ && found->second.samples) backend_->stopEffect(*found->second.samples);
    effects_.erase(found);
}

void Audio::playEffect(const std::string& file, bool loop) {
    const auto path = findSound(file);
    if (path.empty()) return;
    if (watcher_) watcher_(file);
    assets().noteUse(AssetKind::Sound, file);
    if (!backend_) return;
    if (auto samples = effect(file, path)) backend_->playEffect(std::move(samples), loop);
}

std::shared_ptr<const Samples> Audio::effect(const std::string& file, const std::filesystem::path& path) {
    if (const auto found = effects_.find(file); found != effects_.end() && found->second.file == path)
        return found->second.samples;
    auto decoded = assets().take<DecodedEffect>(AssetKind::Sound, file, path.string());
    if (!decoded) {
        assets().noteMainThreadWork(AssetKind::Sound, file);
        decoded = std::make_shared<DecodedEffect>(backend_->effectDecoder(path)());
    }
    if (!decoded->samples) log("ERROR: the sound %s is damaged: %s", path.c_str(), decoded->error.c_str());
    return effects_.insert_or_assign(file, Effect{path, std::move(decoded->samples)}).first->second.samples;
}

void Audio::stopAllEffects() {
    if (backend_) backend_->stopAllEffects();
}

void Audio::pauseAllEffects() {
    if (backend_) backend_->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    if (backend_) backend_->setEffectsPaused(false);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

void Audio::playMusic(const std::string& file, bool loop) {
    const auto path = findSound(file);
    if (path.empty()) return;
    if (watcher_) watcher_(file);
    musicPlaying_ = true;
    if (backend_) backend_->playMusic(path, loop);
}

void Audio::stopMusic() {
    musicPlaying_ = false;
    if (backend_) backend_->stopMusic();
}

void Audio::pauseMusic() {
    if (backend_) backend_->setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (backend_) backend_->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (backend_) backend_->setMusicVolume(musicVolume_);
}

Audio& audio() {
    static auto* instance = new Audio;
    return *instance;
}

} // namespace engine
