#pragma once

#include "data/records/StarLists.h"
#include "framework/screens/MOXBaseLayer.h"

class MOXUserStaffData;

/// The market of star players, open between two seasons.
class MOXRecruitmentHomeLayer : public MOXBaseLayer {
public:
    static MOXRecruitmentHomeLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, const StarList& a_pool,
                                           MOXUserStaffData* a_ptrStaff);

    void setShowRecruitUpsellIfAvailableCallback(std::function<bool()> a_callback);
};
