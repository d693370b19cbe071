#include "match/MOXMatchController.h"
#include "match/TManager.h"

namespace {

/// The tutorial hands the chase to the player with two balls of the fifth over left.
constexpr int kTutorialFinalOver = 4;
constexpr int kTutorialHandOverBall = 4;

/// Nine runs an over, and a wicket in every second one.
int tutorialResult(const MOXInningsData& a_innings) {
    static constexpr std::array kQuietOver{0, 3, 6, 0, 0, 0};
    static constexpr std::array kWicketOver{0, 3, 6, kWicket, 0, 0};
    return (a_innings.getOversCompleted() % 2 == 1 ? kWicketOver : kQuietOver)[a_innings.getBallNumber()];
}

} // namespace

void MOXMatchController::openSimulatedInnings() {
    m_eInningsType = innings_type::Simulated;
    TManager::getInstance()->selectOpeners(0, 1);
    TManager::getInstance()->selectNextBowler(0);
}

/// Records a ball and, after an over's last, brings on the next bowler. False once the innings is over.
bool MOXMatchController::simulateBall(int a_iResult) {
    TManager* people = TManager::getInstance();
    updateInningsStats(a_iResult);
    people->updateTeamData(a_iResult);
    if (isInningsCompleted()) return false;
    if (getBallNumber() == 0) {
        people->overChanged();
        people->selectNextBowler(people->getNextAIBowlerIndex());
    }
    return true;
}

void MOXMatchController::finishSimulatedMatch() {
    TManager::getInstance()->matchEnded();
    dispatchMatchEndEvent();
}

void MOXMatchController::simulateAIMatch() {
    const auto playInnings = [this] {
        openSimulatedInnings();
        while (simulateBall(drawAutomaticResult())) continue;
    };
    playInnings();
    switchInnings();
    playInnings();
    finishSimulatedMatch();
}

void MOXMatchController::simulateInningsDataForTutorialMatch() {
    openSimulatedInnings();
    while (simulateBall(tutorialResult(*m_ptrInnings))) continue;
    switchInnings();

    openSimulatedInnings();
    while (getBallsPlayed() < kTutorialFinalOver * kBallsPerOver + kTutorialHandOverBall) {
        const bool finalOver = m_ptrInnings->getOversCompleted() == kTutorialFinalOver;
        if (!simulateBall(finalOver ? 0 : tutorialResult(*m_ptrInnings))) return finishSimulatedMatch();
    }
}

void MOXMatchController::simulateFirstInningsForSecondMatch() {
    simulateScriptedFirstInnings({1, 1, kWicket, kWicket, 1, 0}, false);
}

void MOXMatchController::simulateFirstInningsForThirdMatch() {
    // This match introduces fast track, whose graph draws the first innings over by over.
    simulateScriptedFirstInnings({4, 2, kWicket, kWicket, 1, 1}, true);
}

void MOXMatchController::simulateScriptedFirstInnings(const OverScript& a_script, bool a_bSummariseOvers) {
    openSimulatedInnings();
    for (bool playing = true; playing;) {
        playing = simulateBall(a_script[getBallNumber()]);
        if (a_bSummariseOvers && getBallNumber() == 0) m_ptrInnings->saveOversData();
    }
    switchInnings();
}
