#pragma once

#include "data/records/MOXPostDivisionData.h"
#include "framework/screens/MOXBaseLayer.h"

/// Shows the player's team going up, going down or staying, and lets the player move to another team.
class MOXDivisionChangeLayer : public MOXBaseLayer {
public:
    static MOXDivisionChangeLayer* create(MOXPostDivisionData* a_ptrData, const std::string& a_strNextDivisionLogo,
                                          NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(MOXPostDivisionData* a_ptrData, const std::string& a_strNextDivisionLogo, NavigationCallback a_navigation,
              HUDCallback a_hud);

    void setDivisionChangeUICallback(std::function<void()> a_callback) { m_onNext = std::move(a_callback); }
    void setSavePostDivisionDataCallback(std::function<void(MOXPostDivisionData*)> a_callback) {
        m_saveData = std::move(a_callback);
    }

    void populateHelpData(const std::string& a_strKey) override;
    void displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const engine::Dictionary* a_ptrScreensSeen) override;
    void modifyForFirstRunProcess(FirstRunState a_eState) override;

private:
    enum class Season { This, Next };

    void modifyPromotedAndRelegatedTeamPos(TeamList& a_teams) const;
    void loadScreenAssets(const std::string& a_strNextDivisionLogo);
    engine::Node* createLeagueTableLayer(Season a_eSeason, const TeamList& a_teams, const std::string& a_strLogo) const;

    /// The player's row stays while the tables pass beneath it. A direction is 1 for right (up the ladder), or -1.
    void animateChangeOfDivision(int a_iDirection);
    void animateStay();
    void exchangeRow(const std::string& a_strLeaverId, const CTeamData* a_ptrNewcomer, int a_iDirection);
    void showHelpMessage();

    void userTeamChanged(CTeamData* a_ptrTeam);

    engine::Ref<MOXPostDivisionData> m_ptrData;
    engine::Ref<engine::Node> m_ptrThisTable;
    engine::Ref<engine::Node> m_ptrNextTable;
    /// Null when the final table lacks the player's team.
    engine::Ref<engine::Node> m_ptrUserRow;
    int m_iUserRowIndex = 0;
    std::function<void()> m_onNext;
    std::function<void(MOXPostDivisionData*)> m_saveData;
};
