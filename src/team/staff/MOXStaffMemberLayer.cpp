#include "team/staff/MOXStaffMemberLayer.h"

#include <algorithm>

#include "economy/PriceTag.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "PANEL_coaches";
constexpr const char* kHireButton = "BTN_hire";
constexpr const char* kUpgradeButton = "BTN_upgrade";
constexpr const char* kNextName = "staff_next_name";

constexpr Vec2 kCurrentMeterPlace{0.795F, 0.5F};
constexpr PriceTag kHirePrice{"curreny_required_for_hire", "hire_currency_sp"};
constexpr PriceTag kUpgradePrice{"curreny_required_for_level_up", "upgrade_currency_sp"};

} // namespace

MOXStaffMemberLayer* MOXStaffMemberLayer::create(StaffMemberTag a_eTag, NavigationCallback a_navigation,
                                                 HUDCallback a_hud) {
    return createScreen<MOXStaffMemberLayer>("MOXStaffMemberLayer", a_eTag, std::move(a_navigation), std::move(a_hud));
}

MOXStaffMemberLayer* MOXStaffMemberLayer::create(const std::string& a_strLayout, NavigationCallback a_navigation,
                                                 HUDCallback a_hud) {
    return create(initCurrentLayerTag(a_strLayout), std::move(a_navigation), std::move(a_hud));
}

StaffMemberTag MOXStaffMemberLayer::initCurrentLayerTag(const std::string& a_strLayout) {
    const StaffRole* role = std::ranges::find(kStaffRoles, a_strLayout, &StaffRole::layout);
    return role != std::end(kStaffRoles) ? role->tag : kStaffRoles[0].tag;
}

bool MOXStaffMemberLayer::init(StaffMemberTag a_eTag, NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_eTag = a_eTag;
    for (const char* button : {kHireButton, kUpgradeButton}) bindButton(button, [this] { upgradePressed(); });

    populateBaseScreen(staffRole(a_eTag).layout);
    initPanelExplainationLabel();
    return true;
}

void MOXStaffMemberLayer::initPanelExplainationLabel() {
    const Size panel = sizeOf(m_eTag == StaffMemberTag::Assistant ? "PANEL_coaches_assistant" : kPanel);
    setTextBox(staffRole(m_eTag).explanationLabel, panel.scaled(0.8F, 0.2F), HAlign::Centre, VAlign::Top);
    labelNamed(staffRole(m_eTag).explanationLabel)->setBalanced(true);
}

void MOXStaffMemberLayer::setCurrentAndNextCoach(MOXStaffModel* a_ptrCurrent, MOXStaffModel* a_ptrNext) {
    showMembers(a_ptrCurrent, a_ptrNext,
                {.currentLabel = "staff_current_percentage_val",
                 .nextLabel = "staff_upgraded_percentage_val",
                 .current = a_ptrCurrent ? a_ptrCurrent->getLevel() : 0,
                 .next = a_ptrNext ? a_ptrNext->getLevel() : 0,
                 .meterPlace = {0.45F, 0.67F},
                 .topLevelTitleX = 0.72F});
}

void MOXStaffMemberLayer::populateHelpData(const std::string& a_strKey) {
    MOXBaseLayer::populateHelpData(staffHelpKey(a_strKey, m_ptrCurrent));
}

void MOXStaffMemberLayer::showCurrentMember(MOXStaffModel* a_ptrCurrent) {
    m_ptrCurrent = a_ptrCurrent;
    startTransitionWithOrientation(false);
    switchHelp(getLayoutName());
}

void MOXStaffMemberLayer::showMembers(MOXStaffModel* a_ptrCurrent, MOXStaffModel* a_ptrNext,
                                      const Comparison& a_comparison) {
    m_ptrNext = a_ptrNext;
    showCurrentMember(a_ptrCurrent);
    if (!a_ptrCurrent) return;

    setImage("staff_current_image", a_ptrCurrent->getImage());
    setText("staff_current_name", touppercc(a_ptrCurrent->getLabel()));
    showStaffLevelMeter(nodeNamed("PANEL_reward"), kCurrentMeterPlace, a_ptrCurrent->getLevel());

    const char* nextAvatar = staffRole(m_eTag).avatarElement;
    setElementVisible(nextAvatar, a_ptrNext);
    setElementVisible(kNextName, a_ptrNext);
    setText(a_comparison.currentLabel, std::to_string(a_comparison.current));
    if (a_ptrNext) {
        setImage(nextAvatar, a_ptrNext->getSmallImage());
        setText(kNextName, touppercc(a_ptrNext->getLabel()), sizeOf(kPanel).width / 3);
        showStaffLevelMeter(nodeNamed(kPanel), a_comparison.meterPlace, a_ptrCurrent->getLevel(),
                            a_ptrNext->getLevel());
        showOffer(a_comparison);
    } else {
        showStaffLevelMeter(nodeNamed(kPanel), a_comparison.meterPlace, a_ptrCurrent->getLevel(),
                            a_ptrCurrent->getLevel());
        showTopLevel(a_comparison);
    }
}

void MOXStaffMemberLayer::showOffer(const Comparison& a_comparison) {
    const bool isFirstHire = m_ptrCurrent->getLevel() == 0;
    setElementVisible(kHireButton, isFirstHire);
    setElementVisible(kUpgradeButton, !isFirstHire);
    setText(a_comparison.nextLabel, std::to_string(a_comparison.next));

    showPrice(*this, isFirstHire ? kHirePrice : kUpgradePrice, m_ptrNext->getPrice(), m_ptrNext->getCurrencyType());
}

void MOXStaffMemberLayer::showTopLevel(const Comparison& a_comparison) {
    hideElements({kHireButton, kUpgradeButton, a_comparison.currentLabel, "ICON_arrow_upgrade"});
    Label* value = labelNamed(a_comparison.nextLabel);
    value->setText(std::to_string(a_comparison.current));
    value->setPosition(sizeOf("PANEL_comparison").centre());
    labelNamed(staffRole(m_eTag).titleLabel)->setX(a_comparison.topLevelTitleX * sizeOf(kPanel).width);
}

void MOXStaffMemberLayer::upgradePressed() {
    // Until the last upgrade has been announced, the second half of a double tap would buy the level after it.
    if (m_bUpgradeDone || !m_ptrNext || !m_upgrade) return;
    m_upgrade(m_eTag, m_ptrNext->getCurrencyType(), m_ptrNext->getPrice(), "staff_member_layer");
}

void MOXStaffMemberLayer::transitionInComplete() {
    if (std::exchange(m_bUpgradeDone, false) && getHelpHUD())
        getHelpHUD()->setExtendedHelpMessage(staffUpgradedMessage(staffRole(m_eTag)));
}
