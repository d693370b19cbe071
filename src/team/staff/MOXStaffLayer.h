#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "framework/widgets/ScrollLayer.h"
#include "shell/ShellCallbacks.h"

class MOXStaffAgentLayer;
class MOXStaffAssistantLayer;
class MOXStaffData;
class MOXStaffMemberLayer;

/// The coaches, the agent and the assistants, one to a page. The help is that of the page in view.
class MOXStaffLayer : public MOXBaseLayer, public ScrollLayerDelegate {
public:
    static MOXStaffLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff);

    void setStaffMemberUpgradeCallback(const StaffUpgradeCallback& a_callback);
    void setPurchaseAssistantCallback(PurchaseAssistantCallback a_callback);
    void jumpToStaffMember(StaffMemberTag a_eTag);

    void displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const engine::Dictionary* a_ptrScreensSeen) override;
    void movedToNewPage(int a_iPageIndex) override;

private:
    void addPager();
    void fillPage(MOXStaffMemberLayer& a_page);
    void staffMemberUpgraded(engine::Object* a_ptrTag);

    engine::Ref<MOXStaffData> m_ptrStaff;
    engine::Ref<ScrollLayer> m_ptrPager;
    std::vector<engine::Ref<MOXStaffMemberLayer>> m_pages;
    engine::Ref<MOXStaffAgentLayer> m_ptrAgentPage;
    engine::Ref<MOXStaffAssistantLayer> m_ptrAssistantPage;
};
