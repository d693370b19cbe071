/*
 * Ties a cricketer's league record to his batting and bowling figures for one match. Both create
 * functions go through assemble, so a player they return has all three parts and the getters can
 * be used without null tests.
 */
#pragma once

#include "data/records/CPlayerData.h"
#include "engine/Engine.h"
#include "match/records/BatsmanStats.h"
#include "match/records/BowlerStats.h"

/// A cricketer for the length of one match: his league record with his figures in this match.
class Player : public engine::Object {
public:
    // Public because Team::create reads this key to find the record that belongs to a saved
    // player.
    static constexpr const char* kIdKey = "playerId";

    static Player* create(CPlayerData* a_ptrRecord);
    static Player* create(CPlayerData* a_ptrRecord, const engine::Dictionary* a_ptrSaved);
    engine::Dictionary* toDictionary() const;

    CPlayerData* getPlayerDataModel() const { return m_ptrRecord.get(); }
    BatsmanStats* getBatsmanStats() const { return m_ptrBatsmanStats.get(); }
    BowlerStats* getBowlerStats() const { return m_ptrBowlerStats.get(); }
    // Stays 0 until setMatchPoints is called.
    int getMatchPoints() const { return m_iMatchPoints; }
    void setMatchPoints(int a_iPoints) { m_iMatchPoints = a_iPoints; }

private:
    static Player* assemble(CPlayerData* a_ptrRecord, BatsmanStats* a_ptrBatting, BowlerStats* a_ptrBowling);

    engine::Ref<CPlayerData> m_ptrRecord;
    engine::Ref<BatsmanStats> m_ptrBatsmanStats;
    engine::Ref<BowlerStats> m_ptrBowlerStats;
    int m_iMatchPoints = 0;
};
