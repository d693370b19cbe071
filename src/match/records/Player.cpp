/*
 * Joins a league record with batting and bowling figures to make a player, either with new figures
 * or with those of a saved match. Both create functions end in assemble, which refuses a player
 * who lacks either set of figures. Team calls them for its whole list and writes the players back
 * through toDictionary.
 */
#include "match/records/Player.h"

using namespace engine;

namespace {

constexpr const char* kBattingKey = "batsman_stats";
constexpr const char* kBowlingKey = "bowler_stats";

Player* rejectArguments() {
    engine::log("ERROR: Invalid input argument passed to Player::initialize");
    engine::log("FATAL ERROR: Failed to create the Player model object.");
    return nullptr;
}

} // namespace

Player* Player::create(CPlayerData* a_ptrRecord) {
    if (!a_ptrRecord) return rejectArguments();
    const std::string& name = a_ptrRecord->getPlayerName();
    const std::string& lastName = a_ptrRecord->getLastName();
    Player* player = assemble(a_ptrRecord, BatsmanStats::create(name, lastName, BatsmanState::YetToBat),
                              BowlerStats::create(name, lastName, false));
    // The new figures start without the league's batting order, so it is copied in here;
    // Team::create later replaces it with the place in its own list.
    if (player) player->m_ptrBatsmanStats->updateBatOrder(a_ptrRecord->getBatOrder());
    return player;
}

// The saved id is not compared with the record here; Team::create has already paired the two by
// it.
Player* Player::create(CPlayerData* a_ptrRecord, const Dictionary* a_ptrSaved) {
    if (!a_ptrRecord || !a_ptrSaved) return rejectArguments();
    return assemble(a_ptrRecord, BatsmanStats::create(a_ptrSaved->dictionary(kBattingKey)),
                    BowlerStats::create(a_ptrSaved->dictionary(kBowlingKey)));
}

Player* Player::assemble(CPlayerData* a_ptrRecord, BatsmanStats* a_ptrBatting, BowlerStats* a_ptrBowling) {
    if (!a_ptrBatting || !a_ptrBowling) return rejectArguments();
    auto* player = make<Player>();
    player->m_ptrRecord = a_ptrRecord;
    player->m_ptrBatsmanStats = a_ptrBatting;
    player->m_ptrBowlerStats = a_ptrBowling;
    return player;
}

// Match points are not written, so a resumed player starts again from 0.
Dictionary* Player::toDictionary() const {
    Dictionary* saved = Dictionary::create();
    saved->setText(kIdKey, m_ptrRecord->getPlayerID());
    saved->set(kBattingKey, m_ptrBatsmanStats->toDictionary());
    saved->set(kBowlingKey, m_ptrBowlerStats->toDictionary());
    return saved;
}
