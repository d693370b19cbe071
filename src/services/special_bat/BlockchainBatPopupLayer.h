#pragma once

#include "services/special_bat/SpecialBatPopup.h"

/// Announces the special bat that has just been found for the account.
class BlockchainBatPopupLayer : public SpecialBatPopup {
public:
    static BlockchainBatPopupLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);
};
