/*
 * Offers one star player at a reduced price and signs him if the player accepts. The init method
 * keeps the star and builds the screen, and setSignStarPlayerCallback must follow, since it fills
 * the popup as well as storing the callback. The button and a completed currency transaction both
 * lead to signPlayer, which can succeed only once.
 */
#include "economy/offers/MOXRecruitmentUpsell.h"

#include "economy/PriceTag.h"
#include "framework/EventNames.h"
#include "framework/hud/MOXHelpHUD.h"

using namespace engine;

namespace {
constexpr const char* kNoThanksButton = "btn_recruitment_upsell_no_thanks";
} // namespace

MOXRecruitmentUpsell* MOXRecruitmentUpsell::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   AllStarPlayerData* a_ptrStar, CTeamData* a_ptrTeam) {
    return createScreen<MOXRecruitmentUpsell>("MOXRecruitmentUpsell object", std::move(a_navigation), std::move(a_hud),
                                              a_ptrStar, a_ptrTeam);
}

bool MOXRecruitmentUpsell::init(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar,
                                CTeamData* a_ptrTeam) {
    // Only the star is required here, because later code reads his price and name without a check;
    // the team is just handed on to the player card.
    if (!a_ptrStar || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("FAILED to init an MOXRecruitmentUpsell object");
        return false;
    }
    m_ptrStar = a_ptrStar;
    m_ptrTeam = a_ptrTeam;
    setScreenName(e_ScreenName::RecruitmentUpsell);
    bindButton("btn_recruitment_sign_player", [this] { signPlayer(); });
    bindNavigationButton(kNoThanksButton);
    buildScreen("recruitment_upsell_layer");
    blockTouchesToLowerLayers(true);
    return true;
}

void MOXRecruitmentUpsell::setSignStarPlayerCallback(BuyStarPlayerCallback a_callback) {
    m_sign = std::move(a_callback);
    setHelpHUDVisible(false);
    setPlayerCard("recruitment_upsell_player_card", m_ptrStar, m_ptrTeam);
    setTextBox("recruitment_upsell_text", sizeOf("recruitment_upsell_back").scaled(0.65F, 0.15F));
    showPrice(*this, {"recruitment_player_cost_label", "recruitment_player_currency_sp"},
              discounted(m_ptrStar->getPlayerPrice()), currency_type::ZeltoDollars);
    nodeNamed("recruitment_savings_panel")->setZOrder(ZOrder::kAboveSiblings);
    setText("recruitment_discount_label", std::to_string(kDiscountPercent) + "%");
}

void MOXRecruitmentUpsell::transitionInComplete() {
    // The market's help, which opens after this offer, has asked for the market's buttons.
    checkAndDisplayHUDs();
    // Puts the message about the star into the help before the next line expands it.
    setHelpHUDVisible(true);
    if (getHelpHUD()) getHelpHUD()->expandHUD();
}

void MOXRecruitmentUpsell::setHelpHUDVisible(bool a_bOpen) {
    MOXHelpHUD* help = getHelpHUD();
    if (!help) return;
    help->setVisible(a_bOpen);
    // The message is written only on opening, so hiding the help leaves its text alone.
    if (a_bOpen) help->setHelpMessageUsingData(m_ptrStar->getFullName());
}

void MOXRecruitmentUpsell::completeCurrencyTransaction(CurrencyTransactionType a_eType) {
    // Tries the signing again once a transaction of this offer's own kind completes; other kinds
    // are ignored.
    if (a_eType == CurrencyTransactionType::RecruitmentUpsell) signPlayer();
}

void MOXRecruitmentUpsell::signPlayer() {
    const int price = discounted(m_ptrStar->getPlayerPrice());
    // A false result keeps the callback and the popup, so the player can try again or the
    // completed transaction can.
    if (!m_sign || !m_sign(m_ptrStar, price, CurrencyTransactionType::RecruitmentUpsell, "agent_offer")) return;
    // Emptied after a success, so that a second tap or a late transaction stops at the check above
    // and the star is not paid for twice.
    m_sign = nullptr;
    events().dispatch(EventName::kSaveUserData);
    // Leaves by way of the refusal button, so accepting and declining lead to the same next
    // screen.
    changeScreenButtonCallback(buttonNamed(kNoThanksButton));
}
