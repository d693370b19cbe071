/*
 * Collects daily bonuses, the welcome back gift, goal rewards and wheel prizes, and checks that
 * each is paid once even when the game is killed or tapped twice in the middle. The fixture keeps
 * the expected balances in cash and coins: noteWallet() sets them from the save, a test adds what
 * a reward promises, and expectWalletToLast() compares them with the game. The rewards must be
 * read from the screen before they are collected. The last tests turn to the settings screen and
 * what it remembers.
 */
#include "WalletJourney.h"

namespace {

constexpr long kDay = 24 * 60 * 60;

class RewardsJourney : public WalletJourney {
protected:
    /// Adds that day's bonus to the expected balances.
    void expectBonusOfDay(int day) {
        // The day is a zero-based index, so 2 picks the third entry of the table. The conditional
        // below yields the member itself, so += raises either cash or coins in place.
        const Json::Value bonus = table("dailyBonusData.json")["daily"][day];
        (bonus["type"] == "zelto_dollars" ? cash : coins) += bonus["reward"].asInt();
    }

    // Overwrites whatever was expected so far, so it has to run before a reward is added, not
    // after.
    void noteWallet() {
        cash = dollars();
        coins = tokens();
    }

    /// Even when everything free on the way home after a kill is taken.
    void expectWalletToLast() {
        // expectWallet ends with a kill and a relaunch, so goHome() walks past all that the new
        // launch offers. A reward offered a second time would be taken there and show up in the
        // balances read afterwards.
        expectWallet(coins, cash);
        goHome();
        EXPECT_EQ(dollars(), cash);
        EXPECT_EQ(tokens(), coins);
    }

    void tapMiddle() {
        run("tap 270 480");
        wait(1);
    }

    void openFromHome(const std::string& button) {
        goHome();
        choose(button);
    }

    void comeBackAfterAWeek() {
        noteWallet();
        run("background");
        kill();
        // Eight days, so that the absence is longer than a week. The wallet is noted before
        // leaving, hence the gift still has to be added to it by the test.
        skip(8 * kDay);
        open();
        ASSERT_EQ(topScreen(), "welcome_back_layer");
    }

    void reachSecondWheel(const std::string& videoAnswer) {
        // The answer to the video is fixed before the career starts, because options take effect
        // at a launch. On return the wheel has stopped and its prize is not yet collected.
        configure("[video]\nanswer = " + videoAnswer + "\n");
        startCareer();
        until("level_up_reward_layer");
        wait(2);
        tapMiddle();
        tapMiddle();
    }

    void collectWheelPrize() {
        // A skill prize has no value label. The label is looked up before collecting and decides
        // both checks: money leads to the market and raises the balances, a skill point leads to
        // captain_skill_layer and changes neither.
        const auto prize = find("reward_value_label");
        const int before = dollars() + tokens();
        hammer("BTN_collect");
        wait(3);
        EXPECT_EQ(screens().front(), prize ? "recruit_home_layer" : "captain_skill_layer");
        // The currency of the prize is not known here, so both balances are summed: from 2,000 to
        // 3,500 in all must match a label of "1,500".
        EXPECT_EQ(formatNumberByAddingCommas(dollars() + tokens() - before), prize ? prize->text : "0");
    }

    int cash = 0;
    int coins = 0;
};

TEST_F(RewardsJourney, TheDailyTrackClimbsEachDayAndStartsAgainAfterAGap) {
    startCareer();
    noteWallet();

    kill();
    skip(kDay);
    open();
    ASSERT_EQ(topScreen(), "daily_bonus_layer");
    EXPECT_TRUE(shows("DAY 2") && shows("DAY 4") && !shows("DAY 1"));
    hammer("BTN_collect_04");
    expectBonusOfDay(2);
    expectWalletToLast();

    run("background");
    // The day passes while the game is in the background, so the bonus must appear on return
    // without a new launch.
    skip(kDay);
    run("foreground");
    awaitScreen("daily_bonus_layer");
    wait(1);
    // The kill follows the tap at once, so the bonus has to be in the save before its coins have
    // landed.
    run("tap BTN_collect_04");
    open();
    expectBonusOfDay(3);
    expectWalletToLast();

    kill();
    // Two days leave one without a visit, which breaks the run: the track begins again at index 0,
    // and the day after pays index 1.
    skip(2 * kDay);
    open();
    ASSERT_EQ(topScreen(), "missed_bonus_layer");
    hammer("collect_bonus_btn");
    open();
    expectBonusOfDay(0);
    expectWalletToLast();

    kill();
    skip(kDay);
    open();
    EXPECT_TRUE(shows("DAY 1"));
    press("BTN_collect_04");
    expectBonusOfDay(1);
    expectWalletToLast();
}

TEST_F(RewardsJourney, ComingBackAfterAWeekPaysTheGiftOnce) {
    startCareer();
    comeBackAfterAWeek();
    cash += amountOn("cash_reward_val");
    coins += amountOn("token_reward_val");
    hammer("BTN_collect_small");
    wait(1.5);
    EXPECT_EQ(topScreen(), "welcome_back_layer") << "the tokens are still in the air";
    press("collect_bonus_btn");
    expectBonusOfDay(0);
    expectWalletToLast();
}

TEST_F(RewardsJourney, AKillWhileTheGiftShowsOrItsCoinsFlyPaysAllOfItOnce) {
    startCareer();
    comeBackAfterAWeek();
    kill();
    open();
    ASSERT_EQ(topScreen(), "welcome_back_layer") << "the gift is owed until it is collected";
    // Two rounds, each killed while another currency flies: the cash after 0.3 seconds, the tokens
    // after 1.8. Whichever is in the air, the save must already hold both amounts.
    for (const char* flight : {"cash_anim", "token_anim"}) {
        cash += amountOn("cash_reward_val");
        coins += amountOn("token_reward_val");
        doubleTap("BTN_collect_small");
        // The conversion to std::string compares the text; two plain char pointers would compare
        // addresses.
        wait(flight == std::string("cash_anim") ? 0.3 : 1.8);
        ASSERT_TRUE(find(flight));
        open();
        goHome();
        expectBonusOfDay(0);
        expectWalletToLast();
        // Only the first round needs another absence after it. It also notes the wallet afresh for
        // the second gift.
        if (flight == std::string("cash_anim")) comeBackAfterAWeek();
    }
}

TEST_F(RewardsJourney, GoalsAreCollectedOnceAndALostRaceIsDismissed) {
    startCareer();
    editSave("activeGoalData.json", [](Json::Value& goals) {
        for (const char* giver : {"owner", "bookmaker", "allstar"}) goals[giver][0]["state"] = "completed";
        // The opponent's score puts him ahead, so this completed goal counts as a lost race, which
        // can be dismissed but not collected.
        goals["allstar"][0]["allstar_progress"]["opponent_score"] = "99";
    });
    noteWallet();
    open();
    openFromHome("BTN_goals");

    // Both amounts are read before the first press, since a collected goal makes room for the next
    // one with a label of its own.
    cash += amountOn("owner_collect_reward_label") + amountOn("bookmaker_collect_reward_label");
    press("owner_collect");
    wait(1);
    EXPECT_TRUE(shows("Hire a new assistant."));
    EXPECT_TRUE(shows(" WON") && !canPress("allstar_collect"));
    press("allstar_dismiss");
    EXPECT_FALSE(shows(" WON") || canPress("allstar_dismiss"));
    hammer("bookmaker_collect");

    open();
    openFromHome("BTN_goals");
    EXPECT_FALSE(canPress("owner_collect") || canPress("bookmaker_collect") || canPress("allstar_dismiss"));
    expectWalletToLast();
}

TEST_F(RewardsJourney, TheFirstSpinWinsABattingPointAndOffersNoVideo) {
    launch();
    until("level_up_reward_layer");
    wait(2);
    closeHelp();
    tapMiddle();
    EXPECT_FALSE(canPress("BTN_collect"));
    tapMiddle();
    EXPECT_TRUE(find("reward_msg_icon"));
    EXPECT_FALSE(canPress("BTN_try_again"));
    press("BTN_collect");
    EXPECT_EQ(topScreen(), "captain_skill_layer");
}

TEST_F(RewardsJourney, AKillAmongTheWheelsCoinsKeepsThePrizeAndGivesNoSecondSpin) {
    launch();
    until("division_change_layer");
    // The first spin stops at batting, which a master batter has swapped for money.
    editSave(FileName::kUserData, [](Json::Value& user) { user["captain"]["skillBat"] = "10"; });
    open();
    until("level_up_reward_layer");
    wait(2);
    closeHelp();
    tapMiddle();
    tapMiddle();
    // Noted once the wheel has stopped but before collecting, so the prize is the only difference
    // to come.
    noteWallet();
    (find("mystrey_currency_sp").value().image == "HUD_cash.png" ? cash : coins) += amountOn("reward_value_label");
    hammer("BTN_collect");
    wait(0.3);
    // Proves that the coins were still flying at the kill; without it the test could pass on a
    // payment that had long finished.
    ASSERT_TRUE(find("current_anim"));

    open();
    EXPECT_EQ(screens().front(), "recruit_home_layer");
    expectWallet(coins, cash);
}

TEST_F(RewardsJourney, AVideoBuysOneMoreSpinButOnlyOnline) {
    reachSecondWheel("complete");
    // The refusal offline must not use up the extra spin, which is asked for again once the
    // connection is back.
    run("online off");
    press("BTN_try_again");
    EXPECT_TRUE(shows("connected to the Internet"));
    press("message_box_OK");
    run("online on");
    press("BTN_try_again");
    // The first prize is withdrawn as soon as the video is over, so it cannot be collected as well
    // as the new one.
    EXPECT_FALSE(canPress("BTN_collect") || find("reward_msg_icon") || find("reward_value_label"));
    tapMiddle();
    EXPECT_FALSE(canPress("BTN_try_again"));
    collectWheelPrize();
}

TEST_F(RewardsJourney, ADismissedVideoLeavesThePrizeAsItWas) {
    reachSecondWheel("dismiss");
    press("BTN_try_again");
    // With the video dismissed there is no new spin, so this tap must leave the wheel and its
    // prize alone.
    tapMiddle();
    EXPECT_FALSE(canPress("BTN_try_again"));
    collectWheelPrize();
}

TEST_F(RewardsJourney, AKillOnTheWheelKeepsTheSpinUntilItsPrizeIsPaid) {
    reachSecondWheel("none");
    // The prize was showing but not collected, so the wheel comes back and is spun anew. After
    // payment the second kill must lead past it.
    open();
    ASSERT_EQ(topScreen(), "level_up_reward_layer");
    tapMiddle();
    tapMiddle();
    collectWheelPrize();
    open();
    EXPECT_EQ(screens().front(), "recruit_home_layer");
}

TEST_F(RewardsJourney, SettingsAreKeptAndLeadToTheSmallPrint) {
    startCareer();
    openFromHome("BTN_settings");
    for (const char* button : {"BTN_MOX2_sound", "BTN_music", "BTN_controls", "BTN_controls", "BTN_signin"})
        press(button);
    EXPECT_TRUE(canPress("BTN_signout") && !canPress("BTN_signin"));

    open();
    openFromHome("BTN_settings");
    for (const char* picture : {"sound_off.png", "music_off.png", "controls_right.png"})
        EXPECT_TRUE(showsImage(picture)) << picture;
    // The button is absent without the remote flag that the next test publishes.
    EXPECT_FALSE(canPress("BTN_Facebook_Login"));
    press("BTN_signout");
    EXPECT_TRUE(canPress("BTN_signin"));

    press("BTN_credits");
    EXPECT_TRUE(shows("SDL2") && shows("Lato"));
    press("BTN_back");
    press("BTN_disclaimer");
    EXPECT_TRUE(shows("work of fiction"));
    for (const char* screen : {"settings_screen_Android", "season_home_layer"}) {
        run("key back");
        awaitScreen(screen);
    }
}

TEST_F(RewardsJourney, TheSpecialBatAccountIsLinkedAndUnlinkedInTheSettings) {
    startCareer();
    // The game is stopped before the file is written, so that the next launch finds the flag.
    kill();
    std::ofstream(saveDir() / "cloud/remote_config.json") << R"({"special_bat_flag": "true"})";
    open();
    openFromHome("BTN_settings");
    press("BTN_Facebook_Login");
    wait(3);
    until("settings_screen_Android");
    EXPECT_TRUE(shows("Logged in as "));
    press("BTN_Facebook_Logout");
    EXPECT_TRUE(canPress("BTN_Facebook_Login") && !shows("Logged in as "));
}

} // namespace
