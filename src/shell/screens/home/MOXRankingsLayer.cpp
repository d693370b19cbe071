/*
 * Shows the season's leaderboards as pages of a pager, one table for each ranking type, with
 * arrows to turn them. The tables are created from one set of rankings and kept in m_tables, so
 * that a change of the player's avatar or name can redraw them all. The pictures needed are
 * gathered from the same table class, using the loaded game's rankings.
 */
#include "shell/screens/home/MOXRankingsLayer.h"

#include "framework/EventNames.h"
#include "framework/screens/DeclaredPictures.h"
#include "shell/ShellGameData.h"
#include "shell/screens/home/Leaderboards.h"

using namespace engine;

namespace {
constexpr float kPageTurnSeconds = 0.2F;
constexpr int kListenerPriority = 30;

/// The leaders of its tables, of the season's rankings that the navigator hands it.
std::vector<std::string> drawnFromData() {
    std::vector<std::string> pictures;
    const ShellGameData* game = loadedGame();
    // Without a loaded game or its rankings nothing is declared.
    if (!game || !game->rankings) return pictures;
    for (RankingType type : kRankingTypes)
        std::ranges::copy(MOXRankingTableLayer::picturesDrawn(*game->rankings, type), std::back_inserter(pictures));
    return pictures;
}
const DeclaredPictures kDeclared{"rankings_layer", drawnFromData};

} // namespace

MOXRankingsLayer* MOXRankingsLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                           const MOXSeasonRankingsData* a_ptrRankings) {
    return createScreen<MOXRankingsLayer>("MOXRankingsLayer", std::move(a_navigation), std::move(a_hud), a_ptrRankings);
}

bool MOXRankingsLayer::init(NavigationCallback a_navigation, HUDCallback a_hud,
                            const MOXSeasonRankingsData* a_ptrRankings) {
    if (!a_ptrRankings || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("MOXRankingsLayer failed to init");
        return false;
    }
    // The pager does not exist yet. The handlers read m_ptrPager when pressed, by which time
    // addScrollView has set it.
    bindButton(
        "ICON_arrow_left", [this] { m_ptrPager->moveToPreviousPage(kPageTurnSeconds); }, ZOrder::kAboveSiblings);
    bindButton(
        "ICON_arrow_right", [this] { m_ptrPager->moveToNextPage(kPageTurnSeconds); }, ZOrder::kAboveSiblings);
    populateBaseScreen("rankings_layer");
    addScrollView(a_ptrRankings);
    startTransitionWithOrientation(false);

    const auto updateTables = [this] {
        for (const auto& table : m_tables) table->updateRankingTable();
    };
    listen(EventName::kPlayerAvatarNameUpdated, updateTables, kListenerPriority);
    return true;
}

void MOXRankingsLayer::addScrollView(const MOXSeasonRankingsData* a_ptrRankings) {
    // The order of kRankingTypes becomes the order of the pages, which jumpToRankingPage relies
    // on.
    for (RankingType type : kRankingTypes) {
        if (auto* table = MOXRankingTableLayer::create(getNavigationCallback(), type, a_ptrRankings))
            m_tables.emplace_back(table);
    }
    m_ptrPager = ScrollLayer::layerWithLayers({m_tables.begin(), m_tables.end()}, 1, true);
    m_ptrPager->initializePageIndicator(entryOfType("pageindex"), false);
    m_ptrPager->addPageIndicatorsToParent(getContentNode());
    getContentNode()->addChild(m_ptrPager);
}
