#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXPostDivisionData;

/// Shows the player's team going up, going down or staying.
class MOXDivisionChangeLayer : public MOXBaseLayer {
public:
    static MOXDivisionChangeLayer* create(MOXPostDivisionData* a_ptrData, const std::string& a_strNextDivisionLogo,
                                          NavigationCallback a_navigation, HUDCallback a_hud);

    void setDivisionChangeUICallback(std::function<void()> a_callback);
    void setSavePostDivisionDataCallback(std::function<void(MOXPostDivisionData*)> a_callback);
};
