#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CTeamData;
class MOXHelpHUD;

/// The help of the first final, which names the player's captain and the man whom he moved to the end of the squad.
inline constexpr const char* kFirstFinalHelp = "pre_match_first_run_final";
void fillFirstFinalHelp(MOXHelpHUD& a_help, const CTeamData& a_userTeam);

/// The first page of the pre-match screen: the two teams head to head, and the win predictor.
class MOXPreMatchLayer : public MOXBaseLayer {
public:
    /// Gives the chance of winning in percent. Negative run rates stand for a match that has not begun.
    using WinningChancesCallback = std::function<int(bool a_bUserIsBatting, float, float)>;

    static MOXPreMatchLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
                                    CTeamData* a_ptrOpposition);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
              CTeamData* a_ptrOpposition) {
        return initializeMainScreen(std::move(a_navigation), std::move(a_hud), a_ptrUserTeam, a_ptrOpposition);
    }
    bool initializeMainScreen(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
                              CTeamData* a_ptrOpposition);

    void setTogglePageCallback(std::function<void()> a_callback) { m_fnTogglePage = std::move(a_callback); }
    void setGetBattingTeamWinningChancesFunc(WinningChancesCallback a_callback) {
        m_funcGetBattingTeamWinningChances = std::move(a_callback);
    }
    const std::function<void()>& getStartSimulationForMatchPredictionFunc() const { return m_fnStartSimulation; }
    void setStartSimulationForMatchPredictionFunc(std::function<void()> a_callback) {
        m_fnStartSimulation = std::move(a_callback);
    }
    const std::function<void()>& getOnSimulationEnded() const { return m_fnSimulationEnded; }
    void setOnSimulationEnded(std::function<void()> a_callback) { m_fnSimulationEnded = std::move(a_callback); }

    /// Shows "CALCULATING..." until the simulation ends, which may be before this returns.
    void startSimulationForMatchPredictor();
    void modifyForFirstRunProcess(FirstRunState a_eState) override;
    void displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const engine::Dictionary* a_ptrScreensSeen) override;

private:
    void backButtonPressed(engine::MenuItem* a_ptrSender) override { leaveThrough(a_ptrSender); }
    void setHelpHUDVisible(bool a_bOpen) override;
    void addTeamAttributes(const CTeamData* a_ptrUserTeam, const CTeamData* a_ptrOpposition);
    void setupScreenForSimulation();
    void onSimulationEndedEvent();
    /// A new star changes the odds, so they are worked out again.
    void onNewUpsellPlayerSignedEvent();
    void showChance(const char* a_strLabel, const char* a_strMeter, int a_iPercent);
    void moreDetailsButtonCallback();

    engine::Ref<CTeamData> m_ptrUserTeam;
    std::function<void()> m_fnTogglePage;
    WinningChancesCallback m_funcGetBattingTeamWinningChances;
    std::function<void()> m_fnStartSimulation;
    std::function<void()> m_fnSimulationEnded;
    bool m_bFirstRun = false;
};
