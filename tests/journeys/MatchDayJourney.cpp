/*
 * Stops the game at awkward moments of a match day, such as the payout, the celebration and the
 * rematch, and launches it again. Balances read from the save before and after show that each
 * match is paid and charged once. The constructor starts the career, so every test begins from the
 * same point.
 */
#include "framework/FileNames.h"
#include "support/Journey.h"

class MatchDay : public Journey {
protected:
    MatchDay() { startCareer(); }

    // The save keeps amounts as text; std::stoi throws if the entry is missing or empty, which
    // fails the test.
    int saved(const char* currency) const {
        return std::stoi(readSave(FileName::kUserData)["currency"][currency].asString());
    }
    int savedDollars() const { return saved("zelto_dollars"); }
};

TEST_F(MatchDay, AGameStoppedDuringThePayoutPaysEverythingOnceAtTheNextLaunch) {
    until("scorecard_screen");
    press("BTN_next");
    EXPECT_TRUE(shows("MATCH 1 of 5"));
    press("BTN_next");
    awaitScreen("reward_summary");
    // Taken before collecting, because the game is reopened straight after the press. The save
    // must still hold this amount then, and exactly 40,000 + 4,000 = 44,000 more one launch later.
    const int before = savedDollars();
    press("BTN_collect");

    open();
    ASSERT_EQ(topScreen(), "reward_summary");
    EXPECT_EQ(savedDollars(), before);
    EXPECT_TRUE(shows("40,000") && shows("4,000"));
    until("season_home_layer");

    open();
    EXPECT_EQ(screens().front(), "season_home_layer");
    EXPECT_EQ(savedDollars(), before + 44000);
    until("season_home_layer");
    EXPECT_TRUE(shows("Played 1 of 5"));
}

TEST_F(MatchDay, AGameStoppedOnTheCelebrationKeepsTheResultAndChargesEnergyOnce) {
    const int dollars = savedDollars();
    until("match_end_animation_screen");
    wait(1);
    const int drinks = saved("energy_drinks");
    const bool won = shows("VICTORY");
    // Two launches, because a result applied again at each start could otherwise go unnoticed
    // after the first.
    for (int launches = 0; launches < 2; ++launches) {
        open();
        ASSERT_EQ(topScreen(), "match_end_animation_screen");
        EXPECT_EQ(shows("VICTORY"), won);
        // The number of drinks may grow between launches but must not fall.
        EXPECT_GE(saved("energy_drinks"), drinks);
    }
    until("season_home_layer");
    EXPECT_EQ(savedDollars(), dollars + 44000);
}

TEST_F(MatchDay, AForfeitCountsAsPlayedAndPaysNothing) {
    const int before = savedDollars();
    forfeit();
    until("season_home_layer");
    EXPECT_TRUE(shows("Played 1 of 5"));
    EXPECT_EQ(savedDollars(), before);
}

TEST_F(MatchDay, ARematchCostsTokensAndOnlyItsOwnResultCounts) {
    const int dollars = savedDollars();
    const int tokens = saved("zelto_tokens");
    // The weakest skills against the strongest, with badly timed hits, steer the first match to a
    // defeat that can be played again.
    editSave(FileName::kUserTeam, [](Json::Value& team) { setSkills(team, 1); });
    editSave(FileName::kActiveTeamsData, [](Json::Value& rivals) {
        for (Json::Value& team : rivals["team"]) setSkills(team, 99);
    });
    open({"--timing-error", "100"});
    until("match_end_animation_screen");
    press("BTN_rematch");
    EXPECT_EQ(topScreen(), "coin_toss_screen");

    open();
    EXPECT_EQ(topScreen(), "coin_toss_screen");
    EXPECT_EQ(saved("zelto_tokens"), tokens - 5);
    play(1);
    until("season_home_layer");
    wait(1);
    EXPECT_TRUE(shows("Played 1 of 5"));
    // Two matches were played, but the dollars grow by one payout only.
    EXPECT_EQ(savedDollars(), dollars + 44000);
}

TEST_F(MatchDay, AScreenOpenedOverOneThatIsLeavingIsNotReplacedInItsStead) {
    until("reward_summary");
    until("scrollable_pre_match");
    wait(3);
    // No wait stands between the two commands, so the settings are opened while the screen below
    // is still on its way out.
    run("key back");
    run("tap BTN_settings");
    wait(2);
    EXPECT_EQ(screens().front(), "scrollable_pre_match");
    EXPECT_NE(topScreen(), "season_home_layer");
}
