#include "team/squad/MOXMorePlayersLayer.h"

#include "data/records/CTeamData.h"
#include "data/staff/MOXStaffData.h"
#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "framework/widgets/SpriteButton.h"
#include "team/squad/IncomingPlayer.h"

using namespace engine;

namespace {

constexpr int kSpecialSlots = 3;
constexpr int kColumns = 3;
/// In card widths and heights.
constexpr float kTableWidth = 3.1F;
constexpr float kRowHeight = 1.05F;
/// Part of a row shows that there is more to scroll to.
constexpr float kRowsInView = 2.6F;
constexpr float kScrollbarOffset = -2;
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
    m_ptrSpecialPlayers = &a_specialPlayers;
    setScreenName(e_ScreenName::MorePlayers);
    blockTouchesToLowerLayers(true);

    bindButton(kAgentButton, [this](MenuItem* a_ptrSender) {
        changeScreenButtonCallback(a_ptrSender, Integer::create(static_cast<int>(StaffMemberTag::Agent)));
    });
    buildScreen("more_players_layer");
    addTable();

    const auto showPlayers = [this] {
        showSpecialPlayers();
        updateTableView();
    };
    showPlayers();
    listenInScene(EventName::kSpecialPlayersListUpdated, showPlayers, kListenerPriority);
    return true;
}

void MOXMorePlayersLayer::show() {
    MOXBaseLayer::show();
    const MOXStaffModel* agent = m_ptrStaff->getCurrentAgent();
    if (!agent) return;
    setText("agent_level_label", std::to_string(agent->getLevel()));
    setImage("agent_staff_sp", agent->getSmallImage());
    setElementVisible(kAgentButton, agent->getLevel() < MOXUserStaffData::kTopLevel);
}

void MOXMorePlayersLayer::showSpecialPlayers() {
    Node* panel = nodeNamed("PANEL_special_players");
    const bool hasOffers = std::ssize(*m_ptrSpecialPlayers) == kSpecialSlots;
    for (int slot = 0; slot < kSpecialSlots; ++slot) {
        const std::string name = engine::format("special_player%d", slot + 1);
        if (Node* previous = panel->child(name)) previous->removeFromParent();

        AllStarPlayerData* star = hasOffers ? (*m_ptrSpecialPlayers)[slot].get() : nullptr;
        Node* button = star ? makeCardButton(star, true, !star->getIsStarPlayerSignedByUser()) : nullptr;
        Node* placeholder = nodeNamed(name + "_card");
        placeholder->setVisible(!button);
        if (!button) continue;
        button->setName(name);
        button->setAnchor(placeholder->anchor());
        button->setPosition(placeholder->position());
        panel->addChild(button, panel->zOrder() + 1);
    }
}

void MOXMorePlayersLayer::addTable() {
    const Size card = sizeOf("special_player1_card");
    m_rowSize = card.scaled(kTableWidth, kRowHeight);
    m_ptrTable =
        TableView::create(m_rowSize.scaled(1, kRowsInView),
                          {.rowCount = [this] { return (static_cast<int>(m_bench.size()) + kColumns - 1) / kColumns; },
                           .rowHeight = [this](int) { return m_rowSize.height; },
                           .makeRow = [this](int a_iRow) { return makeBenchRow(a_iRow); }});
    addScrollingTable(m_ptrTable, KZLayoutManager::getInstance()->getPosition(0.5F, 0.5F), kScrollbarOffset);
}

void MOXMorePlayersLayer::updateTableView() {
    const PlayerList& squad = m_ptrTeam->getAllPlayers();
    m_bench.assign(squad.begin() + std::min<std::ptrdiff_t>(kPlayingEleven, std::ssize(squad)), squad.end());
    m_ptrTable->reload();
}

Node* MOXMorePlayersLayer::makeBenchRow(int a_iRow) {
    Node* row = Node::create();
    for (int column = 0; column < kColumns; ++column) {
        const int index = a_iRow * kColumns + column;
        Node* button = index < std::ssize(m_bench) ? makeCardButton(m_bench[index], false, true) : nullptr;
        if (!button) break;
        button->setName(engine::format("bench_player%d", index + 1));
        button->setPosition(m_rowSize.centre() + Vec2{static_cast<float>(column - 1) * button->width(), 0});
        row->addChild(button);
    }
    return row;
}

Node* MOXMorePlayersLayer::makeCardButton(CPlayerData* a_ptrPlayer, bool a_bSpecial, bool a_bAvailable) {
    auto* card = MOXPlayerCardNode::create(PlayerCardType::SmallDefault);
    if (!card) return nullptr;
    card->setPlayerData(a_ptrPlayer, m_ptrTeam);
    if (!a_bAvailable) card->setGreyed(true);

    SpriteButton* button = SpriteButton::createWithSprite(card, [this, card, a_bSpecial] {
        KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
        navigateTo(e_ScreenName::ManageTeamPlayerPopup, incomingPlayerPayload(card->getPlayer(), a_bSpecial));
    });
    button->setEnabled(a_bAvailable);
    return button;
}
