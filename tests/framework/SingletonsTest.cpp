/*
 * Checks the framework's shared objects for screen layout, texts and sounds. Tests put their
 * window, settings or files in place first and then ask the shared object, because some of that
 * state is read once and kept. Problems and played sounds are recorded, so a failure that shows
 * nothing on screen can still be checked.
 */
#include "framework/FileNames.h"
#include "framework/FrameworkTest.h"
#include "framework/KZCommonController.h"
#include "framework/KZSoundManager.h"
#include "framework/SettingKeys.h"

using namespace engine;
using testing::ElementsAre;
using Screen = FrameworkTest;
using CopyTexts = FrameworkTest;
using Sounds = FrameworkTest;

TEST_F(Screen, TheLayoutBoxIsCentredInEveryWindow) {
    const ScreenState* screen = ScreenState::getInstance();
    for (Size window : {kPhone, kTallPhone, kTablet}) {
        useWindow(window);
        const Size box = screen->getVisibleSizeForLayoutManager();
        EXPECT_EQ(screen->isSafeAreaEnabled(), window == kTablet);
        // The box keeps close to 9:16, which is 0.5625, whatever the window's own shape.
        EXPECT_NEAR(box.width / box.height, 0.56, 0.003);
        EXPECT_LT((screen->getVisibleOriginWithOffset() + box.centre() - director().visibleCentre()).length(), 3);
    }
}

TEST_F(Screen, AMatchHasTheWholeOfAWideWindow) {
    useWindow(kTablet);
    ScreenState* screen = ScreenState::getInstance();
    screen->setIsMatchInProgress(true);
    EXPECT_EQ(screen->getVisibleSize(), director().visibleSize());
    EXPECT_EQ(screen->getVisibleOriginWithOffset(), director().visibleOrigin());
    // Only the visible area grows to the full window during a match; the layout box keeps its
    // narrow width, about 0.56 of the height of 2048.
    EXPECT_NEAR(screen->getVisibleSizeForLayoutManager().width, 1147, 1);
}

TEST_F(Screen, ControlsAreLoadedAndSavedButAutoCannotBeChosen) {
    ScreenState* screen = ScreenState::getInstance();
    // A saved value that is not recognised falls back to Classic.
    for (auto [saved, controls] : {std::pair{"nonsense", controlsType::Classic}, {"right", controlsType::Right}}) {
        settings().setText(SettingKey::kControls, saved);
        screen->setDefaultSettings();
        EXPECT_EQ(screen->getControlsType(), controls);
    }
    screen->setGameControlsType(controlsType::Left);
    // Ignored, so the "left" saved by the call before it stays.
    screen->setGameControlsType(controlsType::Auto);
    EXPECT_EQ(settings().text(SettingKey::kControls), "left");
}

TEST_F(Screen, LayoutNamesLeadToScreensAndMostLeadBack) {
    EXPECT_EQ(stringToScreenType("pre_match"), e_ScreenName::PreMatch);
    // The way back need not give the same name: several layouts can lead to one screen, and a
    // screen without a name of its own gives an empty string.
    EXPECT_EQ(screenTypeToString(e_ScreenName::PreMatch), "scrollable_pre_match");
    EXPECT_EQ(stringToScreenType("settings_screen_Android"), e_ScreenName::Settings);
    EXPECT_EQ(screenTypeToString(e_ScreenName::Settings), "");
    EXPECT_EQ(stringToScreenType("no_such_layer"), e_ScreenName::None);
}

TEST_F(CopyTexts, ADownloadedTableWinsAndSoDoesTheFirstOfTwoEntries) {
    // The bare 3 is not an entry and is passed over without spoiling the rest of the table.
    writeSave(FileName::kCopyData, R"([{"id": "hi", "text": "First"}, 3, {"id": "hi", "text": "Second"}])");
    EXPECT_EQ(copyText("hi"), "First");
    EXPECT_EQ(copyText("bye"), "");
    EXPECT_THAT(takeProblems(), ElementsAre("text: bye"));
}

TEST_F(CopyTexts, TheTableIsReadAsItWasWhenTheGameBegan) {
    writeSave(FileName::kCopyData, R"([{"id": "hi", "text": "Then"}])");
    // Creating the controller fixes the table, so the later write must not show even though no
    // text has been asked for yet.
    KZCommonController::getInstance();
    writeSave(FileName::kCopyData, R"([{"id": "hi", "text": "Later"}])");
    runFrames(1);
    EXPECT_EQ(copyText("hi"), "Then");
}

TEST_F(CopyTexts, ADamagedTableGivesNoTexts) {
    writeSave(FileName::kCopyData, R"([{"id": "hi", "text": )");
    EXPECT_EQ(copyText("hi"), "");
    // Damaged JSON counts as an empty table, so the only problem reported is the missing text.
    EXPECT_THAT(takeProblems(), ElementsAre("text: hi"));
}

TEST_F(Sounds, NamesArePlayedFromTheActiveTableAndStayMutedAcrossASwitch) {
    overrideResource(FileName::kShellSounds, R"({"ping": "tick.wav"})");
    overrideResource(FileName::kEngineSounds, R"({"ping": "whoosh.wav"})");
    settings().setFlag(SettingKey::kIsSound, false);

    KZSoundManager* manager = KZSoundManager::sharedManager();
    manager->playSoundEffect("ping");
    // Makes the engine's table the active one, so the same name now leads to another file.
    manager->switchSoundEffects(false);
    manager->playSoundEffect("ping");
    manager->playSoundEffect("unknown");
    // A table that is replaced while active stays active.
    manager->setEngineSoundEffects(convertJsonStringToDictionary(R"({"ping": "appeal.wav"})"));
    manager->playSoundEffect("ping");
    // Muting works through the volume alone: the effects are still started and recorded, while the
    // unknown name leaves no entry.
    EXPECT_THAT(sounds, ElementsAre("tick.wav", "whoosh.wav", "appeal.wav"));
    EXPECT_EQ(audio().effectsVolume(), KZSoundManager::kMutedVolume);
}

TEST_F(Sounds, ABrokenTableIsShownAndIsSilent) {
    overrideResource(FileName::kShellSounds, "{broken");
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    EXPECT_TRUE(director().topLayer()->child("message_box"));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Sounds, MusicFadesOutStopsAndGetsItsVolumeBack) {
    KZSoundManager* manager = KZSoundManager::sharedManager();
    manager->playBackgroundMusic("menu_music_loop.mp3", 2);
    // Asking for the music that is already playing does not start it again, so one sound is
    // recorded.
    manager->playBackgroundMusic("menu_music_loop.mp3", 2);
    EXPECT_EQ(sounds.size(), 1U);

    manager->stopBackgroundMusic(2);
    runSeconds(1);
    EXPECT_NEAR(audio().musicVolume(), 0.5, 0.02);
    // Goes slightly past the end of the two-second fade. The volume must then be back at 1, or the
    // next music would start silent.
    runSeconds(1.1);
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    EXPECT_EQ(audio().musicVolume(), 1);
}
