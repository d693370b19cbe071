#pragma once

#include "match_ui/hud/KZHUDInterface.h"

/// The score, the run rate, the balls of the over, the two batsmen and the bowler. It draws no background of its own:
/// everything hangs on the two plates that the match scene gives it.
class MOXHUDStandard : public KZHUDInterface {
public:
    /// Null without both plates.
    static MOXHUDStandard* create(engine::Node* a_ptrScorePlate, engine::Node* a_ptrOversPlate);
    bool init(engine::Node* a_ptrScorePlate, engine::Node* a_ptrOversPlate);

    void updateHUD(int a_iRuns) override;
    void setBowler(const Player* a_ptrBowler) override;
    void updateBatIndicator() override;
    void clearOverStatsLabel() override;
    void updateConfidenceMeter(const Player*) override {}
    void updateBatsmen();

private:
    struct NamePlate {
        engine::Node* m_ptrPlate = nullptr;
        engine::Node* m_ptrStar = nullptr;
        engine::Label* m_ptrName = nullptr;
        engine::Label* m_ptrRuns = nullptr;

        void show(const Player& a_player) const;
    };
    static NamePlate addNamePlate(engine::Node* a_ptrParent, bool a_bWithRuns);
    void loadScorePlate();
    void loadOversPlate();
    void loadHUDStateForResume();
    void showBall(int a_iSlot, std::optional<int> a_result);
    void updateScore();
    void updateRunRate();
    /// The plates change places: gliding as the batsmen run, or at once in a fast-tracked innings.
    void swapBatsmenSprites();
    void swapBatsmenSpritesForFastTrack();
    void placeBatsmen(float a_fSeconds);

    engine::Ref<engine::Node> m_ptrScorePlate;
    engine::Ref<engine::Node> m_ptrOversPlate;
    engine::Label* m_ptrSide = nullptr;
    engine::Label* m_ptrRunRateTitle = nullptr;
    engine::Label* m_ptrRunRate = nullptr;
    engine::Label* m_ptrOvers = nullptr;
    engine::Label* m_ptrBowlingStyle = nullptr;
    NamePlate m_striker;
    NamePlate m_nonStriker;
    NamePlate m_bowler;
    std::vector<engine::Label*> m_ballMarks;
    bool m_bCurrentRateIsNext = true;
};
