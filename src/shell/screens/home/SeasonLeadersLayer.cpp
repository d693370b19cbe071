/*
 * Fills one panel for the leader of each season leaderboard and opens the full board when a panel
 * is pressed. The table kPanels drives everything: binding the buttons, finding which board was
 * pressed, filling the labels and listing the avatar pictures. Derived screens call
 * buildLeadersScreen, which stores the rankings before anything reads them, binds, builds and then
 * fills.
 */
#include "shell/screens/home/SeasonLeadersLayer.h"

#include <algorithm>
#include <iterator>

#include "data/models/MOXSeasonRankingsData.h"
#include "data/records/CPlayerData.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/TextUtils.h"
#include "shell/ShellGameData.h"
#include "shell/screens/home/Leaderboards.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

// One row ties a leaderboard to the names of its elements in the layout. A name that differs from
// the layout breaks that panel alone, and the compiler can't notice it.
struct LeaderPanel {
    RankingType type;
    const char *button, *avatar, *name, *figure, *star, *unit;
};

constexpr LeaderPanel kPanels[]{
    {RankingType::PlayerOfTheSeason, "PANEL_player_of_the_season", "AVATAR_player_of_the_season",
     "man_of_the_season_playername", "man_of_the_season_playerpoints", "man_of_the_season_star_sprite", "POINTS"},
    {RankingType::MostRuns, "PANEL_most_runs", "AVATAR_most_runs", "most_runs_playername", "most_runs_player_runs",
     "most_runs_star_sprite", "RUNS"},
    {RankingType::MostSixes, "PANEL_most_sixes", "AVATAR_most_sixes", "most_sixes_playername",
     "most_sixes_player_sixes", "most_sixes_star_sprite", "SIXES"},
    {RankingType::MostWickets, "PANEL_most_wickets", "AVATAR_most_wickets", "most_wickets_playername",
     "most_wickets_player_wickets", "most_wickets_star_sprite", "WICKETS"},
};

constexpr float kNameWidth = 380;

/// The faces of the season's leaders, on the two screens of them.
std::vector<std::string> leadersDrawn() {
    std::vector<std::string> pictures;
    const ShellGameData* game = loadedGame();
    // With no game loaded, or no rankings in it, there are no leaders and the list is empty.
    if (!game || !game->rankings) return pictures;
    for (const LeaderPanel& panel : kPanels)
        if (const CPlayerData* leader = seasonLeader(*game->rankings, panel.type))
            std::ranges::copy(MOXPlayerNode::picturesDrawn(*leader, false, false), std::back_inserter(pictures));
    return pictures;
}
// The function is handed over rather than a list, because the leaders depend on the game that is
// loaded.
const DeclaredPictures kDeclaredInSummary{"rankings_summary_layer", leadersDrawn};
const DeclaredPictures kDeclaredAfterSeason{"post_season_summary", leadersDrawn};

} // namespace

void SeasonLeadersLayer::buildLeadersScreen(const std::string& a_strLayout,
                                            const MOXSeasonRankingsData* a_ptrRankings) {
    // Kept as a plain pointer, so the rankings must outlive the screen or at least its last
    // loadScreenData.
    m_ptrRankings = a_ptrRankings;
    for (const LeaderPanel& panel : kPanels)
        bindButton(panel.button, [this](MenuItem* a_ptrSender) { viewBtnCallback(a_ptrSender); });
    buildScreen(a_strLayout);
    loadScreenData();
}

/// The panel that holds the pressed button names the board to open.
void SeasonLeadersLayer::viewBtnCallback(MenuItem* a_ptrSender) {
    const Node* panel = a_ptrSender ? a_ptrSender->parent() : nullptr;
    if (!panel) return;
    // The string_view makes the search compare characters; two plain char pointers would be
    // compared by address.
    const auto* found = std::ranges::find(kPanels, std::string_view(panel->name()), &LeaderPanel::button);
    if (found == std::end(kPanels)) return;
    // The board travels as its enum number, so a press on the sixes panel sends 2. Reordering
    // RankingType changes what the receiver gets.
    changeScreenButtonCallback(a_ptrSender, make<Integer>(static_cast<int>(found->type)));
}

void SeasonLeadersLayer::loadScreenData() {
    if (!m_ptrRankings) return;
    for (const LeaderPanel& panel : kPanels) {
        const CPlayerData* leader = seasonLeader(*m_ptrRankings, panel.type);
        // Set before the skip below, so a board without a leader shows no star, while its texts
        // stay as the layout has them.
        setElementVisible(panel.star, leader && leader->getIsAllStarPlayer());
        if (!leader) continue;

        // Nothing is worn on the head here, so the hair stays the player's own rather than the short form that
        // goes under headwear: he looks as he does on every other screen.
        if (auto* avatar = element<MOXPlayerNode>(panel.avatar)) avatar->setupPlayerNodeForPlayer(leader);
        setText(panel.name, touppercc(leader->getFullPlayerNameUptoSize(kRankedNameLength)), kNameWidth);
        setText(panel.figure, engine::format("%d %s", rankingFigure(*leader, panel.type), panel.unit));
        // Measured after the name is set, since the box follows the text. The star goes to the
        // corner at the least x and the greatest y.
        const Rect name = labelNamed(panel.name)->boundingBox();
        nodeNamed(panel.star)->setPosition(name.minX(), name.maxY());
    }
}
