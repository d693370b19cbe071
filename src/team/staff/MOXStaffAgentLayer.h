#pragma once

#include "team/staff/MOXStaffMemberLayer.h"

/// The agent's page, which compares how many star players he and the next agent can deal with.
class MOXStaffAgentLayer : public MOXStaffMemberLayer {
public:
    static MOXStaffAgentLayer* create(NavigationCallback a_navigation, HUDCallback a_hud) {
        return createScreen<MOXStaffAgentLayer>("MOXStaffAgentLayer", StaffMemberTag::Agent, std::move(a_navigation),
                                                std::move(a_hud));
    }

    void setCurrentAndNextAgent(MOXStaffModel* a_ptrCurrent, MOXStaffModel* a_ptrNext, int a_iCurrentStars,
                                int a_iNextStars) {
        showMembers(a_ptrCurrent, a_ptrNext,
                    {.currentLabel = "agent_current_players_access_val",
                     .nextLabel = "agent_upgraded_players_access_val",
                     .current = a_iCurrentStars,
                     .next = a_iNextStars,
                     .meterPlace = {0.43F, 0.65F},
                     .topLevelTitleX = 0.76F});
    }
};
