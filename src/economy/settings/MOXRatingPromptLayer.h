/*
 * Declares the rating prompt, which shows the captain's portrait and handles the back key itself,
 * as a press of the refusal button.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;

/// Asks the player to rate the game.
class MOXRatingPromptLayer : public MOXBaseLayer {
public:
    static MOXRatingPromptLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);

protected:
    void onKeyReleased(engine::Key a_eKey) override;
};
