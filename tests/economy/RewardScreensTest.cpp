/*
 * Opens the reward screens in a running shell and checks what they show, what they pay and when
 * they close. The popups under test are either created directly with test callbacks or reached
 * through the shell, and tests then press buttons and let seconds pass. Skills, goals and the
 * wheel's owed spin belong to the shared career data, so a test sets them before it builds or
 * refreshes the screen that reads them.
 */
#include "data/economy/MOXBonusData.h"
#include "data/goals/MOXAllStarsGoal.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/records/CPlayerData.h"
#include "data/records/MOXUserData.h"
#include "data/records/PlayerSkillType.h"
#include "economy/rewards/MOXDailyBonusLayer.h"
#include "economy/rewards/MOXGoalsLayer.h"
#include "economy/rewards/MOXLevelUpRewardLayer.h"
#include "economy/rewards/MOXMissedBonusLayer.h"
#include "economy/rewards/MOXSpinWheelLayer.h"
#include "economy/rewards/SpinWheelOdds.h"
#include "economy/rewards/WheelSpin.h"
#include "framework/EventNames.h"
#include "framework/screens/UIOverlaysManager.h"
#include "framework/support/JsonFiles.h"
#include "support/ShellTest.h"

using namespace engine;

namespace {

class RewardScreensTest : public ShellTest {
protected:
    RewardScreensTest() {
        // The career is saved before the shell opens, so that there is a captain and a running
        // season to work with.
        saveCareer(3);
        open();
    }

    static MOXBonusData* wholeTrack() {
        return MOXBonusData::create(parseJSONFileAsDict("dailyBonusData.json", "dailyBonusData.json"));
    }

    static MOXBonusData* trackOfStars() {
        Dictionary* table = parseJSONFileAsDict("dailyBonusData.json", "dailyBonusData.json");
        // Rewrites the type of each day in a newly parsed table, so the track from wholeTrack is
        // unaffected.
        for (const auto& day : *table->array("daily")) cast<Dictionary>(day)->set("type", String::create("allstar"));
        return MOXBonusData::create(table);
    }
};

TEST_F(RewardScreensTest, PreviewsEndWithTheTrack) {
    // A popup shows the current day and the two after it, as far as the track goes. After 27 days
    // three are left and all show; after 28 two are left, giving 110; after 30 none.
    for (auto [tip, shown] : {std::pair{0, "111"}, {27, "111"}, {28, "110"}, {29, "100"}, {30, "000"}}) {
        MOXBonusData* track = wholeTrack();
        track->setDaysTip(tip);
        const auto* popup = MOXDailyBonusLayer::create(nullptr, nullptr, track);
        std::string seen;
        for (const char* name : {"current_day_bonus_value", "next_day_reward_value", "next2next_day_reward_value"})
            seen += popup->nodeNamed(name)->isShown() ? '1' : '0';
        EXPECT_EQ(seen, shown) << "after " << tip << " days";
        EXPECT_FALSE(popup->nodeNamed("next_day_allstar_name")->isShown());
    }
    const auto* stars = MOXDailyBonusLayer::create(nullptr, nullptr, trackOfStars());
    EXPECT_TRUE(stars->nodeNamed("next_day_allstar_name")->isShown()) << "a star player's day keeps its preview";
    EXPECT_TRUE(stars->nodeNamed("next2next_day_card")->isShown());
}

TEST_F(RewardScreensTest, ABonusThatIsNotMoneyIsReportedAtOnceAndPaysNothing) {
    const auto reportOf = [](BonusPopup* popup, const char* button) {
        // Stays empty unless the popup reports, and an empty optional equals no bonus type, so a
        // missing report fails the comparison.
        std::optional<BonusType> reported;
        // A call to this callback would mean money is being paid, which fails the test; the comma
        // then supplies the bool that the popup expects.
        popup->setAddCurrencyCallback([](auto...) { return ADD_FAILURE(), false; });
        popup->setCollectDailyRewardCallback([&](BonusType type, const std::string&) { reported = type; });
        popup->buttonNamed(button)->activate();
        // No time passes between the press and this line, so the report has to come from the press
        // itself and not from the end of an animation.
        return reported;
    };
    MOXBonusData* finished = wholeTrack();
    // With the whole track behind the captain there is no day left to pay, and the popup reports
    // tokens instead.
    finished->setDaysTip(MOXBonusData::kTrackDays);

    EXPECT_EQ(reportOf(MOXDailyBonusLayer::create(nullptr, nullptr, finished), "BTN_collect_04"),
              BonusType::ZeltoTokens);
    EXPECT_EQ(reportOf(MOXDailyBonusLayer::create(nullptr, nullptr, trackOfStars()), "BTN_collect_04"),
              BonusType::AllStar);
    EXPECT_EQ(
        reportOf(MOXMissedBonusLayer::create(nullptr, nullptr, data().captain(), trackOfStars()), "collect_bonus_btn"),
        BonusType::AllStar);
}

TEST_F(RewardScreensTest, APopupThatOpensWhileABonusFliesIsNotClosedInItsPlace) {
    // Closes whatever the shell opened with, so that the stack compared at the end starts from
    // SeasonHome alone.
    while (topScreen() != e_ScreenName::SeasonHome)
        shell().state().screens.top()->navigateTo(e_ScreenName::CloseScreen);
    shell().displayMissedBonusLayer();
    runSeconds(1);
    press("collect_bonus_btn");
    // Opens on top while the collected bonus is still in flight. When the flight ends, the bonus
    // popup has to remove itself; closing the top screen would take this one away and leave the
    // bonus standing.
    shell().displayWelcomeBackLayer();
    runSeconds(3);
    EXPECT_EQ(screens(), (std::vector{e_ScreenName::SeasonHome, e_ScreenName::WelcomeBack}));
}

TEST_F(RewardScreensTest, TheWheelsSpinStaysOwedUntilItsPrizeIsCredited) {
    // At the top of every skill, the whole wheel is mystery prizes.
    for (PlayerSkillType skill : {PlayerSkillType::Batting, PlayerSkillType::Bowling, PlayerSkillType::Fielding})
        data().captain()->setSkill(skill, CPlayerData::kMaxSkill);
    for (const bool credited : {false, true}) {
        // Set anew on each pass, as a credited prize clears it.
        setWheelSpinOwed(true);
        auto* wheel = MOXLevelUpRewardLayer::create(
            nullptr, nullptr, [credited](currency_type, int, const std::string&) { return credited; }, 1000);
        wheel->setUserCaptainData(data().captain());
        wheel->setSpinWheelUIFLowCallback([](SpinWheelRewardType, currency_type, int) {});
        shell().getUIOverlaysManager()->overlayNeedsDisplay(wheel, false, false);
        // Two taps, each after a second's wait, bring the wheel to the point where its prize can
        // be collected.
        for (int taps = 0; taps < 2; ++taps) {
            runSeconds(1);
            tap(director().visibleCentre());
        }
        wheel->buttonNamed("BTN_collect")->activate();
        EXPECT_EQ(isWheelSpinOwed(), !credited) << (credited ? "credited" : "not credited");
        // Closed by hand, so the second pass does not find the first wheel still on screen.
        shell().getUIOverlaysManager()->closeOverlay(wheel);
    }
}

TEST_F(RewardScreensTest, TheWheelSwapsAMasteredSkillForAMysteryAndKeepsItsOdds) {
    using enum SpinWheelRewardType;
    data().captain()->setSkill(PlayerSkillType::Bowling, CPlayerData::kMaxSkill);
    std::vector<SpinWheelRewardType> rewards;
    std::vector<float> weights;
    for (const auto& [reward, weight] : getWheelSegments(*data().captain())) {
        rewards.push_back(reward);
        weights.push_back(weight);
    }
    // The second segment, which bowling would hold, turns into a mystery prize; the others keep
    // their places.
    EXPECT_EQ(rewards, (std::vector{BattingSkill, Mystery, FieldingSkill, Mystery}));

    std::array<int, 4> stops{};
    for (int spin = 0; spin < 10'000; ++spin) ++stops.at(findRandomNumberForSpin(weights));
    // The first three segments should each take a tenth of the 10,000 spins and the last seven
    // tenths, even after the swap. Chance alone spreads these counts by about 30 and 46, so 150
    // leaves ample room.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(stops[i], i == 3 ? 7000 : 1000, 150) << "segment " << i;
}

TEST_F(RewardScreensTest, AGoalForASkillPointIsFinishedForACaptainWhoHasThemAll) {
    // Steps through the owner's goals until owner2 is running, the one whose reward is a skill
    // point.
    while (data().goals->getOwnersRunningGoal()->getGoalID() != "owner2")
        shell().updateUserGoalCallback(GoalType::Owner);
    shell().state().screens.top()->navigateTo(e_ScreenName::Goals);
    auto* goals = cast<MOXGoalsLayer>(shell().state().screens.top());
    ASSERT_NE(goals, nullptr);
    // The same reward is worth three times as much from an all-star race as from the owner.
    EXPECT_EQ(goals->calculateActualReward(GoalType::AllStar, "2"),
              3 * goals->calculateActualReward(GoalType::Owner, "2"));

    for (PlayerSkillType skill : {PlayerSkillType::Batting, PlayerSkillType::Bowling, PlayerSkillType::Fielding}) {
        // Checked before each skill is filled, so the button must still be hidden with two of the
        // three at their maximum. show then refreshes the open screen with the new skill.
        EXPECT_FALSE(goals->nodeNamed("owner_collect")->isVisible());
        data().captain()->setSkill(skill, CPlayerData::kMaxSkill);
        goals->show();
    }
    EXPECT_TRUE(goals->nodeNamed("owner_collect")->isVisible());
}

TEST_F(RewardScreensTest, ARaceWithoutARivalShowsNoneOfItsValuesAndHearsOfNoMadeUpMatch) {
    MOXAllStarsGoal* race = data().goals->getAllStarsRunningGoal();
    ASSERT_NE(race, nullptr);
    // Leaves the race running but with no rival selected, the state that the rest of the test
    // depends on.
    race->setSelectedPlayerId("");
    int lines = 0;
    const Subscription heard = events().listen(EventName::kAllStarsGoal, [&] { ++lines; });
    // With no rival there is no match to make up, so no line about one may be announced.
    data().goals->calculateMatchStatsForPlayerOutsideTheDivision();
    EXPECT_EQ(lines, 0);

    shell().state().screens.top()->navigateTo(e_ScreenName::Goals);
    const auto* goals = cast<MOXGoalsLayer>(shell().state().screens.top());
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->labelNamed("allstar_goal_label")->text(), "");
    for (const char* name : {"allstar_reward_value", "allstar_reward_sp", "allstar_collect", "allstar_dismiss",
                             "allstar_short_name", "allstar_goal_result", "goals_bar"})
        EXPECT_FALSE(goals->nodeNamed(name)->isShown()) << name;
    // The owner's goal is still displayed, which shows that the screen hides the race's parts and
    // not everything.
    EXPECT_TRUE(goals->nodeNamed("owner_reward_value")->isShown());
}

TEST_F(RewardScreensTest, OnlyTheRateButtonCountsAsARating) {
    // Declining comes first: the rating is kept in the profile, so once given it would still be
    // there for the other button's check.
    for (auto [button, rated] : {std::pair{"BTN_no_thanks", false}, {"BTN_rate", true}}) {
        shell().displayRatingPrompt();
        runSeconds(1);
        press(button);
        EXPECT_NE(topScreen(), e_ScreenName::RatingPrompt);
        EXPECT_EQ(data().profile().getHasUserAlreadyRated(), rated) << button;
    }
}

} // namespace
