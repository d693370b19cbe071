#pragma once

#include <string>

#include "engine/Engine.h"

/// The click of an ordinary button; both sound tables hold it.
inline constexpr const char* kButtonSound = "button_standard";

/// Plays the music, and sound effects by name through one of two tables: the shell's or the match's.
class KZSoundManager {
public:
    /// The volume of music or effects that the player has switched off.
    static constexpr float kMutedVolume = 0.0001F;

    static KZSoundManager* sharedManager();

    void playSoundEffect(const std::string& a_strName);
    void playSound(const std::string& a_strFile, bool a_bLoop);
    void stopAllEffects();
    void preloadAllSoundEffects();
    void unloadAllSoundEffects();
    void switchSoundEffects(bool a_bShell);
    /// Each table maps a sound's name to its file.
    const engine::Dictionary* getShellSoundEffects() const { return m_ptrShellTable; }
    const engine::Dictionary* getEngineSoundEffects() const { return m_ptrEngineTable; }
    /// A table that is active stays so; null leaves every name silent.
    void setShellSoundEffects(engine::Dictionary* a_ptrTable);
    void setEngineSoundEffects(engine::Dictionary* a_ptrTable);
    /// The host's notice that a sound has loaded.
    void soundLoaded() { ++m_iSoundsLoaded; }

    /// Does nothing while music is playing. Callers check first that the player wants music.
    void playBackgroundMusic(const std::string& a_strFile, float a_fFade);
    void stopBackgroundMusic(float a_fFadeSeconds);
    bool isBackgroundMusicPlaying() const;
    void pauseBgMusic();
    void resumeBgMusic();

private:
    KZSoundManager();

    void fadeOutBackgroundMusic(float a_fSeconds);
    void stopFadeSchedulers();
    const engine::Dictionary& activeTable() const { return m_bShellActive ? *m_ptrShellTable : *m_ptrEngineTable; }

    engine::Ref<engine::Dictionary> m_ptrShellTable;
    engine::Ref<engine::Dictionary> m_ptrEngineTable;
    bool m_bShellActive = true;
    int m_iSoundsLoaded = 0;
    engine::Timers m_timers;
};
