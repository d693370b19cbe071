/*
 * Turns resource names into file paths and hands them to a back end that makes the sound, when one
 * is set. The volumes and whether music is on are kept here, so they can be read with no back end
 * and are passed on when one arrives. A sound to be started or preloaded whose file is not found
 * is reported, and goes no further.
 */
#include "engine/device/Audio.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

std::filesystem::path findSound(const std::string& file) {
    std::filesystem::path path = files().findResource(file);
    if (path.empty()) reportProblem("sound", file);
    return path;
}

} // namespace

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // Both setters pass on the stored volume, so a new back end starts with what was chosen before
    // it came.
    setEffectsVolume(effectsVolume_);
    setMusicVolume(musicVolume_);
}

void Audio::preloadEffect(const std::string& file) {
    if (const auto path = findSound(file); backend_ && !path.empty()) backend_->loadEffect(path);
}

void Audio::unloadEffect(const std::string& file) {
    if (backend_) backend_->unloadEffect(files().findResource(file));
}

void Audio::playEffect(const std::string& file, bool loop) {
    const auto path = findSound(file);
    if (path.empty()) return;
    if (watcher_) watcher_(file);
    if (backend_) backend_->playEffect(path, loop);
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
    // A volume of 1.5 is kept as 1, so the getter returns what the back end was given.
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

void Audio::playMusic(const std::string& file, bool loop) {
    const auto path = findSound(file);
    // A missing file leaves the music already playing, and the flag, as they were.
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
