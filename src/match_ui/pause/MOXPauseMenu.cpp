/*
 * Lays out the pause popup and carries out what its buttons ask for. Every button calls
 * buttonCallback, which tells them apart by tag and then changes the stored settings and the
 * audio, or asks the GamePlay scene that is the menu's parent to act. Forfeiting takes a second
 * step: a quit menu is shown over this one, and its answer comes back through the two functions
 * handed to it.
 */
#include "match_ui/pause/MOXPauseMenu.h"

#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/SettingKeys.h"
#include "framework/screens/KZLoaderScreen.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "match/FirstRun.h"
#include "match/scene/GamePlay.h"
#include "match_ui/MatchMenus.h"
#include "match_ui/pause/MOXQuitMenu.h"

using namespace engine;
using namespace MatchMenus;

namespace {

// Fractions of the layout box's height
constexpr float kPanelHeight = 0.58F;
constexpr float kButtonsHeight = 0.55F;

// About half of the full 255.
constexpr int kDisabledOpacity = 127;

// The buttons' tags, which tell `buttonCallback` which was pressed.
constexpr int kResumeTag = 0;
constexpr int kForfeitTag = 1;
constexpr int kSoundTag = 3;
constexpr int kMusicTag = 5;
constexpr int kControlsTag = 7;

// The order of the pictures carries meaning, because buttonCallback reads the selected index back:
// for sound and music 0 is on and 1 is off, and for the controls the index is a controlsType
// value. If no toggle can be created, nothing is added to the menu.
void addToggle(Menu* a_ptrMenu, const char* a_strName, float a_fX, const std::vector<std::string>& a_images,
               int a_iSelected, int a_iTag, MenuCallback a_callback) {
    std::vector<MenuItem*> choices;
    for (const std::string& image : a_images)
        if (MenuItem* choice = createMenuItemSpriteWithScaling(image, image)) choices.push_back(choice);
    ToggleItem* toggle = ToggleItem::create(std::move(a_callback), choices);
    if (!toggle) return;
    toggle->setName(a_strName);
    toggle->setTag(a_iTag);
    toggle->setSelectedIndex(a_iSelected);
    place(a_ptrMenu, toggle, inBox(a_fX, kButtonsHeight));
}

/// Off only turns the volume down.
void setVolume(const char* a_strSetting, bool a_bOn, void (Audio::*a_setVolume)(float)) {
    // The member pointer lets one function serve both effects and music. The setting is stored as
    // on or off, while the audio gets 1 or the muted volume.
    settings().setFlag(a_strSetting, a_bOn);
    settings().flush();
    (audio().*a_setVolume)(a_bOn ? 1 : KZSoundManager::kMutedVolume);
}

int selectedIndexOf(MenuItem* a_ptrSender) {
    const auto* toggle = cast<ToggleItem>(a_ptrSender);
    // A sender that is not a toggle counts as showing its first choice.
    return toggle ? toggle->selectedIndex() : 0;
}

} // namespace

MOXPauseMenu::MOXPauseMenu() {
    setName("pause_menu");
    setX(ScreenState::getInstance()->getSideMargin());
    addLayerColorWithOpacity(this);
    Sprite* panel = addSprite(this, "CommonAssets/PANEL_confirmation.png", inBox(0.5F, kPanelHeight));
    m_ptrPanel = panel;
    place(panel, createLabel("PAUSED", FontSize::Title1, FontStyle::Plain, kWhite), panel->size().at(0.5F, 0.85F));

    Menu* buttons = addMenu(this);
    m_ptrResumeButton = addCornerButton(buttons, "resume", "BTN_next.png", anchor::kBottomRight,
                                        [this](MenuItem* a_ptrSender) { buttonCallback(a_ptrSender); });
    if (m_ptrResumeButton) m_ptrResumeButton->setTag(kResumeTag);
    addForfeitButton(buttons);
    addSwitches(buttons);
    engine::log("CONSTRUCTOR FINISH: MOXPauseMenu");
}

MOXPauseMenu::~MOXPauseMenu() {
    engine::log("DESTRUCTOR FINISH: MOXPauseMenu");
}

void MOXPauseMenu::onEnter() {
    // The sound is on unless the player has stored otherwise.
    if (settings().flag(SettingKey::kIsSound, true)) playSoundEffect(kButtonSound);
}

GamePlay* MOXPauseMenu::matchScene() const {
    // Looked up at each press, since the menu has no parent yet while its constructor runs.
    // Callers must allow for null, which they get when the parent is not a GamePlay scene.
    return cast<GamePlay>(parent());
}

void MOXPauseMenu::addForfeitButton(Menu* a_ptrMenu) {
    MenuItem* forfeit = addButton(a_ptrMenu, "forfeit", "PauseMenu/BTN_forfeit.png", inBox(0.17F, kButtonsHeight),
                                  anchor::kCentre, [this](MenuItem* a_ptrSender) { buttonCallback(a_ptrSender); });
    if (!forfeit) return;
    forfeit->setTag(kForfeitTag);
    // Until the first run is over the button stays in view, but it is dimmed and cannot be
    // pressed.
    if (isFirstRunOver()) return;
    forfeit->setEnabled(false);
    // Lets the dimming reach the button's child nodes, such as its picture.
    forfeit->setCascadesOpacity(true);
    forfeit->setOpacity(kDisabledOpacity);
}

void MOXPauseMenu::addSwitches(Menu* a_ptrMenu) {
    const auto handler = [this](MenuItem* a_ptrSender) { buttonCallback(a_ptrSender); };
    addToggle(a_ptrMenu, "sound", 0.39F, {"PauseMenu/BTN_MOX2_sound_on.png", "PauseMenu/BTN_MOX2_sound_off.png"},
              settings().flag(SettingKey::kIsSound, true) ? 0 : 1, kSoundTag, handler);
    addToggle(a_ptrMenu, "music", 0.61F, {"PauseMenu/BTN_music_on.png", "PauseMenu/BTN_music_off.png"},
              settings().flag(SettingKey::kIsMusic, true) ? 0 : 1, kMusicTag, handler);
    // The pictures must stand in the order of the controlsType values, because the value is used
    // as the index here and buttonCallback casts the index back.
    addToggle(
        a_ptrMenu, "controls", 0.83F,
        {"PauseMenu/BTN_controls_centre.png", "PauseMenu/BTN_controls_left.png", "PauseMenu/BTN_controls_right.png"},
        static_cast<int>(ScreenState::getInstance()->getControlsType()), kControlsTag, handler);
}

void MOXPauseMenu::buttonCallback(MenuItem* a_ptrSender) {
    // A missing sender becomes -1, which matches no case; 0 would be taken for the resume button.
    switch (a_ptrSender ? a_ptrSender->tag() : -1) {
        case kResumeTag:
            if (GamePlay* scene = matchScene()) scene->resumeMatchAndDismissPauseMenu();
            playCloseSound();
            break;
        case kForfeitTag: askToForfeit(); break;
        case kSoundTag:
            // A toggle has moved on before it calls: its first choice is on.
            setVolume(SettingKey::kIsSound, selectedIndexOf(a_ptrSender) == 0, &Audio::setEffectsVolume);
            // Played after the volume is set, so the click is heard at the new level: at full
            // volume when the sound has just been turned on, muted when it has been turned off.
            playSoundEffect("button_toggle");
            break;
        case kMusicTag:
            setVolume(SettingKey::kIsMusic, selectedIndexOf(a_ptrSender) == 0, &Audio::setMusicVolume);
            playSoundEffect("button_toggle");
            break;
        case kControlsTag:
            // The scheme is stored before the scene is asked to move the buttons, because
            // HitButtons reads it from ScreenState when it lays itself out.
            ScreenState::getInstance()->setGameControlsType(static_cast<controlsType>(selectedIndexOf(a_ptrSender)));
            if (GamePlay* scene = matchScene()) scene->repositionTapButtons();
            playSoundEffect("button_toggle");
            break;
        default: break;
    }
}

void MOXPauseMenu::setPauseMenuBgVisible() {
    if (m_ptrPanel) m_ptrPanel->setVisible(true);
}

void MOXPauseMenu::askToForfeit() {
    const auto forfeit = [this] {
        if (GamePlay* scene = matchScene()) scene->forfeitPressed();
    };
    // The question is centred where the panel stands. A no removes it and brings the panel back; a
    // yes goes to the scene, and nothing here takes the question away.
    showQuitMenu(make<MOXQuitMenu>(inBox(0.5F, kPanelHeight), forfeit, [this] {
        removeQuitMenu();
        setPauseMenuBgVisible();
    }));
    playSoundEffect(kButtonSound);
}
