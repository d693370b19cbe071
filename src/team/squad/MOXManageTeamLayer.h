/*
 * Declares the team screen, which combines its own coach panel with a separate grid layer for the
 * eleven. The grid reports back through the two button callbacks, and show() refreshes both
 * halves.
 */
#pragma once

#include "data/staff/StaffMemberTag.h"
#include "framework/screens/MOXBaseLayer.h"

class CTeamData;
class MOXStaffData;
class MOXTeamPlayingElevenLayer;

/// The playing eleven, whose batting order is changed by dragging, above the three coaches.
class MOXManageTeamLayer : public MOXBaseLayer {
public:
    static MOXManageTeamLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                      MOXStaffData* a_ptrStaff);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam, MOXStaffData* a_ptrStaff);

    void show() override;

private:
    void setStaffPanelData();
    void staffUpgradeButtonPressed(StaffMemberTag a_eTag);
    void cancelButtonCallback();
    void morePlayersButtonCallback();

    // Held by Ref because show() and the panel use all three long after init has returned.
    engine::Ref<CTeamData> m_ptrTeam;
    engine::Ref<MOXStaffData> m_ptrStaff;
    engine::Ref<MOXTeamPlayingElevenLayer> m_ptrEleven;
};
