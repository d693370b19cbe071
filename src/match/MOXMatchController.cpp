/*
 * Runs a match from its start or resume event to the dispatch of its result, for matches on screen
 * and simulated ones alike. The match record arrives with the event, enterInnings points the
 * controller at one of its two innings, and updateInningsStats books each ball there.
 * isInningsCompleted moves the phase on when an innings is over, and switchInnings leads from the
 * first to the second. Saving writes the same record to a file, until the result has been sent.
 */
#include "match/MOXMatchController.h"

#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "match/FirstRun.h"
#include "match/MatchAnalytics.h"
#include "match/MatchEvents.h"
#include "match/TManager.h"
#include "match/actors/SpineSlotAttachments.h"
#include "match/actors/SpineSlotColoring.h"
#include "match/delivery/AutoPlayManager.h"
#include "match/delivery/HittingMatrix.h"
#include "match/delivery/ManualPlayManager.h"
#include "match/delivery/ShotSounds.h"
#include "match/records/MatchEndData.h"
#include "match/scene/GamePlay.h"
#include "match/scene/MOXGameType.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

constexpr float kInitialAutoPlayTimeScale = 2.0f;

void deleteCurrentMatchData() {
    deleteFileAtWritablePath(FileName::kPartialMatchData, true);
}

} // namespace

MOXMatchController* MOXMatchController::getInstance() {
    static MOXMatchController* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new MOXMatchController);
}

MOXMatchController::MOXMatchController()
    : m_ptrHittingMatrix(std::make_unique<HittingMatrix>()),
      m_ptrAutoPlay(std::make_unique<AutoPlayManager>()),
      m_ptrManualPlay(std::make_unique<ManualPlayManager>()),
      m_ptrSlotColoring(std::make_unique<SpineSlotColoring>()),
      m_ptrSlotAttachments(std::make_unique<SpineSlotAttachments>()),
      m_ptrShotSounds(std::make_unique<ShotSounds>()) {
    engine::log("CALLED INIT: MOXMatchController");
    const auto listen = [this](const char* a_strEvent, EventHandler a_handler) {
        // The subscriptions are kept as a member because the handlers capture this controller.
        m_subscriptions.push_back(events().listen(a_strEvent, std::move(a_handler)));
    };
    listen(EventName::kStartMatch, [this](Object* a_ptrData) { matchStartEventListener(a_ptrData); });
    listen(EventName::kResumeMatch, [this](Object* a_ptrData) { matchResumeEventListener(a_ptrData); });
    listen(EventName::kSaveMatchData, [this](Object* a_ptrData) { saveCurrentMatch(a_ptrData); });
    listen(EventName::kDeleteMatchData, [] { deleteCurrentMatchData(); });
    listen(MatchEvent::kInningsEndScorecardDisplayed, [this] { inningsEndScorecardDisplayedEventListener(); });
    listen(MatchEvent::kSaveRawRun, [this](Object* a_ptrData) { saveRawRunForRunningOver(a_ptrData); });
    listen(MatchEvent::kOverCompleted, [this] { trackOversCompletionAnalytics(); });
}

// Defined here, where the includes make the types held by the unique_ptr members complete, as
// their deletion requires.
MOXMatchController::~MOXMatchController() = default;

bool MOXMatchController::adoptMatch(Object* a_ptrData) {
    auto* match = cast<MatchStartData>(a_ptrData);
    if (!match) {
        engine::log("ERROR: Invalid input argument passed to MOXMatchController::matchStartEventListener");
        return false;
    }
    // Reached only with a valid record; after a failed cast the match held before stays as it was.
    resetMatchData();
    m_ptrMatch = match;
    return true;
}

void MOXMatchController::resetMatchData() {
    clearMatchState();
    m_ptrMatch = nullptr;
}

void MOXMatchController::clearMatchState() {
    m_bTutorialMode = false;
    m_bResultSent = false;
    m_fAutoPlayTimeScale = kInitialAutoPlayTimeScale;
}

void MOXMatchController::matchStartEventListener(Object* a_ptrData) {
    if (!adoptMatch(a_ptrData)) return;
    setPhase(match_phase::FirstInnings);
    enterInnings(true);
    // A match between AI teams is played out at once and gets no scene.
    if (m_ptrMatch->isAIMatch()) return simulateAIMatch();
    m_ptrHittingMatrix->setUnlockedShots();

    if (m_ptrMatch->getLevelType() == level_type::Tutorial) {
        setIsTutorialMode(true);
        simulateInningsDataForTutorialMatch();
    } else if (currentFirstRunState() == FirstRunState::FirstMatchPlayed) {
        simulateFirstInningsForSecondMatch();
    } else if (currentFirstRunState() == FirstRunState::SecondMatchPlayed) {
        simulateFirstInningsForThirdMatch();
    }
    showMatchScene();
}

void MOXMatchController::matchResumeEventListener(Object* a_ptrData) {
    if (!adoptMatch(a_ptrData)) return;
    // The phases are compared by their order. A match saved between the innings enters the first
    // one again, so that its last over can be closed below before the switch.
    enterInnings(getCurrentMatchPhase() <= match_phase::FirstInningsCompleted);
    if (m_ptrMatch->isAIMatch()) return;
    m_ptrHittingMatrix->setUnlockedShots();

    if (isInningsCompleted() && !isMatchCompleted()) {
        // Saved after the first innings' last ball and before its scorecard, which would have closed the over.
        m_ptrInnings->saveOversData();
        // The bowler must be asked for before switchInnings, which destroys the HUD and sets up
        // the teams with their roles exchanged.
        logRawRunEvent(TManager::getInstance()->getHudCurrentBolwer());
        events().dispatch(MatchEvent::kOverCompleted);
        switchInnings();
    }
    // Asked again because switchInnings has set the phase to SecondInnings. A first innings that
    // was complete above does not count as the end of the match here.
    if (isInningsCompleted())
        dispatchMatchEndEvent();
    else
        showMatchScene();
}

void MOXMatchController::enterInnings(bool a_bFirst) {
    Team* batting = a_bFirst ? m_ptrMatch->getTeamBattingFirst() : m_ptrMatch->getTeamBattingSecond();
    Team* bowling = a_bFirst ? m_ptrMatch->getTeamBattingSecond() : m_ptrMatch->getTeamBattingFirst();
    m_ptrInnings = a_bFirst ? m_ptrMatch->getFirstInningsData() : m_ptrMatch->getSecondInningsData();
    // The over's record starts afresh, except that wickets already down are carried in: 3 when an
    // innings is resumed at three wickets, so that they are not taken for new ones.
    m_over = {.m_iWicketsAtLastReport = m_ptrInnings->getWicketsFallen()};

    m_bUserBatting = !m_ptrMatch->isAIMatch() && batting == m_ptrMatch->getUserTeam();
    if (m_ptrMatch->isAIMatch() || m_bTutorialMode)
        m_eInningsType = innings_type::Simulated;
    else
        m_eInningsType = m_bUserBatting ? innings_type::Manual : innings_type::AutoPlay;

    // The innings record decides, not the event: a resumed match whose innings has no bowler yet
    // is set up like a new innings.
    if (m_ptrInnings->getCurrentBowlerIndex() == kInvalidPlayerIndex)
        TManager::getInstance()->setupTeamManagerForNewInnings(batting, bowling);
    else
        TManager::getInstance()->setupTeamManagerForResumeInnings(batting, bowling, m_ptrInnings);

    // Batting coach from the side that bats, bowling coach and fielding from the other. Both play
    // managers get the same values, whichever of them plays the innings.
    const PlayConditions conditions{batting->getTeamDataModel()->getBattingCoachValue(),
                                    bowling->getTeamDataModel()->getBowlingCoachValue(),
                                    bowling->getAverageFieldingSkill()};
    m_ptrAutoPlay->setConditions(conditions);
    m_ptrManualPlay->setConditions(conditions);
}

void MOXMatchController::showMatchScene() {
    // A match whose result has gone out gets no scene.
    if (!m_bResultSent) director().replaceScene(GamePlay::createGamePlayScene(std::make_unique<MOXGameType>()));
}

void MOXMatchController::switchInnings() {
    // One run more than the first innings made: 150 sets a target of 151.
    m_ptrMatch->getSecondInningsData()->setTargetScore(m_ptrMatch->getFirstInningsData()->getInningsScore() + 1);
    TManager::getInstance()->destroyHUD();
    enterInnings(false);
    // Set only after enterInnings has replaced m_ptrInnings, because isInningsCompleted judges the
    // current innings by the phase.
    setPhase(match_phase::SecondInnings);
}

void MOXMatchController::inningsEndScorecardDisplayedEventListener() {
    // The switch comes before the save, so that the file already holds the second innings. After
    // the second innings there is only the save.
    if (getCurrentMatchPhase() == match_phase::FirstInningsCompleted) switchInnings();
    events().dispatch(EventName::kSaveMatchData);
    if (currentFirstRunState() == FirstRunState::ThirdMatchPlayed)
        eventLogger().logFirstRunProcessEvents("firstrun_match4_bowling_innings");
}

match_phase MOXMatchController::getCurrentMatchPhase() const {
    // CoinToss also stands for having no match, and makes isInningsCompleted answer false before
    // it touches the innings.
    return m_ptrMatch ? m_ptrMatch->getMatchPhase() : match_phase::CoinToss;
}

bool MOXMatchController::getLastOverOfFirstInningsFastTracked() const {
    return m_ptrMatch->getProgress().m_bLastOverOfFirstInningsFastTracked;
}

void MOXMatchController::setLastOverOfFirstInningsFastTracked(bool a_bFastTracked) {
    m_ptrMatch->getProgress().m_bLastOverOfFirstInningsFastTracked = a_bFastTracked;
}

float MOXMatchController::getAutoPlayTimeScale() const {
    return m_eInningsType == innings_type::AutoPlay ? m_fAutoPlayTimeScale : 1.0f;
}

int MOXMatchController::getOversCompleted() {
    const int overs = m_ptrInnings->getOversCompleted();
    // Asking for the overs also records how the innings is being played, once an over is complete.
    // AI matches keep no such record.
    if (overs > 0 && !m_ptrMatch->isAIMatch()) m_ptrMatch->getProgress().m_eLastPlayMode = m_eInningsType;
    return overs;
}

// More than a query: the first call that finds the innings over moves the phase on. Later calls
// return at the phase check, so the goal check and the reset below run once for each innings.
bool MOXMatchController::isInningsCompleted() {
    const match_phase phase = getCurrentMatchPhase();
    if (phase != match_phase::FirstInnings && phase != match_phase::SecondInnings)
        return phase != match_phase::CoinToss;

    const bool chasing = phase == match_phase::SecondInnings;
    const bool completed = getWicketsFallen() >= kWicketsPerInnings ||
                           getOversCompleted() >= m_ptrMatch->getOversPerInnings() ||
                           (chasing && m_ptrInnings->hasReachedTarget());
    if (!completed) return false;

    setPhase(chasing ? match_phase::SecondInningsCompleted : match_phase::FirstInningsCompleted);
    // After the first innings the recorded play mode is cleared, so that the second starts with
    // none. After the second it is left in place for the goal check.
    if (!m_ptrMatch->isAIMatch() && isFirstRunOver()) {
        if (chasing)
            checkFastTrackedMatchGoal();
        else
            m_ptrMatch->getProgress().m_eLastPlayMode.reset();
    }
    return true;
}

int MOXMatchController::drawAutomaticResult() const {
    const TManager* people = TManager::getInstance();
    return m_ptrAutoPlay->getShotResult(people->getOnStrikeBatsman()->getPlayerDataModel()->getBattingSkill(),
                                        people->getCurrentBowler()->getPlayerDataModel()->getBowlingSkill());
}

void MOXMatchController::updateInningsStats(int a_iResult) {
    // kWicket is a marker and not a number of runs, so it must not reach the score.
    if (a_iResult == kWicket)
        m_ptrInnings->updateWicketsFallen();
    else
        m_ptrInnings->updateInningsScore(a_iResult);
    if (a_iResult == 4) ++m_over.m_iFours;
    if (a_iResult == 6) {
        ++m_over.m_iSixes;
        m_ptrInnings->updateConsecutiveSixesInOver();
    } else {
        // Any other result breaks the run of sixes, so the count can reach kBallsPerOver only if
        // every ball of the over was a six.
        m_ptrInnings->clearConsecutiveSixesInOver();
    }
    m_ptrInnings->updateRunningOversBallByBallScoreList(a_iResult);

    const bool shown = m_eInningsType != innings_type::Simulated;
    if (shown) logFirstRunBall(a_iResult);
    // Ball number 0 just after a ball has been booked means that this ball closed the over.
    if (getBallNumber() == 0) {
        m_ptrInnings->updateOversCompleted();
        if (shown && m_ptrInnings->getConsecutiveSixesInOver() == kBallsPerOver)
            events().dispatch(MatchEvent::kPerfectOverCompleted);
        // Cleared after the check above, which needs the count, and before the next over, which
        // must not inherit sixes from this one.
        m_ptrInnings->clearConsecutiveSixesInOver();
    }
    if (!m_ptrMatch->isAIMatch()) checkAchievementsAfterBall(a_iResult);
}

// The listeners of the two events below may play further matches, after which this controller holds another record.

void MOXMatchController::dispatchMatchEndEvent() {
    // The local reference keeps the record alive while listeners replace m_ptrMatch, and the
    // report below is about this match and not its successor.
    const Ref<MatchStartData> match = m_ptrMatch;
    const Ref<MatchEndData> result = MatchEndData::create(match->getSecondInningsData()->hasReachedTarget(), match);
    if (!result) return;
    // Set before the dispatch, so that a save requested by a listener is refused. Set afterwards,
    // it could mark a match that a listener has just started as finished.
    m_bResultSent = true;
    events().dispatch(EventName::kEndMatch, result);
    if (result->isUserMatch()) reportUserMatch(*match, *result);
}

void MOXMatchController::dispatchMatchForfeitEvent() {
    const Ref<MatchStartData> match = m_ptrMatch;
    const Ref<MatchEndData> result = MatchEndData::createMatchEndDataForForfietedMatch(match);
    if (!result) return;
    m_bResultSent = true;
    events().dispatch(EventName::kForfeitMatch, result);
    // Done through the local reference, since m_ptrMatch may be another match by now.
    match->getProgress().m_overs = {};
}

void MOXMatchController::saveCurrentMatch(Object* a_ptrData) {
    // Once the season has the result, a save would bring a finished match back to life.
    if (!m_ptrMatch || m_ptrMatch->isAIMatch() || m_bResultSent) return;
    const bool goingToBackground = textOf(a_ptrData) == "true";
    // On the way to the background, nothing is stored between two overs, the playing time
    // included.
    if (goingToBackground && getBallNumber() == 0) return;

    if (isFirstRunOver()) writePartialMatch();
    // The playing time is stored during the first run too, when no match file is written.
    if (m_ptrUserData) m_ptrUserData->setGamePlayTimer(m_iTimePlayed);
    events().dispatch(EventName::kGameplayTimerUpdated);
}

void MOXMatchController::writePartialMatch() const {
    // On screen the batsmen change ends only after the score banner; the file must have them changed already.
    TManager* people = TManager::getInstance();
    // Asked once, before any change, so that either both turns of the strike happen or neither
    // does.
    const bool endsToChange = people->isChangeOfEndsDue();
    if (endsToChange) people->rotateStrike();
    saveAsJson(m_ptrMatch->toPartialMatchDictionary(), FileName::kPartialMatchData);
    // Turns the strike back, so that the match on screen goes on as if nothing had been saved.
    if (endsToChange) people->rotateStrike();
}

void MOXMatchController::setupGameplayTimer() {
    m_ptrUserData = findUserRecord();
    // Without a user record the time keeps its present value, and saveCurrentMatch skips storing
    // it.
    if (m_ptrUserData)
        m_iTimePlayed = m_ptrUserData->getGamePlayTimer();
    else
        engine::log("FATAL ERROR: Could not setup gameplay timer in MOXMatchController.");
}
