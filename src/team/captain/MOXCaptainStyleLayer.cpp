/*
 * Lets the player set the captain's batting hand, bowling hand and bowling style, and shows his
 * bat on a stand. Each of the three settings is a Toggle record that pairs stored values with
 * pictures and names the captain's getter and setter, so addToggle can build them all alike. A
 * press writes straight to the captain, with no step to confirm it, and leaving the screen
 * announces that his data has changed. The special bat is handled apart, by showSpecialBat for the
 * display and specialBatPressed for the button.
 */
#include "team/captain/MOXCaptainStyleLayer.h"

#include <span>

#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "services/LoadedGame.h"
#include "services/analytics/KZEventLogger.h"
#include "services/cloud/Firebase.h"
#include "services/host/GameServices.h"
#include "services/special_bat/BlockchainAccountController.h"

using namespace engine;

namespace {

constexpr const char* kSpecialBatButton = "BTN_special_bat_no";
constexpr const char* kSpecialBatStand = "special_bat_placeholder";
constexpr float kToggleX = 0.75F;

// The words stored on the captain, in the same order as kHandImages. Both hand toggles use this
// pair of lists.
constexpr std::string_view kHands[] = {"right", "left"};
constexpr const char* kHandImages[] = {"BTN_hand_right.png", "BTN_hand_left.png"};
/// In the order of `CPlayerData::kBowlStyles`.
constexpr const char* kStyleImages[] = {"BTN_bowl_fast.png", "BTN_bowl_fast_spin.png",  "BTN_bowl_medium.png",
                                        "BTN_bowl_slow.png", "BTN_bowl_wrist_spin.png", "BTN_bowl_finger_spin.png"};

} // namespace

// One setting to choose. `values` and `images` must have equal length and order, because the index
// of the selected picture is used to look up the value. The spans own nothing, so the lists behind
// them have to outlive the screen, as the constant ones here do.
struct MOXCaptainStyleLayer::Toggle {
    const char* name;
    /// As a fraction of the panel.
    float height;
    std::span<const std::string_view> values;
    std::span<const char* const> images;
    const std::string& (CPlayerData::*get)() const;
    bool (CPlayerData::*set)(const std::string&);
    // Left null for a setting whose presses are not logged, such as the batting hand.
    const char* logLine = nullptr;
};

MOXCaptainStyleLayer* MOXCaptainStyleLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   CPlayerData* a_ptrCaptain) {
    return createScreen<MOXCaptainStyleLayer>("MOXCaptainStyleLayer", std::move(a_navigation), std::move(a_hud),
                                              a_ptrCaptain);
}

bool MOXCaptainStyleLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrCaptain = a_ptrCaptain;
    bindNavigationButton("BTN_edit_name");
    bindButton(kSpecialBatButton, [this](MenuItem* a_ptrSender) { specialBatPressed(a_ptrSender); });
    // Has to come before the toggles and the bat, which look up the panel, the button and the
    // stand by name.
    buildScreen("captain_style_layer");
    addAvatar();
    addToggle({"bat_hand", 0.795F, kHands, kHandImages, &CPlayerData::getBatHand, &CPlayerData::setBatHand});
    addToggle({"bowl_hand", 0.63F, kHands, kHandImages, &CPlayerData::getBowlHand, &CPlayerData::setBowlHand,
               "bowling hand pressed"});
    addToggle({"bowl_style", 0.47F, CPlayerData::kBowlStyles, kStyleImages, &CPlayerData::getBowlStyle,
               &CPlayerData::setBowlStyle, "bowling style pressed"});
    showCaptainName("edit_captain_name", "StarIcon_Black");
    showSpecialBat();
    return true;
}

void MOXCaptainStyleLayer::addToggle(const Toggle& a_toggle) {
    std::vector<MenuItem*> choices;
    for (const char* image : a_toggle.images) choices.push_back(createMenuItemSpriteWithScaling(image, image));
    // One missing picture drops the whole toggle. Leaving out just that choice would shift the
    // later indexes, and a press would store the wrong value.
    if (std::ranges::count(choices, nullptr) > 0) return;

    // Captures the record by value, because the argument is a temporary in init and is gone by the
    // time a press arrives.
    const auto store = [this, a_toggle](MenuItem* a_ptrItem) {
        if (a_toggle.logLine) engine::log("%s", a_toggle.logLine);
        std::invoke(a_toggle.set, *m_ptrCaptain,
                    std::string(a_toggle.values[cast<ToggleItem>(a_ptrItem)->selectedIndex()]));
        KZSoundManager::sharedManager()->playSoundEffect("button_toggle");
    };
    ToggleItem* item = ToggleItem::create(store, choices);
    item->setName("toggleitem");
    // Starts the toggle at the captain's present value: "left" is found at index 1, which selects
    // the left-hand picture. A value that is not in the list leaves the toggle at its initial
    // choice, and the captain keeps what he has.
    const auto current = std::ranges::find(a_toggle.values, std::invoke(a_toggle.get, *m_ptrCaptain));
    if (current != a_toggle.values.end()) item->setSelectedIndex(static_cast<int>(current - a_toggle.values.begin()));

    Node* panel = nodeNamed("PANEL_edit_avatar_01");
    item->setPosition(panel->size().at(kToggleX, a_toggle.height));
    Menu* menu = Menu::create({item});
    menu->setName(a_toggle.name);
    panel->addChild(menu, panel->zOrder() + 1);
}

void MOXCaptainStyleLayer::showSpecialBat() {
    // The bat is hidden only if the feature is off and the user is not signed in; either one alone
    // is enough to show it.
    if (!BlockchainAccountController::isBlockchainFeatureFlagEnabled() &&
        !BlockchainAccountController::getInstance()->getIsUserSignedIn())
        return hideElements({kSpecialBatButton, kSpecialBatStand});

    const std::string batId = std::to_string(m_ptrCaptain->getBatId());
    const bool isSpecial = BlockchainAccountController::isValidBlockchainBatId(batId);
    if (isSpecial) {
        MenuItem* button = buttonNamed(kSpecialBatButton);
        // The same picture serves both states, so the button doesn't fall back to its former look
        // while pressed.
        button->setNormalImage(Sprite::create("BTN_special_bat.png"));
        button->setPressedImage(Sprite::create("BTN_special_bat.png"));
    }

    // A special bat has a picture named by its id, so id 12 gives "ITEM_Block_Bat_12_Display.png".
    // Any other bat is shown as the plain one, whatever its id.
    Sprite* bat = Sprite::create(isSpecial ? "ITEM_Block_Bat_" + batId + "_Display.png" : "ITEM_Bat_00_Display.png");
    if (!bat) return engine::log("MOXCaptainStyleLayer : FAILED to create special bat sprite");
    // Anchored at the middle of its lower edge, so bats of different heights all rest on the same
    // point of the stand.
    bat->setAnchor({0.5F, 0});
    nodeNamed(kSpecialBatStand)->addChild(bat);
}

void MOXCaptainStyleLayer::specialBatPressed(MenuItem* a_ptrSender) {
    engine::log("MOXCaptainStyleLayer: special bat button pressed");
    const MOXUserData* user = loadedUserData();
    // Logged before the screen changes. Without user data, or with an empty bat item id, "-1" is
    // sent as the bat.
    eventLogger().logSBButtonPressedSpecialBatEvent(
        KZ::GameServices::getInstance()->getGameCenterPlayerId(),
        KZ::Firebase::getInstance()->getUserIdForBlockchainAccount(),
        user && !user->getBatItemId().empty() ? user->getBatItemId() : "-1");
    changeScreenButtonCallback(a_ptrSender);
}

// Sent on every exit, even if no toggle was touched, so listeners can't take it as proof of a
// change.
void MOXCaptainStyleLayer::onExit() {
    events().dispatch(EventName::kUserCaptainDataChanged);
}
