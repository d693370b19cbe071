/*
 * Shows the special players on offer as card buttons, and the rest of the squad beyond the eleven
 * as a scrolling table. Both are rebuilt from the live lists when the screen is made, when the
 * offers change and when the currency table is set. Special buttons replace placeholders from the
 * layout, while bench rows are made on request from m_bench, a copy that updateTableView renews.
 * Tapping any card opens the same popup, with a payload that says whether the player is special.
 * Nothing is signed or paid for here.
 */
#include "team/squad/MOXMorePlayersLayer.h"

#include "data/records/CTeamData.h"
#include "data/staff/MOXStaffData.h"
#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "framework/widgets/SpriteButton.h"
#include "team/squad/IncomingPlayer.h"
#include "team/squad/MorePlayersCell.h"

using namespace engine;

namespace {

constexpr int kSpecialSlots = 3;
constexpr int kColumns = 3;
/// In card widths and heights.
constexpr float kTableWidth = 3.1F;
// Taller than the card, which leaves room between rows. A card of 100 by 140 gives rows of 300 by
// 245 in a table of 310 by 673.75.
constexpr float kRowHeight = 1.75F;
/// Part of a row shows that there is more to scroll to.
constexpr float kRowsInView = 2.75F;
constexpr float kScrollbarOffset = -2;
/// Of the visible height, where the bench's title band lies.
constexpr float kBenchTitleHeight = 0.54F;
constexpr int kListenerPriority = 1;

constexpr const char* kAgentButton = "agent_upgrade";

} // namespace

MOXMorePlayersLayer* MOXMorePlayersLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 CTeamData* a_ptrTeam, const StarList& a_specialPlayers,
                                                 MOXStaffData* a_ptrStaff) {
    return createScreen<MOXMorePlayersLayer>("MOXMorePlayersLayer", std::move(a_navigation), std::move(a_hud),
                                             a_ptrTeam, a_specialPlayers, a_ptrStaff);
}

bool MOXMorePlayersLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                               const StarList& a_specialPlayers, MOXStaffData* a_ptrStaff) {
    if (!a_ptrTeam || !a_ptrStaff || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrTeam = a_ptrTeam;
    m_ptrStaff = a_ptrStaff;
    // Keeps the address and not a copy, so each refresh sees the list's present contents.
    m_ptrSpecialPlayers = &a_specialPlayers;
    setScreenName(e_ScreenName::MorePlayers);
    blockTouchesToLowerLayers(true);

    // Sends the agent's tag along, so that the screen it opens knows which member of staff is
    // meant.
    bindButton(kAgentButton, [this](MenuItem* a_ptrSender) {
        changeScreenButtonCallback(a_ptrSender, Integer::create(static_cast<int>(StaffMemberTag::Agent)));
    });
    buildScreen("more_players_layer");
    layOutBenchPanel();
    // The table must exist before showPlayers runs, since that reloads it.
    addTable();

    const auto showPlayers = [this] {
        showSpecialPlayers();
        updateTableView();
    };
    showPlayers();
    listenInScene(EventName::kSpecialPlayersListUpdated, showPlayers, kListenerPriority);
    return true;
}

void MOXMorePlayersLayer::setUserCurrencyData(MOXCurrencyData* a_ptrCurrency) {
    m_ptrCurrency = a_ptrCurrency;
    showSpecialPlayers();
    updateTableView();
}

void MOXMorePlayersLayer::show() {
    MOXBaseLayer::show();
    const MOXStaffModel* agent = m_ptrStaff->getCurrentAgent();
    // Without an agent the layout's own label, picture and button stay.
    if (!agent) return;
    setText("agent_level_label", std::to_string(agent->getLevel()));
    // Level 3 gives "IMAGE_staff_agent_level03_small.png".
    setImage("agent_staff_sp",
             engine::format("IMAGE_staff_agent_level0%u_small.png", static_cast<unsigned>(agent->getLevel())));
    setElementVisible(kAgentButton, agent->getLevel() < MOXUserStaffData::kTopLevel);
}

// Can run any number of times: the button of the last run is found by name and removed before a
// new one is added.
void MOXMorePlayersLayer::showSpecialPlayers() {
    Node* panel = nodeNamed("PANEL_special_players");
    // All or nothing: with two offers, or four, every slot shows its placeholder.
    const bool hasOffers = std::ssize(*m_ptrSpecialPlayers) == kSpecialSlots;
    m_specialButtons.clear();
    for (int slot = 0; slot < kSpecialSlots; ++slot) {
        const std::string name = engine::format("special_player%d", slot + 1);
        if (Node* previous = panel->child(name)) previous->removeFromParent();

        AllStarPlayerData* star = hasOffers ? (*m_ptrSpecialPlayers)[slot].get() : nullptr;
        SpriteButton* button = star ? makeCardButton(star, true) : nullptr;
        Node* placeholder = nodeNamed(name + "_card");
        // The placeholder shows whenever there is no button, which covers a missing star and a
        // card that could not be made.
        placeholder->setVisible(!button);
        if (!button) continue;
        button->setName(name);
        // Takes over the placeholder's anchor and position, so the layout alone decides where the
        // card stands.
        button->setAnchor(placeholder->anchor());
        button->setPosition(placeholder->position());
        panel->addChild(button, panel->zOrder() + 1);
        // Pairs the button with its star, so that showAvailability can update it without building
        // it again.
        m_specialButtons.emplace_back(button, star);
    }
    showAvailability();
}

void MOXMorePlayersLayer::showAvailability() {
    for (const auto& [button, star] : m_specialButtons) {
        // Runs for every button in both directions, so a player who is no longer signed becomes
        // available again.
        const bool available = !star->getIsStarPlayerSignedByUser();
        if (auto* card = button->child<MOXPlayerCardNode>(SpriteButton::kSpriteName)) card->setGreyed(!available);
        button->setEnabled(available);
    }
}

// Puts a nine-slice band, as wide as the middle panel and as high as the title, in the middle
// panel's place. If the band cannot be made, the layout is left untouched.
void MOXMorePlayersLayer::layOutBenchPanel() {
    Sprite* middle = spriteNamed("PANEL_team_middle");
    Node* title = nodeNamed("TITLE_bench");
    NineSlice* band = NineSlice::create(middle->imageName(), {middle->width(), title->height()});
    if (!band) return;
    const ScreenState* screen = ScreenState::getInstance();
    const Vec2 centre = screen->getVisibleOrigin() + screen->getVisibleSize().at(0.5F, kBenchTitleHeight);
    // Carries the old panel's name, so that a lookup by name finds the band from now on.
    band->setName("PANEL_team_middle");
    band->setPosition(centre);
    middle->parent()->addChild(band, middle->zOrder());
    // Removed only after its parent and z-order have been read for the band.
    middle->removeFromParent();
    title->removeFromParent();
    title->setPosition(band->size().centre());
    band->addChild(title);
    // The top and bottom pieces meet the band's edges: with a band 80 high they go 40 above and 40
    // below its centre.
    nodeNamed("PANEL_team_top")->setPosition(centre + Vec2{0, band->height() / 2});
    nodeNamed("PANEL_team_bottom")->setPosition(centre - Vec2{0, band->height() / 2});
}

void MOXMorePlayersLayer::addTable() {
    // Made only to be measured; without the picture, the layout's first placeholder gives the
    // size.
    const Sprite* sample = Sprite::create("PANEL_player_card_small.png");
    const Size card = sample ? sample->size() : sizeOf("special_player1_card");
    m_cellSize = card.scaled(kColumns, kRowHeight);
    m_ptrTable =
        TableView::create(card.scaled(kTableWidth, kRowsInView * kRowHeight),
                          {.rowCount = [this] { return (static_cast<int>(m_bench.size()) + kColumns - 1) / kColumns; },
                           .rowHeight = [this](int) { return m_cellSize.height; },
                           .makeRow = [this](int a_iRow) { return makeBenchRow(a_iRow); }});
    addScrollingTable(m_ptrTable, KZLayoutManager::getInstance()->getPosition(0.5F, 0.5F), kScrollbarOffset);
}

void MOXMorePlayersLayer::updateTableView() {
    const PlayerList& squad = m_ptrTeam->getAllPlayers();
    // Squad order decides who is on the bench: everyone after the first kPlayingEleven. The
    // minimum keeps a shorter squad from running past its end and gives an empty bench.
    m_bench.assign(squad.begin() + std::min<std::ptrdiff_t>(kPlayingEleven, std::ssize(squad)), squad.end());
    m_ptrTable->reload();
}

Node* MOXMorePlayersLayer::makeBenchRow(int a_iRow) {
    std::vector<CPlayerData*> players;
    // The last row may be short: with five on the bench, row 1 takes indices 3 and 4.
    for (int index = a_iRow * kColumns; index < std::min<int>((a_iRow + 1) * kColumns, std::ssize(m_bench)); ++index)
        players.push_back(m_bench[index]);
    auto* cell = MorePlayersCell::create(players, m_ptrTeam, m_cellSize,
                                         [this](CPlayerData* a_ptrPlayer) { benchPlayerTapped(a_ptrPlayer); });
    // The table still gets a node for the row when the cell cannot be made.
    if (!cell) return Node::create();
    // Relies on the cell's children standing in the order of the players. Numbers start at 1 and
    // run on across rows, so the first card of row 1 is "bench_player4".
    for (int column = 0; column < std::ssize(players); ++column)
        cell->children()[column]->setName(engine::format("bench_player%d", a_iRow * kColumns + column + 1));
    return cell;
}

void MOXMorePlayersLayer::benchPlayerTapped(CPlayerData* a_ptrPlayer) {
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    navigateTo(e_ScreenName::ManageTeamPlayerPopup, incomingPlayerPayload(a_ptrPlayer, false));
}

SpriteButton* MOXMorePlayersLayer::makeCardButton(CPlayerData* a_ptrPlayer, bool a_bSpecial) {
    auto* card = MOXPlayerCardNode::create(PlayerCardType::SmallDefault);
    if (!card) return nullptr;
    card->setPlayerData(a_ptrPlayer, m_ptrTeam);

    // The player is read from the card when it is tapped, not when the button is made.
    return SpriteButton::createWithSprite(card, [this, card, a_bSpecial] {
        KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
        if (a_bSpecial) {
            // What the market has sold since the screen opened shows before he is offered.
            showAvailability();
            updateTableView();
        }
        navigateTo(e_ScreenName::ManageTeamPlayerPopup, incomingPlayerPayload(card->getPlayer(), a_bSpecial));
    });
}
