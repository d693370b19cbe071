#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXStaffData;
class MOXUserCurrencyData;

/// A card for each member of staff, marked when the player can afford the next level.
class MOXStaffMenuLayer : public MOXBaseLayer {
public:
    static MOXStaffMenuLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff,
                                     MOXUserCurrencyData* a_ptrWallet);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffData* a_ptrStaff,
              MOXUserCurrencyData* a_ptrWallet);

    void show() override;

private:
    void fillCards();

    engine::Ref<MOXStaffData> m_ptrStaff;
    engine::Ref<MOXUserCurrencyData> m_ptrWallet;
};
