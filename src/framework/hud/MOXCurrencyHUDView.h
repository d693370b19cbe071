#pragma once

#include <string_view>

#include "framework/screens/MOXBaseLayer.h"

class MOXCurrencyHUDModel;

/// The strip at the top of the shell's screens: the three balances, and the store and settings buttons.
class MOXCurrencyHUDView : public MOXBaseLayer {
public:
    /// Null without a model.
    static MOXCurrencyHUDView* create(NavigationCallback a_navigation, const MOXCurrencyHUDModel* a_ptrModel);
    bool init(NavigationCallback a_navigation, const MOXCurrencyHUDModel* a_ptrModel);

    /// Animated, each number counts from what it shows to the balance.
    void updateView(const MOXCurrencyHUDModel* a_ptrModel, bool a_bAnimated);

    /// The balances and the store stay hidden until the first final has been played.
    void modifyForFirstRunProcess(FirstRunState a_eState) override;
    bool getIsFirstRunMode() const { return m_bFirstRunMode; }

    void setStoreBtnAvailability(bool a_bEnabled, bool a_bDimWhenDisabled);
    void setSettingsBtnAvailability(bool a_bEnabled, bool a_bDimWhenDisabled);
    bool isStoreBtnEnabled() const;

private:
    /// One step of the count on the balance whose tween is `a_strKey`.
    void updateTweenActionWithDoubleValue(double a_fValue, std::string_view a_strKey);
    void setAvailability(const char* a_strButton, bool a_bEnabled, bool a_bDimWhenDisabled);

    bool m_bFirstRunMode = false;
    int m_iCountsInProgress = 0;
};
