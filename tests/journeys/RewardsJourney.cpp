#include <fstream>

#include "framework/support/TextUtils.h"
#include "support/Journey.h"

namespace {

constexpr long kDay = 24 * 60 * 60;

class RewardsJourney : public Journey {
protected:
    int saved(const char* currency) const {
        return std::stoi(readSave("userData.json")["currency"][currency].asString());
    }
    int dollars() const { return saved("zelto_dollars"); }
    int tokens() const { return saved("zelto_tokens"); }

    /// On screen now, and in the save after a kill, even when everything free on the way home is taken.
    void expectWalletToLast(int expectedDollars, int expectedTokens) {
        wait(3);
        EXPECT_TRUE(shows(formatNumberByAddingCommas(expectedDollars)));
        open();
        goHome();
        EXPECT_EQ(dollars(), expectedDollars);
        EXPECT_EQ(tokens(), expectedTokens);
    }

    /// Past whatever is on offer.
    void goHome() {
        until("season_home_layer");
        wait(1);
    }

    void tapMiddle() {
        run("tap 270 480");
        wait(1);
    }

    void closeHelp() {
        if (shows("TAP TO CONTINUE")) tapMiddle();
    }

    void openFromHome(const std::string& button) {
        goHome();
        closeHelp();
        press(button);
        closeHelp();
    }

    /// Taps as an impatient player does, and leaves the coins in the air.
    void hammer(const std::string& button) {
        const engine::Vec2 middle = find(button).value().box.centre();
        for (int i = 0; i < 2; ++i) run("tap " + std::to_string(middle.x) + " " + std::to_string(middle.y));
        run("key back");
        run("background");
        run("foreground");
    }

    void reachSecondWheel(const std::string& videoAnswer) {
        const auto config = saveDir() / "test.conf";
        std::ofstream(config) << "[video]\nanswer = " << videoAnswer << "\n";
        standingOptions = {"--config", config.string()};
        startCareer();
        until("level_up_reward_layer");
        wait(2);
        tapMiddle();
        tapMiddle();
    }

    void collectWheelPrize() {
        const auto prize = find("reward_value_label");
        const int before = dollars() + tokens();
        hammer("BTN_collect");
        wait(3);
        EXPECT_EQ(screens().front(), prize ? "recruit_home_layer" : "captain_skill_layer");
        EXPECT_EQ(formatNumberByAddingCommas(dollars() + tokens() - before), prize ? prize->text : "0");
    }
};

TEST_F(RewardsJourney, TheDailyTrackClimbsEachDayAndStartsAgainAfterAGap) {
    startCareer();
    int cash = dollars();
    int coins = tokens();

    kill();
    skip(kDay);
    open();
    ASSERT_EQ(topScreen(), "daily_bonus_layer");
    EXPECT_TRUE(shows("DAY 2") && shows("DAY 4") && !shows("DAY 1"));
    hammer("BTN_collect_04");
    expectWalletToLast(cash += 60'000, coins);

    run("background");
    skip(kDay);
    run("foreground");
    awaitScreen("daily_bonus_layer");
    wait(1);
    run("tap BTN_collect_04");
    open();
    expectWalletToLast(cash, coins += 8);

    kill();
    skip(2 * kDay);
    open();
    ASSERT_EQ(topScreen(), "missed_bonus_layer");
    hammer("collect_bonus_btn");
    open();
    expectWalletToLast(cash += 10'000, coins);

    kill();
    skip(kDay);
    open();
    EXPECT_TRUE(shows("DAY 1"));
    press("BTN_collect_04");
    expectWalletToLast(cash + 50'000, coins);
}

TEST_F(RewardsJourney, ComingBackAfterAWeekPaysTheGiftOnce) {
    startCareer();
    const int cash = dollars();
    const int coins = tokens();
    run("background");
    kill();
    skip(8 * kDay);
    open();

    ASSERT_EQ(topScreen(), "welcome_back_layer");
    hammer("BTN_collect_small");
    wait(1.5);
    EXPECT_EQ(topScreen(), "welcome_back_layer") << "the tokens are still in the air";
    press("collect_bonus_btn");
    expectWalletToLast(cash + 100'000 + 10'000, coins + 5);
}

TEST_F(RewardsJourney, GoalsAreCollectedOnceAndALostRaceIsDismissed) {
    startCareer();
    editSave("activeGoalData.json", [](Json::Value& goals) {
        for (const char* giver : {"owner", "bookmaker", "allstar"}) goals[giver][0]["state"] = "completed";
        goals["allstar"][0]["allstar_progress"]["opponent_score"] = "99";
    });
    const int cash = dollars();
    open();
    openFromHome("BTN_goals");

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
    expectWalletToLast(cash + 2 * 10'000, tokens());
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

TEST_F(RewardsJourney, AVideoBuysOneMoreSpin) {
    reachSecondWheel("complete");
    press("BTN_try_again");
    EXPECT_FALSE(canPress("BTN_collect") || find("reward_msg_icon") || find("reward_value_label"));
    tapMiddle();
    EXPECT_FALSE(canPress("BTN_try_again"));
    collectWheelPrize();
}

TEST_F(RewardsJourney, ADismissedVideoLeavesThePrizeAsItWas) {
    reachSecondWheel("dismiss");
    press("BTN_try_again");
    tapMiddle();
    EXPECT_FALSE(canPress("BTN_try_again"));
    collectWheelPrize();
}

TEST_F(RewardsJourney, SettingsAreKeptAndLeadToTheSmallPrint) {
    const auto showsPicture = [&](const std::string& name) {
        return std::ranges::any_of(tree(), [&](const Node& node) { return node.image.ends_with(name); });
    };
    startCareer();
    openFromHome("BTN_settings");
    for (const char* button : {"BTN_MOX2_sound", "BTN_music", "BTN_controls", "BTN_controls", "BTN_signin"})
        press(button);
    EXPECT_TRUE(canPress("BTN_signout") && !canPress("BTN_signin"));

    open();
    openFromHome("BTN_settings");
    for (const char* picture : {"sound_off.png", "music_off.png", "controls_right.png"})
        EXPECT_TRUE(showsPicture(picture)) << picture;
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
