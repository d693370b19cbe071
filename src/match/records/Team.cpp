/*
 * Keeps the players of one side in several orders: as listed in the record, by batting place, by
 * bowling skill and by first turn to bowl. The create functions build the players, assemble checks
 * them and fills the first two lists, and the bowlers are sorted last because ties depend on the
 * batting order. Only the numbers in the players' figures are saved, not the orders themselves, so
 * a change to the batting list must also renumber the batsmen.
 */
#include "match/records/Team.h"

#include "match/MatchTypes.h"

using namespace engine;

namespace {

constexpr const char* kPlayersKey = "players_list";
constexpr std::size_t kBatsmenAtTheCrease = 2;

Team* rejectArguments() {
    engine::log("Invalid input argument passed to Team::initialize");
    return nullptr;
}

int batOrderOf(const Ref<Player>& a_ptrPlayer) {
    return a_ptrPlayer->getBatsmanStats()->getBatOrder();
}

int bowlOrderOf(const Ref<Player>& a_ptrPlayer) {
    return a_ptrPlayer->getBowlerStats()->getBowlOrder();
}

// Batting numbers start at 1, whereas positions in the list start at 0.
void numberBatsmen(const Team::Players& a_batsmen) {
    int order = 0;
    for (Player* batsman : a_batsmen) batsman->getBatsmanStats()->updateBatOrder(++order);
}

} // namespace

Team* Team::create(CTeamData* a_ptrRecord) {
    if (!a_ptrRecord) return rejectArguments();
    Players players;
    // A player who could not be created goes in as null, and assemble then refuses the whole team.
    for (CPlayerData* record : a_ptrRecord->getAllPlayersList()) players.emplace_back(Player::create(record));
    Team* team = assemble(a_ptrRecord, std::move(players));
    if (!team) return nullptr;
    // A resumed match restores the batting list from these numbers.
    numberBatsmen(team->m_batsmen);
    team->sortBowlersBySkill();
    return team;
}

Team* Team::create(CTeamData* a_ptrRecord, const Dictionary* a_ptrSaved) {
    const Array* savedPlayers = a_ptrSaved ? a_ptrSaved->array(kPlayersKey) : nullptr;
    if (!a_ptrRecord || !savedPlayers) return rejectArguments();

    // A working list of the record's players still to be found in the save; it must be empty at
    // the end.
    PlayerList unmatched = a_ptrRecord->getAllPlayersList();
    Players players;
    for (const Dictionary* saved : savedPlayers->all<Dictionary>()) {
        const auto record = std::ranges::find(unmatched, saved->text(Player::kIdKey), &CPlayerData::getPlayerID);
        // A saved player whom the record no longer has is passed over. This alone does not fail
        // the resume; a record player without a saved entry does.
        if (record == unmatched.end()) continue;
        players.emplace_back(Player::create(*record, saved));
        // Each player is taken once: a repeated id in place of a missing player would pass the length test.
        unmatched.erase(record);
    }
    Team* team = unmatched.empty() ? assemble(a_ptrRecord, std::move(players)) : nullptr;
    if (!team) return nullptr;
    team->restoreOrders();
    team->sortBowlersBySkill();
    return team;
}

Team* Team::assemble(CTeamData* a_ptrRecord, Players a_players) {
    // A team needs a batsman for both ends.
    if (a_players.size() < kBatsmenAtTheCrease) return nullptr;
    int fielding = 0;
    for (const Player* player : a_players) {
        if (!player) return nullptr;
        // The coach's value is added once per player, so it raises the average by its full amount:
        // skills of 60 and 70 with a coach value of 5 give 140 / 2 = 70.
        fielding += player->getPlayerDataModel()->getFieldingSkill() + a_ptrRecord->getFieldingCoachValue();
    }
    auto* team = make<Team>();
    team->m_ptrRecord = a_ptrRecord;
    team->m_fAverageFieldingSkill = static_cast<float>(fielding) / static_cast<float>(a_players.size());
    // Copied before the move on the next line empties the argument. m_players keeps this order for
    // saving while m_batsmen may be rearranged.
    team->m_batsmen = a_players;
    team->m_players = std::move(a_players);
    return team;
}

void Team::restoreOrders() {
    std::ranges::stable_sort(m_batsmen, {}, batOrderOf);
    // Only players with a counted ball enter the bowling order again.
    for (Player* player : m_players)
        if (player->getBowlerStats()->getTotalBallsBowled() > 0) m_bowlingOrder.emplace_back(player);
    // By the saved orders, kept by the skill sort: a sort that never moves order 0 misplaced the first bowler.
    std::ranges::stable_sort(m_bowlingOrder, {}, bowlOrderOf);
}

void Team::sortBowlersBySkill() {
    // Of two equal bowlers, the one who bats lower comes first.
    m_bowlers.assign(m_batsmen.rbegin(), m_batsmen.rend());
    // The sort must be stable to keep the reversed batting order among equals: with the same
    // skill, number 9 comes before number 3.
    std::ranges::stable_sort(m_bowlers, std::greater{}, [](const Ref<Player>& a_ptrPlayer) {
        return a_ptrPlayer->getPlayerDataModel()->getBowlingSkill();
    });
}

Dictionary* Team::toDictionary() const {
    Array* players = Array::create();
    for (const Player* player : m_players) players->add(player->toDictionary());
    Dictionary* saved = Dictionary::create();
    saved->set(kPlayersKey, players);
    return saved;
}

// Takes a position in the current batting order, from 0, and gives null outside it, which
// changeBattingLineup uses as its range check.
Player* Team::getPlayerAt(int a_iIndex) const {
    return a_iIndex >= 0 && a_iIndex < std::ssize(m_batsmen) ? m_batsmen[a_iIndex].get() : nullptr;
}

int Team::getIndexOf(const Player* a_ptrPlayer) const {
    const auto found = std::ranges::find(m_batsmen, a_ptrPlayer, &Ref<Player>::get);
    return found == m_batsmen.end() ? kInvalidPlayerIndex : static_cast<int>(found - m_batsmen.begin());
}

// Moves a batsman up and shifts those he passes down by one: from 5 to 2, the players at 2, 3 and
// 4 go to 3, 4 and 5, and he gets batting number 3. Equal positions are accepted and change
// nothing.
void Team::changeBattingLineup(int a_iOldPosition, int a_iNewPosition) {
    if (a_iOldPosition < a_iNewPosition || !getPlayerAt(a_iOldPosition) || !getPlayerAt(a_iNewPosition)) {
        engine::log(
            "ERROR: Invalid input arguments passed to Team::changeBattingLineup.\n"
            "a_dwOldBattingPosition should always be greater than the a_dwModifiedBattingPosition.");
        return;
    }
    const auto promoted = m_batsmen.begin() + a_iOldPosition;
    std::rotate(m_batsmen.begin() + a_iNewPosition, promoted, promoted + 1);
    numberBatsmen(m_batsmen);
}

bool Team::bowlerExistsInBowlingLineup(const Player* a_ptrPlayer) const {
    if (!a_ptrPlayer) engine::log("ERROR: Invalid input argument passed to Team::bowlerExistsInBowlingLineup");
    // Null is logged but still looked up; it gives false, as the lineup holds no null players.
    return std::ranges::count(m_bowlingOrder, a_ptrPlayer, &Ref<Player>::get) > 0;
}

void Team::addBowlerToBowlingLineup(Player* a_ptrPlayer) {
    if (!a_ptrPlayer) {
        engine::log("ERROR: Invalid input argument passed to Team::addBowlerToBowlingLineup");
        return;
    }
    // The size is read before the player is appended, so the first bowler gets order 0. Nothing
    // here stops a second entry for the same player; ask bowlerExistsInBowlingLineup first.
    a_ptrPlayer->getBowlerStats()->updateBowlOrder(static_cast<int>(m_bowlingOrder.size()));
    m_bowlingOrder.emplace_back(a_ptrPlayer);
}
