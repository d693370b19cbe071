#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CTeamData;
class MOXStaffData;

/// Offers the next level of one coach or of the agent.
class MOXStaffMemberSimplifiedLayer : public MOXBaseLayer {
public:
    static MOXStaffMemberSimplifiedLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 StaffMemberTag a_eTag, MOXStaffData* a_ptrStaff, CTeamData* a_ptrTeam);

    void setStaffUpgradeCallback(StaffUpgradeCallback a_callback);
};
