/*
 * Drives the game's shell inside the test's own process, from writing a career to getting through
 * a season without playing its matches. `saveCareer` belongs before `launch` or `open`, which read
 * what it wrote. A result is entered by saving a match that is already finished and having the
 * shell start it, and `playSeason` repeats that until the division reports its end.
 */
#include "support/ShellTest.h"

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/MOXUserData.h"
#include "engine/base/SaveQueue.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/screens/UIOverlaysManager.h"
#include "framework/support/JsonFiles.h"
#include "season/MOXDivisionController.h"
#include "support/FinishedMatch.h"
#include "support/GameData.h"

using namespace engine;

void ShellTest::saveCareer(int level) {
    MOXFirstRunProcessController& firstRun = *KZCommonController::getInstance()->getFirstRunProcessController();
    firstRun.firstRunEnded();
    firstRun.firstRewardCollected();
    GameData().startNewGame(level);
    drainReleasePool();
}

void ShellTest::launch() {
    director().launch(application);
    MOXApplication::startMOXSequence();
    runFrames(1);
}

void ShellTest::open() {
    launch();
    // The wait screen gives way once it is told that it is done, and the next frame carries that
    // out.
    shell().state().screens.top()->reportDone();
    runFrames(1);
}

std::vector<e_ScreenName> ShellTest::screens() {
    std::vector<e_ScreenName> names;
    for (const auto& overlay : shell().getUIOverlaysManager()->getOverLayArray())
        names.push_back(overlay->getScreenName());
    return names;
}

void ShellTest::press(const std::string& button) {
    const Node* menu = shell().state().screens.top()->findDescendant(button);
    // A failed assertion here leaves only this method, so the calling test goes on.
    ASSERT_NE(menu, nullptr) << button;
    tap(menu->child("menuitem"));
}

int ShellTest::dollars() {
    return data().user->getUserCurrencyData()->getAvailableZeltoDollars();
}

int ShellTest::tokens() {
    return data().user->getUserCurrencyData()->getAvailableZeltoTokens();
}

void ShellTest::saveFinishedMatch(bool userWins) {
    const MatchStartData* match = finishedMatch(data().userTeam(), data().division->getOppositionTeam(), userWins);
    saveAsJson(match->toPartialMatchDictionary(), FileName::kPartialMatchData);
}

void ShellTest::endMatch(bool userWins) {
    saveFinishedMatch(userWins);
    shell().startMatch(coin_toss_result::ComputerMatch, true);
    runFrames(1);
}

void ShellTest::playSeason(bool userWins) {
    constexpr int kMostMatches = 40;
    // The limit keeps a season that never ends from hanging the test.
    for (int i = 0; i < kMostMatches && shell().getCurrentDivisionState() != DivisionState::SeasonOver; ++i) {
        endMatch(userWins);
        // Must come before the next pass, which asks the division for its state and the next
        // opponent.
        data().division->updateDivisionAfterMatchEnd();
        shell().destroyPostMatchScreensModel();
    }
}
