/*
 * Asks for a rating and reports the answer through the navigation callback, as true or false.
 * Accepting also opens the store's page, and the back key counts as a refusal. The portrait
 * pictures are declared separately, from the loaded game, while the screen itself draws the
 * captain passed to init.
 */
#include "economy/settings/MOXRatingPromptLayer.h"

#include "framework/screens/DeclaredPictures.h"
#include "services/ServiceSettings.h"
#include "services/host/Helper.h"
#include "shell/ShellGameData.h"

using namespace engine;

namespace {

constexpr const char* kNoButton = "BTN_no_thanks";

/// The captain, whose portrait it holds, as the shell hands him over.
std::vector<std::string> drawnFromData() {
    // Each step can be missing: no loaded game, no user or no captain gives an empty list.
    const ShellGameData* game = loadedGame();
    const CPlayerData* captain = game && game->user ? game->captain() : nullptr;
    return captain ? MOXBaseLayer::portraitPictures(*captain) : std::vector<std::string>{};
}
// Takes the function and not its result, so the captain is not looked up when this constant is
// made.
const DeclaredPictures kDeclared{"rating_prompt_layer", drawnFromData};

} // namespace

MOXRatingPromptLayer* MOXRatingPromptLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   CPlayerData* a_ptrCaptain) {
    return createScreen<MOXRatingPromptLayer>("MOXRatingPromptLayer", std::move(a_navigation), std::move(a_hud),
                                              a_ptrCaptain);
}

bool MOXRatingPromptLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::RatingPrompt);
    bindButton("BTN_rate", [this](MenuItem* a_ptrSender) {
        // The answer is sent before the store opens, and nothing after this line uses the screen
        // itself.
        changeScreenButtonCallback(a_ptrSender, Bool::create(true));
        KZ::Helper& device = *KZ::Helper::getInstance();
        device.openAppStore(ServiceSettings::ratingUrl(device.getOSVersionCategory()));
    });
    bindButton(kNoButton,
               [this](MenuItem* a_ptrSender) { changeScreenButtonCallback(a_ptrSender, Bool::create(false)); });
    buildScreen("rating_prompt_layer");

    setBalancedTextBox("rate_game_label", sizeOf("PANEL_rating").scaled(0.86F, 0.16F));
    setPortrait("player_rating_avatar", a_ptrCaptain);
    return true;
}

void MOXRatingPromptLayer::onKeyReleased(Key a_eKey) {
    // Goes through the button, so that the back key sends the same false as a tap on it.
    if (isBackKeyForMe(a_eKey)) pressForBackKey(kNoButton);
}
