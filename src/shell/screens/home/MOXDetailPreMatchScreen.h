#pragma once

#include "data/staff/StaffMemberTag.h"
#include "framework/screens/MOXBaseLayer.h"

class CTeamData;

/// A coach's small picture; empty for the other staff.
std::string getCoachAsset(StaffMemberTag a_eTag, int a_iLevel);

/// The second page of the pre-match screen: both teams' coaches and star players, with a way to upgrade the coaches.
class MOXDetailPreMatchScreen : public MOXBaseLayer {
public:
    static MOXDetailPreMatchScreen* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
                                           CTeamData* a_ptrOpposition);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
              CTeamData* a_ptrOpposition) {
        return initializeMainScreen(std::move(a_navigation), std::move(a_hud), a_ptrUserTeam, a_ptrOpposition);
    }
    bool initializeMainScreen(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
                              CTeamData* a_ptrOpposition);

private:
    void staffUpgradeButtonPressed(StaffMemberTag a_eTag);
    void loadAssets();
    void showTeam(const std::string& a_strSide, const CTeamData& a_team);
    void populateAllStarData(const std::string& a_strSide, const CTeamData& a_team);

    engine::Ref<CTeamData> m_ptrUserTeam;
    engine::Ref<CTeamData> m_ptrOpposition;
};
