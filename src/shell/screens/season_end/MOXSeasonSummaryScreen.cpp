/*
 * Builds the end-of-season screen from a named layout and adds a cell with the captain's figures.
 * The figures are read on two paths: init draws the cell for the captain it is given, while the
 * declared picture list is worked out from the captain of the loaded game. Both paths cope with a
 * captain who has no division statistics.
 */
#include "shell/screens/season_end/MOXSeasonSummaryScreen.h"

#include "data/records/CPlayerData.h"
#include "framework/ScreenState.h"
#include "framework/screens/DeclaredPictures.h"
#include "shell/ShellGameData.h"
#include "team/captain/MOXSeasonStatsCell.h"

using namespace engine;

namespace {

// Height of the cell's position as a share of the visible height: 1000 points give a y of 330.
constexpr float kStatsHeightShare = 0.33F;

/// The captain's season, the division's title and the awards.
std::vector<std::string> drawnFromData() {
    // Any null along this chain ends in an empty list.
    const ShellGameData* game = loadedGame();
    const CPlayerData* captain = game ? game->captain() : nullptr;
    const SeasonStatsModel* season = captain ? captain->getPlayerStatsForDivision() : nullptr;
    return season ? MOXSeasonStatsCell::picturesDrawn(*season, false) : std::vector<std::string>{};
}
// Takes the function, not its result, so the list can follow the game loaded when it is called.
// The name is the one init passes to buildScreen.
const DeclaredPictures kDeclared{"season_summary_layer", drawnFromData};

} // namespace

MOXSeasonSummaryScreen* MOXSeasonSummaryScreen::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                       int a_iSeasonNumber, CPlayerData* a_ptrCaptain) {
    return createScreen<MOXSeasonSummaryScreen>("MOXSeasonSummaryScreen", std::move(a_navigation), std::move(a_hud),
                                                a_iSeasonNumber, a_ptrCaptain);
}

bool MOXSeasonSummaryScreen::init(NavigationCallback a_navigation, HUDCallback a_hud, int a_iSeasonNumber,
                                  CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::SeasonSummary);
    bindNavigationButton(kNextButton);
    buildScreen("season_summary_layer");
    addStatsCell(*a_ptrCaptain, a_iSeasonNumber);
    return true;
}

void MOXSeasonSummaryScreen::addStatsCell(const CPlayerData& a_captain, int a_iSeasonNumber) {
    SeasonStatsModel* season = a_captain.getPlayerStatsForDivision();
    // The false here matches the one given to picturesDrawn above; change them together, or the
    // declared pictures may differ from those drawn.
    Node* cell = season ? MOXSeasonStatsCell::create(season, a_iSeasonNumber, false) : nullptr;
    // The screen still opens without the cell, as init is not told.
    if (!cell) return;
    cell->setPosition(0, kStatsHeightShare * ScreenState::getInstance()->getVisibleSize().height);
    getContentNode()->addChild(cell, ZOrder::kElement);
}
