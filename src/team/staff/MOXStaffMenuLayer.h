#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXStaffData;
class MOXUserCurrencyData;

/// A card for each member of staff.
class MOXStaffMenuLayer : public MOXBaseLayer {
public:
    static MOXStaffMenuLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff,
                                     MOXUserCurrencyData* a_ptrWallet);
};
