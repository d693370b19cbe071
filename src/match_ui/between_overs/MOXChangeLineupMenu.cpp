/*
 * Shows the batsmen and the bowler about to play, and lets the user replace those of his own side
 * from a grid of his eleven. A change button slides both panels away and opens the grid; a tap on
 * a player or the back button closes it and brings them back. Choices are held in the panels
 * meanwhile and reach the match only in `onExit`. The surrounding `PaginationMenu`, when there is
 * one, supplies the scorecards and has its play buttons hidden while the grid is open.
 */
#include "match_ui/between_overs/MOXChangeLineupMenu.h"

#include "data/goals/GoalIds.h"
#include "framework/KZSoundManager.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/support/GoalEvents.h"
#include "framework/widgets/MOXTeamPlayingElevenLayer.h"
#include "match/CurrentMatch.h"
#include "match_ui/MatchMenus.h"
#include "match_ui/between_overs/MOXSelectBatsmenPanel.h"
#include "match_ui/between_overs/MOXSelectBowlerPanel.h"
#include "match_ui/between_overs/PaginationMenu.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;
using namespace CurrentMatch;
using namespace MatchMenus;

namespace {

/// Fractions of the layout box's height. The user's side is always in the lower half.
struct Heights {
    float batsmenTitle, batsmen, bowlerTitle, bowler, divider;
};
// With the user batting, the batsmen's panel is at 0.35 and the bowler's at 0.8. With the user
// bowling they trade halves, at 0.7 and 0.24.
constexpr Heights kUserBatting{0.63F, 0.35F, 0.98F, 0.8F, 0.7F};
constexpr Heights kUserBowling{0.98F, 0.7F, 0.415F, 0.24F, 0.485F};
constexpr float kGridLift = 0.2F;

// The batsmen list serves for either side, also when the user is bowling. The grid is built from
// it, so a player's position here is also the number of his button.
const Team::Players& usersEleven(bool a_bUserBatting) {
    return (a_bUserBatting ? people().getBattingTeam() : people().getBowlingTeam())->getBatsmenList();
}

const Player* nextBowler(bool a_bUserBatting) {
    // In the middle of an over the bowler cannot change, so the present one is shown. Between
    // overs it is the next one, picked by the AI when the user is batting.
    if (!MOXSelectBowlerPanel::isBetweenOvers()) return people().getHudCurrentBolwer();
    return people().getBowlingTeam()->getPlayerAt(a_bUserBatting ? people().getNextAIBowlerIndex()
                                                                 : people().getNextBowlerIndex());
}

void reportBatsmanChange(const Player& a_chosen) {
    dispatchGoalEvents(GoalId::kElevenChanged, EventName::kOwnerGoal);
    // The new choice has not been applied to the match at this point, so this is still the striker
    // the match knows. When there is none, his skill is logged as 0.
    const Player* striker = people().getOnStrikeBatsman();
    eventLogger().logBatsmanChangedEvent(currentMatchNumber(), a_chosen.getPlayerDataModel()->getBattingSkill(),
                                         striker ? striker->getPlayerDataModel()->getBattingSkill() : 0);
}

} // namespace

MOXChangeLineupMenu* MOXChangeLineupMenu::create() {
    return makeInitialised<MOXChangeLineupMenu>();
}

bool MOXChangeLineupMenu::init() {
    // The code below uses both teams without testing them again.
    if (!people().getBattingTeam() || !people().getBowlingTeam()) return false;
    m_bUserBatting = MOXMatchController::getInstance()->isUserBatting();
    setKeysEnabled(true);
    // The panels have to exist before the players' list is built, because disabling buttons asks
    // the batsmen's panel who has been chosen.
    populateScreen();
    return populatePlayersList();
}

bool MOXChangeLineupMenu::populatePlayersList() {
    if (!createPlayingElevenLayer()) return false;
    disableUnselectablePlayers();
    return true;
}

// Null when this menu stands anywhere else than directly in a `PaginationMenu`; every caller tests
// for that and goes on without it.
PaginationMenu* MOXChangeLineupMenu::paginationMenu() const {
    return cast<PaginationMenu>(parent());
}

void MOXChangeLineupMenu::populateScreen() {
    const Heights& heights = m_bUserBatting ? kUserBatting : kUserBowling;
    const auto onChange = [this] { changeBtnPressed(); };

    const Team& batting = *people().getBattingTeam();
    m_ptrBatsmen = place(this, make<MOXSelectBatsmenPanel>(onChange), inBox(0.5F, heights.batsmen));
    m_ptrBatsmen->populatePanel(batting.getPlayerAt(people().getCurrentStrikerEndBatsman()),
                                batting.getPlayerAt(people().getCurrentNonStrikerEndBatsman()));
    m_ptrBowler = place(this, make<MOXSelectBowlerPanel>(onChange), inBox(0.5F, heights.bowler));
    m_ptrBowler->populatePanel(nextBowler(m_bUserBatting));

    // Titles, divider and scorecard buttons share this node, so that `toggleBottomMenu` can hide
    // them all with one call.
    m_ptrTitles = place(this, Node::create(), {});
    addSprite(m_ptrTitles, "ICON_versus_divider.png", inBox(0.5F, heights.divider), anchor::kTop);
    addTitles(heights.batsmenTitle, heights.bowlerTitle);
}

void MOXChangeLineupMenu::addTitles(float a_fBatsmenTop, float a_fBowlerTop) {
    const Sprite* batsmen =
        addSprite(m_ptrTitles, "TITLE_current_batsmen.png", inBox(1, a_fBatsmenTop), anchor::kTopRight);
    const Sprite* bowler = addSprite(m_ptrTitles, "TITLE_current_bowler.png", inBox(0, a_fBowlerTop), anchor::kTopLeft);

    // Each scorecard button goes to the side of the screen opposite its title, with its bottom
    // level with the title's. The titles must therefore be placed first.
    Menu* buttons = addMenu(m_ptrTitles);
    addButton(buttons, "batting_scorecard", "BTN_scorecard_left.png",
              {layoutBox().minX(), batsmen->boundingBox().minY()}, anchor::kBottomLeft,
              [this] { battingScorecardBtnPressed(); });
    addButton(buttons, "bowling_scorecard", "BTN_scorecard_right.png",
              {layoutBox().maxX(), bowler->boundingBox().minY()}, anchor::kBottomRight,
              [this] { bowlingScorecardBtnPressed(); });
}

void MOXChangeLineupMenu::battingScorecardBtnPressed() {
    playSoundEffect(kButtonSound);
    if (PaginationMenu* menu = paginationMenu()) menu->showBattingScorecard();
}

void MOXChangeLineupMenu::bowlingScorecardBtnPressed() {
    playSoundEffect(kButtonSound);
    if (PaginationMenu* menu = paginationMenu()) menu->showBowlingScorecard();
}

bool MOXChangeLineupMenu::createPlayingElevenLayer() {
    m_ptrGrid = MOXTeamPlayingElevenLayer::create(usersEleven(m_bUserBatting), m_bUserBatting);
    // Without a grid the whole menu fails to initialise, as `init` passes this result on.
    if (!m_ptrGrid) return false;
    m_ptrGrid->setPlayerSelectedCallbackForEngine(
        [this](Player* a_ptrPlayer) { playingElevenPlayerTappedCallback(a_ptrPlayer); });
    m_ptrGrid->setPosition(inBox(0, kGridLift));

    m_ptrSelection = place(this, Node::create(), {});
    // Grid and back button stay hidden together until a change button is pressed.
    m_ptrSelection->setVisible(false);
    m_ptrSelection->addChild(m_ptrGrid);
    addCornerButton(addMenu(m_ptrSelection), "BTN_back", "BTN_back.png", anchor::kBottomLeft,
                    [this] { backBtnPressed(); });
    return true;
}

void MOXChangeLineupMenu::disableUnselectablePlayers() {
    // This runs again each time the grid opens. Starting with every button enabled frees a player
    // who was chosen earlier and has since been replaced by another.
    m_ptrGrid->enableAllButtons();
    for (int index = 0; const auto& player : usersEleven(m_bUserBatting)) {
        const bool chosen =
            index == m_ptrBatsmen->getSelectedStrikerIndex() || index == m_ptrBatsmen->getSelectedNonStrikerIndex();
        // A batsman is ruled out once he has come in or is already chosen for either end. With
        // players 0 and 1 in and 2 chosen as striker, only the buttons from 3 on stay enabled. For
        // bowlers the match's own rule decides.
        const bool available = m_bUserBatting ? !player->getBatsmanStats()->hasComeInToBat() && !chosen
                                              : people().isAvailableForBalling(player);
        if (!available) m_ptrGrid->disablePlayerButton(index);
        ++index;
    }
}

void MOXChangeLineupMenu::changeBtnPressed() {
    playSoundEffect(kButtonSound);
    m_ptrBatsmen->moveOutOfScreen();
    m_ptrBowler->moveOutOfScreen();
    // Refreshed before the grid is shown, so that it opens with the present choices already ruled
    // out.
    disableUnselectablePlayers();
    toggleBottomMenu(true);
    if (m_ptrHelp) return;
    m_ptrHelp = createMatchHelp(m_bUserBatting ? "change_batsmen_menu" : "change_bowlers_menu");
    m_ptrSelection->addChild(m_ptrHelp);
}

void MOXChangeLineupMenu::playingElevenPlayerTappedCallback(const Player* a_ptrPlayer) {
    swapPlayer(a_ptrPlayer);
}

// Ends a selection, whether made or cancelled. Null means cancelled: both panels are still told
// and brought back, but no change of batsman is reported.
void MOXChangeLineupMenu::swapPlayer(const Player* a_ptrPlayer) {
    if (m_bUserBatting && a_ptrPlayer) reportBatsmanChange(*a_ptrPlayer);
    m_ptrBatsmen->playerSelected(a_ptrPlayer);
    m_ptrBowler->playerSelected(a_ptrPlayer);
    m_ptrBatsmen->moveIntoScreen();
    m_ptrBowler->moveIntoScreen();
    toggleBottomMenu(false);
}

// Swaps the grid and the titles, so that just one of them is visible. The play buttons go with the
// titles, which keeps the user from starting play halfway through a choice.
void MOXChangeLineupMenu::toggleBottomMenu(bool a_bSelecting) {
    m_ptrSelection->setVisible(a_bSelecting);
    m_ptrTitles->setVisible(!a_bSelecting);
    if (PaginationMenu* menu = paginationMenu()) menu->setPlayMenuVisibility(!a_bSelecting);
}

void MOXChangeLineupMenu::backBtnPressed() {
    playSoundEffect("back");
    swapPlayer(nullptr);
}

void MOXChangeLineupMenu::onKeyReleased(Key a_eKey) {
    // The back key is ignored while this menu's own help is blocking. The help may still be null
    // here, which counts as not blocking.
    if (a_eKey != Key::Back || !isShown() || isBlocking(m_ptrHelp)) return;
    // The between-overs menu's own help hides its play buttons, which a cancel here would show again beneath it.
    if (const PaginationMenu* menu = paginationMenu(); menu && menu->isHelpBlocking()) return;
    backBtnPressed();
}

// Hands the choices to the match as the menu leaves the screen, so changing one's mind before then
// costs nothing. Without a batting team there is nothing to apply them to.
void MOXChangeLineupMenu::onExit() {
    if (!people().getBattingTeam()) return;
    const int striker = m_ptrBatsmen->getSelectedStrikerIndex();
    const int nonStriker = m_ptrBatsmen->getSelectedNonStrikerIndex();
    // Two chosen batsmen are a pair of openers, and a single one is a newcomer, whichever end he
    // was chosen for. Striker 0 with non-striker 1 opens the innings; no striker with non-striker
    // 4 sends in player 4. With neither chosen, the batsmen stay as they are.
    if (striker != kInvalidPlayerIndex && nonStriker != kInvalidPlayerIndex)
        people().selectOpeners(striker, nonStriker);
    else if (striker != kInvalidPlayerIndex)
        people().selectNewBatsman(striker);
    else if (nonStriker != kInvalidPlayerIndex)
        people().selectNewBatsman(nonStriker);

    // An invalid index means that no bowler was chosen, and the match keeps the one it already had
    // in mind.
    if (const int bowler = m_ptrBowler->getSelectedBowlerIndex(); bowler != kInvalidPlayerIndex)
        people().selectNextBowler(bowler);
}
