/*
 * Declares the popup that shows a bonus track's consolation prize with the captain's avatar, built
 * in init and animated in show.
 */
#pragma once

#include "economy/rewards/BonusPopup.h"

class CPlayerData;
class MOXAvatarAnimationLayer;

/// The consolation for a missed daily bonus.
class MOXMissedBonusLayer : public BonusPopup {
public:
    static MOXMissedBonusLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain,
                                       MOXBonusData* a_ptrTrack);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain, MOXBonusData* a_ptrTrack);

    void show() override;

private:
    // Null when the track has nothing for the day; init then hides the icon and the value.
    engine::Ref<const MOXBonusModel> m_ptrBonus;
    engine::Ref<MOXAvatarAnimationLayer> m_ptrAvatar;
};
