/*
 * Plays the coin toss screen through its buttons and checks three results: the buttons on offer,
 * the step written to the save, and the choice handed to the closing callback. Each open replaces
 * the screen with a fresh one at a given step, while the save and the counted events carry over
 * from one screen to the next within a test.
 */
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "match/FirstRun.h"
#include "match_ui/WhatIsShown.h"
#include "match_ui/toss/CoinTossStep.h"
#include "match_ui/toss/MOXCoinTossLayer.h"
#include "services/host/HostNotices.h"
#include "support/DesktopTest.h"
#include "support/GameData.h"

using namespace engine;
using namespace CoinTossStep;
using testing::HasSubstr;

namespace {

class CoinToss : public DesktopTest {
protected:
    CoinToss() {
        firstRun().firstRunEnded();
        listenToHostNotices();
        hear(EventName::kBookmakerGoal);
    }

    static MOXFirstRunProcessController& firstRun() {
        return *KZCommonController::getInstance()->getFirstRunProcessController();
    }

    void open(const std::string& step) {
        // Cleared first, so that a value found later can only have come from the screen opened
        // here.
        batFirst.reset();
        scene()->removeAllChildren();
        const auto done = [this](UIOverlay*, e_ScreenName, Object* payload) { batFirst = unbox<bool>(payload); };
        screen = MOXCoinTossLayer::create(done, nullptr, makePlayer("rival"), step);
        scene()->addChild(screen);
        screen->show();
        runSeconds(1.1);
    }

    static void press(const std::string& name) { tap(shownOne(name)); }
    static Names offered() { return buttonsIn(scene()); }

    static void call(const std::string& side) {
        press(side);
        // The buttons must be gone as soon as a side is pressed, so that the toss cannot be called
        // twice.
        EXPECT_EQ(offered(), Names{});
        runSeconds(3.2);
    }

    std::string savedStep() const {
        const Dictionary* saved = convertJsonStringToDictionary(readSave(FileName::kPartialMatchData));
        // A save that cannot be parsed gives a fallback text instead of a null dereference.
        return saved ? saved->text(kFileKey) : "";
    }

    MOXCoinTossLayer* screen = nullptr;
    std::optional<bool> batFirst;
};

TEST_F(CoinToss, EitherSideCanWinAndEveryStepIsSaved) {
    // Pairs of who won and who bats first. All four need at least two wins and two losses.
    std::set<std::pair<bool, bool>> outcomes;
    int wins = 0;
    for (int toss = 0; toss < 24; ++toss) {
        open(kStart);
        EXPECT_EQ(savedStep(), kStart);
        call("head");
        const bool won = savedStep() == kWon;
        press("BTN_next");
        if (won) {
            // The user's choice alternates: the first win bowls, the second bats, and so on.
            const bool bat = ++wins % 2 == 0;
            press(bat ? "bat_first" : "bowl_first");
            EXPECT_EQ(batFirst, bat);
        } else {
            EXPECT_EQ(savedStep(), kLost);
            EXPECT_THAT(contentOf(scene()), HasSubstr("IS THINKING"));
            runSeconds(2.1);
            press("BTN_next");
            // The saved step is told from the user's side: when the rival bowls, the user is asked
            // to bat and batFirst is true.
            EXPECT_EQ(savedStep(), batFirst.value() ? kAskedToBat : kAskedToBowl);
        }
        outcomes.emplace(won, batFirst.value());
    }
    EXPECT_EQ(outcomes.size(), 4U);
    // The goal is reported once for each toss won, and not for a loss.
    EXPECT_EQ(heard[EventName::kBookmakerGoal], wins);
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(CoinToss, ReopensAtItsSavedStepAndAtTheStartForAnUnknownOne) {
    open(kWon);
    EXPECT_EQ(offered(), (Names{"bat_first", "bowl_first"}));
    open(kAskedToBowl);
    EXPECT_EQ(offered(), (Names{"BTN_next", "BTN_try_again"}));
    press("BTN_next");
    EXPECT_EQ(batFirst, false);

    device->setOnline(false);
    open(kLost);
    EXPECT_EQ(offered(), Names{"BTN_next"});

    open("something else");
    EXPECT_EQ(offered(), (Names{"head", "tail"}));
    // The unknown step is also replaced in the save, not just on screen.
    EXPECT_EQ(savedStep(), kStart);
}

TEST_F(CoinToss, TheFirstFinalsTossIsAlwaysLostAndNeverSaved) {
    firstRun().thirdMatchPlayed();
    for (const char* side : {"head", "tail", "head", "tail"}) {
        open(kStart);
        call(side);
        press("BTN_next");
        runSeconds(2.1);
        // No other toss is on offer here, even though the device is online in this test's own
        // steps.
        EXPECT_EQ(offered(), Names{"BTN_next"});
        press("BTN_next");
        EXPECT_EQ(batFirst, true);
    }
    EXPECT_EQ(savedStep(), "");
}

TEST_F(CoinToss, OnlyAVideoWatchedToItsEndEarnsAnotherToss) {
    open(kAskedToBat);
    // Kept for comparison: after either mishap the same buttons must return, not a new toss.
    const Names decision = offered();
    device->setOnline(false);
    press("BTN_try_again");
    EXPECT_EQ(screen->getStringHelpHUD(), "not_enough_energy_drinks_no_ads");

    device->setOnline(true);
    for (const char* mishap : {EventName::kRewardedVideoAdCancelled, EventName::kRewardedVideoAdFailed}) {
        press("BTN_try_again");
        runSeconds(1);
        EXPECT_EQ(offered(), Names{});
        restartDevice();
        director().topLayer()->removeAllChildren();
        events().dispatch(mishap);
        EXPECT_EQ(offered(), decision) << mishap;
    }

    press("BTN_try_again");
    runSeconds(7);
    EXPECT_EQ(offered(), (Names{"head", "tail"}));
    // The new toss is open, but the save still holds the rival's earlier decision.
    EXPECT_EQ(savedStep(), kAskedToBat);
}

} // namespace
