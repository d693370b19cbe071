#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CTeamData;
class MOXStaffData;

/// The playing eleven, whose batting order is changed by dragging.
class MOXManageTeamLayer : public MOXBaseLayer {
public:
    static MOXManageTeamLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                      MOXStaffData* a_ptrStaff);
};
