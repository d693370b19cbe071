/*
 * Draws the league table as a column of rows on a stretched board, then uses what room is left
 * under it. The rows take their places from the order of the given list, so the caller must pass
 * the teams already ranked. The bottom of the last row decides the board's height, and the board's
 * lower edge decides whether a filler fits. The next fixture and the fillers start hidden: the
 * fixture appears once both its teams are found, a filler once there is room for it.
 */
#include "shell/screens/home/MOXLeagueTableLayer.h"

#include "data/records/CTeamData.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/Labels.h"
#include "framework/support/Placement.h"
#include "framework/support/TextUtils.h"
#include "shell/screens/TeamHelmet.h"

using namespace engine;

namespace {

constexpr const char* kBoard = "PANEL_league_table";
constexpr const char* kRowImage = "PANEL_division_position_home.png";
constexpr const char* kRowShade = "PANEL_league_row.png";
constexpr const char* kUserRowShade = "PANEL_league_row_user.png";
constexpr const char* kBoardImage = "PANEL_league_table.png";
constexpr const char* kFixture = "next_fixture";
/// The first that fits fills the room below a short table.
constexpr std::array kFillers{"ground_view", "semi_finals_note"};
constexpr Color kUserRow = Color::fromRgb(0xE000E0);
constexpr float kTextHeight = 0.4F;
constexpr float kNameWidth = 0.57F;
constexpr float kBoardPadding = 24;
/// Where the season home's next-match panel ends, as a share of the layout's height.
constexpr float kFloor = 0.208F;
constexpr float kFixtureNameWidth = 236;

// a_fX is a share of the row's width, and the anchor says which point of the text sits there, so a
// right anchor makes the text end at a_fX.
Label* addCell(Node* a_ptrRow, const std::string& a_strText, float a_fX, Vec2 a_anchor) {
    Label* label = createLabel(a_strText, FontSize::Title3, FontStyle::Plain, kBlack);
    label->setAnchor(a_anchor);
    label->setPosition(a_ptrRow->size().at(a_fX, kTextHeight));
    a_ptrRow->addChild(label, ZOrder::kElement);
    return label;
}

Sprite* createRow(const CTeamData& a_team, int a_iPlace, bool a_bUser) {
    Sprite* row = Sprite::create(kRowImage);
    if (!row) return nullptr;
    row->setName("league_table_row");
    if (a_bUser) row->setColor(kUserRow);
    placeIn(row, spriteOf(a_bUser ? kUserRowShade : kRowShade), {0.5, 0.5});
    addCell(row, std::to_string(a_iPlace), 0.11F, anchor::kCentre);
    // From 0.17 the name may take 0.57 of the row, so it ends by 0.74 and leaves space for the
    // points, which end at 0.83.
    setLabelSizeToFitWidth(addCell(row, a_team.getDisplayName(), 0.17F, anchor::kLeft), kNameWidth * row->width());
    addCell(row, std::to_string(a_team.getDivisionPoints()), 0.83F, anchor::kRight);
    // The negative anchor starts the text a fifth of its own width to the right of 0.83, which
    // leaves a gap after the points.
    addCell(row, "PTS", 0.83F, {-0.2F, 0.5F});
    if (Sprite* helmet = createTeamHelmet(a_team)) {
        helmet->setPosition(row->size().at(0.015F, 0.44F));
        row->addChild(helmet, ZOrder::kElement);
    }
    return row;
}

const CTeamData* findTeamByName(const TeamList& a_teams, const std::string& a_strName) {
    // Both names go through touppercc, so a difference in case does not stop a match.
    const auto found = std::ranges::find_if(
        a_teams, [&](const auto& a_ptrTeam) { return touppercc(a_ptrTeam->getFullName()) == touppercc(a_strName); });
    // The list keeps ownership of the team; the caller gets a plain pointer, or null when no name
    // matches.
    return found != a_teams.end() ? found->get() : nullptr;
}

} // namespace

MOXLeagueTableLayer* MOXLeagueTableLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return makeInitialised<MOXLeagueTableLayer>(std::move(a_navigation), std::move(a_hud));
}

bool MOXLeagueTableLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("MOXLeagueTableLayer failed in init");
        return false;
    }
    buildScreen("league_table_layer");
    blockTouchesToLowerLayers(false);
    setElementVisible(kFixture, false);
    for (const char* filler : kFillers) setElementVisible(filler, false);
    return true;
}

void MOXLeagueTableLayer::updateLeagueTable(const TeamList& a_teams, const std::string& a_strUserTeamName) {
    const Node* header = nodeNamed("PANEL_league_table_header");
    // Starting from the header's lower edge gives an empty list a board that covers just the
    // header.
    float bottom = header->boundingBox().minY();
    int place = 0;
    for (const auto& team : a_teams) {
        // index counts from 0 for the position, and the increment leaves place counting from 1 for
        // the text: the first team has index 0 and place 1. A row that cannot be made still uses
        // up its place, so the teams after it keep theirs.
        const auto index = static_cast<float>(place++);
        Sprite* row = createRow(*team, place, team->getFullName() == a_strUserTeamName);
        if (!row) continue;
        // Each step down is 0.045 of the layout's height plus 0.4 of a row's height. The third
        // row, index 2, sits at 0.69 - 0.09 = 0.60 of the height, less 0.8 of a row.
        row->setPosition(KZLayoutManager::getInstance()->getPosition(0.5F, 0.69F - 0.045F * index) -
                         Vec2{0, 0.4F * index * row->height()});
        getContentNode()->addChild(row, ZOrder::kElement);
        bottom = row->boundingBox().minY();
    }

    const Vec2 top{header->position().x, header->boundingBox().maxY()};
    // The board reaches from the header's top edge to kBoardPadding below the last row. Being
    // anchored at its top, it grows downwards with the number of rows.
    if (Node* board = NineSlice::create(kBoardImage, {header->width(), top.y - bottom + kBoardPadding})) {
        board->setAnchor(anchor::kTop);
        board->setPosition(top);
        keepElement(kBoard, board, getContentNode(), 0);
    }
    // This is the board's lower edge, not the last row's, so a filler does not run under the
    // padding.
    fillRoomBelow(bottom - kBoardPadding);
}

void MOXLeagueTableLayer::fillRoomBelow(float a_fTableBottom) {
    const float floor = KZLayoutManager::getInstance()->getPosition(0, kFloor).y;
    for (const char* name : kFillers) {
        Node* filler = nodeNamed(name);
        // With the table ending at 900 and the floor at 400 there is room for 500: a filler 520
        // high is passed over, and one 300 high is centred at 650. If the table reaches below the
        // floor the room is negative and nothing is shown.
        if (filler->height() > a_fTableBottom - floor) continue;
        filler->setY((a_fTableBottom + floor) / 2);
        filler->setVisible(true);
        return;
    }
}

void MOXLeagueTableLayer::showNextFixture(const TeamList& a_teams, const std::string& a_strUserTeamName,
                                          const std::string& a_strOpponentName) {
    const CTeamData* user = findTeamByName(a_teams, a_strUserTeamName);
    const CTeamData* opponent = findTeamByName(a_teams, a_strOpponentName);
    // Both teams must be in the list; otherwise the panel is left as it was, which is hidden after
    // init.
    if (!user || !opponent) return;
    for (auto [side, team] : {std::pair{1, user}, {2, opponent}}) {
        setTint(format("ICON_team%d_base_clr", side), team->getCap());
        setText(format("fixture_team%d_name", side), touppercc(team->getFullName()), kFixtureNameWidth);
        setText(format("fixture_team%d_nick", side), touppercc(team->getNickName()), kFixtureNameWidth);
    }
    setElementVisible(kFixture, true);
}

void MOXLeagueTableLayer::setDivisionLogo(const std::string& a_strImage) {
    // std::exchange sets the flag and returns its old value, so once a logo has been set later
    // calls change nothing.
    if (!std::exchange(m_bHasDivisionLogo, true)) setImage("TITLE_division_01", a_strImage);
}

void MOXLeagueTableLayer::setMatchesPlayed(int a_iPlayed, int a_iTotal) {
    setText("total_match_player", format("Played %d of %d", a_iPlayed, a_iTotal));
}
