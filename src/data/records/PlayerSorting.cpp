/*
 * Reorders a player list in place by bat order or by skill, and numbers it by position. The skill
 * sorts leave the stored bat orders alone; only numberPlayersByPosition writes them.
 * sortAITeamsBatOrder must therefore sort first and number afterwards.
 */
#include "data/records/PlayerSorting.h"

#include <algorithm>
#include <functional>

#include "data/records/CPlayerData.h"

namespace {

void logBatOrders(const char* a_strTitle, const PlayerList& a_players) {
    engine::log("%s", a_strTitle);
    for (const auto& player : a_players) engine::log("%s : %d", player->getPlayerName().c_str(), player->getBatOrder());
}

} // namespace

void sortPlayersArray(PlayerList& a_players) {
    std::ranges::stable_sort(a_players, {}, &CPlayerData::getBatOrder);
    // After the sort the last player holds the highest order, so checking him covers the list.
    // Three players with orders 1, 2 and 14 become 1, 2 and 3.
    if (!a_players.empty() && a_players.back()->getBatOrder() > std::ssize(a_players))
        numberPlayersByPosition(a_players);
}

void sortPlayersOnBattingSkill(PlayerList& a_players, bool a_bAscending) {
    std::ranges::stable_sort(a_players, {}, [=](const CPlayerData* a_ptrPlayer) {
        // Negating the skill gives a descending sort in which equal players still keep their
        // order; reversing an ascending result would flip them.
        return a_bAscending ? a_ptrPlayer->getBattingSkill() : -a_ptrPlayer->getBattingSkill();
    });
}

void sortPlayersOnBowlingSkill(PlayerList& a_players) {
    std::ranges::stable_sort(a_players, std::greater{}, &CPlayerData::getBowlingSkill);
}

void sortPlayersIntoBattingLineUp(PlayerList& a_players) {
    std::ranges::stable_sort(a_players, {}, [](const CPlayerData* a_ptrPlayer) {
        // Pairs compare batting first: 80/20 and 80/60 become (-80, 20) and (-80, 60), so 80/20
        // goes in first.
        return std::pair{-a_ptrPlayer->getBattingSkill(), a_ptrPlayer->getBowlingSkill()};
    });
}

void sortAITeamsBatOrder(PlayerList& a_players) {
    logBatOrders("Un-Sorted", a_players);
    sortPlayersIntoBattingLineUp(a_players);
    numberPlayersByPosition(a_players);
    logBatOrders("Sorted", a_players);
}

void numberPlayersByPosition(const PlayerList& a_players) {
    int order = 0;
    for (const auto& player : a_players) player->setBatOrder(++order);
}
