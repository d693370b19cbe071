#pragma once

#include "data/records/CTeamData.h"
#include "engine/Engine.h"
#include "match/records/Player.h"

/// One side for the length of a match: its eleven in squad order, in batting order and by bowling skill.
class Team : public engine::Object {
public:
    using Players = std::vector<engine::Ref<Player>>;

    static Team* create(CTeamData* a_ptrRecord);
    /// Null unless the saved players are exactly the record's playing eleven.
    static Team* create(CTeamData* a_ptrRecord, const engine::Dictionary* a_ptrSaved);
    engine::Dictionary* toDictionary() const;

    CTeamData* getTeamDataModel() const { return m_ptrRecord.get(); }
    const Players& getPlayersList() const { return m_players; }
    /// Batting order. Every batsman or bowler index of an innings refers to this list.
    const Players& getBatsmenList() const { return m_batsmen; }
    /// Best bowler first.
    const Players& getBowlersList() const { return m_bowlers; }
    /// Those who have bowled, in the order in which they came on.
    const Players& getSelectedBowlingOrderList() const { return m_bowlingOrder; }
    /// The fielding coach included.
    float getAverageFieldingSkill() const { return m_fAverageFieldingSkill; }

    /// The player at an index of the batting order, or null.
    Player* getPlayerAt(int a_iIndex) const;
    /// His index in the batting order, or kInvalidPlayerIndex.
    int getIndexOf(const Player* a_ptrPlayer) const;

    /// Promotes a batsman; those he passes each drop one place.
    void changeBattingLineup(int a_iOldPosition, int a_iNewPosition);
    bool bowlerExistsInBowlingLineup(const Player* a_ptrPlayer) const;
    void addBowlerToBowlingLineup(Player* a_ptrPlayer);

private:
    static Team* assemble(CTeamData* a_ptrRecord, Players a_players);
    void restoreOrders();
    void sortBowlersBySkill();

    engine::Ref<CTeamData> m_ptrRecord;
    Players m_players;
    Players m_batsmen;
    Players m_bowlers;
    Players m_bowlingOrder;
    float m_fAverageFieldingSkill = 0.0f;
};
