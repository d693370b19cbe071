#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"
#include "match/records/MatchStartData.h"

class AutoPlayManager;
class HittingMatrix;
class ManualPlayManager;
class MatchEndData;
class MOXUserData;
class ShotSounds;
class SpineSlotAttachments;
class SpineSlotColoring;

/// Stands between the season and the match scene. It takes a match from the start or resume event, shows or simulates
/// it, records each ball, saves the unfinished match, and sends the result. It owns the tables all matches share.
class MOXMatchController {
public:
    static MOXMatchController* getInstance();
    ~MOXMatchController();

    /// The match in progress or the last one played; null before the first.
    MatchStartData* getMatchStartData() const { return m_ptrMatch.get(); }
    MOXInningsData* getCurrentInningsData() const { return m_ptrInnings; }
    match_phase getCurrentMatchPhase() const;
    bool isUserBatting() const { return m_bUserBatting; }
    int getTargetScore() const { return m_ptrInnings->getTargetScore(); }
    int getInningsScore() const { return m_ptrInnings->getInningsScore(); }
    int getWicketsFallen() const { return m_ptrInnings->getWicketsFallen(); }
    int getBallNumber() const { return m_ptrInnings->getBallNumber(); }
    int getBallsPlayed() const { return m_ptrInnings->getBallsPlayed(); }
    /// Also notes the mode in which the user's side is playing.
    int getOversCompleted();
    /// Moves the phase on when it finds the innings over.
    bool isInningsCompleted();
    bool isMatchCompleted() const { return getCurrentMatchPhase() == match_phase::SecondInningsCompleted; }

    innings_type getInningsType() const { return m_eInningsType; }
    void setInningsType(innings_type a_eType) { m_eInningsType = a_eType; }
    bool getIsTutorialMode() const { return m_bTutorialMode; }
    void setIsTutorialMode(bool a_bTutorial) { m_bTutorialMode = a_bTutorial; }
    bool getLastOverOfFirstInningsFastTracked() const;
    void setLastOverOfFirstInningsFastTracked(bool a_bFastTracked);
    /// 1 unless the innings is on automatic play.
    float getAutoPlayTimeScale() const;
    void setAutoPlayTimeScale(float a_fScale) { m_fAutoPlayTimeScale = a_fScale; }

    /// The innings' side of one ball; TManager::updateTeamData follows it with the players' side.
    void updateInningsStats(int a_iResult);
    void switchInnings();
    void dispatchMatchEndEvent();
    void dispatchMatchForfeitEvent();
    /// Reports the over just bowled to analytics.
    void logRawRunEvent(const Player* a_ptrBowler);

    /// Loads the user's play time, once the shell has loaded his record.
    void setupGameplayTimer();
    void incrementTimePlayedInSeconds() { ++m_iTimePlayed; }

    /// Starts restoring the cloud backup from inside a match; false when it could not start.
    const std::function<bool()>& getStartRestoreDataFromEngineCallback() const { return m_startRestore; }
    void setStartRestoreDataFromEngineCallback(std::function<bool()> a_callback) {
        m_startRestore = std::move(a_callback);
    }

    HittingMatrix* getHittingMatrixModel() const { return m_ptrHittingMatrix.get(); }
    AutoPlayManager* getAutoPlayManagerObject() const { return m_ptrAutoPlay.get(); }
    ManualPlayManager* getManualPlayManagerObject() const { return m_ptrManualPlay.get(); }
    SpineSlotColoring* getSpineColouringUtilityObject() const { return m_ptrSlotColoring.get(); }
    SpineSlotAttachments* getSpineSlotAttachmentsModel() const { return m_ptrSlotAttachments.get(); }
    const ShotSounds& getShotSoundsInfo() const { return *m_ptrShotSounds; }

    /// Draws the next ball's result from the automatic-play table, for the striker and the bowler.
    int drawAutomaticResult() const;

private:
    /// What analytics is told about the over in progress.
    struct OverTally {
        int m_iRawRuns = 0;
        int m_iFours = 0;
        int m_iSixes = 0;
        int m_iWicketsAtLastReport = 0;
    };
    using OverScript = std::array<int, kBallsPerOver>;

    MOXMatchController();

    // MOXMatchController.cpp
    bool adoptMatch(engine::Object* a_ptrData);
    void clearMatchState();
    /// Also lets the last match's record go.
    void resetMatchData();
    void matchStartEventListener(engine::Object* a_ptrData);
    void matchResumeEventListener(engine::Object* a_ptrData);
    void inningsEndScorecardDisplayedEventListener();
    void saveCurrentMatch(engine::Object* a_ptrData);
    void writePartialMatch() const;
    void enterInnings(bool a_bFirst);
    void setPhase(match_phase a_ePhase) { m_ptrMatch->getProgress().m_ePhase = a_ePhase; }
    void showMatchScene();

    // MOXMatchController_Simulation.cpp
    void simulateAIMatch();
    void simulateInningsDataForTutorialMatch();
    void simulateFirstInningsForSecondMatch();
    void simulateFirstInningsForThirdMatch();
    void simulateScriptedFirstInnings(const OverScript& a_script, bool a_bSummariseOvers);
    void openSimulatedInnings();
    bool simulateBall(int a_iResult);
    void finishSimulatedMatch();

    // MOXMatchController_Reports.cpp
    void saveRawRunForRunningOver(engine::Object* a_ptrData);
    void trackOversCompletionAnalytics();
    void logFirstRunBall(int a_iResult) const;
    void checkAchievementsAfterBall(int a_iResult) const;
    void checkFastTrackedMatchGoal() const;
    static void reportUserMatch(MatchStartData& a_match, const MatchEndData& a_result);
    static void logMatchEvent(MatchStartData& a_match, const MatchEndData& a_result);

    std::vector<engine::Subscription> m_subscriptions;
    engine::Ref<MatchStartData> m_ptrMatch;
    MOXInningsData* m_ptrInnings = nullptr;
    innings_type m_eInningsType = innings_type::Manual;
    bool m_bUserBatting = false;
    bool m_bTutorialMode = false;
    bool m_bResultSent = false;
    float m_fAutoPlayTimeScale = 1.0f;
    OverTally m_over;
    int m_iTimePlayed = 0;
    engine::Ref<MOXUserData> m_ptrUserData;
    std::function<bool()> m_startRestore;

    std::unique_ptr<HittingMatrix> m_ptrHittingMatrix;
    std::unique_ptr<AutoPlayManager> m_ptrAutoPlay;
    std::unique_ptr<ManualPlayManager> m_ptrManualPlay;
    std::unique_ptr<SpineSlotColoring> m_ptrSlotColoring;
    std::unique_ptr<SpineSlotAttachments> m_ptrSlotAttachments;
    std::unique_ptr<ShotSounds> m_ptrShotSounds;
};
