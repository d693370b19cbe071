/*
 * Declares the summary of season leaders, which also carries the user's captain for whoever needs
 * to read it back.
 */
#pragma once

#include "data/records/CPlayerData.h"
#include "shell/screens/home/SeasonLeadersLayer.h"

/// The leader of each of the running season's leaderboards.
class MOXRankingsSummaryLayer : public SeasonLeadersLayer {
public:
    /// Null without rankings.
    static MOXRankingsSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                           const MOXSeasonRankingsData* a_ptrRankings);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const MOXSeasonRankingsData* a_ptrRankings);

    void show() override;
    void setUserCaptainData(CPlayerData* a_ptrCaptain) { m_ptrCaptain = a_ptrCaptain; }
    CPlayerData* getUserCaptainData() const { return m_ptrCaptain; }

private:
    // Null until setUserCaptainData is called, so getUserCaptainData may return null. The
    // reference keeps the captain alive while the screen holds it.
    engine::Ref<CPlayerData> m_ptrCaptain;
};
