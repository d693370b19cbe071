/*
 * Lays out a team's players as a grid of cards on a panel, in one of two forms. With a team, the
 * cards are either dragged to swap batting places, which changes the team at once, or pressed as
 * buttons; with a list of match players, they are always buttons. Both forms go through buildGrid
 * and then reloadData, which can be called again to rebuild the cards. m_cards and m_cardButtons
 * are filled in step, so one index serves both, but when reordering there are no buttons.
 */
#include "framework/widgets/MOXTeamPlayingElevenLayer.h"

#include <algorithm>
#include <ranges>

#include "data/goals/GoalIds.h"
#include "data/records/CTeamData.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/JsonFiles.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "framework/widgets/MOXShakeAnimation.h"
#include "framework/widgets/SpriteButton.h"
#include "match/records/Player.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 4;
/// At each side of the cards, as a fraction of the panel's width.
constexpr float kMargin = 0.04F;

constexpr const char* kHeading = "heading";

/// Above the middle of a shell screen, as a fraction of the layout box.
constexpr float kLift = 0.125F;

// The cell's own record of the batting place, counted from 1. cellPositionUpdated rewrites it
// after each swap.
int batOrderOf(const DragViewCell& a_cell) {
    return unbox<int>(a_cell.getDataForKeyInCellDict(kBatOrderKey));
}

Label* batOrderLabelOf(const DragViewCell& a_cell) {
    return a_cell.getCellChild() ? a_cell.getCellChild()->child<Label>(MOXPlayerCardNode::kBatOrderName) : nullptr;
}

} // namespace

MOXTeamPlayingElevenLayer* MOXTeamPlayingElevenLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                             CTeamData* a_ptrTeam, bool a_bReorder) {
    return makeInitialised<MOXTeamPlayingElevenLayer>(std::move(a_navigation), std::move(a_hud), a_ptrTeam, a_bReorder);
}

MOXTeamPlayingElevenLayer* MOXTeamPlayingElevenLayer::create(const std::vector<Ref<Player>>& a_players,
                                                             bool a_bUserIsBatting) {
    return makeInitialised<MOXTeamPlayingElevenLayer>(a_players, a_bUserIsBatting);
}

bool MOXTeamPlayingElevenLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                     bool a_bReorder) {
    if (!a_ptrTeam || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrTeam = a_ptrTeam;
    m_bReorder = a_bReorder;
    // The orders are noted before any card can be dragged, for the destructor to compare with.
    for (const auto& player : a_ptrTeam->getAllPlayers())
        m_batOrderAtStart[player->getPlayerID()] = player->getBatOrder();
    return buildGrid();
}

bool MOXTeamPlayingElevenLayer::init(const std::vector<Ref<Player>>& a_players, bool a_bUserIsBatting) {
    if (!MOXBaseLayer::init(nullptr, nullptr)) return false;
    m_matchPlayers = a_players;
    m_bUserIsBatting = a_bUserIsBatting;
    if (!buildGrid()) return false;
    // Only after buildGrid, since the elements to hide come from the layout it loads.
    hideOwnFrame();
    return true;
}

MOXTeamPlayingElevenLayer::~MOXTeamPlayingElevenLayer() {
    // Only the final order counts: a player dragged away and back has not moved, and one who was
    // not in the team at the start is ignored. The match form has no team, so it reports nothing.
    const auto hasMoved = [this](const auto& a_player) {
        const auto start = m_batOrderAtStart.find(a_player->getPlayerID());
        return start != m_batOrderAtStart.end() && start->second != a_player->getBatOrder();
    };
    if (m_ptrTeam && std::ranges::any_of(m_ptrTeam->getAllPlayers(), hasMoved))
        dispatchGoalEvents(GoalId::kElevenChanged, EventName::kOwnerGoal);
    engine::log("MOXTeamPlayingElevenLayer destructor completed");
}

bool MOXTeamPlayingElevenLayer::buildGrid() {
    setScreenName(e_ScreenName::PlayingEleven);
    buildScreen("playing_eleven_layer");

    // This card is only measured: four rows of its height make the height of the panel.
    const auto* sampleCard = MOXPlayerCardNode::create(PlayerCardType::SmallDefault);
    if (!sampleCard) return false;
    const float height = sampleCard->height() * kRows;
    // The layout's middle piece lends its picture and width to a stretchable panel, and is itself
    // hidden. The top and bottom pieces then move to the panel's edges: with cards 100 high the
    // panel is 400, and they sit 200 above and below the centre.
    Sprite* middle = spriteNamed("PANEL_team_middle");
    middle->setVisible(false);
    m_ptrPanel = NineSlice::create(middle->imageName(), {middle->width(), height});
    if (!m_ptrPanel) return false;

    const Vec2 centre = ScreenState::getInstance()->getVisibleSizeForLayoutManager().centre();
    m_ptrPanel->setPosition(centre);
    getContentNode()->addChild(m_ptrPanel, ZOrder::kElement);
    nodeNamed("PANEL_team_top")->setPosition(centre + Vec2{0, height / 2});
    nodeNamed("PANEL_team_bottom")->setPosition(centre - Vec2{0, height / 2});

    reloadData();
    engine::log("MOXTeamPLayingEleven constructor completed");
    return true;
}

void MOXTeamPlayingElevenLayer::reloadData() {
    // The old sprites and the lists go together. keepCard places a card by the length of m_cards,
    // so a list that was not emptied would start the new cards further down.
    m_ptrPanel->removeAllChildren();
    m_cards.clear();
    m_cardButtons.clear();
    // Without a team this is the match form, which ends here and so has no corner buttons.
    if (!m_ptrTeam) return addMatchCards();

    addSquadCards();
    addCornerButton(kCancelButton, [this](MenuItem* a_ptrSender) { cancelButtonPressed(a_ptrSender); });
    addCornerButton(kMorePlayersButton, [this](MenuItem* a_ptrSender) { morePlayersButtonPressed(a_ptrSender); });
}

void MOXTeamPlayingElevenLayer::cancelButtonPressed(MenuItem* a_ptrSender) {
    if (m_onCancel) m_onCancel(a_ptrSender);
    engine::log("cancel button pressed");
}

void MOXTeamPlayingElevenLayer::morePlayersButtonPressed(MenuItem* a_ptrSender) {
    if (m_onMorePlayers) m_onMorePlayers(a_ptrSender);
    engine::log("more players button pressed");
}

void MOXTeamPlayingElevenLayer::addCornerButton(const char* a_strImage, MenuCallback a_callback) {
    MenuItem* item = KZMenuItemSprite::create(std::move(a_callback), a_strImage);
    if (!item) return;
    item->setAnchor(anchor::kRight);
    // The right edge is at 0.96 of the panel's width and the middle at 0.125 of its height,
    // halfway up the lowest of four rows. That is the twelfth place, which eleven cards leave
    // free.
    item->setPosition(m_ptrPanel->size().at(1 - kMargin, 0.5F / kRows));
    Menu* menu = Menu::create({item});
    // setButtonVisible finds the menu by this name, such as "BTN_cancel" for "BTN_cancel.png".
    menu->setName(removeExtension(a_strImage));
    m_ptrPanel->addChild(menu);
}

void MOXTeamPlayingElevenLayer::addSquadCards() {
    auto* draggable = Array::create();
    for (const auto& player : m_ptrTeam->getAllPlayersList()) {
        auto* card = MOXPlayerCardNode::create(PlayerCardType::SmallTeam);
        if (!card) return;
        card->setPlayerData(player, m_ptrTeam);
        if (m_bReorder) {
            // Only the card's sprite goes to the drag grid. The card node itself stays in m_cards,
            // which keeps it alive.
            Sprite* face = card->getPlayerCardAsSprite();
            face->setAnchor(anchor::kCentre);
            face->setPosition(keepCard(card));
            draggable->add(face);
        } else {
            addCardButton(card, [this, player] { playerCardPressed(player); });
        }
    }
    // New buttons take on the state last asked for, which is disabled until
    // setPlayerButtonsEnabled says otherwise; the captain is disabled and greyed in either case.
    if (!m_bReorder) return setPlayerButtonsEnabled(m_bButtonsEnabled, false);

    MOXDragView* grid = MOXDragView::createWithDimensions(kRows, kColumns);
    grid->setDragViewData(draggable);
    grid->setDragViewSize(m_ptrPanel->width(), m_ptrPanel->height());
    grid->setDelegate(this);
    // Over the panel, whose corner is the cards' origin.
    grid->setAnchor(anchor::kBottomLeft);
    m_ptrPanel->addChild(grid, ZOrder::kAboveSiblings);
}

void MOXTeamPlayingElevenLayer::addMatchCards() {
    // At most eleven are shown, however long the list is.
    for (const auto& player : m_matchPlayers | std::views::take(kPlayingEleven)) {
        auto* card = MOXPlayerCardNode::create(m_bUserIsBatting ? PlayerCardType::EndOfOverBatting
                                                                : PlayerCardType::EndOfOverBowling);
        if (!card) return;
        card->setPlayerData(player.get());
        addCardButton(card, [this, player] { playerCardPressedForEngine(player); });
    }
}

Vec2 MOXTeamPlayingElevenLayer::keepCard(MOXPlayerCardNode* a_ptrCard) {
    // The index is read before the card is added, so the first card gets 0. Index 4 is column 1,
    // row 1: its centre lies one and a half cards right of the margin and one and a half below the
    // panel's top, hence the negative y.
    const int index = static_cast<int>(m_cards.size());
    m_cards.emplace_back(a_ptrCard);
    const Vec2 cell = Vec2{index % kColumns, index / kColumns} + anchor::kCentre;
    return m_ptrPanel->size().at(kMargin, 1) + a_ptrCard->size().at(cell.x, -cell.y);
}

void MOXTeamPlayingElevenLayer::addCardButton(MOXPlayerCardNode* a_ptrCard, std::function<void()> a_onPress) {
    SpriteButton* button = SpriteButton::createWithSprite(a_ptrCard->getPlayerCardAsSprite(), std::move(a_onPress));
    button->setPosition(keepCard(a_ptrCard));
    // Named after keepCard has added the card, so the numbers start at 1: "player_card_1" is index
    // 0.
    button->setName(engine::format("player_card_%zu", m_cards.size()));
    m_ptrPanel->addChild(button);
    m_cardButtons.emplace_back(button);
}

void MOXTeamPlayingElevenLayer::hideOwnFrame() {
    for (const char* element : {kHeading, kBackButton}) setElementVisible(element, false);
}

void MOXTeamPlayingElevenLayer::centreOnScreen() {
    // From the visible origin: at the middle of the layout size alone, a phone's window cuts off the first column.
    const Vec2 shift{director().visibleOrigin().x, 0};
    // The shift is added to where the parts are now, so a second call would move them again.
    for (Node* part : {static_cast<Node*>(m_ptrPanel), nodeNamed("PANEL_team_top"), nodeNamed("PANEL_team_bottom")})
        part->setPosition(part->position() + shift);
}

void MOXTeamPlayingElevenLayer::addToUpperPartOf(UIOverlay& a_screen) {
    hideOwnFrame();
    setPosition(KZLayoutManager::getInstance()->getPosition(0, kLift));
    a_screen.getContentNode()->addChild(this, ZOrder::kElement);
}

void MOXTeamPlayingElevenLayer::setButtonVisible(const std::string& a_strButton, bool a_bVisible) {
    // The match form has no such menus, and nothing happens there.
    if (auto* menu = m_ptrPanel->child<Menu>(removeExtension(a_strButton))) menu->setVisible(a_bVisible);
}

void MOXTeamPlayingElevenLayer::setPlayerButtonsEnabled(bool a_bEnabled, bool a_bIncludeCaptain) {
    // Remembered for reloadData, which makes new buttons.
    m_bButtonsEnabled = a_bEnabled;
    for (const auto& button : m_cardButtons) button->setEnabled(a_bEnabled);
    // With no captain among the cards the index is -1, which disablePlayerButton ignores.
    // Including him enables his button but leaves any greying, which enableAllButtons clears.
    if (!a_bIncludeCaptain) disablePlayerButton(captainIndex());
}

void MOXTeamPlayingElevenLayer::disablePlayerButton(int a_iIndex) {
    if (a_iIndex >= 0 && a_iIndex < std::ssize(m_cardButtons)) setCardGreyed(a_iIndex, true);
}

void MOXTeamPlayingElevenLayer::enableAllButtons() {
    // m_bButtonsEnabled is left alone, so a later reloadData goes back to the state last given to
    // setPlayerButtonsEnabled.
    for (int index = 0; index < std::ssize(m_cardButtons); ++index) setCardGreyed(index, false);
}

void MOXTeamPlayingElevenLayer::setCardGreyed(int a_iIndex, bool a_bGreyed) {
    // There is no range check here; callers must pass an index that is valid in both lists.
    m_cardButtons[a_iIndex]->setEnabled(!a_bGreyed);
    m_cards[a_iIndex]->setGreyed(a_bGreyed);
}

void MOXTeamPlayingElevenLayer::startShakeAnimation() {
    auto* captain = Dictionary::create();
    // The dictionary's keys are indices to leave out. The captain's index among the cards also
    // fits the list of buttons, because addCardButton extends both; without a captain every button
    // shakes.
    if (const int index = captainIndex(); index >= 0) captain->set(index, Bool::create(true));
    MOXShakeAnimation::startShakeAnimation(listOf(m_cardButtons), captain);
}

int MOXTeamPlayingElevenLayer::captainIndex() const {
    const auto captain =
        std::ranges::find_if(m_cards, [](const auto& a_card) { return a_card->getPlayer()->isCaptain(); });
    return captain != m_cards.end() ? static_cast<int>(captain - m_cards.begin()) : -1;
}

void MOXTeamPlayingElevenLayer::cellPositionUpdated(unsigned, unsigned, DragViewCell* a_ptrFirst,
                                                    DragViewCell* a_ptrSecond) {
    // Both places are read before anything is rewritten. Swapping 3 and 7 passes 2 and 6 to the
    // team, which is given places counted from 0, then shows 7 on the first card and 3 on the
    // second.
    const int first = batOrderOf(*a_ptrFirst);
    const int second = batOrderOf(*a_ptrSecond);
    m_ptrTeam->updateBatsmanPositionInTeamLineup(first - 1, second - 1);
    Label* firstLabel = batOrderLabelOf(*a_ptrFirst);
    Label* secondLabel = batOrderLabelOf(*a_ptrSecond);
    if (firstLabel && secondLabel) {
        firstLabel->setText(std::to_string(second));
        secondLabel->setText(std::to_string(first));
    }
    // The cells must carry the new places even when a label is missing, or the next drag would
    // swap the wrong batsmen.
    a_ptrFirst->setDataInCellDict(kBatOrderKey, Integer::create(second));
    a_ptrSecond->setDataInCellDict(kBatOrderKey, Integer::create(first));
}

void MOXTeamPlayingElevenLayer::playerCardPressed(CPlayerData* a_ptrPlayer) {
    engine::log("%s %s selected", a_ptrPlayer->getFirstName().c_str(), a_ptrPlayer->getLastName().c_str());
    if (m_onPlayer) m_onPlayer(a_ptrPlayer);
}

void MOXTeamPlayingElevenLayer::playerCardPressedForEngine(Player* a_ptrPlayer) {
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    if (m_onMatchPlayer) m_onMatchPlayer(a_ptrPlayer);
}
