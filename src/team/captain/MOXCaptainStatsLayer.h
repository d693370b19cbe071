#pragma once

#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/records/Lists.h"
#include "team/captain/CaptainScreen.h"

/// The captain's career, the way to his achievements, and then his seasons, newest first.
class MOXCaptainStatsLayer : public CaptainScreen {
public:
    /// `a_seasons` are the finished ones, oldest first.
    static MOXCaptainStatsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, const SeasonList& a_seasons,
                                        CPlayerData* a_ptrCaptain);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const SeasonList& a_seasons,
              CPlayerData* a_ptrCaptain);

private:
    void addTable();
    engine::Node* makeRow(int a_iRow);
    engine::Node* makeGameServicesRow();
    engine::Node* makeSeasonCell(int a_iSeasonNumber);
    void achievementsPressed();
    void setHelpHUDVisible(bool a_bOpen) override;

    engine::Ref<MOXCaptainCareerStatsModel> m_ptrCareer;
    /// Oldest first, ending with the one in progress if there is one.
    SeasonList m_seasons;
    engine::TableView* m_ptrTable = nullptr;
};
