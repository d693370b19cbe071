/*
 * Runs a popup that sells one staff member's next level. init builds the layout once; showLevels
 * then fills it from the staff data and does so again on every upgrade event, so one popup can
 * sell several levels in a row. The button and a finished currency purchase both end in upgrade,
 * which passes the request on to the callback, and the new level appears when the event comes
 * back.
 */
#include "team/staff/MOXStaffMemberSimplifiedLayer.h"

#include "data/records/CTeamData.h"
#include "data/staff/MOXStaffData.h"
#include "framework/EventNames.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/support/TextUtils.h"
#include "services/analytics/KZEventLogger.h"
#include "team/staff/StaffRoles.h"

using namespace engine;

namespace {

constexpr const char* kUpgradeButton = "btn_upsell_upgrade";
constexpr const char* kCurrentShield = "ICON_shield_level1";

/// From the current shield's place to the middle of the pair, in shield widths.
constexpr float kToMiddle = 0.7F;

// Goes by the order of the enum, so it holds only while the roles meant here stand in one run from
// Agent to FieldingCoach.
bool hasLevels(StaffMemberTag a_eTag) {
    return a_eTag >= StaffMemberTag::Agent && a_eTag <= StaffMemberTag::FieldingCoach;
}

} // namespace

MOXStaffMemberSimplifiedLayer* MOXStaffMemberSimplifiedLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                                     StaffMemberTag a_eTag, MOXStaffData* a_ptrStaff,
                                                                     CTeamData* a_ptrTeam) {
    return createScreen<MOXStaffMemberSimplifiedLayer>("MOXStaffMemberSimplifiedLayer", std::move(a_navigation),
                                                       std::move(a_hud), a_eTag, a_ptrStaff, a_ptrTeam);
}

bool MOXStaffMemberSimplifiedLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, StaffMemberTag a_eTag,
                                         MOXStaffData* a_ptrStaff, CTeamData* a_ptrTeam) {
    // Null data is refused before the base class is set up, so the methods below use both pointers
    // without a check.
    if (!a_ptrStaff || !a_ptrTeam || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrStaff = a_ptrStaff;
    m_ptrTeam = a_ptrTeam;
    m_bHasHelp = hasLevels(a_eTag);
    if (m_bHasHelp) m_eTag = a_eTag;
    blockTouchesToLowerLayers(true);

    bindButton(kUpgradeButton, [this] { upgrade(); });
    buildScreen("staff_member_simplified_layer");
    // Read before the first showLevels, which may move the shield. Measuring from the layout's
    // place each time keeps repeated calls from pushing it further along.
    m_fShieldX = nodeNamed(kCurrentShield)->position().x;
    showExplanation();
    showLevels();

    listen(
        EventName::kStaffMemberUpgraded, [this](Object* a_ptrTag) { staffMemberUpgraded(a_ptrTag); },
        kStaffListenerPriority);
    return true;
}

void MOXStaffMemberSimplifiedLayer::populateHelpData(const std::string& a_strKey) {
    MOXBaseLayer::populateHelpData(staffHelpKey(a_strKey, m_ptrStaff->getCurrentMember(m_eTag)));
}

void MOXStaffMemberSimplifiedLayer::showExplanation() {
    for (const StaffRole& role : kStaffRoles) {
        if (hasLevels(role.tag)) setElementVisible(role.explanationLabel, role.tag == m_eTag);
    }
    setBalancedTextBox(staffRole(m_eTag).explanationLabel, sizeOf("PANEL_upsell").scaled(0.65F, 0.15F));
}

void MOXStaffMemberSimplifiedLayer::showLevels() {
    const MOXStaffModel* current = m_ptrStaff->getCurrentMember(m_eTag);
    const MOXStaffModel* next = m_ptrStaff->getNextMember(m_eTag);
    if (!current) return;
    if (m_bHasHelp) switchHelp(staffRole(m_eTag).layout);

    // At the top level the portrait is of the member in the post: the layout's own would show somebody else.
    const MOXStaffModel& featured = next ? *next : *current;
    showStaffOffer(*this, m_ptrTeam, current->getLevel(), featured);
    setElementVisible("ICON_shield_level2", next);
    setElementVisible(kUpgradeButton, next);
    if (next) return;

    // showStaffOffer has just scaled this shield to 0.7. Standing alone it returns to full size
    // and moves towards the middle: from x 200 with a width of 100 it goes to 270.
    Node* shield = nodeNamed(kCurrentShield);
    shield->setScale(1);
    shield->setX(m_fShieldX + kToMiddle * shield->width());
}

void MOXStaffMemberSimplifiedLayer::upgrade() {
    // Looked up at each call, so the price fits the level reached by then. At the top level, or
    // with no callback set, the call does nothing.
    const MOXStaffModel* next = m_ptrStaff->getNextMember(m_eTag);
    if (next && m_upgrade)
        m_upgrade(m_eTag, next->getCurrencyType(), next->getPrice(), getStaffTypeInString(m_eTag, next->getLevel()));
}

void MOXStaffMemberSimplifiedLayer::completeCurrencyTransaction(CurrencyTransactionType a_eType) {
    if (a_eType == CurrencyTransactionType::StaffUpgrade) upgrade();
}

void MOXStaffMemberSimplifiedLayer::staffMemberUpgraded(Object* a_ptrTag) {
    showLevels();
    // The tag comes from the event, so the message names the role that was upgraded even if this
    // popup shows another.
    const auto upgraded = static_cast<StaffMemberTag>(unbox<int>(a_ptrTag, -1));
    // The open help also takes the second half of a double tap, which would buy the level after this one.
    if (hasLevels(upgraded) && getHelpHUD())
        getHelpHUD()->setExtendedHelpMessage(staffUpgradedMessage(staffRole(upgraded)));
}

void MOXStaffMemberSimplifiedLayer::rewardAnimCompleted(const std::string& a_strKey) {
    if (a_strKey == "iap_anim") navigateTo(e_ScreenName::CloseScreen);
}
