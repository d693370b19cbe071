/*
 * Lays out and fills the parts that the special bat popups have in common. A popup calls
 * buildPopup from its init, and only then can texts be fitted and a bat be added, because those
 * steps look up elements of the built layout by name.
 */
#include "services/special_bat/SpecialBatPopup.h"

#include "services/analytics/KZEventLogger.h"
#include "services/cloud/Firebase.h"
#include "services/host/GameServices.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "PANEL_avatar_menu";
constexpr Size kTitleShare{0.85F, 0.3F};

} // namespace

void SpecialBatPopup::logCheckAction(e_SpeciBatCheckResult a_eResult) {
    eventLogger().logSBCheckActionEvent(KZ::GameServices::getInstance()->getGameCenterPlayerId(), a_eResult,
                                        KZ::Firebase::getInstance()->getUserIdForBlockchainAccount());
}

void SpecialBatPopup::buildPopup(const std::string& a_strLayout, e_ScreenName a_eScreen) {
    buildScreen(a_strLayout);
    setScreenName(a_eScreen);
    blockTouchesToLowerLayers(true);
    setKeysEnabled(true);
    fitTitle(kTitle);
}

// Sizes the box as a share of the panel: a panel of 400 by 200 gives a title box of 340 by 60.
void SpecialBatPopup::fitTitle(const char* a_strLabel) {
    setTextBox(a_strLabel, sizeOf(kPanel).scaled(kTitleShare.width, kTitleShare.height), HAlign::Centre,
               VAlign::Centre);
}

void SpecialBatPopup::setTitle(const char* a_strLabel, const std::string& a_strText) {
    setText(a_strLabel, a_strText);
}

void SpecialBatPopup::fitDescription(const char* a_strLabel, float a_fShareOfWidth) {
    setTextBox(a_strLabel, sizeOf(kPanel).scaled(a_fShareOfWidth, 0.35F));
    labelNamed(a_strLabel)->setBalanced(true);
}

// The id becomes part of the file name, so "7" loads ITEM_Block_Bat_7.png.
void SpecialBatPopup::showBat(const std::string& a_strBatId) {
    Sprite* bat = Sprite::create("ITEM_Block_Bat_" + a_strBatId + ".png");
    if (!bat) engine::log("BlockchainBatPopLayer : FAILED to create bat sprite");
    nodeNamed(kBatPlaceholder)->addChild(bat);
}

void SpecialBatPopup::onKeyReleased(Key a_eKey) {
    if (isBackKeyForMe(a_eKey)) changeScreenButtonCallback(buttonNamed(kOkayButton));
}
