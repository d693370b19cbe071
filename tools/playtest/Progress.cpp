/*
 * Takes a snapshot of the career from the game's objects in memory and writes it as JSON.
 * Progress::current() reads the season, the wallet and the ball count through the shell
 * controller, and gives the default values while no game is loaded. Nothing is cached, so each
 * call reflects that moment.
 */
#include "playtest/Progress.h"

#include "data/controllers/MOXActiveGameDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/FixtureKeys.h"
#include "data/records/MOXActiveDivisionData.h"
#include "data/records/MOXUserData.h"
#include "match/MOXMatchController.h"
#include "match/records/MOXInningsData.h"
#include "match/records/MatchStartData.h"
#include "playtest/Driver.h"
#include "shell/KZShellController.h"
#include "shell/ShellState.h"

using namespace engine;

namespace {

// An object that is not a Dictionary counts as having no winner.
bool hasWinner(const Object* fixture) {
    const auto* fields = cast<Dictionary>(fixture);
    return fields && !fields->text(FixtureKey::kWinningTeam).empty();
}

// Adds up the pool list and the knock-out dictionary; each fixture with a winner adds one.
int countResults(const MOXActiveDivisionData& season) {
    int results = 0;
    for (const auto& fixture : *season.getPoolMatchupsList()) results += hasWinner(fixture);
    for (const auto& [round, fixture] : *season.getKnockOutMatchupsDictionary()) results += hasWinner(fixture);
    return results;
}

int countBalls(const Driver& driver) {
    const auto screens = driver.screens();
    // The bottom screen decides, so a dialog over the match does not hide it. On later screens the
    // count is 0 again.
    if (screens.empty() || (screens.front() != "match" && screens.front() != "match_end_animation_screen")) return 0;
    const MatchStartData* match = MOXMatchController::getInstance()->getMatchStartData();
    if (!match || match->isAIMatch()) return 0;
    // Both innings count together: 120 balls in the first and 30 in the second give 150.
    return match->getFirstInningsData()->getBallsPlayed() + match->getSecondInningsData()->getBallsPlayed();
}

} // namespace

Progress Progress::current(const Driver& driver) {
    // The instance is checked for before it is asked whether the game is loaded.
    if (!KZShellController::hasInstance() || !KZShellController::getInstance()->isGameLoaded()) return {};
    const ShellGameData& data = KZShellController::getInstance()->state().data;
    // Without an active game there is no season, and `results` stays 0.
    const MOXActiveDivisionData* season = data.activeGame ? data.activeGame->getActiveDivisionData() : nullptr;
    const MOXUserCurrencyData& wallet = *data.profile().getUserCurrencyData();
    // Designated initialisers must follow the order in which the header declares the fields.
    return {.firstRunOver = data.firstRunState() == FirstRunState::Ended,
            .season = data.profile().getCurrentSeasonNumber(),
            .results = season ? countResults(*season) : 0,
            .balls = countBalls(driver),
            .dollars = wallet.getAvailableZeltoDollars(),
            .tokens = wallet.getAvailableZeltoTokens()};
}

Json::Value Progress::toJson() const {
    Json::Value json;
    json["first_run_over"] = firstRunOver;
    json["season"] = season;
    json["results"] = results;
    json["balls"] = balls;
    json["dollars"] = dollars;
    json["tokens"] = tokens;
    return json;
}
