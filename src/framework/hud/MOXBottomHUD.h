#pragma once

#include <functional>

#include "framework/screens/MOXBaseLayer.h"

/// What the bottom bar can ask the shell about. Only achieved goals have a light.
enum class HUDIndicatorType { General = 1, GoalsAchieved };

/// The navigation bar at the foot of the shell's screens: team, captain, goals and ranks.
class MOXBottomHUD : public MOXBaseLayer {
public:
    using IndicatorQuery = std::function<bool(HUDIndicatorType)>;

    static MOXBottomHUD* create(NavigationCallback a_navigation, IndicatorQuery a_isLit);
    bool init(NavigationCallback a_navigation, IndicatorQuery a_isLit);

    /// Shows the bar on the shell's overlay stack, adapted to a screen.
    void showBottomHUD(e_ScreenName a_eScreen);
    /// The same on any layer.
    void showOn(engine::Node* a_ptrLayer, e_ScreenName a_eScreen);
    /// Only while the bar lies on the shell's overlay stack.
    void hideBottomHUD();
    /// Only while the bar lies on that layer.
    void hideFrom(const engine::Node* a_ptrLayer);
    /// Slots are 0 team, 1 captain, 2 goals and 3 ranks; any higher number means 3.
    void setHUDSlotVisible(unsigned a_uSlot, bool a_bVisible);

private:
    void checkAndSetIndicators();
    /// Only achieved goals have a light to show.
    void setHUDIndicatorVisible(unsigned a_uIndicator, bool a_bVisible);
    /// A slot's button, told apart by its tag.
    void slotPressedCallback(engine::MenuItem* a_ptrSender);
    void performBtnAction(engine::Node* a_ptrSender, unsigned a_uSlot);
    void modifyBottomHUDForScreen(e_ScreenName a_eScreen);

    IndicatorQuery m_isLit;
};
