/*
 * Lays out a scorecard from the top down inside one container. addHeader must come first, since it
 * creates the container and sets the indent and the place of the first row; each addRow then moves
 * that place down, and addFooter closes the page below the last row and shifts the whole container
 * to balance the space.
 */
#include "match_ui/between_overs/ScorecardPage.h"

#include "data/models/MOXScorecardPresentationModel.h"
#include "framework/ScreenState.h"
#include "match/records/Team.h"
#include "match_ui/MatchMenus.h"

using namespace engine;
using namespace MatchMenus;

namespace {

constexpr const char* kHeaderImage = "PANEL_scorecard_header.png";
constexpr Color kAtTheCrease = Color::fromRgb(0xE000E0);
constexpr float kRowPitch = 118;
constexpr float kColumnPitch = 150;
/// From the end of the longest name to the middle of the first column.
constexpr float kNameClearance = 95;
constexpr float kFooterGap = 11;
constexpr float kFooterMargin = 80;
constexpr float kStarScale = 0.7F;

// Header and rows both measure from here, which keeps their columns in line if the bars are
// equally wide: a bar of 1000 starts its figures at 480.
float firstColumn(const Node* a_ptrBar) {
    return a_ptrBar->width() / 2 - 20;
}

float headerTextY(const Node* a_ptrHeader) {
    return a_ptrHeader->height() / 2 - 10;
}

void addName(Node* a_ptrBar, Label* a_ptrName, Vec2 a_at) {
    place(a_ptrBar, a_ptrName, a_at, anchor::kLeft);
    // The name gets what is left before the first column: on a bar of 1000 with an indent of 60,
    // 480 - 95 - 60 = 325.
    setLabelSizeToFitWidth(a_ptrName, firstColumn(a_ptrBar) - kNameClearance - a_at.x);
}

Label* createHeading(const std::string& a_strText) {
    return createLabel(a_strText, FontSize::Title3, FontStyle::Plain, kWhite);
}

} // namespace

void ScorecardPage::addHeader(const std::string& a_strTitleImage, const Team& a_team, float a_fIndent,
                              const std::vector<Cell>& a_columns) {
    m_fIndent = a_fIndent;
    m_ptrContainer = place(this, Node::create(), ScreenState::getInstance()->getVisibleOriginWithOffset());
    const Vec2 top = layoutBox().size.at(0.5F, 1);
    const Sprite* title = addSprite(m_ptrContainer, a_strTitleImage, top, anchor::kTop);
    Sprite* header = addSprite(m_ptrContainer, kHeaderImage, top - Vec2{0, title->height()}, anchor::kTop);
    addName(header, createHeading(a_team.getTeamDataModel()->getFullName()), {m_fIndent, headerTextY(header)});
    addCells(header, a_columns, headerTextY(header), kWhite);
    // Half a pitch below the header's lower edge: a header 100 high with its top at 900 puts the
    // first row at 741 and the next at 623.
    m_nextRow = header->position() - Vec2{0, header->height() + kRowPitch / 2};
}

void ScorecardPage::addRow(const CPlayerData* a_ptrPlayer, const std::vector<Cell>& a_figures, bool a_bHighlighted) {
    Sprite* bar = addSprite(m_ptrContainer, "PANEL_scorecard_bar.png", m_nextRow);
    bar->setName("scorecard_row");
    // Moves on before the null check, so a row without a player still leaves an empty bar in its
    // place.
    m_nextRow.y -= kRowPitch;
    if (!a_ptrPlayer) return;

    if (a_bHighlighted) bar->setColor(kAtTheCrease);
    const Color ink = a_bHighlighted ? kWhite : kBlack;
    const Vec2 nameAt{m_fIndent, bar->height() / 2};
    // Anchored by its right edge where the name begins, so the star fills the indent and does not
    // push the name along.
    if (a_ptrPlayer->getIsAllStarPlayer())
        addSprite(bar, a_bHighlighted ? "ICON_star_player_white.png" : "ICON_star_player_black.png", nameAt,
                  anchor::kRight)
            ->setScale(kStarScale);
    addName(bar, createLabel(a_ptrPlayer->getPlayerName(), FontSize::Title4, FontStyle::Plain, ink), nameAt);
    addCells(bar, a_figures, nameAt.y, ink);
}

// Cells run rightwards at a fixed pitch, for example at 480, 630 and 780, whatever the width of
// their texts.
void ScorecardPage::addCells(Node* a_ptrBar, const std::vector<Cell>& a_cells, float a_fY, Color a_ink) {
    Vec2 at{firstColumn(a_ptrBar), a_fY};
    for (const auto& [text, size] : a_cells) {
        place(a_ptrBar, createLabel(text, size, FontStyle::Plain, a_ink), at);
        at.x += kColumnPitch;
    }
}

void ScorecardPage::addFooter(const MOXScorecardPresentationModel& a_innings) {
    Sprite* footer = addSprite(m_ptrContainer, kHeaderImage, m_nextRow - Vec2{0, kFooterGap});
    const float y = headerTextY(footer);
    place(footer,
          createHeading(engine::format("SCORE  %d for %d", a_innings.getInningsRunsScored(),
                                       a_innings.getInningsWicketsFallen())),
          {m_fIndent, y}, anchor::kLeft);
    place(footer,
          createHeading(
              engine::format("OVERS %d.%d", a_innings.getInningsOversBowled(), a_innings.getInningsLastBowlNumber())),
          {footer->width() - kFooterMargin, y}, anchor::kRight);

    // The room between the footer's lower edge and a tenth of the page's height. Half of it goes
    // above the card: with the edge at 300 and the limit at 108, 192 is spare and the container
    // drops by 96. A footer below the limit makes it negative and lifts the container.
    const float spare = footer->boundingBox().minY() - inBox(0, 0.1F).y;
    m_ptrContainer->setY(m_ptrContainer->position().y - spare / 2);
}
