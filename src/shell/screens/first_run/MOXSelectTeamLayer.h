#pragma once

#include "data/records/Lists.h"
#include "framework/screens/MOXBaseLayer.h"

/// Every team of the league under five region headers, of which one at a time is open. It reports done with the team
/// that the player touches.
class MOXSelectTeamLayer : public MOXBaseLayer {
public:
    static MOXSelectTeamLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, const TeamList& a_teams);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const TeamList& a_teams);

    void modifyForFirstRunProcess(FirstRunState a_eState) override;

private:
    static constexpr int kRegions = 5;

    /// What a row of the table shows: a region's header, a team, or (with neither) the space at the top.
    struct Row {
        std::optional<int> region = {};
        CTeamData* team = nullptr;
    };

    void backButtonPressed(engine::MenuItem* a_ptrSender) override;
    void addTable();
    void listRows();
    engine::Node* makeRow(int a_iRow) const;
    float rowHeight(int a_iRow) const;
    void rowTouched(int a_iRow);
    void scrollToRegion(int a_iRegion);

    std::array<TeamList, kRegions> m_regions;
    std::optional<int> m_openRegion;
    std::vector<Row> m_rows;
    engine::Size m_headerSize;
    engine::Size m_teamRowSize;
    engine::TableView* m_ptrTable = nullptr;
    bool m_bScrolling = false;
};
