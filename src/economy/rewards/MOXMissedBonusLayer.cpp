/*
 * Shows the prize of one fixed day of a bonus track beside the captain's avatar, and pays it
 * through the inherited collect. The prize is looked up once in init and kept in m_ptrBonus, which
 * both the display and the button's handler read.
 */
#include "economy/rewards/MOXMissedBonusLayer.h"

#include "data/economy/MOXBonusData.h"
#include "framework/support/Placement.h"
#include "framework/support/TextUtils.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "missed_bonus_panel";
constexpr const char* kCollectButton = "collect_bonus_btn";
constexpr const char* kIcon = "bonus_currency_sp";
constexpr const char* kValue = "missed_bonus_value";
// The day looked up in the track, whichever day the player missed.
constexpr int kConsolationDay = 0;
constexpr Vec2 kAvatarPlace{0.22F, 0.465F};
constexpr float kAvatarScale = 0.75F;

} // namespace

MOXMissedBonusLayer* MOXMissedBonusLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 CPlayerData* a_ptrCaptain, MOXBonusData* a_ptrTrack) {
    return createScreen<MOXMissedBonusLayer>("MOXMissedBonusLayer", std::move(a_navigation), std::move(a_hud),
                                             a_ptrCaptain, a_ptrTrack);
}

bool MOXMissedBonusLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain,
                               MOXBonusData* a_ptrTrack) {
    // The track is tested first because it is dereferenced on the next line; without one, init
    // fails before the callbacks are moved or the base is set up.
    if (!a_ptrTrack || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrBonus = getBonusForDay(*a_ptrTrack, kConsolationDay);
    // The handler reads m_ptrBonus at the press, through `this`, so it sees whatever init stored
    // there.
    bindButton(kCollectButton, [this] {
        engine::log("collect pressed");
        collect(m_ptrBonus, kCollectButton, kIcon);
    });
    buildScreen("missed_bonus_layer");
    blockTouchesToLowerLayers(true);

    // The text gets 55% of the panel's width and 90% of its height.
    setTextBox("missed_bonus_panel_Label", sizeOf(kPanel).scaled(0.55F, 0.9F));
    m_ptrAvatar = placeIn(nodeNamed(kPanel), MOXAvatarAnimationLayer::create(a_ptrCaptain), kAvatarPlace,
                          anchor::kBottomLeft, kAvatarScale);

    // A track may have no bonus for the day. The screen still opens then, with neither picture nor
    // amount.
    if (m_ptrBonus) {
        setText(kValue, formatStringByAddingCommas(m_ptrBonus->getBonusValue()));
        setImage(kIcon, getBonusImageForBonusType(m_ptrBonus->getTypeOfBonus()));
    } else {
        hideElements({kIcon, kValue});
    }
    return true;
}

void MOXMissedBonusLayer::show() {
    BonusPopup::show();
    // Played after the base has shown the popup, and skipped when there is no avatar.
    if (m_ptrAvatar) m_ptrAvatar->playNotEnoughCurrencyAnimation();
}
