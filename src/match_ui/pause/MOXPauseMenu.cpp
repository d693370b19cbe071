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

constexpr int kDisabledOpacity = 127;

void addToggle(Menu* a_ptrMenu, const char* a_strName, float a_fX, const std::vector<std::string>& a_images,
               int a_iSelected, std::function<void(int)> a_onChange) {
    std::vector<MenuItem*> choices;
    for (const std::string& image : a_images)
        if (MenuItem* choice = createMenuItemSpriteWithScaling(image, image)) choices.push_back(choice);
    ToggleItem* toggle = ToggleItem::create(
        [onChange = std::move(a_onChange)](MenuItem* a_ptrSender) {
            onChange(cast<ToggleItem>(a_ptrSender)->selectedIndex());
            playSoundEffect("button_toggle");
        },
        choices);
    if (!toggle) return;
    toggle->setName(a_strName);
    toggle->setSelectedIndex(a_iSelected);
    place(a_ptrMenu, toggle, inBox(a_fX, kButtonsHeight));
}

/// `a_images` are those for on and for off. Off only turns the volume down.
void addVolumeSwitch(Menu* a_ptrMenu, const char* a_strName, float a_fX, const std::vector<std::string>& a_images,
                     const char* a_strSetting, void (Audio::*a_setVolume)(float)) {
    addToggle(a_ptrMenu, a_strName, a_fX, a_images, settings().flag(a_strSetting, true) ? 0 : 1, [=](int a_iChoice) {
        const bool on = a_iChoice == 0;
        settings().setFlag(a_strSetting, on);
        settings().flush();
        (audio().*a_setVolume)(on ? 1 : KZSoundManager::kMutedVolume);
    });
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
    m_ptrResumeButton = addCornerButton(buttons, "resume", "PauseMenu/BTN_next.png", anchor::kBottomRight, [this] {
        if (GamePlay* scene = matchScene()) scene->resumeMatchAndDismissPauseMenu();
        playCloseSound();
    });
    addForfeitButton(buttons);
    addSwitches(buttons);
    engine::log("CONSTRUCTOR FINISH: MOXPauseMenu");
}

MOXPauseMenu::~MOXPauseMenu() {
    engine::log("DESTRUCTOR FINISH: MOXPauseMenu");
}

void MOXPauseMenu::onEnter() {
    if (settings().flag(SettingKey::kIsSound, true)) playSoundEffect(kButtonSound);
}

GamePlay* MOXPauseMenu::matchScene() const {
    return cast<GamePlay>(parent());
}

void MOXPauseMenu::addForfeitButton(Menu* a_ptrMenu) {
    MenuItem* forfeit = addButton(a_ptrMenu, "forfeit", "PauseMenu/BTN_forfeit.png", inBox(0.17F, kButtonsHeight),
                                  anchor::kCentre, [this] { askToForfeit(); });
    if (isFirstRunOver()) return;
    forfeit->setEnabled(false);
    forfeit->setCascadesOpacity(true);
    forfeit->setOpacity(kDisabledOpacity);
}

void MOXPauseMenu::addSwitches(Menu* a_ptrMenu) {
    addVolumeSwitch(a_ptrMenu, "sound", 0.39F, {"PauseMenu/BTN_MOX2_sound_on.png", "PauseMenu/BTN_MOX2_sound_off.png"},
                    SettingKey::kIsSound, &Audio::setEffectsVolume);
    addVolumeSwitch(a_ptrMenu, "music", 0.61F, {"PauseMenu/BTN_music_on.png", "PauseMenu/BTN_music_off.png"},
                    SettingKey::kIsMusic, &Audio::setMusicVolume);
    addToggle(
        a_ptrMenu, "controls", 0.83F,
        {"PauseMenu/BTN_controls_centre.png", "PauseMenu/BTN_controls_left.png", "PauseMenu/BTN_controls_right.png"},
        static_cast<int>(ScreenState::getInstance()->getControlsType()), [this](int a_iChoice) {
            ScreenState::getInstance()->setGameControlsType(static_cast<controlsType>(a_iChoice));
            if (GamePlay* scene = matchScene()) scene->repositionTapButtons();
        });
}

void MOXPauseMenu::setPauseMenuBgVisible() {
    if (m_ptrPanel) m_ptrPanel->setVisible(true);
}

void MOXPauseMenu::askToForfeit() {
    const auto forfeit = [this] {
        if (GamePlay* scene = matchScene()) scene->forfeitPressed();
    };
    showQuitMenu(make<MOXQuitMenu>(inBox(0.5F, kPanelHeight), forfeit, [this] {
        removeQuitMenu();
        setPauseMenuBgVisible();
    }));
    playSoundEffect(kButtonSound);
}
