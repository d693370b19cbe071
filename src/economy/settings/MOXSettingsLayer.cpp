/*
 * Runs the settings screen: sound, music and controls, the sign-in to the game service, and the
 * Facebook login of the blockchain account. Toggles save their choice and apply it at once. The
 * account buttons only start a request; the screen changes when the matching event arrives, except
 * for the Facebook logout, which updates it directly. Visibility is itself the state that
 * showAccountBenefits reads, so it has to run after the login buttons change.
 */
#include "economy/settings/MOXSettingsLayer.h"

#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/SettingKeys.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "services/ServiceSettings.h"
#include "services/analytics/KZEventLogger.h"
#include "services/cloud/Firebase.h"
#include "services/host/GameServices.h"
#include "services/host/Helper.h"
#include "services/social/SocialManager.h"
#include "services/special_bat/BlockchainAccountController.h"

using namespace engine;

namespace {

constexpr const char* kSoundToggle = "BTN_MOX2_sound";
constexpr const char* kMusicToggle = "BTN_music";
constexpr const char* kSignIn = "BTN_signin";
constexpr const char* kSignOut = "BTN_signout";
constexpr const char* kLogIn = "BTN_Facebook_Login";
constexpr const char* kLogOut = "BTN_Facebook_Logout";
constexpr const char* kLoginName = "facebook_user_full_name";
constexpr const char* kLoginMethod = "Facebook";
constexpr float kSignInDelay = 0.1F;
constexpr float kLoginNameWidth = 900;

/// By `controlsType`.
constexpr const char* kControlsImages[] = {"PauseMenu/BTN_controls_centre.png", "PauseMenu/BTN_controls_left.png",
                                           "PauseMenu/BTN_controls_right.png"};

KZSoundManager& sounds() {
    return *KZSoundManager::sharedManager();
}

std::string playerId() {
    return KZ::GameServices::getInstance()->getGameCenterPlayerId();
}

std::string batAccountId() {
    return KZ::Firebase::getInstance()->getUserIdForBlockchainAccount();
}

/// Gives the setting's new value.
bool flip(const char* a_strSetting) {
    // A setting never saved counts as on, so its first flip gives false. setUpToggles uses the
    // same default, to keep the picture and the value in step.
    const bool on = !settings().flag(a_strSetting, true);
    settings().setFlag(a_strSetting, on);
    // Written out at once, so the choice does not wait for a later save.
    settings().flush();
    return on;
}

void toggleSound() {
    // The volume changes before the click is played, so switching the sound on is heard and
    // switching it off is not.
    audio().setEffectsVolume(flip(SettingKey::kIsSound) ? 1 : KZSoundManager::kMutedVolume);
    sounds().playSoundEffect("button_toggle");
}

void toggleMusic() {
    const bool on = flip(SettingKey::kIsMusic);
    audio().setMusicVolume(on ? 1 : KZSoundManager::kMutedVolume);
    // The track is started or stopped as well as the volume being set, so music switched off does
    // not play on in silence.
    if (on)
        sounds().playBackgroundMusic("menu_music_loop.mp3", 0);
    else
        sounds().stopBackgroundMusic(0);
    sounds().playSoundEffect("button_toggle");
}

void changeControls(MenuItem* a_ptrToggle) {
    const int choice = cast<ToggleItem>(a_ptrToggle)->selectedIndex();
    // The index is cast straight to the enum, so the order of kControlsImages must match
    // `controlsType`.
    ScreenState::getInstance()->setGameControlsType(static_cast<controlsType>(choice));
    sounds().playSoundEffect("button_toggle");
}

} // namespace

MOXSettingsLayer* MOXSettingsLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                           const std::string& a_strVersion) {
    return createScreen<MOXSettingsLayer>("MOXSettingsLayer", std::move(a_navigation), std::move(a_hud), a_strVersion);
}

bool MOXSettingsLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, const std::string& a_strVersion) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::Settings);
    bindButtons();
    buildScreen("settings_screen_Android");
    blockTouchesToLowerLayers(true);

    setText("app_version", a_strVersion);
    setUpToggles();
    listenToAccounts();
    // Starts from the logged-out look, because updateFacebookStatusUI changes nothing for a player
    // who is not signed in.
    hideElements({kLoginName, kLogOut});
    updateFacebookStatusUI();
    showSignedIn(KZ::GameServices::getInstance()->isSignedIn());
    // Comes after the status update and hides the login button whatever that decided. A player
    // already signed in still keeps the logout button.
    if (!BlockchainAccountController::isBlockchainFeatureFlagEnabled()) hideElements({kLogIn});
    // Repeated here because the line above may have hidden the login button since the last check.
    showAccountBenefits();
    return true;
}

void MOXSettingsLayer::bindButtons() {
    bindButton(kSoundToggle, [] { toggleSound(); });
    bindButton(kMusicToggle, [] { toggleMusic(); });
    bindNavigationButton("BTN_disclaimer");
    bindNavigationButton("BTN_credits");
    bindButton("BTN_more_games", [] {
        KZ::Helper::getInstance()->openAppStore(ServiceSettings::moreGamesUrl());
        eventLogger().logMoreGamesButtonPressedEvent();
    });
    bindButton(kSignIn, [] { KZ::GameServices::getInstance()->performManualLogin(); });
    bindButton(kSignOut, [] { KZ::GameServices::getInstance()->signOut(); });
    bindButton(kLogIn, [] {
        // Logged at the press, before the outcome is known; success is logged by the listener for
        // the authenticated event.
        eventLogger().logSBLoginStartedEvent(playerId(), kLoginMethod);
        BlockchainAccountController::getInstance()->loginFacebook();
    });
    bindButton(kLogOut, [this] {
        // Logged before the logout, while the account's id can still be read.
        eventLogger().logSBLogoutSuccessfulEvent(playerId(), kLoginMethod, batAccountId());
        BlockchainAccountController::getInstance()->logout();
        hideElements({kLoginName, kLogOut});
        showElements({kLogIn});
        showAccountBenefits();
    });
}

void MOXSettingsLayer::setUpToggles() {
    for (const auto& [name, setting] :
         {std::pair{kSoundToggle, SettingKey::kIsSound}, {kMusicToggle, SettingKey::kIsMusic}}) {
        // A toggle's menu is at first named after its picture.
        nodeNamed(name)->setName(name);
        // Index 0 is the picture for on and 1 the one for off. A button that is not a toggle is
        // left alone.
        if (auto* toggle = cast<ToggleItem>(buttonNamed(name)))
            toggle->setSelectedIndex(settings().flag(setting, true) ? 0 : 1);
    }

    std::vector<MenuItem*> choices;
    for (const char* image : kControlsImages)
        if (MenuItem* choice = createMenuItemSpriteWithScaling(image, image)) choices.push_back(choice);
    // Built in code and hung on a node of the layout, unlike the two toggles above, which the
    // layout already holds.
    ToggleItem* controls = ToggleItem::create(changeControls, choices);
    if (!controls) return;
    controls->setName(KZLayoutManager::kMenuItemName);
    // Opens on the saved scheme, using the enum's value as the index, the reverse of
    // changeControls.
    controls->setSelectedIndex(static_cast<int>(ScreenState::getInstance()->getControlsType()));
    Menu* menu = Menu::create({controls});
    menu->setName("BTN_controls");
    nodeNamed("BTN_controls_centre")->addChild(menu);
}

void MOXSettingsLayer::listenToAccounts() {
    // Both Google events go through this short delay of 0.1 seconds instead of changing the
    // buttons inside the event.
    const auto showSoon = [this](bool a_bSignedIn) {
        timers().once("signIn", kSignInDelay, [this, a_bSignedIn] { showSignedIn(a_bSignedIn); });
    };
    listenInScene(EventName::kGoogleSignedIn, [=](Object* a_ptrResult) { showSoon(textOf(a_ptrResult) == "true"); });
    // The text tells whether the sign-out worked: "true" shows the player as signed out, and
    // anything else as still signed in.
    listenInScene(EventName::kGoogleSignedOut, [=](Object* a_ptrResult) { showSoon(textOf(a_ptrResult) != "true"); });
    // The name may come later than the login, so the status is drawn again when the user's data
    // arrives.
    listenInScene(EventName::kFacebookUserDataReceived, [this] { updateFacebookStatusUI(); });
    listenInScene(EventName::kBlockchainAccountAuthenticated, [this] {
        eventLogger().logSBLoginSuccessfulEvent(playerId(), kLoginMethod, batAccountId());
        updateFacebookStatusUI();
    });
    listenInScene(EventName::kBlockchainAccountAuthenticationFailed, [] {
        engine::log("Settings Layer: block chain account authentication failed event");
        showMessageBox("User authentication failed", "Login Response");
    });
}

// Sets both buttons from one value, so that exactly one of sign-in and sign-out is visible.
void MOXSettingsLayer::showSignedIn(bool a_bSignedIn) {
    engine::log(a_bSignedIn ? "Hiding btn_signin" : "Hiding btn_signout");
    setElementVisible(kSignIn, !a_bSignedIn);
    setElementVisible(kSignOut, a_bSignedIn);
}

void MOXSettingsLayer::updateFacebookStatusUI() {
    // Leaves the screen as it is when nobody is signed in; the way back to the logged-out look is
    // in the logout button's handler.
    if (!BlockchainAccountController::getInstance()->getIsUserSignedIn()) return;
    hideElements({kLogIn});
    showElements({kLogOut});
    const std::string name = SocialManager::sharedHelper()->getUserFullName();
    // Without a name the label is left alone, while the logout button is shown all the same.
    if (!name.empty()) {
        // Fitted to the panel: a long name would run off its side.
        setText(kLoginName, "Logged in as " + name, kLoginNameWidth);
        showElements({kLoginName});
    }
    showAccountBenefits();
}

void MOXSettingsLayer::showAccountBenefits() {
    // Visible only when neither login button is: for a player who is not signed in, that is when
    // the blockchain feature is switched off.
    setElementVisible("account_benefits", !nodeNamed(kLogIn)->isVisible() && !nodeNamed(kLogOut)->isVisible());
}
