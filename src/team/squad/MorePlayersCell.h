#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"

class CPlayerData;
class CTeamData;
class SpriteButton;

/// A row of the bench: up to three small cards, the outer two against the row's ends. A tap on a card hands over
/// its player.
class MorePlayersCell : public engine::Node {
public:
    using TapCallback = std::function<void(CPlayerData*)>;

    /// `a_players` holds one to three players, left to right.
    static MorePlayersCell* create(const std::vector<CPlayerData*>& a_players, const CTeamData* a_ptrTeam,
                                   engine::Size a_size, TapCallback a_tapped);
    bool init(const std::vector<CPlayerData*>& a_players, const CTeamData* a_ptrTeam, engine::Size a_size,
              TapCallback a_tapped);

    /// Left, middle and right; null where the row has no player.
    CPlayerData* getPlayer(int a_iColumn) const;

private:
    static constexpr int kColumns = 3;

    std::vector<engine::Ref<CPlayerData>> m_players;
    engine::Ref<const CTeamData> m_ptrTeam;
    std::vector<engine::Ref<SpriteButton>> m_buttons;
    TapCallback m_tapped;
};
