/*
 * Builds one leaderboard as a column of rows, with a large row for the leader and smaller numbered
 * rows below. Both the drawing and the list of needed pictures take their players from
 * shownPlayers and stop at kPlaces, so they agree on who is on the board. An update removes the
 * rows by their shared tag and builds them afresh from the rankings. The layer keeps a plain
 * pointer to those rankings, which therefore have to outlive it.
 */
#include "shell/screens/home/MOXRankingTableLayer.h"

#include "data/models/MOXSeasonRankingsData.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/Labels.h"
#include "framework/support/Placement.h"
#include "shell/screens/home/Leaderboards.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

// What differs in looks between the boards: the title picture of the page, and the headwear put on
// the leader's portrait.
struct BoardLook {
    const char* title;
    const char* headwear;
};

/// By `RankingType`.
constexpr BoardLook kLooks[]{{"TITLE_player_of_season.png", "avatar_accessory_3.png"},
                             {"TITLE_most_runs.png", "avatar_accessory_1.png"},
                             {"TITLE_most_sixes.png", "avatar_accessory_2.png"},
                             {"TITLE_most_wickets.png", "avatar_accessory_4.png"}};

constexpr Color kLeaderTeamColor = Color::fromRgb(0xA0DCFF);
// Fractions of the row's size, used for both kinds of row. The label is anchored on its right, so
// figures such as 7 and 112 end at the same edge.
constexpr Vec2 kFigureAt{0.83, 0.5};
// A position in the row's own units, unlike the fractions used for the labels.
constexpr Vec2 kPortraitAt{170, 20};
constexpr float kPortraitScale = 0.33F;
constexpr float kNameWidth = 440;

// The name is shortened twice over: first to a number of characters, then the label is fitted to
// kNameWidth, since names of equal length can differ in width.
void addName(Node* a_ptrRow, const CPlayerData& a_player, Color a_color, Vec2 a_fractions, Vec2 a_anchor) {
    Label* name =
        createLabel(a_player.getFullPlayerNameUptoSize(kRankedNameLength), FontSize::Title3, FontStyle::Plain, a_color);
    setLabelSizeToFitWidth(placeIn(a_ptrRow, name, a_fractions, a_anchor), kNameWidth);
}

void addTeam(Node* a_ptrRow, const CPlayerData& a_player, Color a_color, float a_fX) {
    const std::string team = a_player.getTeamName() + " " + a_player.getTeamNick();
    placeIn(a_ptrRow, createLabel(team, FontSize::Title5, FontStyle::Plain, a_color), {a_fX, 0.3}, anchor::kLeft);
}

/// The table's players, best first. A board on which nobody has a figure yet has nobody on it, rather than ten players
/// level on nothing.
const PlayerList& shownPlayers(const MOXSeasonRankingsData& a_rankings, RankingType a_eType) {
    // Static because the function returns a reference, which would dangle if it referred to a
    // local list.
    static const PlayerList kNobody;
    return seasonLeader(a_rankings, a_eType) ? rankedPlayers(a_rankings, a_eType) : kNobody;
}

/// The panel of a row below the leader's, which marks the player's own captain.
const char* rowPanel(const MOXSeasonRankingsData& a_rankings, const CPlayerData& a_player) {
    // The rankings may have no captain, in which case no row is marked. Players are compared by
    // ID, so two separate records of the same player still match.
    const CPlayerData* captain = a_rankings.getCaptain();
    const bool isUser = captain && captain->getPlayerID() == a_player.getPlayerID();
    return isUser ? "PANEL_rankings_small_captain.png" : "PANEL_rankings_small.png";
}

} // namespace

MOXRankingTableLayer* MOXRankingTableLayer::create(NavigationCallback a_navigation, RankingType a_eType,
                                                   const MOXSeasonRankingsData* a_ptrRankings) {
    return makeInitialised<MOXRankingTableLayer>(std::move(a_navigation), a_eType, a_ptrRankings);
}

bool MOXRankingTableLayer::init(NavigationCallback a_navigation, RankingType a_eType,
                                const MOXSeasonRankingsData* a_ptrRankings) {
    // The null test comes first, so the base is not initialised without rankings. A page has no
    // HUD callback of its own and passes null.
    if (!a_ptrRankings || !MOXBaseLayer::init(std::move(a_navigation), nullptr)) {
        engine::log("MOXRankingTableLayer failed to init");
        return false;
    }
    m_eType = a_eType;
    m_ptrRankings = a_ptrRankings;
    buildScreen("ranking_table_layer");
    // The type is used as an index, so kLooks needs an entry for each type, in the order of the
    // enum's values.
    setImage("title", kLooks[static_cast<int>(m_eType)].title);
    createTableCells();
    return true;
}

// createTableCells only adds rows, so the old ones have to go first or the new ones would lie on
// top of them. The loop ends when no child carries the tag.
void MOXRankingTableLayer::updateRankingTable() {
    while (Node* row = getContentNode()->childByTag(kRowTag)) row->removeFromParent();
    createTableCells();
}

// Stacks the rows downwards from a fixed top, each hung by its top edge. If the top is at 800, the
// leader's row 200 high and the others 90, the second row starts at 600 and the third at 510.
// Fewer players than kPlaces give a shorter table, and an empty board shows "no_entries" instead.
void MOXRankingTableLayer::createTableCells() {
    const PlayerList& players = shownPlayers(*m_ptrRankings, m_eType);
    setElementVisible("no_entries", players.empty());
    Vec2 top = KZLayoutManager::getInstance()->getPosition(0.5F, 0.82F);
    for (std::size_t i = 0; i < std::min(players.size(), MOXSeasonRankingsData::kPlaces); ++i) {
        // The leader's row carries no number. Index 1 is the first to print one, which is 2.
        Node* row = i == 0 ? createLeaderRow(*players[i]) : createRow(*players[i], static_cast<int>(i) + 1);
        row->setAnchor(anchor::kTop);
        row->setPosition(top);
        row->setTag(kRowTag);
        getContentNode()->addChild(row, ZOrder::kElement);
        top.y -= row->height();
    }
}

// Has to keep step with createTableCells: a change to which rows appear, or to their panels,
// belongs in both. Ten players give the leader's portrait pictures followed by nine panel names,
// repeats included.
std::vector<std::string> MOXRankingTableLayer::picturesDrawn(const MOXSeasonRankingsData& a_rankings,
                                                             RankingType a_eType) {
    const PlayerList& players = shownPlayers(a_rankings, a_eType);
    if (players.empty()) return {};
    std::vector<std::string> pictures = MOXPlayerNode::picturesDrawnUnderHeadwear(*players.front(), false, false);
    for (std::size_t i = 1; i < std::min(players.size(), MOXSeasonRankingsData::kPlaces); ++i)
        pictures.emplace_back(rowPanel(a_rankings, *players[i]));
    return pictures;
}

Node* MOXRankingTableLayer::createLeaderRow(const CPlayerData& a_player) const {
    Sprite* row = spriteOf("PANEL_rankings_large.png");
    addName(row, a_player, kWhite, {0.33, 0.43}, anchor::kBottomLeft);
    addTeam(row, a_player, kLeaderTeamColor, 0.33F);
    const std::string figure = std::to_string(rankingFigure(a_player, m_eType));
    placeIn(row, createLabel(figure, FontSize::Title2, FontStyle::Plain, kWhite), kFigureAt, anchor::kRight);

    // A missing portrait is tolerated, and the row then goes without one. The headwear depends on
    // the board, not on what the player wears.
    if (auto* portrait =
            placeIn(row, MOXPlayerNode::create(&a_player, false, false), {}, anchor::kBottomLeft, kPortraitScale)) {
        Sprite* headwear = spriteOf(kLooks[static_cast<int>(m_eType)].headwear);
        headwear->setAnchor(anchor::kBottomLeft);
        portrait->setAvatarHeadwear(headwear);
        // Replaces the placing by fractions above, which was given only a zero position.
        portrait->setPosition(kPortraitAt);
    }
    if (a_player.getIsAllStarPlayer())
        placeIn(row, spriteOf("ICON_star_player_white.png"), {0.3, 0.56}, anchor::kCentre, 0.8F);
    return row;
}

Node* MOXRankingTableLayer::createRow(const CPlayerData& a_player, int a_iRank) const {
    Sprite* row = spriteOf(rowPanel(*m_ptrRankings, a_player));
    placeIn(row, createLabel(std::to_string(a_iRank), FontSize::Title3, FontStyle::Display, kBlack), {0.17, 0.5});
    addName(row, a_player, kBlack, {0.25, 0.7}, anchor::kLeft);
    addTeam(row, a_player, kGrey, 0.25F);
    const std::string figure = std::to_string(rankingFigure(a_player, m_eType));
    placeIn(row, createLabel(figure, FontSize::Title3, FontStyle::Plain, kBlack), kFigureAt, anchor::kRight);
    if (a_player.getIsAllStarPlayer())
        placeIn(row, spriteOf("ICON_star_player_black.png"), {0.225, 0.72}, anchor::kCentre, 0.7F);
    return row;
}
