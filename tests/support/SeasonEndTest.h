#pragma once

#include "framework/hud/MOXHelpHUD.h"
#include "support/ShellTest.h"

/// The game between two seasons, with ways to read its screens.
class SeasonEndTest : public ShellTest {
protected:
    void TearDown() override {
        for (const auto& problem : engine::takeProblems()) ADD_FAILURE() << problem;
    }

    static MOXBaseLayer& top() { return *engine::cast<MOXBaseLayer>(shell().state().screens.top()); }
    static std::string text(const char* label) { return top().labelNamed(label)->text(); }
    static std::string helpText() { return top().getHelpHUD()->labelNamed("help_text")->text(); }

    static void go(e_ScreenName screen, engine::Object* payload = nullptr) {
        shell().UIButtonPressedCallback(nullptr, screen, payload);
        settle();
    }

    /// Waits for the screen to come to rest, and closes its help if that is open.
    static void settle() {
        runSeconds(3);
        if (top().getHelpHUD() && top().getHelpHUD()->getHudIsBlocking()) pressKey(engine::Key::Back);
        runSeconds(0.5);
    }

    void finishSeason(int level, bool userWins) {
        saveCareer(level);
        open();
        playSeason(userWins);
    }
};
