/*
 * Plays whole matches through the toss, the over menus, the pause menu and the scorecards, and
 * compares the screen with the partly played match in the save. Most tests reach the toss, write a
 * won toss into that save and reopen the game, so that chance does not decide who bats. They then
 * use the buttons under test and end in finishMatch(), which also checks that the saved match is
 * gone and the season has counted it.
 */
#include <gmock/gmock.h>

#include "framework/FileNames.h"
#include "match_ui/toss/CoinTossStep.h"
#include "support/Journey.h"

using testing::HasSubstr;

namespace {

constexpr const char* kMatchOver = "match_end_animation_screen";

int number(const Json::Value& text) {
    return std::stoi(text.asString());
}

/// Five-over matches of the second season, with a bot whose timing is perfect.
class InAMatch : public Journey {
protected:
    InAMatch() { standingOptions = {"--timing-error", "0"}; }

    void reachToss() {
        startCareer();
        until("coin_toss_screen");
    }

    /// Leaves the game at the first over's menu.
    void winTossAndChoose(const std::string& choice) {
        // The result is written into the saved toss and read at the launch that follows, so the
        // game must already have reached the toss screen. A choice can then be pressed without a
        // coin being thrown.
        editSave(FileName::kPartialMatchData,
                 [](Json::Value& toss) { toss[CoinTossStep::kFileKey] = CoinTossStep::kWon; });
        open();
        press(choice);
        awaitButton("FAST_TRACK");
    }

    void startMatch(const std::string& choice) {
        reachToss();
        winTossAndChoose(choice);
    }

    void awaitButton(const std::string& button) {
        waitFor("the button " + button, [&] { return canPress(button); });
    }

    void awaitText(const std::string& text) {
        waitFor("the text " + text, [&] { return shows(text); });
    }

    bool showsPicture(const std::string& image) { return std::ranges::count(tree(), image, &Node::image) > 0; }

    Json::Value savedMatch() const { return readSave(FileName::kPartialMatchData); }
    Json::Value savedInnings(const std::string& which) const {
        return savedMatch()["match_start_data"][which + "_innings_data"];
    }
    // Places count from 1, like the player_card buttons: place 9 reads entry 8 of the list.
    Json::Value savedPlayer(int place) const {
        return savedMatch()["match_start_data"]["user_team"]["players_list"][place - 1];
    }

    /// The last analytics event of that name, as it was logged.
    std::string lastReport(const std::string& event) const {
        // A log that does not exist yet reads as empty, and the result is then an empty string.
        std::istringstream log(engine::files().read(saveDir() / "cloud/analytics.log").value_or(""));
        std::string last;
        // The closing quote belongs to the prefix, so asking for "match" does not also find an
        // event whose name merely begins with it. Later lines replace earlier ones.
        for (std::string line; std::getline(log, line);)
            if (line.starts_with(R"({"event":")" + event + '"')) last = line;
        return last;
    }

    /// Watches the user's side bowl until the innings' scorecard.
    void watchInnings() {
        // The button is tapped again whenever a new over's menu offers it. The limit of 1000
        // glances, half a second apart, ends an innings that hangs after 500 seconds of waiting.
        for (int glances = 0; !canPress("CONTINUE"); ++glances) {
            ASSERT_LT(glances, 1000) << "the innings never ended";
            if (canPress("AUTO_PLAY")) run("tap AUTO_PLAY");
            wait(0.5);
        }
    }

    void finishMatch() {
        play(1);
        // A finished match must leave no saved one behind, or the next launch could resume it.
        EXPECT_TRUE(savedMatch().isNull());
        until("season_home_layer");
        awaitText("Played 1 of 5");
    }
};

TEST_F(InAMatch, TheTutorialWaitsForEachOfItsTwoTapsAndIsWon) {
    launch();
    until("match");
    // The tap is repeated at each check until the picture appears, as the steps before it may need
    // more than one.
    waitFor("the ball", [&] {
        run("tap 270 480");
        return showsPicture("TITLE_wait_for_it.png");
    });
    EXPECT_TRUE(shows("36/2") && shows("4.4 (5)"));
    EXPECT_FALSE(canPress("pause"));

    for (const auto& [side, other] : {std::pair<std::string, std::string>{"left", "right"}, {"right", "left"}}) {
        const std::string prompt = "TITLE_hit_" + side + "_now.png";
        waitFor(prompt, [&] { return showsPicture(prompt); });
        // Neither the wrong side, the back key nor 20 seconds of waiting may move the tutorial on;
        // only the side named in the prompt does.
        run("tap hit_" + other);
        run("key back");
        wait(20);
        ASSERT_TRUE(showsPicture(prompt));
        run("tap hit_" + side);
    }
    awaitScreen(kMatchOver);
    until("season_home_layer");
}

TEST_F(InAMatch, BattingFirstSetsATargetAndIsReported) {
    startMatch("bat_first");
    EXPECT_FALSE(canPress("AUTO_PLAY"));
    until(kMatchOver);
    EXPECT_THAT(lastReport("match"), HasSubstr(R"("matchResult":"won")"));
    // All five overs were batted by hand, so the played and the completed overs are both 5, while
    // the fast track and automatic ones stay at 0.
    EXPECT_THAT(lastReport("match"), HasSubstr(R"("battingPlayOvers":5,"battingFastTrackOvers":0,)"
                                               R"("battingCompletedOvers":5,"bowlingAutoPlayOvers":0)"));
    finishMatch();
}

TEST_F(InAMatch, LeftHandersChaseWithTheSameButtons) {
    reachToss();
    // The edit stands between the toss and winTossAndChoose(), whose reopening makes the game read
    // the changed team.
    editSave(FileName::kUserTeam, [](Json::Value& team) {
        for (Json::Value& player : team["players"]) player["batHand"] = "left";
    });
    winTossAndChoose("bowl_first");
    watchInnings();
    const int firstInnings = number(savedInnings("first")["inningsScore"]);
    press("CONTINUE");
    awaitButton("PLAY");
    EXPECT_TRUE(shows("LEFT HAND") && !shows("RIGHT HAND"));
    // The space and the bracket pin down the whole number: a score of 45 must appear as " 45)",
    // and 145 does not pass for it.
    EXPECT_TRUE(shows(" " + std::to_string(firstInnings) + ")"));
    until(kMatchOver);
    EXPECT_THAT(lastReport("match"), HasSubstr(R"("matchResult":"won")"));
    finishMatch();
}

class AtSpeed : public InAMatch, public testing::WithParamInterface<int> {};

TEST_P(AtSpeed, AutomaticPlayBowlsAnInningsInItsTime) {
    startMatch("bowl_first");
    EXPECT_FALSE(canPress("PLAY"));
    const int start = run("tap AUTO_PLAY")["now"].asInt();
    // Play starts at double speed and each tap doubles it: no tap for 2, one for 4, two for 8.
    for (int speed = 2; speed < GetParam(); speed *= 2) run("tap auto_play_speed");
    EXPECT_TRUE(showsPicture(engine::format("BTN_auto_play_speed_x%d.png", GetParam())));
    watchInnings();

    // Held as a double, so that the division below keeps its fraction.
    const double balls = savedInnings("first")["ball_by_ball_overs_data"].size();
    const double secondsPerBall = (run("wait 0")["now"].asInt() - start) / balls;
    // Multiplying by the speed brings all three cases to one scale. At speed 8, a ball may take
    // between 4 / 8 = 0.5 and 9 / 8 = 1.125 seconds.
    EXPECT_THAT(secondsPerBall * GetParam(), testing::AllOf(testing::Gt(4), testing::Lt(9)));
    EXPECT_EQ(savedMatch()["bowl_autoplay_overs"], "5");
    finishMatch();
}

INSTANTIATE_TEST_SUITE_P(InAMatch, AtSpeed, testing::Values(2, 4, 8), testing::PrintToStringParamName());

TEST_F(InAMatch, FastTrackCanBeDeclinedCancelledAndTakenUpAgain) {
    startMatch("bat_first");
    press("FAST_TRACK");
    EXPECT_TRUE(shows("WIN PREDICTOR"));
    press("BACK_BTN");
    press("FAST_TRACK");
    press("go_btn_free");
    wait(0.7);
    press("CANCEL_BTN");
    const auto ballsSoFar = savedInnings("first")["ball_by_ball_overs_data"].size();
    // More than 6 and fewer than 12 balls means that the cancel came inside the second over, so
    // the rest of it is still to be played.
    EXPECT_THAT(ballsSoFar, testing::AllOf(testing::Gt(6U), testing::Lt(12U)));
    press("PLAY");
    // With nobody batting, the rest of the over may be a slow procession of wickets.
    wait(25);
    awaitButton("FAST_TRACK");

    for (const char* button : {"FAST_TRACK", "go_btn_free", "NEXT_BTN"}) press(button);
    const Json::Value first = savedInnings("first");
    // The scorecard is compared with the save, as the score differs from run to run.
    EXPECT_TRUE(shows("SCORE  " + first["inningsScore"].asString() + " FOR " + first["wicketsFallen"].asString()));
    for (const char* button : {"CONTINUE", "FAST_TRACK", "go_btn_free", "NEXT_BTN"}) press(button);
    awaitScreen(kMatchOver);
    finishMatch();
}

TEST_F(InAMatch, TheChosenBatsmanOpens) {
    startMatch("bat_first");
    for (const char* button : {"change_striker", "player_card_9", "FAST_TRACK", "go_btn_free", "NEXT_BTN", "CONTINUE"})
        press(button);
    EXPECT_EQ(savedPlayer(9)["batsman_stats"]["battingOrder"], "1");
    EXPECT_GT(number(savedPlayer(9)["batsman_stats"]["ballsFaced"]), 0);
    finishMatch();
}

TEST_F(InAMatch, TheChosenBowlerBowlsButNotTwiceRunning) {
    startMatch("bowl_first");
    for (const char* button : {"change_bowler", "player_card_2", "AUTO_PLAY"}) press(button);
    // The menu comes back when the first over is done, and only then has the save counted it.
    awaitButton("AUTO_PLAY");
    EXPECT_EQ(savedPlayer(2)["bowler_stats"]["oversBowled"], "1");
    press("change_bowler");
    EXPECT_FALSE(canPress("player_card_2"));
    press("BTN_back");
    finishMatch();
}

TEST_F(InAMatch, ABallInTheAirWaitsThroughAPauseAndTheBackgroundAndIsBowledAgainAfterAKill) {
    startMatch("bat_first");
    press("PLAY");
    awaitButton("hit_left");
    press("pause");
    // The hit button must still be there after the pause, so the ball has not gone past in the
    // meantime.
    wait(20);
    run("tap resume");
    ASSERT_TRUE(canPress("hit_left"));

    run("background");
    skip(600);
    run("foreground");
    wait(20);
    // The ball was in the air throughout and must not have been counted yet. It counts once play
    // resumes and nobody hits it.
    EXPECT_TRUE(shows("0.0 (5)"));
    run("tap resume");
    ASSERT_TRUE(canPress("hit_left"));
    awaitText("0.1 (5)");

    // The next ball may come by itself or wait for the menu, so the button is pressed only if it
    // is offered.
    if (canPress("PLAY")) press("PLAY");
    awaitButton("hit_left");
    run("background");
    open();
    awaitButton("PLAY");
    // The second ball was in the air when the game stopped, so the count returns to the one ball
    // that was finished.
    EXPECT_TRUE(shows("0.1 (5)"));
    finishMatch();
}

TEST_F(InAMatch, AForfeitAsksFirstAndLeavesNoMatchToResume) {
    startMatch("bowl_first");
    press("AUTO_PLAY");
    // The back key must open the same menu as the pause button, because the forfeit button is
    // pressed next.
    run("key back");
    for (const char* button : {"forfeit", "BTN_no", "resume"}) press(button);
    awaitText("0.1 (5)");
    for (const char* button : {"pause", "forfeit", "BTN_yes"}) press(button);
    until("season_home_layer");
    open();
    EXPECT_EQ(screens().front(), "season_home_layer");
}

TEST_F(InAMatch, TheTossCannotBeTakenAgainByRestartingAndDecidesWhoBats) {
    reachToss();
    press("tail");
    awaitButton("BTN_next");
    // The coin is really thrown here, so both outcomes are possible and the checks below follow
    // the one that was saved.
    const bool won = savedMatch()[CoinTossStep::kFileKey] == CoinTossStep::kWon;
    open();
    ASSERT_EQ(topScreen(), "coin_toss_screen");
    EXPECT_FALSE(canPress("tail"));
    EXPECT_EQ(canPress("bowl_first"), won);

    const bool batting = showsPicture("LOGO_choice_bat.png");
    press(won ? "bowl_first" : "BTN_next");
    // After a won toss the test chooses to bowl, and after a lost one the picture tells the
    // rival's choice. The first button then shows who bats: PLAY for batting, AUTO_PLAY for
    // bowling.
    awaitButton(batting ? "PLAY" : "AUTO_PLAY");
    finishMatch();
}

} // namespace
