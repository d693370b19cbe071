/*
 * The daily bonus screen receives the bonus data and the gift stars on creation, and afterwards
 * the callbacks for collecting the reward and adding currency.
 */
#pragma once

#include "data/records/StarLists.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXBonusData;

/// Today's bonus on the daily track.
class MOXDailyBonusLayer : public MOXBaseLayer {
public:
    static MOXDailyBonusLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, MOXBonusData* a_ptrBonus,
                                      const StarDictionary& a_giftStars);

    void setCollectDailyRewardCallback(CollectDailyRewardCallback a_callback);
    void setAddCurrencyCallback(CollectCurrencyCallback a_callback);
};
