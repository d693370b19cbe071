#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CTeamData;

/// Three pages of help after the first season: the old captain steps down, and the player meets his assistant.
class MOXIntroduceAssistantLayer : public MOXBaseLayer {
public:
    static MOXIntroduceAssistantLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam);

    void displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const engine::Dictionary* a_ptrScreensSeen) override;

private:
    void setHelpHUDVisible(bool a_bOpen) override;
    void showAssistant();

    engine::Ref<CTeamData> m_ptrTeam;
};
