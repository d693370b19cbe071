/*
 * Plays effects by name through one of two tables, shell or engine, and controls the background
 * music with an optional fade-out. Only the active table's files are preloaded, and
 * switchSoundEffects exchanges them. The music and sound settings are applied as volumes, so code
 * that restores full volume checks the setting or the current volume first.
 */
#include "framework/KZSoundManager.h"

#include <algorithm>
#include <set>

#include "framework/FileNames.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

constexpr const char* kFadeTimer = "fadeOut";

bool isSwitchedOn(const char* a_strSetting) {
    return settings().flag(a_strSetting, true);
}

// Several names may share one file; the set makes sure that each file is loaded or unloaded once.
std::set<std::string> filesOf(const Dictionary& a_table) {
    std::set<std::string> distinct;
    for (const auto& [name, file] : a_table) distinct.insert(textOf(file));
    return distinct;
}

} // namespace

KZSoundManager* KZSoundManager::sharedManager() {
    static KZSoundManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new KZSoundManager);
}

KZSoundManager::KZSoundManager()
    : m_ptrShellTable(parseEssentialResource(FileName::kShellSounds)),
      m_ptrEngineTable(parseEssentialResource(FileName::kEngineSounds)) {
    if (!isSwitchedOn(SettingKey::kIsMusic)) audio().setMusicVolume(kMutedVolume);
    if (!isSwitchedOn(SettingKey::kIsSound)) audio().setEffectsVolume(kMutedVolume);
}

void KZSoundManager::playSoundEffect(const std::string& a_strName) {
    engine::log("soundName %s", a_strName.c_str());
    const std::string file = activeTable().text(a_strName);
    // An unknown name is reported as a problem and plays nothing.
    if (file.empty())
        reportProblem("sound", a_strName);
    else
        playSound(file, false);
}

void KZSoundManager::playSound(const std::string& a_strFile, bool a_bLoop) {
    audio().playEffect(a_strFile, a_bLoop);
}

void KZSoundManager::stopAllEffects() {
    audio().stopAllEffects();
}

void KZSoundManager::preloadAllSoundEffects() {
    if (isSwitchedOn(SettingKey::kIsSound)) audio().setEffectsVolume(1);
    engine::log("Sound Effects Loaded");
    for (const std::string& file : filesOf(activeTable())) audio().preloadEffect(file);
}

void KZSoundManager::unloadAllSoundEffects() {
    engine::log("Shell Sound effects Unloaded");
    for (const std::string& file : filesOf(activeTable())) audio().unloadEffect(file);
}

void KZSoundManager::switchSoundEffects(bool a_bShell) {
    // Must come before the flag changes, because unloading and preloading both work on whichever
    // table is active at that moment.
    unloadAllSoundEffects();
    m_bShellActive = a_bShell;
    preloadAllSoundEffects();
}

void KZSoundManager::setShellSoundEffects(Dictionary* a_ptrTable) {
    // Null becomes an empty table, so later lookups find no name instead of a missing table.
    m_ptrShellTable = a_ptrTable ? a_ptrTable : Dictionary::create();
}

void KZSoundManager::setEngineSoundEffects(Dictionary* a_ptrTable) {
    m_ptrEngineTable = a_ptrTable ? a_ptrTable : Dictionary::create();
}

void KZSoundManager::playBackgroundMusic(const std::string& a_strFile, float a_fFade) {
    if (isBackgroundMusicPlaying()) return;
    // The fade value is only tested against 0 and causes no fade-in: the volume goes straight to
    // 1. A volume of 0 is left alone.
    if (a_fFade != 0 && audio().musicVolume() != 0) {
        stopFadeSchedulers();
        audio().setMusicVolume(1);
    }
    audio().playMusic(a_strFile);
}

void KZSoundManager::stopBackgroundMusic(float a_fFadeSeconds) {
    if (a_fFadeSeconds > 0)
        fadeOutBackgroundMusic(a_fFadeSeconds);
    else
        audio().stopMusic();
}

bool KZSoundManager::isBackgroundMusicPlaying() const {
    return audio().isMusicPlaying();
}

void KZSoundManager::pauseBgMusic() {
    audio().pauseMusic();
}

void KZSoundManager::resumeBgMusic() {
    audio().resumeMusic();
}

void KZSoundManager::fadeOutBackgroundMusic(float a_fSeconds) {
    m_timers.eachFrame(kFadeTimer, [this, a_fSeconds](float a_fElapsed) {
        if (audio().musicVolume() > 0) {
            // Takes off each frame's share of the fade. With 2 seconds and frames of 0.5, the
            // volume goes 1, 0.75, 0.5, 0.25, 0, and the next frame stops the music. A lower
            // starting volume ends sooner.
            audio().setMusicVolume(std::max(0.0F, audio().musicVolume() - a_fElapsed / a_fSeconds));
            return;
        }
        audio().stopMusic();
        // Restored after the stop, so the next track does not start silent.
        if (isSwitchedOn(SettingKey::kIsMusic)) audio().setMusicVolume(1);
        stopFadeSchedulers();
    });
}

void KZSoundManager::stopFadeSchedulers() {
    m_timers.cancel(kFadeTimer);
}
