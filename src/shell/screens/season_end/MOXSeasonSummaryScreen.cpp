#include "shell/screens/season_end/MOXSeasonSummaryScreen.h"

#include "data/records/CPlayerData.h"
#include "framework/ScreenState.h"
#include "framework/support/TextUtils.h"
#include "team/avatar/MOXPlayerNode.h"
#include "team/captain/MOXSeasonStatsCell.h"

using namespace engine;

namespace {
constexpr float kStatsHeightShare = 0.33F;
constexpr int kNameLength = 20;
constexpr float kNameWidth = 640;
} // namespace

std::vector<std::string> MOXSeasonSummaryScreen::picturesDrawn(const CPlayerData& a_captain) {
    // The layout's portrait is of the usual size.
    std::vector<std::string> pictures = MOXPlayerNode::picturesDrawn(a_captain, false, false);
    if (const SeasonStatsModel* season = a_captain.getPlayerStatsForDivision())
        std::ranges::copy(MOXSeasonStatsCell::picturesDrawn(*season, false), std::back_inserter(pictures));
    return pictures;
}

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
    setPortrait("captain_portrait", a_ptrCaptain);
    setText("captain_name", touppercc(a_ptrCaptain->getFullPlayerNameUptoSize(kNameLength)), kNameWidth);
    addStatsCell(*a_ptrCaptain, a_iSeasonNumber);
    return true;
}

void MOXSeasonSummaryScreen::addStatsCell(const CPlayerData& a_captain, int a_iSeasonNumber) {
    SeasonStatsModel* season = a_captain.getPlayerStatsForDivision();
    Node* cell = season ? MOXSeasonStatsCell::create(season, a_iSeasonNumber, false) : nullptr;
    if (!cell) return;
    cell->setPosition(0, kStatsHeightShare * ScreenState::getInstance()->getVisibleSize().height);
    getContentNode()->addChild(cell, ZOrder::kElement);
}
