/*
 * Declares a screen whose statistics cell is optional but whose captain is required.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;

/// The captain's figures for the season that has just ended.
class MOXSeasonSummaryScreen : public MOXBaseLayer {
public:
    static MOXSeasonSummaryScreen* create(NavigationCallback a_navigation, HUDCallback a_hud, int a_iSeasonNumber,
                                          CPlayerData* a_ptrCaptain);
    // False for a null captain; one without division statistics still gets the screen.
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, int a_iSeasonNumber, CPlayerData* a_ptrCaptain);

private:
    void addStatsCell(const CPlayerData& a_captain, int a_iSeasonNumber);
};
