/*
 * Shows a star's card with two ways to get him: talks on another screen, or buying him at the
 * asking price. Both need an agent of sufficient level. The purchase runs through one method,
 * whether the button starts it or a completed currency transaction takes it up again, and a
 * settled deal can't be bought twice.
 */
#include "season/recruitment/MOXAllStarCardLayer.h"

#include "framework/EventNames.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

// Also the help key that populateHelpData swaps for one that fits the star.
constexpr const char* kLayout = "allstar_card_layer";
constexpr const char* kContractButton = "BTN_season_contract";
constexpr const char* kNegotiateButton = "BTN_negotiate";

} // namespace

MOXAllStarCardLayer* MOXAllStarCardLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 AllStarPlayerData* a_ptrStar, MOXStaffData* a_ptrStaff) {
    return createScreen<MOXAllStarCardLayer>("MOXAllStarCardLayer", std::move(a_navigation), std::move(a_hud),
                                             a_ptrStar, a_ptrStaff);
}

bool MOXAllStarCardLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar,
                               MOXStaffData* a_ptrStaff) {
    // The staff is checked here because isWithinAgentsReach uses it without asking.
    if (!a_ptrStaff || !StarDealLayer::init(std::move(a_navigation), std::move(a_hud), a_ptrStar, kContractButton))
        return false;
    m_ptrStaff = a_ptrStaff;
    setScreenName(e_ScreenName::AllStarCard);
    bindButton(kNegotiateButton, [this](MenuItem* a_ptrSender) { changeScreenButtonCallback(a_ptrSender, m_ptrStar); });
    bindButton(kContractButton, [this] { buyOutright(); });
    buildScreen(kLayout);
    return true;
}

// An agent of the star's own level is enough; with no agent at all, no star is within reach.
bool MOXAllStarCardLayer::isWithinAgentsReach() const {
    const MOXStaffModel* agent = m_ptrStaff->getCurrentAgent();
    return agent && agent->getLevel() >= m_ptrStar->getPlayerAgentLevel();
}

void MOXAllStarCardLayer::show() {
    MOXBaseLayer::show();
    // After a deal the price and the buttons must not be set up again.
    if (isSettled()) return;
    setPlayerCard("PANEL_player_card", m_ptrStar, nullptr);
    const bool canDeal = isWithinAgentsReach();
    setText("asking_price_val", formatNumberByAddingCommas(m_ptrStar->getPlayerPrice()));
    // The way to talks disappears with the price, while the contract button stays in view and is
    // merely disabled.
    for (const char* name : {kNegotiateButton, "asking_price_sp", "asking_price_val"}) setElementVisible(name, canDeal);
    setButtonEnabled(kContractButton, canDeal);
}

void MOXAllStarCardLayer::populateHelpData(const std::string& a_strKey) {
    if (a_strKey != kLayout) return MOXBaseLayer::populateHelpData(a_strKey);
    // Asked first, so a star signed last season still brings the advice about the agent if he is
    // out of reach.
    if (!isWithinAgentsReach()) return MOXBaseLayer::populateHelpData("allstar_card_layer_upgrade_agent");
    MOXBaseLayer::populateHelpData(m_ptrStar->getWasSignedInPreviousSeason() ? "allstar_card_layer_re_sign"
                                                                             : "allstar_card_layer_negotiate");
}

// Starts the purchase afresh, with all its checks; other transaction types are ignored.
void MOXAllStarCardLayer::completeCurrencyTransaction(CurrencyTransactionType a_eType) {
    if (a_eType == CurrencyTransactionType::StarPlayerCard) buyOutright();
}

void MOXAllStarCardLayer::buyOutright() {
    if (isSettled() || !m_lifetimeContract || !m_buy) return;
    // A failed payment leaves the deal open, so nothing is saved or closed and the button can be
    // tried again.
    if (!m_buy(m_ptrStar, m_ptrStar->getPlayerPrice(), CurrencyTransactionType::StarPlayerCard, "outright")) return;
    events().dispatch(EventName::kSaveUserData);
    closeDeal(touppercc(m_ptrStar->getFullName()));
}
