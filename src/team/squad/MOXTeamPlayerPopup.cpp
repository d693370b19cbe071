#include "team/squad/MOXTeamPlayerPopup.h"

#include "data/records/AllStarPlayerData.h"
#include "economy/PriceTag.h"
#include "team/squad/IncomingPlayer.h"

using namespace engine;

namespace {

constexpr const char* kCard = "PANEL_player_card";
constexpr const char* kAddButton = "BTN_add_to_team";
constexpr const char* kContractButton = "BTN_one_match_contract";
constexpr float kDoubleTapSeconds = 0.3F;

} // namespace

MOXTeamPlayerPopup* MOXTeamPlayerPopup::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                               CPlayerData* a_ptrPlayer, CTeamData* a_ptrTeam, bool a_bSpecial) {
    return createScreen<MOXTeamPlayerPopup>("MOXTeamPlayerPopup", std::move(a_navigation), std::move(a_hud),
                                            a_ptrPlayer, a_ptrTeam, a_bSpecial);
}

bool MOXTeamPlayerPopup::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrPlayer,
                              CTeamData* a_ptrTeam, bool a_bSpecial) {
    if (!a_ptrPlayer || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("MOXTeamPlayerPopup failed to init");
        return false;
    }
    m_ptrPlayer = a_ptrPlayer;
    m_bSpecial = a_bSpecial;
    setScreenName(e_ScreenName::ManageTeamPlayerPopup);
    blockTouchesToLowerLayers(true);

    bindButton(kAddButton, [this](MenuItem* a_ptrSender) { bringIn(a_ptrSender); });
    bindButton(kContractButton, [this](MenuItem* a_ptrSender) { contractPressed(a_ptrSender); });
    // Energy and fitness are not managed yet; a layout that shows these buttons only has them say so.
    bindButton("BTN_energise_player", [] { engine::log("ENERGISED"); });
    bindButton("BTN_heal_player", [] { engine::log("HEALED"); });
    buildScreen("manage_team_player_popup");

    setPlayerCard(kCard, a_ptrPlayer, a_ptrTeam);
    showPrice(*this, {"one_match_contract_cost", "one_match_contract_currency"}, specialPrice(),
              currency_type::ZeltoDollars);
    setElementVisible(kContractButton, a_bSpecial);
    setElementVisible(kAddButton, !a_bSpecial);
    return true;
}

void MOXTeamPlayerPopup::show() {
    MOXBaseLayer::show();
    // The second half of a double tap on the bench must not close it again.
    m_bTouchEnabled = false;
    timers().once("settle", kDoubleTapSeconds, [this] { m_bTouchEnabled = true; });
}

int MOXTeamPlayerPopup::specialPrice() const {
    const auto* star = cast<AllStarPlayerData>(m_ptrPlayer);
    return star ? star->getSpecialPlayerPrice() : 0;
}

void MOXTeamPlayerPopup::contractPressed(MenuItem* a_ptrSender) {
    if (m_isTransactionPossible && m_isTransactionPossible(currency_type::ZeltoDollars, specialPrice(), true, "",
                                                           CurrencyTransactionType::TeamPlayerPopup))
        bringIn(a_ptrSender);
}

void MOXTeamPlayerPopup::completeCurrencyTransaction(CurrencyTransactionType a_eType) {
    if (a_eType == CurrencyTransactionType::TeamPlayerPopup) bringIn(buttonNamed(kContractButton));
}

void MOXTeamPlayerPopup::bringIn(MenuItem* a_ptrSender) {
    m_bTouchEnabled = false;
    changeScreenButtonCallback(a_ptrSender, incomingPlayerPayload(m_ptrPlayer, m_bSpecial));
}

void MOXTeamPlayerPopup::onTouchEnded(const Touch& a_touch) {
    if (m_bTouchEnabled && !nodeNamed(kCard)->containsPoint(a_touch.start)) backButtonPressed(buttonNamed(kBackButton));
}
