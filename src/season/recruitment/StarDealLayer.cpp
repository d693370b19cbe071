/*
 * Holds what star deals share at their end: settle marks the deal done and switches to help that
 * tells the outcome. Closing that help leaves the screen, and with no help HUD it leaves at once.
 */
#include "season/recruitment/StarDealLayer.h"

using namespace engine;

bool StarDealLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar,
                         std::string a_strExitButton) {
    m_ptrStar = a_ptrStar;
    m_strExitButton = std::move(a_strExitButton);
    // A null star fails before the base is initialised.
    return a_ptrStar && MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud));
}

void StarDealLayer::settle(const std::string& a_strHelpKey, const std::string& a_strName) {
    m_bSettled = true;
    switchHelp(a_strHelpKey, {a_strName});
    if (!getHelpHUD()) leave();
}

void StarDealLayer::closeDeal(const std::string& a_strName) {
    transitionOutAllChildren();
    settle("player_negotiations_screen_offer_accepted", a_strName);
}

void StarDealLayer::setHelpHUDVisible(bool a_bOpen) {
    if (m_bSettled && !a_bOpen) return leave();
    MOXBaseLayer::setHelpHUDVisible(a_bOpen);
}
