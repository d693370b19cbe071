/*
 * Opens the match summary and the reward screen on their own, with results from a headless season,
 * and checks their labels, the goals they report, the payments they ask for and the save they
 * leave. Goals arrive as events and payments through a callback; both are noted in lists as they
 * come, beside the navigation targets noted by the base class. As the payments follow one another
 * in time, the tests run the clock in steps and look at the lists between them.
 */
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/goals/GoalIds.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "framework/FileNames.h"
#include "framework/screens/ZOrder.h"
#include "framework/support/JsonFiles.h"
#include "shell/LoneScreenTest.h"
#include "shell/screens/post_match/MOXMatchSummaryLayer.h"
#include "shell/screens/post_match/MOXRewardSummaryLayer.h"
#include "support/HeadlessSeason.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The node's own size from its origin, carried into scene coordinates, so that boxes of nodes
// under different parents can be compared.
Rect boxOf(const Node* node) {
    return node->toScene().apply(Rect{{}, node->size()});
}

} // namespace

class PostMatch : public LoneScreenTest {
protected:
    PostMatch() {
        // Both kinds of goal go into one list, in order of arrival. The textOf is qualified
        // because the base class has one of its own, which takes a name and would hide it.
        for (const char* event : {EventName::kOwnerGoal, EventName::kBookmakerGoal})
            scene()->listen(event, [this](Object* id) { goals.push_back(engine::textOf(id)); });
    }

    MOXMatchSummaryLayer* openSummary(bool won) {
        season.play(won);
        // Playing the match may report goals too; clearing here leaves only those from the opening
        // of the summary onwards.
        goals.clear();
        return open(MOXMatchSummaryLayer::create(navigation(), hud(), season.postMatchScreens.back(),
                                                 coin_toss_result::UserBatsFirst));
    }

    static MOXMatchRewardsPresentationModel* rewardsFor(const MOXMatchRewardsPresentationModel::Performance& match) {
        const auto* rules = MOXRewardSummaryData::create(parseJSONFileAsDict(FileName::kRewardsSummary));
        return makeInitialised<MOXMatchRewardsPresentationModel>(match, rules, nullptr);
    }

    void openRewards(const MOXMatchRewardsPresentationModel* model) {
        // Notes the payment, as in "match_reward 40000", and then really pays it to the season's
        // user, so that the save can be compared before and after.
        const auto collect = [this](currency_type currency, int amount, const std::string& source) {
            payments.push_back(source + " " + std::to_string(amount));
            return season.user->collectCurrencyReward(currency, amount, source);
        };
        open(MOXRewardSummaryLayer::create(navigation(), hud(), collect, model));
    }

    HeadlessSeason season{2};
    std::vector<std::string> goals;
    std::vector<std::string> payments;
};

TEST(MatchSummary, NamesTheKnockOutStage) {
    // The index counts from 0 and the pictures from 1, so semi-final 0 is TITLE_semi_01. For a
    // final it is the flag that chooses between the title and the relegation picture.
    EXPECT_EQ(getDivisionStateImageName(DivisionState::Pool, false, 1), "");
    EXPECT_EQ(getDivisionStateImageName(DivisionState::SemiFinals, false, 0), "TITLE_semi_01.png");
    EXPECT_EQ(getDivisionStateImageName(DivisionState::SemiFinals, false, 1), "TITLE_semi_02.png");
    EXPECT_EQ(getDivisionStateImageName(DivisionState::Finals, false, 0), "TITLE_final.png");
    EXPECT_EQ(getDivisionStateImageName(DivisionState::Finals, true, 0), "TITLE_relegation.png");
}

TEST_F(PostMatch, TheSummaryShowsBothInningsAndLeadsToTheRewards) {
    openSummary(true);
    const std::string runs = std::to_string(HeadlessSeason::kUserRuns);
    EXPECT_EQ(textOf("match_number_label"), "MATCH 1 of 5");
    // A score is runs before wickets, a bowler's figures wickets before runs. One batsman made all
    // the runs, not out, and one bowler conceded them all, so the second bowler's line stays
    // blank.
    EXPECT_EQ(textOf("team1_score_value"), runs + "/0");
    EXPECT_EQ(textOf("team1_batsman1_score_value"), runs + "*");
    EXPECT_EQ(textOf("team2_bowler1_figures_value"), "0/" + runs);
    EXPECT_EQ(textOf("team2_bowler2_figures_value"), "");
    EXPECT_THAT(goals, ElementsAre(GoalId::kCaptainManOfTheMatch));
    press("BTN_next");
    runSeconds(1);
    EXPECT_THAT(targets, ElementsAre(e_ScreenName::RewardSummary));
}

TEST_F(PostMatch, TheLoaderGoesAfterAShareWhetherOrNotItWorked) {
    auto* summary = openSummary(false);
    bool loading = false;
    // Keeps the last state asked for, so each check below sees whether the loader is up at that
    // moment.
    summary->setLoaderScreenCallback([&](bool show) { loading = show; });
    std::function<void()> notSaved;
    bool captured = false;
    // The failed capture comes first, so that the function kept in notSaved afterwards belongs to
    // the one that worked.
    for (const bool taken : {false, true}) {
        captured = taken;
        summary->setCallbackForShare([&](Node*, std::function<void()> failed) {
            // Checked inside the callback because the picture is taken there: the logo is in it
            // and the buttons are not. They are back once the callback has returned.
            EXPECT_TRUE(shown("LOGO_MOX2_horizontal_full"));
            EXPECT_FALSE(shown("BTN_next") || shown("BTN_share"));
            notSaved = std::move(failed);
            return captured;
        });
        press("BTN_share");
        runSeconds(0.2);
        EXPECT_EQ(loading, captured);
        EXPECT_TRUE(shown("BTN_next"));
    }
    // A picture that could not be written later is not shared either.
    notSaved();
    EXPECT_FALSE(loading);
    press("BTN_share");
    runSeconds(0.2);
    EXPECT_TRUE(loading);
    // Two captures have worked by now, yet the goal waits for the event that says the layer was
    // shared.
    EXPECT_THAT(goals, testing::IsEmpty());
    events().dispatch(EventName::kLayerShared);
    runSeconds(0.2);
    EXPECT_FALSE(loading);
    EXPECT_THAT(goals, ElementsAre(GoalId::kMatchSummaryShared));
}

TEST_F(PostMatch, RewardsAreSavedOnlyWhenTheLastHasLandedAndTheClaimGoesWithThem) {
    season.play(true);
    const std::string before = readSave(FileName::kUserData);
    openRewards(rewardsFor({.divisionLevel = 2, .sixes = 0, .centuries = 1}));
    EXPECT_EQ(textOf("reward_screen_match_fee_value"), "40,000");
    EXPECT_FALSE(shown("BTN_next"));
    press("BTN_collect");
    // The fee is paid within the first second and the bonus by 1.6 seconds. Until then the save is
    // unchanged and the claim file is still there; only after the further wait is the one written
    // and the other gone.
    runSeconds(1);
    EXPECT_THAT(payments, ElementsAre("match_reward 40000"));
    runSeconds(0.6);
    EXPECT_THAT(payments,
                ElementsAre("match_reward 40000", "reward_summary " + textOf("reward_screen_centuries_bonus_value")));
    EXPECT_EQ(readSave(FileName::kUserData), before);
    EXPECT_TRUE(doesFileExist(FileName::kMatchRewards, true, true));
    EXPECT_THAT(targets, testing::IsEmpty());

    runSeconds(5);
    EXPECT_NE(readSave(FileName::kUserData), before);
    EXPECT_FALSE(doesFileExist(FileName::kMatchRewards, true, true));
    EXPECT_THAT(targets, ElementsAre(e_ScreenName::None));
}

TEST_F(PostMatch, EachAmountEndsWhereItsPanelSaysWithItsIconAgainstIt) {
    openRewards(rewardsFor({.divisionLevel = 2, .sixes = 12, .centuries = 1}));
    // Each place gives fractions of the panel's menu item: x for the right edge of the amount, y
    // for the middle of the icon. On an item 200 wide, 0.88 puts that edge 176 from its left, give
    // or take 1. The icon must end where the amount begins.
    for (auto [panel, icon, amount, place] :
         {std::tuple{"PANEL_reward_match_fee", "HUD_cash_1", "reward_screen_match_fee_value", Vec2{0.88F, 0.28F}},
          {"PANEL_win_bonus", "HUD_cash_2", "reward_screen_win_bonus_value", {0.88F, 0.55F}},
          {"PANEL_sixes_bonus", "sixes_bonus", "reward_screen_sixes_bonus_value", {0.81F, 0.55F}}}) {
        const Rect item = boxOf(find(panel)->child("menuitem"));
        const Rect label = boxOf(find(amount));
        const Rect picture = boxOf(find(icon));
        EXPECT_NEAR(label.maxX(), item.minX() + place.x * item.size.width, 1) << panel;
        EXPECT_NEAR(picture.maxX(), label.minX(), 1) << panel;
        EXPECT_NEAR(picture.centre().y, item.minY() + place.y * item.size.height, 1) << panel;
        EXPECT_EQ(find(panel)->zOrder(), ZOrder::kHelp) << panel;
    }
}

TEST_F(PostMatch, BonusesArePaidEvenWithoutAFee) {
    openRewards(rewardsFor({.divisionLevel = 0, .sixes = 30, .centuries = 2}));
    press("BTN_collect");
    // Long enough for both bonuses to be paid and for the screen to leave by itself; nobody
    // presses next.
    runSeconds(8);
    EXPECT_EQ(payments.size(), 2U);
    EXPECT_THAT(targets, ElementsAre(e_ScreenName::None));
}

TEST_F(PostMatch, WithNothingToCollectNextGoesStraightOn) {
    // No model means nothing to claim. Of the two panels pressed, only the match fee's reports a
    // goal for its help.
    openRewards(nullptr);
    EXPECT_FALSE(shown("BTN_collect"));
    press("PANEL_reward_match_fee");
    press("PANEL_win_bonus");
    EXPECT_THAT(goals, ElementsAre(GoalId::kMatchFeeHelpOpened));
    press("BTN_next");
    EXPECT_THAT(payments, testing::IsEmpty());
    EXPECT_THAT(targets, ElementsAre(e_ScreenName::None));
}
