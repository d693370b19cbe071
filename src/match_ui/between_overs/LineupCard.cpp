/*
 * Draws one player's card in two layers: a fixed panel, and a content node that is emptied and
 * refilled for each player. `showPlayer` has to come first, since it clears whatever the other
 * `show` calls have added. Positions are fractions of the card's size, which is taken from the
 * panel image. The card keeps pointers only to the parts it changes later: the skill title, the
 * two forms of the style and the change button.
 */
#include "match_ui/between_overs/LineupCard.h"

#include "data/records/CPlayerData.h"
#include "match/records/BatsmanStats.h"
#include "match_ui/MatchMenus.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;
using namespace MatchMenus;

namespace {

constexpr Color kPaleBlue = Color::fromRgb(0xA0DCFF);
constexpr int kLongestName = 16;
constexpr float kPortraitScale = 0.725F;

// Fractions of the card
constexpr float kColumn = 0.65F;
constexpr float kTitleHeight = 0.68F;
// The title moves down a little in the compact view: on a card 200 high, from 136 to 129.
constexpr float kCompactTitleHeight = 0.645F;
constexpr float kFiguresHeight = 0.3F;

} // namespace

LineupCard* LineupCard::create(bool a_bWithSkill) {
    auto* card = make<LineupCard>();
    Sprite* base = addSprite(card, a_bWithSkill ? "PANEL_player_card_end_over.png" : "PANEL_player_card_end_over_2.png",
                             {}, anchor::kBottomLeft);
    // The panel is a child of the card itself and not of the content node, so it survives
    // `showPlayer`.
    base->setName("base_sprite");
    // Must be set before any `show` call, as they all place their parts by `size()`.
    card->setSize(base->size());
    card->m_ptrContent = place(card, Node::create(), {});
    return card;
}

void LineupCard::showPlayer(const CPlayerData& a_player, bool a_bMirrored) {
    m_ptrContent->removeAllChildren();
    // The nodes behind these pointers have just been removed. `setCompact` and
    // `restoreChangeButton` test them for null, so a stale one would be used as if it were still
    // on the card.
    m_ptrTitle = m_ptrOneLineStyle = m_ptrTwoLineStyle = nullptr;
    m_ptrChangeButton = nullptr;

    Label* name =
        createLabel(a_player.getFullPlayerNameUptoSize(kLongestName), FontSize::Title3, FontStyle::Plain, kBlack);
    place(m_ptrContent, name, size().at(kColumn, 0.875F));
    // A name of sixteen letters would run past the card's title strip and over the portrait.
    setLabelSizeToFitWidth(name, width() * 0.42F);
    // The star sits against the left edge of the name, so it can be placed only after the label
    // has been shrunk to its final width.
    if (a_player.getIsAllStarPlayer())
        addSprite(m_ptrContent, "ICON_star_player_black.png", {name->boundingBox().minX(), name->position().y},
                  anchor::kRight);

    // `place` passes a null portrait through, and the card is then shown without one.
    if (auto* portrait = place(m_ptrContent, MOXPlayerNode::create(&a_player, false, false), size().at(0.19F, 0.055F),
                               anchor::kBottom)) {
        portrait->setScale(kPortraitScale);
        portrait->setFlippedX(a_bMirrored);
    }
}

void LineupCard::showSkill(const std::string& a_strTitle, const std::string& a_strIcon, float a_fIconScale,
                           int a_iSkill) {
    addSprite(m_ptrContent, a_strIcon, size().at(0.855F, 0.64F))->setScale(a_fIconScale);
    place(m_ptrContent, createLabel(std::to_string(a_iSkill), FontSize::Title1, FontStyle::Plain, kWhite),
          size().at(0.928F, 0.64F));
    // Kept because `setCompact` moves it.
    m_ptrTitle = place(m_ptrContent, createLabel(a_strTitle, FontSize::Title3, FontStyle::Italic, kWhite),
                       size().at(kColumn, kTitleHeight));
}

// Creates both forms of the text at once, so that switching views later only changes which one is
// visible.
void LineupCard::showStyle(const std::string& a_strOneLine, const std::string& a_strTwoLines) {
    m_ptrOneLineStyle = place(m_ptrContent, createLabel(a_strOneLine, FontSize::Title5, FontStyle::Italic, kPaleBlue),
                              size().at(kColumn, 0.575F));
    m_ptrTwoLineStyle = place(m_ptrContent, createLabel(a_strTwoLines, FontSize::Title2, FontStyle::Italic, kPaleBlue),
                              size().at(kColumn, 0.36F));
    m_ptrTwoLineStyle->setAlignment(HAlign::Centre);
    // Both labels would otherwise show together. This also puts the title, if there is one, at its
    // full-view height.
    setCompact(false);
}

// The label is not remembered, so `setCompact` has no effect on it.
void LineupCard::showCaption(const std::string& a_strText) {
    place(m_ptrContent, createLabel(a_strText, FontSize::Title3, FontStyle::Italic, kPaleBlue),
          size().at(kColumn, 0.62F));
}

void LineupCard::showBowlingStyle(const std::string& a_strStyle) {
    // This text, the figures and the change button all lie around the same height of the column,
    // from 0.24 to 0.3, so a card has room for just one of them.
    place(m_ptrContent, createLabel(a_strStyle, FontSize::Title2, FontStyle::Italic, kPaleBlue),
          size().at(kColumn, 0.24F));
}

void LineupCard::showFigures(const BatsmanStats& a_figures) {
    // Title and value share one point, the title standing on it and the value hanging below, so
    // they meet at that height whatever their font sizes. The two columns lie 0.075 to either side
    // of `kColumn`.
    const auto addColumn = [this](const char* a_strTitle, int a_iValue, float a_fX) {
        const Vec2 at = size().at(a_fX, kFiguresHeight);
        place(m_ptrContent, createLabel(a_strTitle, FontSize::Title3, FontStyle::Italic, kPaleBlue), at,
              anchor::kBottom);
        place(m_ptrContent, createLabel(std::to_string(a_iValue), FontSize::Title2, FontStyle::Plain, kWhite), at,
              anchor::kTop);
    };
    addColumn("RUNS", a_figures.getRunsScored(), 0.575F);
    addColumn("BALLS", a_figures.getBallsFaced(), 0.725F);
}

void LineupCard::showChangeButton(const char* a_strName, std::function<void()> a_onPress) {
    m_ptrChangeButton = addButton(addMenu(m_ptrContent), a_strName, "BTN_change.png", size().at(kColumn, 0.28F),
                                  anchor::kCentre, [onPress = std::move(a_onPress)](MenuItem* a_ptrSender) {
                                      // Hidden before the handler runs, so a handler that calls
                                      // `restoreChangeButton` has the last word, and one that
                                      // rebuilds the card does not leave this line touching a
                                      // removed button.
                                      a_ptrSender->setVisible(false);
                                      onPress();
                                  });
}

void LineupCard::restoreChangeButton() {
    if (m_ptrChangeButton) m_ptrChangeButton->setVisible(true);
}

void LineupCard::setCompact(bool a_bCompact) {
    if (m_ptrTitle) m_ptrTitle->setY(height() * (a_bCompact ? kCompactTitleHeight : kTitleHeight));
    // The two forms are created and cleared together, so testing one is enough. A card without a
    // style may still have had its title moved above.
    if (!m_ptrOneLineStyle) return;
    m_ptrOneLineStyle->setVisible(!a_bCompact);
    m_ptrTwoLineStyle->setVisible(a_bCompact);
}
