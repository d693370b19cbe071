#include "team/staff/MOXStaffLayer.h"

#include "data/staff/MOXStaffData.h"
#include "framework/EventNames.h"
#include "team/staff/MOXStaffAgentLayer.h"
#include "team/staff/MOXStaffAssistantLayer.h"

using namespace engine;

namespace {

constexpr float kTurnSeconds = 0.2F;

} // namespace

MOXStaffLayer* MOXStaffLayer::create(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff) {
    return createScreen<MOXStaffLayer>("MOXStaffLayer", std::move(a_navigation), std::move(a_hud), a_ptrStaff);
}

bool MOXStaffLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff) {
    if (!a_ptrStaff || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("MOXStaffLayer failed while in init");
        return false;
    }
    m_ptrStaff = a_ptrStaff;
    setScreenName(e_ScreenName::Staff);

    bindButton(
        "ICON_arrow_left", [this] { m_ptrPager->moveToPreviousPage(kTurnSeconds); }, ZOrder::kAboveSiblings);
    bindButton(
        "ICON_arrow_right", [this] { m_ptrPager->moveToNextPage(kTurnSeconds); }, ZOrder::kAboveSiblings);
    populateBaseScreen("staff_layer");
    addPager();
    startTransitionWithOrientation(false);

    listen(
        EventName::kStaffMemberUpgraded, [this](Object* a_ptrTag) { staffMemberUpgraded(a_ptrTag); },
        kStaffListenerPriority);
    return true;
}

void MOXStaffLayer::addPager() {
    const NavigationCallback& navigation = getNavigationCallback();
    for (const char* coach : {"staff_batting_coach_layer", "staff_bowling_coach_layer", "staff_fielding_coach_layer"})
        m_pages.emplace_back(MOXStaffMemberLayer::create(coach, navigation, getHUDCallback()));
    m_ptrAgentPage = MOXStaffAgentLayer::create(navigation, getHUDCallback());
    m_ptrAssistantPage = MOXStaffAssistantLayer::create(navigation, getHUDCallback());
    m_pages.insert(m_pages.end(), {m_ptrAgentPage.get(), m_ptrAssistantPage.get()});
    for (const auto& page : m_pages) fillPage(*page);

    m_ptrPager = ScrollLayer::layerWithLayers({m_pages.begin(), m_pages.end()}, 1, true);
    m_ptrPager->setDelegate(this);
    m_ptrPager->initializePageIndicator(entryOfType("pageindex"), false);
    m_ptrPager->addPageIndicatorsToParent(getContentNode());
    getContentNode()->addChild(m_ptrPager, ZOrder::kElement);
}

void MOXStaffLayer::fillPage(MOXStaffMemberLayer& a_page) {
    const StaffMemberTag tag = a_page.getCurrentLayerTag();
    MOXStaffModel* current = m_ptrStaff->getCurrentMember(tag);
    MOXStaffModel* next = m_ptrStaff->getNextMember(tag);
    if (tag == StaffMemberTag::Assistant)
        m_ptrAssistantPage->setCurrentAssistantAndList(current, m_ptrStaff->getAssistantsList());
    else if (tag == StaffMemberTag::Agent)
        m_ptrAgentPage->setCurrentAndNextAgent(current, next, m_ptrStaff->getCurrentAvailableAllStars(),
                                               m_ptrStaff->getNextAvailableAllStars());
    else
        a_page.setCurrentAndNextCoach(current, next);
}

void MOXStaffLayer::staffMemberUpgraded(Object* a_ptrTag) {
    for (const auto& page : m_pages) {
        if (static_cast<int>(page->getCurrentLayerTag()) != unbox<int>(a_ptrTag, -1)) continue;
        fillPage(*page);
        page->showHelpHUDAfterUpgradeTransition();
    }
}

void MOXStaffLayer::setStaffMemberUpgradeCallback(const StaffUpgradeCallback& a_callback) {
    for (const auto& page : m_pages) page->setStaffMemberUpgradeCallback(a_callback);
}

void MOXStaffLayer::setPurchaseAssistantCallback(PurchaseAssistantCallback a_callback) {
    m_ptrAssistantPage->setPurchaseAssistantCallback(std::move(a_callback));
}

void MOXStaffLayer::jumpToStaffMember(StaffMemberTag a_eTag) {
    m_ptrPager->moveToPage(staffPageIndex(a_eTag) + 1);
}

void MOXStaffLayer::displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const Dictionary* a_ptrScreensSeen) {
    MOXBaseLayer::displayHelpBottomHUD(a_ptrHelpData, a_ptrScreensSeen);
    movedToNewPage(m_ptrPager->getCurrentPageNo() - 1);
}

void MOXStaffLayer::movedToNewPage(int a_iPageIndex) {
    // A page out of view must not open its help, as it would to announce an upgrade: that blocks the page in view.
    for (const auto& page : m_pages) page->removeHelpHUD();
    m_pages[a_iPageIndex]->displayHelpBottomHUD(getHelpHUDData(), getScreensSeen());
}
