/*
 * One layout serves four messages about special bats. Creation hides the descriptions along with
 * the rack and missing-bat pictures, and one setup function then shows what belongs to its message
 * and hides the title and buttons that do not. The setups do not undo one another, so a popup
 * takes just one of them, after init. Closing the popup and following the link to the web page
 * both leave through the same screen-change callback.
 */
#include "services/special_bat/BlockchainInfoPopupLayer.h"

#include "data/records/CPlayerData.h"
#include "data/records/MOXUserData.h"
#include "framework/ScreenName.h"
#include "framework/support/TextUtils.h"
#include "services/LoadedGame.h"
#include "services/ServiceSettings.h"
#include "services/analytics/KZEventLogger.h"
#include "services/cloud/Firebase.h"
#include "services/host/GameServices.h"
#include "services/host/Helper.h"

using namespace engine;

namespace {

constexpr const char* kIntroductionTitle = "blockchain_info_introduce_bats_title";
constexpr const char* kIntroduction = "blockchain_bat_introduce_desc_label";
constexpr const char* kDetails = "blockchain_bat_details_desc_label";
constexpr const char* kRemoved = "blockchain_bat_removed_popup_desc_label";
constexpr const char* kNoBat = "blockchain_no_bat_popup_desc_label";
constexpr const char* kRackOfBats = "bat_rack";
constexpr const char* kMissingBat = "missing_bat";
constexpr const char* kMoreDetailsButton = "BTN_more_details";
constexpr const char* kCloseButton = "BTN_backbutton";

} // namespace

BlockchainInfoPopupLayer* BlockchainInfoPopupLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<BlockchainInfoPopupLayer>("BlockchainInfoPopupLayer", std::move(a_navigation),
                                                  std::move(a_hud));
}

bool BlockchainInfoPopupLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    // Both buttons share a handler because no setup leaves both in view: the introduction hides
    // okay, the messages hide the back button.
    for (const char* button : {kOkayButton, kCloseButton})
        bindButton(button, [this](MenuItem* a_ptrButton) { closePressed(a_ptrButton); });
    bindButton(kMoreDetailsButton, [this](MenuItem* a_ptrButton) { moreDetailsPressed(a_ptrButton); });
    buildPopup("blockchain_info_popup_layer", e_ScreenName::BlockchainInfoPopup);

    fitTitle(kIntroductionTitle);
    for (const char* description : {kIntroduction, kDetails, kRemoved, kNoBat}) fitDescription(description, 0.75F);
    hideElements({kIntroduction, kDetails, kRemoved, kNoBat, kRackOfBats, kMissingBat});
    return true;
}

void BlockchainInfoPopupLayer::setupForSpecialBatInfo() {
    showElements({kIntroduction, kRackOfBats});
    hideElements({kTitle, kOkayButton});
}

// The title comes from the caller, the picture from the captain's bat id in the user data. With no
// user loaded the title is still set, but no bat is added to the placeholder.
void BlockchainInfoPopupLayer::setupForSpecialBat(const std::string& a_strBatName) {
    setupForMessage(kDetails, kBatPlaceholder);
    setTitle(kTitle, touppercc(a_strBatName));
    if (const MOXUserData* user = loadedUserData()) showBat(std::to_string(user->getCaptainsData()->getBatId()));
}

void BlockchainInfoPopupLayer::setupForSpecialBatRemoved() {
    setupForMessage(kRemoved, kMissingBat);
}

void BlockchainInfoPopupLayer::setupForNoBatPopup() {
    setupForMessage(kNoBat, kMissingBat);
    // Makes closePressed report the check as NotFound. The other setups leave it false, so closing
    // them reports nothing.
    m_bNoBat = true;
}

// Leaves kTitle and the okay button in view, the reverse of setupForSpecialBatInfo, which keeps
// the introduction's title, the details button and the back button.
void BlockchainInfoPopupLayer::setupForMessage(const char* a_strDescription, const char* a_strPicture) {
    showElements({a_strDescription, a_strPicture});
    hideElements({kIntroductionTitle, kMoreDetailsButton, kCloseButton});
}

void BlockchainInfoPopupLayer::closePressed(MenuItem* a_ptrButton) {
    if (m_bNoBat) logCheckAction(e_SpeciBatCheckResult::NotFound);
    changeScreenButtonCallback(a_ptrButton);
}

// Reports the press and asks for the screen change before handing over to the web page.
void BlockchainInfoPopupLayer::moreDetailsPressed(MenuItem* a_ptrButton) {
    eventLogger().logSBButtonPressedMoreDetailsEvent(KZ::GameServices::getInstance()->getGameCenterPlayerId(),
                                                     KZ::Firebase::getInstance()->getUserIdForBlockchainAccount());
    changeScreenButtonCallback(a_ptrButton);
    KZ::Helper::getInstance()->openURL(ServiceSettings::specialBatUrl());
}
