#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "team/avatar/FeatureType.h"

class CPlayerData;
class MOXAppearanceData;

/// The editor of the captain's face, one feature to a page.
class MOXAppearancePaginationLayer : public MOXBaseLayer {
public:
    static MOXAppearancePaginationLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                MOXAppearanceData* a_ptrAppearance);

    void setUserCaptainData(CPlayerData* a_ptrCaptain);
    void coloriseFeaturePanels(const std::string& a_strColor);
    void jumpToFeaturePage(FeatureType a_eFeature);
};
