#pragma once

#include "data/models/animation_type.h"
#include "data/records/DivisionState.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class MOXCurrencyData;
class MOXDivisionData;
class MOXUserCurrencyData;

/// The captain's reaction to the result. A tie is played again for nothing and a defeat for tokens; after a win, and
/// after any defeat of the first run, the screen moves on by itself.
class MOXMatchEndAnimationScreen : public MOXBaseLayer {
public:
    static MOXMatchEndAnimationScreen* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                              CPlayerData* a_ptrCaptain, animation_type a_eType,
                                              DivisionState a_eStage);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain, animation_type a_eType,
              DivisionState a_eStage);

    /// Call this before the screen is shown. The store's catalogue is for the pictures of the store that its button
    /// opens, which are read ahead.
    void setDataModels(MOXUserCurrencyData* a_ptrWallet, const MOXCurrencyData* a_ptrCatalogue,
                       const MOXDivisionData* a_ptrDivision, DeductCurrencyCallback a_deductCurrency);

    void show() override;

private:
    void addCaptain(const CPlayerData* a_ptrCaptain, animation_type a_eType);
    void chooseButtons(animation_type a_eType);
    void advanceWhenShowing();
    /// Each goes on to the screen that its button's entry names.
    void nextBtnPressed(engine::MenuItem* a_ptrSender);
    void rematchFreeBtnPressed(engine::MenuItem* a_ptrSender);
    void storeBtnPressed(engine::MenuItem* a_ptrSender);
    void rematchBtnPressed(engine::MenuItem* a_ptrSender);

    engine::Ref<MOXUserCurrencyData> m_ptrWallet;
    DeductCurrencyCallback m_deductCurrency;
    DivisionState m_eStage = DivisionState::Pool;
    int m_iRematchFee = 0;
};
