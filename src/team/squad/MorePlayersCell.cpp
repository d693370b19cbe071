#include "team/squad/MorePlayersCell.h"

#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "framework/widgets/SpriteButton.h"

using namespace engine;

MorePlayersCell* MorePlayersCell::create(const std::vector<CPlayerData*>& a_players, const CTeamData* a_ptrTeam,
                                         Size a_size, TapCallback a_tapped) {
    auto* cell = make<MorePlayersCell>();
    return cell->init(a_players, a_ptrTeam, a_size, std::move(a_tapped)) ? cell : nullptr;
}

bool MorePlayersCell::init(const std::vector<CPlayerData*>& a_players, const CTeamData* a_ptrTeam, Size a_size,
                           TapCallback a_tapped) {
    constexpr Vec2 kAnchors[kColumns] = {{0, 0.5F}, {0.5F, 0.5F}, {1, 0.5F}};
    if (a_players.empty() || std::ssize(a_players) > kColumns) return false;
    m_ptrTeam = a_ptrTeam;
    m_tapped = std::move(a_tapped);
    setSize(a_size);
    for (int column = 0; column < std::ssize(a_players); ++column) {
        CPlayerData* player = a_players[column];
        auto* card = MOXPlayerCardNode::create(PlayerCardType::SmallDefault);
        if (!card) return false;
        card->setPlayerData(player, a_ptrTeam);
        SpriteButton* button = SpriteButton::createWithSprite(card, [this, player] {
            if (m_tapped) m_tapped(player);
        });
        button->setAnchor(kAnchors[column]);
        button->setPosition(a_size.at(kAnchors[column].x, 0.5F));
        addChild(button);
        m_players.emplace_back(player);
        m_buttons.emplace_back(button);
    }
    return true;
}

CPlayerData* MorePlayersCell::getPlayer(int a_iColumn) const {
    return a_iColumn >= 0 && a_iColumn < std::ssize(m_players) ? m_players[a_iColumn].get() : nullptr;
}
