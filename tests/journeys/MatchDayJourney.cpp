#include "framework/FileNames.h"
#include "support/Journey.h"

class MatchDay : public Journey {
protected:
    MatchDay() { startCareer(); }

    int savedDollars() const {
        return std::stoi(readSave(FileName::kUserData)["currency"]["zelto_dollars"].asString());
    }
};

TEST_F(MatchDay, AGameStoppedDuringThePayoutPaysEverythingOnceAtTheNextLaunch) {
    until("scorecard_screen");
    press("BTN_next");
    EXPECT_TRUE(shows("MATCH 1 of 5"));
    press("BTN_next");
    awaitScreen("reward_summary");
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

TEST_F(MatchDay, AForfeitCountsAsPlayedAndPaysNothing) {
    const int before = savedDollars();
    until("match");
    for (int step = 0; step < 20 && !canPress("pause"); ++step) canPress("PLAY") ? press("PLAY") : wait(1);
    press("pause");
    press("forfeit");
    press("BTN_yes");
    until("season_home_layer");
    EXPECT_TRUE(shows("Played 1 of 5"));
    EXPECT_EQ(savedDollars(), before);
}
