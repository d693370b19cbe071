#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXStaffData;

/// The coaches, the agent and the assistants, one to a page.
class MOXStaffLayer : public MOXBaseLayer {
public:
    static MOXStaffLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff);

    void setStaffMemberUpgradeCallback(StaffUpgradeCallback a_callback);
    void setPurchaseAssistantCallback(PurchaseAssistantCallback a_callback);
    void jumpToStaffMember(StaffMemberTag a_eTag);
};
