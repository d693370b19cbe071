/*
 * Declares the screen that shows the opposition and the user's team before a match and starts the
 * match. Creation goes through init, which hands everything on to initializeMainScreen. The
 * upsell, winning-chance and simulation callbacks are parameters of create alone, so the two
 * initialising steps are not passed them. Two flags, one for a simulation pending and one for a
 * simulation done, carry the state of the predictor between calls.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/screens/home/MOXPreMatchLayer.h"

class CTeamData;
class ScrollLayer;

/// The two teams before a match, on two pages, with the button that starts it. The buttons and the swipe wait for the
/// win predictor, and the predictor waits for any offer of a star player.
class MOXScrollablePreMatchLayer : public MOXBaseLayer {
public:
    static MOXScrollablePreMatchLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                              std::function<bool()> a_fnShowUpsell, CTeamData* a_ptrUserTeam,
                                              CTeamData* a_ptrOpposition,
                                              MOXPreMatchLayer::WinningChancesCallback a_fnWinningChances,
                                              std::function<void()> a_fnStartSimulation);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
              CTeamData* a_ptrOpposition) {
        return initializeMainScreen(std::move(a_navigation), std::move(a_hud), a_ptrUserTeam, a_ptrOpposition);
    }
    bool initializeMainScreen(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
                              CTeamData* a_ptrOpposition);

    void setEnergySystemData(int a_iDrinksNeeded);
    void togglePage();

    void show() override;
    void onOverlayLoadComplete() override;
    void displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const engine::Dictionary* a_ptrScreensSeen) override;
    void modifyForFirstRunProcess(FirstRunState a_eState) override;

private:
    // Back takes the same way out as any button that leaves the screen, with the sender passed on
    // unchanged.
    void backButtonPressed(engine::MenuItem* a_ptrSender) override { leaveThrough(a_ptrSender); }
    void setHelpHUDVisible(bool a_bOpen) override;

    bool addScrollView(CTeamData* a_ptrOpposition);
    void playButtonPressCallback(engine::MenuItem* a_ptrSender);
    void hideUnhideButtonsForPredictorSimulationFlow(bool a_bHide);
    void onSimulationEnded();
    void enableHudSoon();
    void enableHudForPreMatchLayer();
    void onStaffMemberUpgraded();

    std::function<bool()> m_fnShowUpsell;
    // Held by Ref, unlike the two layers below, which are plain pointers and keep nothing alive.
    engine::Ref<CTeamData> m_ptrUserTeam;
    // Null until the screen has been built, as is the pager, so code that can run earlier must
    // test them.
    MOXPreMatchLayer* m_ptrHeadToHead = nullptr;
    ScrollLayer* m_ptrPager = nullptr;
    bool m_bFirstRun = false;
    bool m_bSimulationPending = false;
    bool m_bSimulationDone = false;
};
