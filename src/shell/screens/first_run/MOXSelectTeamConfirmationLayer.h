#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CTeamData;

/// Asks whether the player really wants this team. Yes reports done with the team.
class MOXSelectTeamConfirmationLayer : public MOXBaseLayer {
public:
    static MOXSelectTeamConfirmationLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                  CTeamData* a_ptrTeam);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam);

private:
    void onKeyReleased(engine::Key a_eKey) override;
    void yesBtnCallback(engine::MenuItem* a_ptrSender);
    void noBtnCallback(engine::MenuItem* a_ptrSender);

    engine::Ref<CTeamData> m_ptrTeam;
};
