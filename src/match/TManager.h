#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"
#include "match/records/MOXInningsData.h"
#include "match/records/Team.h"
#include "match_ui/hud/KZHUDInterface.h"

/// Manages the people of the innings in progress: who bats and who bowls, their figures, and the HUD that shows them.
/// Every index, a bowler's too, refers to his team's batting order.
class TManager {
public:
    static constexpr int kHatTrick = 3;

    static TManager* getInstance();

    void setupTeamManagerForNewInnings(Team* a_ptrBatting, Team* a_ptrBowling);
    void setupTeamManagerForResumeInnings(Team* a_ptrBatting, Team* a_ptrBowling, const MOXInningsData* a_ptrInnings);
    void matchEnded();

    /// Creates the HUD on the two plates, for the scene to add; null for an unknown type.
    KZHUDInterface* displayHUD(engine::Node* a_ptrScorePlate, engine::Node* a_ptrOversPlate, hud_type a_eType);
    void destroyHUD();

    void selectOpeners(int a_iFirst, int a_iSecond);
    /// Sends the batsman in next, on strike.
    void selectNewBatsman(int a_iIndex);
    void selectNextBowler(int a_iIndex);
    /// The computer's bowler for the next over.
    int getNextAIBowlerIndex() const;
    /// The bowler first offered to the user for the next over.
    int getNextBowlerIndex() const;
    bool isAvailableForBalling(const Player* a_ptrPlayer) const;
    /// The batsman at that end or, when he is out, the next man in.
    int getCurrentStrikerEndBatsman() const;
    int getCurrentNonStrikerEndBatsman() const;

    /// Adds a ball to the bowler's and the striker's figures.
    void updateTeamData(int a_iResult);
    /// Shows the ball on the HUD, and has the batsmen change ends when they ran a single or a three.
    void updateHUD(int a_iResult);
    /// Sets the ends for the over to come, once: until its first ball, a second call does nothing.
    void overChanged();
    /// True from the change of over until the first ball of the new one.
    bool isOverChangeMade() const { return m_bOverChangeMade; }
    void rotateStrike();
    void updateConfidenceMeter();
    /// True while a single or a three has been counted but the batsmen have not yet changed ends.
    bool isChangeOfEndsDue() const { return m_bChangeOfEndsDue; }

    /// The teams and players are null between matches.
    Team* getBattingTeam() const { return m_ptrBattingTeam.get(); }
    Team* getBowlingTeam() const { return m_ptrBowlingTeam.get(); }
    Player* getOnStrikeBatsman() const;
    Player* getNonStrikerBatsman() const;
    /// Until the innings' first bowler is chosen, the side's best bowler.
    Player* getCurrentBowler() const { return m_ptrCurrentBowler; }
    Player* getHudCurrentBolwer() const { return m_ptrCurrentBowler; }
    /// The current bowler's index; kInvalidPlayerIndex until the first is chosen.
    int getCurrentBowlerId() const { return m_iCurrentBowlerIndex; }
    int getHatrickCounterValue() const { return m_iHatTrickCounter; }
    int getIndexForBatsman(const Player* a_ptrPlayer) const;
    int getIndexForBowler(const Player* a_ptrPlayer) const;

private:
    TManager() = default;

    void setTeams(Team* a_ptrBatting, Team* a_ptrBowling);
    int batsmanOrNextManIn(int a_iIndex) const;
    void updateBowlerStats(int a_iResult);
    void updateBatsmanStats(int a_iResult);
    void checkFifty(int a_iRunsAdded) const;
    void changeEnds();

    engine::Ref<Team> m_ptrBattingTeam;
    engine::Ref<Team> m_ptrBowlingTeam;
    Player* m_ptrCurrentBowler = nullptr;
    int m_iCurrentBowlerIndex = kInvalidPlayerIndex;
    int m_iOnStrikeIndex = 0;
    int m_iNonStrikerIndex = 1;
    int m_iHatTrickCounter = 0;
    bool m_bChangeOfEndsDue = false;
    bool m_bOverChangeMade = false;
    engine::Ref<KZHUDInterface> m_ptrHUD;
};
