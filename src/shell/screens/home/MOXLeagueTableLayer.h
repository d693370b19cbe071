#pragma once

#include "data/records/Lists.h"
#include "framework/screens/MOXBaseLayer.h"

/// The points table, which the season home shows during the pool stage.
class MOXLeagueTableLayer : public MOXBaseLayer {
public:
    static MOXLeagueTableLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    /// Adds a row for each team, leader first.
    void updateLeagueTable(const TeamList& a_teams, const std::string& a_strUserTeamName);
    /// Sets the two teams face to face above the table.
    void showNextFixture(const TeamList& a_teams, const std::string& a_strUserTeamName,
                         const std::string& a_strOpponentName);
    /// Only the first call counts.
    void setDivisionLogo(const std::string& a_strImage);
    void setMatchesPlayed(int a_iPlayed, int a_iTotal);

private:
    void fillRoomBelow(float a_fTableBottom);

    bool m_bHasDivisionLogo = false;
};
