#pragma once

#include "data/records/CTeamData.h"
#include "match/records/StadiumInfo.h"

class MatchEndData;
class MOXHelpHUDData;

/// Estimates who will win by letting the computer play the match many times and comparing the sides' run rates.
/// The averages are kept in the settings, so a match resumed after a restart still has them.
class MatchPredictionManager {
public:
    static constexpr int kSimulatedMatches = 70;
    static constexpr int kUnknownChance = -1;
    static constexpr float kUnknownRate = -1.0f;

    explicit MatchPredictionManager(int a_iOvers);

    /// Plays all the matches in the next frame, then sends the simulation-ended event.
    void startSimulation(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOpponent, const StadiumInfo& a_stadium,
                         MOXHelpHUDData* a_ptrHelp, engine::Dictionary* a_ptrScreensInfo);
    void cancelSimulation() { m_timers.cancelAll(); }
    /// True only while the simulated matches are being played: a match that ends then is one of them.
    bool getIsSimulationRunning() const { return m_bRunning; }
    void onSimulationMatchEnded(MatchEndData* a_ptrResult);

    /// In percent, or `kUnknownChance` before the first simulation. A rate given as `kUnknownRate` is replaced by that
    /// side's average.
    int getBattingTeamWinningChances(bool a_bUserIsBatting, float a_fBattingRate, float a_fOtherRate) const;

private:
    void runSimulation();
    bool startNextSimulationMatch();
    void saveRunratesToUserDefaults() const;

    int m_iOvers;
    float m_fUserAverage;
    float m_fOppositionAverage;
    float m_fUserSum = 0.0f;
    float m_fOppositionSum = 0.0f;
    int m_iMatchesPlayed = 0;
    bool m_bRunning = false;

    engine::Ref<CTeamData> m_ptrUserTeam;
    engine::Ref<CTeamData> m_ptrOpponent;
    StadiumInfo m_stadium;
    engine::Ref<MOXHelpHUDData> m_ptrHelp;
    engine::Ref<engine::Dictionary> m_ptrScreensInfo;
    engine::Timers m_timers;
};
