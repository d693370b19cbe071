/*
 * Shows the bowler on a card that is either read-only or open to change, and keeps the index of
 * the one chosen for the coming over. Pressing the change button raises a flag and calls the
 * listener; playerSelected lowers the flag and fills the same card again. populatePanel must come
 * first, as it creates the card that the later calls rely on.
 */
#include "match_ui/between_overs/MOXSelectBowlerPanel.h"

#include "framework/widgets/PlayerTexts.h"
#include "match/FirstRun.h"
#include "match/MOXMatchController.h"
#include "match/TManager.h"
#include "match_ui/MatchMenus.h"
#include "match_ui/between_overs/LineupCard.h"

using namespace engine;

// True with no current bowler at all, or with one who has 0 deliveries to his name while no over
// change has been made. After his first delivery it is false.
bool MOXSelectBowlerPanel::isBetweenOvers() {
    const TManager& people = *TManager::getInstance();
    const Player* bowler = people.getHudCurrentBolwer();
    return !bowler || (bowler->getBowlerStats()->getDeliviriesBowled() == 0 && !people.isOverChangeMade());
}

void MOXSelectBowlerPanel::populatePanel(const Player* a_ptrBowler) {
    // A user who bowls still gets the read-only card until the third match has been played.
    const bool changeable = !MOXMatchController::getInstance()->isUserBatting() &&
                            currentFirstRunState() >= FirstRunState::ThirdMatchPlayed;
    if (changeable)
        populatePanelForBowlingInnings(a_ptrBowler);
    else
        populatePanelForBattingInnings(a_ptrBowler);
}

void MOXSelectBowlerPanel::addCard(bool a_bChangeable) {
    m_ptrCard = MatchMenus::place(this, LineupCard::create(a_bChangeable), {}, anchor::kBottomLeft);
    setSize(m_ptrCard->size());
}

void MOXSelectBowlerPanel::populatePanelForBattingInnings(const Player* a_ptrBowler) {
    addCard(false);
    if (a_ptrBowler) populateBowlerForBattingInnings(*a_ptrBowler);
}

void MOXSelectBowlerPanel::populatePanelForBowlingInnings(const Player* a_ptrBowler) {
    addCard(true);
    if (a_ptrBowler) populateBowlerForBowlingInnings(*a_ptrBowler);
}

void MOXSelectBowlerPanel::populateBowlerForBattingInnings(const Player& a_bowler) {
    // In mid-over the index stays kInvalidPlayerIndex, although the bowler is shown all the same.
    if (isBetweenOvers()) m_iChosenIndex = TManager::getInstance()->getIndexForBowler(&a_bowler);
    const CPlayerData& record = *a_bowler.getPlayerDataModel();
    m_ptrCard->showPlayer(record, record.getBowlHand() != "right");
    m_ptrCard->showBowlingStyle(record.getBowlerAnimationName());
}

// Serves both the first filling and each later pick, so a newly picked bowler gets a change button
// of his own and can be replaced again.
void MOXSelectBowlerPanel::populateBowlerForBowlingInnings(const Player& a_bowler) {
    const CPlayerData& record = *a_bowler.getPlayerDataModel();
    m_ptrCard->showPlayer(record);
    m_ptrCard->showSkill("BOWLING", "ICON_skill_bowling.png", 0.5F, record.getBowlingSkill());
    m_ptrCard->showStyle(getBowlStyleString(record.getBowlStyle()),
                         getBowlStyleStringWithNewline(record.getBowlStyle()));

    const TManager& people = *TManager::getInstance();
    const int index = people.getIndexForBowler(&a_bowler);
    // The current bowler is shown without a change button, and the index is not touched.
    if (index == people.getCurrentBowlerId()) return;
    m_iChosenIndex = index;
    m_ptrCard->showChangeButton("change_bowler", [this] {
        // Raised before the listener runs, because moveOutOfScreen keeps the card visible only
        // while the flag is set.
        m_bBeingChanged = true;
        m_onChange();
    });
}

void MOXSelectBowlerPanel::playerSelected(const Player* a_ptrBowler) {
    // An answer that no button press asked for is ignored. For null the card keeps its bowler and
    // the index its value; only the button is restored.
    if (!std::exchange(m_bBeingChanged, false)) return;
    if (a_ptrBowler)
        populateBowlerForBowlingInnings(*a_ptrBowler);
    else
        m_ptrCard->restoreChangeButton();
}

void MOXSelectBowlerPanel::moveOutOfScreen() {
    m_ptrCard->setVisible(getIsBowlerBeingChanged());
    m_ptrCard->setCompact(true);
}

void MOXSelectBowlerPanel::moveIntoScreen() {
    m_ptrCard->setVisible(true);
    m_ptrCard->setCompact(false);
}
