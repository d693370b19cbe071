/*
 * Shows one staff member on a card and, when tapped, asks the menu to open his page. init runs
 * first, without a member; setupMenuCardView brings the member and the navigation later and can be
 * called again after an upgrade. The tap handler reads both at the moment of the tap, so it
 * follows the latest call.
 */
#include "team/staff/MOXStaffMenuCardLayer.h"

#include "framework/ScreenState.h"
#include "framework/support/TextUtils.h"
#include "team/staff/StaffRoles.h"

using namespace engine;

namespace {

constexpr const char* kIndicator = "indicator_icon";
constexpr Vec2 kMeterPlace{0.732F, 0.37F};
/// As a fraction of the card's width.
constexpr float kNameWidth = 0.27F;

} // namespace

MOXStaffMenuCardLayer* MOXStaffMenuCardLayer::create(bool a_bAssistant) {
    return createScreen<MOXStaffMenuCardLayer>("MOXStaffMenuCardLayer", a_bAssistant);
}

bool MOXStaffMenuCardLayer::init(bool a_bAssistant) {
    // The layout makes the card before the menu can say where its taps go.
    if (!MOXBaseLayer::init([this](auto... a_request) { m_menuNavigation(a_request...); }, nullptr)) return false;
    setScreenName(e_ScreenName::BuyAssistantPopup);

    const char* button = a_bAssistant ? "PANEL_staff_menu_assistant" : "PANEL_staff_menu";
    // Until setupMenuCardView has run, a tap is ignored.
    bindButton(button, [this](MenuItem* a_ptrSender) {
        if (m_ptrMember && m_menuNavigation)
            changeScreenButtonCallback(a_ptrSender,
                                       Integer::create(static_cast<int>(m_ptrMember->getStaffMemberTag())));
    });
    buildScreen(a_bAssistant ? "assistant_menu_card" : "staff_menu_card");

    m_ptrItem = buttonNamed(button);
    setSize(m_ptrItem->size());
    setUpgradeIndicatorVisible(false);
    // Subtracts the visible origin from zero: an origin of (0, 40) puts the content at (0, -40).
    getContentNode()->setPosition(Vec2{} - ScreenState::getInstance()->getVisibleOrigin());
    return true;
}

void MOXStaffMenuCardLayer::setupMenuCardView(MOXStaffModel* a_ptrMember, NavigationCallback a_navigation) {
    if (!a_ptrMember) return;
    m_ptrMember = a_ptrMember;
    m_menuNavigation = std::move(a_navigation);

    const std::string name = touppercc(a_ptrMember->getLabel());
    // The assistant's card is finished in this branch: it gets neither logo nor level meter.
    if (a_ptrMember->getStaffMemberTag() == StaffMemberTag::Assistant) {
        setImage("IMAGE_staff_assistant_level01_small", a_ptrMember->getSmallImage());
        return setText("assistant_name_label", name);
    }
    setImage("IMAGE_staff_coach_batting_level01_small", a_ptrMember->getSmallImage());
    setImage("LOGO_staff_coach_batting", staffRole(a_ptrMember->getStaffMemberTag()).logo);
    // On a card 400 wide the name gets 108.
    setText("staff_name_label", name, kNameWidth * width());
    showStaffLevelMeter(m_ptrItem, kMeterPlace, a_ptrMember->getLevel());
}

void MOXStaffMenuCardLayer::setUpgradeIndicatorVisible(bool a_bVisible) {
    if (Node* indicator = findElement(kIndicator)) indicator->setVisible(a_bVisible);
}
