/*
 * Creates the popup that the user record says is due and applies its consequence to the record.
 * takeDueBatPopup() picks one of three functions by the stored state; each moves the state from
 * due to shown, which requests a save, and logs the result of the bat check. A new bat is copied
 * from BlockchainAccountController, while a removal makes that controller clear the bat.
 */
#include "services/special_bat/BatPopups.h"

#include "data/records/CPlayerData.h"
#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/GameServices.h"
#include "services/special_bat/BatPopupState.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "services/special_bat/BlockchainBatPopupLayer.h"
#include "services/special_bat/BlockchainInfoPopupLayer.h"

namespace {

void logBatCheck(e_SpeciBatCheckResult a_eResult, const std::string& a_strItemId) {
    eventLogger().logSBCheckResultEvent(KZ::GameServices::getInstance()->getGameCenterPlayerId(), a_eResult,
                                        a_strItemId);
}

void markShown(MOXUserData& a_user, BatPopupState a_eShown) {
    // The state has to change before the event, because the event is what asks for the record to
    // be saved.
    a_user.setBatPopupState(a_eShown);
    engine::events().dispatch(EventName::kSaveUserData);
}

MOXBaseLayer* displayBlockchainNoBatPopup(MOXUserData& a_user, const NavigationCallback& a_navigation,
                                          const HUDCallback& a_hud) {
    auto* popup = BlockchainInfoPopupLayer::create(a_navigation, a_hud);
    if (popup) popup->setupForNoBatPopup();
    markShown(a_user, BatPopupState::NoBatShown);
    logBatCheck(e_SpeciBatCheckResult::NotFound, "-1");
    return popup;
}

MOXBaseLayer* displayBlockchainBatPopup(MOXUserData& a_user, const NavigationCallback& a_navigation,
                                        const HUDCallback& a_hud) {
    engine::log("displayBlockchainBatPopup called");
    const BlockchainAccountController& account = *BlockchainAccountController::getInstance();
    if (account.getBatId().empty()) {
        engine::log("FATAL ERROR : Bat Id is empty in displayBlockchainBatPopup");
        // Leaves before the state changes, so the popup stays due and a later call can try again.
        return nullptr;
    }
    auto* popup = BlockchainBatPopupLayer::create(a_navigation, a_hud);
    // The record takes over the whole bat before markShown() asks for the save, so bat and state
    // are saved together. std::stoi throws on text that does not start with a number.
    a_user.getCaptainsData()->setBatId(std::stoi(account.getBatId()));
    a_user.getCaptainsData()->setBattingSkillModifier(account.getBatttingSkillModifier());
    a_user.setBatItemId(account.getItemId());
    a_user.setBatTypeId(account.getTypeId());
    a_user.setBatName(account.getBatName());
    a_user.setBatWalletAdress(account.getWalletAdress());
    markShown(a_user, BatPopupState::NewBatShown);
    logBatCheck(e_SpeciBatCheckResult::Found, account.getItemId());
    return popup;
}

MOXBaseLayer* displayBlockchainBatRemovedPopup(MOXUserData& a_user, const NavigationCallback& a_navigation,
                                               const HUDCallback& a_hud) {
    auto* popup = BlockchainInfoPopupLayer::create(a_navigation, a_hud);
    if (popup) popup->setupForSpecialBatRemoved();
    // Logged before the reset, which blanks the item id in the loaded record.
    logBatCheck(e_SpeciBatCheckResult::Removed, a_user.getBatItemId());
    BlockchainAccountController::getInstance()->resetBatData();
    // Comes after the reset, so that the save it asks for already has the ordinary bat.
    markShown(a_user, BatPopupState::RemovedShown);
    return popup;
}

} // namespace

MOXBaseLayer* takeDueBatPopup(MOXUserData& a_user, const NavigationCallback& a_navigation, const HUDCallback& a_hud) {
    switch (a_user.getBatPopupState()) {
        case BatPopupState::NoBatDue: return displayBlockchainNoBatPopup(a_user, a_navigation, a_hud);
        case BatPopupState::NewBatDue: return displayBlockchainBatPopup(a_user, a_navigation, a_hud);
        case BatPopupState::RemovedDue: return displayBlockchainBatRemovedPopup(a_user, a_navigation, a_hud);
        // Undecided and the three shown states have nothing due, so a popup that was taken once is
        // not created again by the next call.
        default: return nullptr;
    }
}
