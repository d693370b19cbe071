#pragma once

#include "shell/ShellCallbacks.h"

class KZShellController;
class ShellGameData;
class UIOverlaysManager;

/// What becomes of the screens that are already open.
enum class Display {
    Replace, ///< The top one is closed.
    Full,    ///< They are hidden.
    Popup,   ///< They stay in view.
};

/// Puts screens on the shell's overlay stack, and holds the callbacks that they are given. Every operation ignores a
/// null screen, which is what a failed `create` gives. The stack is made by the start-up, after this.
class ScreenPresenter {
public:
    ScreenPresenter(KZShellController& a_shell, const ShellGameData& a_data,
                    const engine::Ref<UIOverlaysManager>& a_stack);

    UIOverlaysManager* stack() const { return m_stack; }
    /// Null while nothing is open.
    UIOverlay* top() const;

    void show(MOXBaseLayer* a_ptrScreen, Display a_eDisplay) const;
    void adaptToFirstRun(MOXBaseLayer* a_ptrScreen) const;
    void showHelp(MOXBaseLayer* a_ptrScreen) const;
    /// `show`, `adaptToFirstRun` and `showHelp`, in that order.
    void open(MOXBaseLayer* a_ptrScreen, Display a_eDisplay) const;
    /// For a popup that may arrive over anything, even before the first screen.
    void interrupt(MOXBaseLayer* a_ptrScreen) const;
    /// Swaps the picture behind the screens. A shell scene is made if there is none.
    void showRecruitmentBackground(bool a_bRecruitment) const;

    const NavigationCallback nav;
    const HUDCallback hud;
    const LoaderCallback loader;
    const DeductCurrencyCallback deductCurrency;
    const IsTransactionPossibleCallback isTransactionPossible;
    const CollectCurrencyCallback collectCurrency;
    const BuyBundleCallback buyBundle;
    const BuyStarPlayerCallback buyStarPlayer;
    const AddSpecialPlayerCallback addSpecialPlayer;
    const StaffUpgradeCallback upgradeStaff;
    const PurchaseAssistantCallback purchaseAssistant;
    const CollectDailyRewardCallback collectDailyReward;
    const TrackAchievementCallback trackAchievement;
    const ShareCallback share;

private:
    const ShellGameData& m_data;
    const engine::Ref<UIOverlaysManager>& m_stack;
};
