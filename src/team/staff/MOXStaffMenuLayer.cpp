/*
 * Keeps the staff menu's cards in step with the staff data and the player's balances. fillCards
 * puts the member now in the post on each card, at init and after each upgrade event, while show
 * marks the cards whose next level can be paid for. Both walk the same table from card name to
 * role.
 */
#include "team/staff/MOXStaffMenuLayer.h"

#include "data/economy/MOXUserCurrencyData.h"
#include "data/staff/MOXStaffData.h"
#include "framework/EventNames.h"
#include "team/staff/MOXStaffMenuCardLayer.h"
#include "team/staff/StaffRoles.h"

namespace {

constexpr std::pair<const char*, StaffMemberTag> kCards[] = {
    {"batting_coach_card", StaffMemberTag::BattingCoach},   {"bowling_coach_card", StaffMemberTag::BowlingCoach},
    {"fielding_coach_card", StaffMemberTag::FieldingCoach}, {"agent_card", StaffMemberTag::Agent},
    {"assistant_card", StaffMemberTag::Assistant},
};

} // namespace

MOXStaffMenuLayer* MOXStaffMenuLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                             MOXStaffData* a_ptrStaff, MOXUserCurrencyData* a_ptrWallet) {
    return createScreen<MOXStaffMenuLayer>("MOXStaffMenuLayer", std::move(a_navigation), std::move(a_hud), a_ptrStaff,
                                           a_ptrWallet);
}

bool MOXStaffMenuLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff,
                             MOXUserCurrencyData* a_ptrWallet) {
    if (!a_ptrStaff || !a_ptrWallet || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("MOXStaffMenuLayer failed while in init");
        return false;
    }
    m_ptrStaff = a_ptrStaff;
    m_ptrWallet = a_ptrWallet;
    setScreenName(e_ScreenName::StaffMenu);
    buildScreen("staff_menu_layer");
    fillCards();
    listen(
        EventName::kStaffMemberUpgraded, [this] { fillCards(); }, kStaffListenerPriority);
    return true;
}

void MOXStaffMenuLayer::fillCards() {
    for (const auto& [name, tag] : kCards) {
        // A name without such a card in the layout is passed over. A second call is harmless,
        // since a card replaces its old meter.
        if (auto* card = element<MOXStaffMenuCardLayer>(name))
            card->setupMenuCardView(m_ptrStaff->getCurrentMember(tag), getNavigationCallback());
    }
}

void MOXStaffMenuLayer::show() {
    MOXBaseLayer::show();
    // The balances are read once, and each card is judged on its own: with 100 tokens, two
    // upgrades at 80 tokens are both marked.
    const int tokens = m_ptrWallet->getAvailableZeltoTokens();
    const int dollars = m_ptrWallet->getAvailableZeltoDollars();
    for (const auto& [name, tag] : kCards) {
        if (auto* card = element<MOXStaffMenuCardLayer>(name))
            card->setUpgradeIndicatorVisible(
                checkIfCanBuyStaffUpgrade(m_ptrStaff->getNextMember(tag), tokens, dollars));
    }
}
