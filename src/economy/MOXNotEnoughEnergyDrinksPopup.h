#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXEnergyDataForDivision;
class MOXUserCurrencyData;

/// The ways to the energy drinks that the next match needs: wait, pay or watch a video.
class MOXNotEnoughEnergyDrinksPopup : public MOXBaseLayer {
public:
    static MOXNotEnoughEnergyDrinksPopup* create(NavigationCallback a_navigation, HUDCallback a_hud);

    void setEnergyDataModels(MOXEnergyDataForDivision* a_ptrRules, MOXUserCurrencyData* a_ptrWallet,
                             std::function<bool()> a_fnBuyNow, std::function<bool()> a_fnVideoWatched);
    void setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber);
    void showCrossPromo(const std::string& a_strImageFile, const std::string& a_strLink);
};
