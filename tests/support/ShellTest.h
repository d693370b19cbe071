#pragma once

#include "app/MOXApplication.h"
#include "data/records/DivisionState.h"
#include "shell/KZShellController.h"
#include "shell/ShellState.h"
#include "support/EngineTest.h"

/// The whole game in the test's own process, past its splash, with no device behind it. The shell loads only once in a
/// process, so a test that needs several launches makes each of them `inProcessOfItsOwn`.
class ShellTest : public EngineTest {
protected:
    /// Writes the saves of a player who is past the first run, at the start of a season in the division of that level.
    static void saveCareer(int level = 2);
    /// Loads the saves, and stops on the wait screen.
    void launch();
    /// `launch`, then on to the opening screen.
    void open();

    static KZShellController& shell() { return *KZShellController::getInstance(); }
    static ShellGameData& data() { return shell().state().data; }
    /// Bottom first.
    static std::vector<e_ScreenName> screens();
    static e_ScreenName topScreen() { return screens().empty() ? e_ScreenName::None : screens().back(); }
    /// Null when the scene has no node of that name.
    static engine::Node* find(const std::string& name) { return scene()->findDescendant(name); }
    /// Taps a button of a layout.
    static void press(const std::string& button);
    static int dollars();
    static int tokens();

    /// Saves the player's next match as played out, so that resuming it ends it.
    static void saveFinishedMatch(bool userWins);
    /// Leaves the game on the match-end animation.
    static void endMatch(bool userWins);
    /// Enters that result for each of the player's matches until the season is over.
    static void playSeason(bool userWins);

    MOXApplication application;
};
