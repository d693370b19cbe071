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

// The box is as wide as the text, so that a long name from the server stays on the header's one line and shrinks
// to its share of the panel instead.
void SpecialBatPopup::fitTitle(const char* a_strLabel) {
    setTextBox(a_strLabel, {0, sizeOf(kPanel).height * kTitleShare.height});
}

void SpecialBatPopup::setTitle(const char* a_strLabel, const std::string& a_strText) {
    setText(a_strLabel, a_strText, sizeOf(kPanel).width * kTitleShare.width);
}

void SpecialBatPopup::fitDescription(const char* a_strLabel, float a_fShareOfWidth) {
    setTextBox(a_strLabel, sizeOf(kPanel).scaled(a_fShareOfWidth, 0.35F));
    labelNamed(a_strLabel)->setBalanced(true);
}

void SpecialBatPopup::showBat(const std::string& a_strBatId) {
    Sprite* bat = Sprite::create("ITEM_Block_Bat_" + a_strBatId + ".png");
    if (!bat) engine::log("BlockchainBatPopLayer : FAILED to create bat sprite");
    nodeNamed(kBatPlaceholder)->addChild(bat);
}

void SpecialBatPopup::onKeyReleased(Key a_eKey) {
    if (isBackKeyForMe(a_eKey)) changeScreenButtonCallback(buttonNamed(kOkayButton));
}
