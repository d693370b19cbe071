/*
 * The prize wheel screen takes the collecting callback and a base sum in dollars on creation. The
 * captain, the callback for the wheel and the division and season numbers follow through setters.
 */
#pragma once

#include "economy/SpinWheelRewardType.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;

/// The prize wheel that opens every new season.
class MOXLevelUpRewardLayer : public MOXBaseLayer {
public:
    static MOXLevelUpRewardLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                         CollectCurrencyCallback a_fnCollect, int a_iBaseDollars);

    void setUserCaptainData(CPlayerData* a_ptrCaptain);
    void setSpinWheelUIFLowCallback(std::function<void(SpinWheelRewardType, currency_type, int)> a_callback);
    void setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber);
};
