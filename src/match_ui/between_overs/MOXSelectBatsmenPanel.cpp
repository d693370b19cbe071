/*
 * Fills two cards with the batsmen at the crease or about to come in, and records as an end's
 * choice a batsman who has not yet batted. When the user bats, a card may carry a change button:
 * pressing it marks that end and calls the listener, moveOutOfScreen then leaves that card alone
 * on view, and playerSelected brings the answer back through showBatsman. populatePanel has to run
 * first, because it creates the cards that the other methods use untested.
 */
#include "match_ui/between_overs/MOXSelectBatsmenPanel.h"

#include "framework/widgets/PlayerTexts.h"
#include "match/FirstRun.h"
#include "match/MOXMatchController.h"
#include "match/TManager.h"
#include "match_ui/MatchMenus.h"
#include "match_ui/between_overs/LineupCard.h"

using namespace engine;

namespace {

constexpr float kSkillIconScale = 0.5F;
constexpr float kSpecialBatScale = 0.22F;

bool isUserBatting() {
    return MOXMatchController::getInstance()->isUserBatting();
}

bool isRightHanded(const CPlayerData& a_player) {
    return a_player.getBatHand() == "right";
}

void populatePanelForBowling(LineupCard& a_card, const Player& a_batsman) {
    a_card.showCaption(isRightHanded(*a_batsman.getPlayerDataModel()) ? "RIGHT HANDED" : "LEFT HANDED");
    a_card.showFigures(*a_batsman.getBatsmanStats());
}

} // namespace

void MOXSelectBatsmenPanel::populatePanel(const Player* a_ptrStriker, const Player* a_ptrNonStriker) {
    for (End* end : {&m_striker, &m_nonStriker})
        end->m_ptrCard = MatchMenus::place(this, LineupCard::create(isUserBatting()), {});
    // The panel is one card wide and two high, so the places 0.75 and 0.25 fall in the middle of
    // its halves: with cards 200 high the panel is 400 high and they stand at 300 and 100.
    // moveIntoScreen reads this size.
    setSize(m_striker.m_ptrCard->size().scaled(1, 2));
    if (isUserBatting()) {
        populateStrikerBatsman(a_ptrStriker);
        populateNonStrikerBatsman(a_ptrNonStriker);
    } else {
        populateBatsmenForBowlingInnings(a_ptrStriker, a_ptrNonStriker);
    }
    moveIntoScreen();
}

void MOXSelectBatsmenPanel::populateBatsmenForBowlingInnings(const Player* a_ptrStriker,
                                                             const Player* a_ptrNonStriker) {
    showBatsman(m_striker, a_ptrStriker);
    showBatsman(m_nonStriker, a_ptrNonStriker);
}

// Null is not tested here, so the index lookup has to answer kInvalidPlayerIndex for it before the
// player is dereferenced. The same early return turns down a newcomer already chosen for the other
// end; the card and the index then stay as they were.
void MOXSelectBatsmenPanel::showBatsman(End& a_end, const Player* a_ptrPlayer) {
    const int index = TManager::getInstance()->getIndexForBatsman(a_ptrPlayer);
    const End& other = &a_end == &m_striker ? m_nonStriker : m_striker;
    if (index == kInvalidPlayerIndex || index == other.m_iChosenIndex) return a_end.m_ptrCard->restoreChangeButton();

    const CPlayerData& record = *a_ptrPlayer->getPlayerDataModel();
    // A batsman who is already in leaves the index alone, so an end where nobody new comes in
    // still reports kInvalidPlayerIndex.
    if (!a_ptrPlayer->getBatsmanStats()->hasComeInToBat()) a_end.m_iChosenIndex = index;
    a_end.m_ptrCard->showPlayer(record);
    if (isUserBatting())
        populatePanelForBatting(a_end, *a_ptrPlayer);
    else
        populatePanelForBowling(*a_end.m_ptrCard, *a_ptrPlayer);
}

void MOXSelectBatsmenPanel::populatePanelForBatting(End& a_end, const Player& a_player) {
    LineupCard& card = *a_end.m_ptrCard;
    const CPlayerData& record = *a_player.getPlayerDataModel();
    if (record.getBattingSkillModifier() != 0)
        card.showSkill("BATTING", getSpecialBatFileNameForBatID(std::to_string(record.getBatId()), false),
                       kSpecialBatScale, record.getBattingSkill());
    else
        card.showSkill("BATTING", "ICON_skill_batting.png", kSkillIconScale, record.getBattingSkill());

    if (isRightHanded(record))
        card.showStyle("RIGHT HAND", "RIGHT \nHANDED");
    else
        card.showStyle("LEFT HAND", "LEFT \nHANDED");

    // Before the third match has been played even a newcomer gets figures in place of the button,
    // which keeps the batting order fixed. The callback may hold a_end by reference because both
    // ends are members of the panel.
    if (a_player.getBatsmanStats()->hasComeInToBat() || currentFirstRunState() < FirstRunState::ThirdMatchPlayed)
        card.showFigures(*a_player.getBatsmanStats());
    else
        card.showChangeButton(a_end.m_strButton, [this, &a_end] { changeBtnCallback(a_end); });
}

void MOXSelectBatsmenPanel::changeBtnCallback(End& a_end) {
    // Marked before the listener is called, since moveOutOfScreen and the getters depend on it.
    m_ptrBeingChanged = &a_end;
    m_onChange();
}

void MOXSelectBatsmenPanel::playerSelected(const Player* a_ptrPlayer) {
    // Clears the mark before showing the player, so an answer without a pending change does
    // nothing.
    if (End* end = std::exchange(m_ptrBeingChanged, nullptr)) showBatsman(*end, a_ptrPlayer);
}

void MOXSelectBatsmenPanel::moveOutOfScreen() {
    for (End* end : {&m_striker, &m_nonStriker}) {
        end->m_ptrCard->setVisible(end == m_ptrBeingChanged);
        // Both cards go to the lower place, but at most one of them is visible there.
        end->m_ptrCard->setPosition(size().at(0.5F, m_nonStriker.m_fPlace));
        end->m_ptrCard->setCompact(true);
    }
}

void MOXSelectBatsmenPanel::moveIntoScreen() {
    for (End* end : {&m_striker, &m_nonStriker}) {
        end->m_ptrCard->setVisible(true);
        end->m_ptrCard->setPosition(size().at(0.5F, end->m_fPlace));
        end->m_ptrCard->setCompact(false);
    }
}
