#pragma once

#include "data/records/Lists.h"
#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;

/// The captain's career, season by season.
class MOXCaptainStatsLayer : public MOXBaseLayer {
public:
    static MOXCaptainStatsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, const SeasonList& a_seasons,
                                        CPlayerData* a_ptrCaptain);
};
