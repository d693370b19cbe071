#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXBonusDataController;
class MOXSeasonHomePresentationModel;

/// The home of a running season: the table or the finals, and the way to the next match.
class MOXSeasonHomeLayer : public MOXBaseLayer {
public:
    static MOXSeasonHomeLayer* create(MOXBonusDataController* a_ptrBonus, NavigationCallback a_navigation,
                                      HUDCallback a_hud);

    void setPresentationModel(MOXSeasonHomePresentationModel* a_ptrModel);
    void setShowRewardPopUpCallback(std::function<bool()> a_callback);
    void setShowUpsellCallback(std::function<bool()> a_callback);
    void setQuitCallback(std::function<void()> a_callback);
    bool getIsShowOverlaysEnabled() const;
    void showCrossPromo(const std::string& a_strImageFile, const std::string& a_strLink);
};
