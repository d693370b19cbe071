/*
 * Builds the popup from its layout, then fills in the name and picture of the bat that the account
 * controller holds. Pressing okay reports the check as having found a bat before the screen
 * changes. Fitting the texts and loading the picture are left to the base class.
 */
#include "services/special_bat/BlockchainBatPopupLayer.h"

#include "framework/ScreenName.h"
#include "framework/support/TextUtils.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/special_bat/BlockchainAccountController.h"

using namespace engine;

BlockchainBatPopupLayer* BlockchainBatPopupLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<BlockchainBatPopupLayer>("blockchainBatPopupLayer", std::move(a_navigation), std::move(a_hud));
}

bool BlockchainBatPopupLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    bindButton(kOkayButton, [this](MenuItem* a_ptrButton) {
        logCheckAction(e_SpeciBatCheckResult::Found);
        changeScreenButtonCallback(a_ptrButton);
    });
    buildPopup("blockchain_bat_popup_layer", e_ScreenName::BlockchainBatPopup);
    fitDescription("blockchain_bat_popup_desc_label", 0.85F);

    // Name and id are read once, here, so the controller must already hold the bat when the popup
    // is created.
    const BlockchainAccountController* account = BlockchainAccountController::getInstance();
    setTitle(kTitle, touppercc(account->getBatName()));
    showBat(account->getBatId());
    return true;
}
