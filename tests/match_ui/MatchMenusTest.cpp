/*
 * Works the match menus by pressing named buttons, and checks the scorecards, winning chances and
 * fast-track graph built from known balls. Tests of the first kind open a match and go from menu
 * to menu, reading the buttons and text on show. The others feed balls in with bowl or
 * playInnings, so that the expected figures can be worked out by hand. The stage of the first-run
 * process, set before the match starts, decides which help appears and which buttons are offered.
 */
#include "data/models/MOXScorecardPresentationModel.h"
#include "data/records/MOXUserData.h"
#include "data/staff/MOXStaffDataController.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/SettingKeys.h"
#include "framework/widgets/ScrollLayer.h"
#include "match/scene/OnScreen.h"
#include "match_ui/WhatIsShown.h"
#include "match_ui/WinningChances.h"
#include "match_ui/between_overs/MOXBattingScorecard.h"
#include "match_ui/between_overs/MOXBowlingScorecard.h"
#include "match_ui/between_overs/PaginationMenu.h"
#include "match_ui/fast_track/MOXFastTrackWormGraphLayer.h"
#include "match_ui/hud/HitButtons.h"
#include "support/GameData.h"

using namespace engine;
using enum coin_toss_result;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

/// A match on screen whose menus are worked by real touches, with staff to present the help.
class MatchMenus : public OnScreen {
protected:
    MatchMenus() {
        ScreenState::getInstance()->setIsMatchInProgress(true);
        help = MOXHelpHUDData::create(nullptr, home->getTeamCaptain(), staff.getStaffDataModel());
    }

    static void press(const std::string& name) { tap(shownOne(name)); }
    static void tapAnywhere() { tap(director().visibleCentre()); }
    static Node* menu() { return shownOne("pagination_menu"); }
    static Names offered() { return buttonsIn(menu()); }
    static bool helpIsOpen() { return shownOne("PANEL_advice") != nullptr; }

    static Names waysOn() {
        Names ways = offered();
        // The buttons that lead out of a menu end in a capital: PLAY and FAST_TRACK stay,
        // change_bowler and BTN_back go. Empty names are dropped first, because back() needs a
        // character.
        std::erase_if(ways, [](const std::string& name) { return name.empty() || !std::isupper(name.back()); });
        return ways;
    }

    /// The places in the batting order, from 1, whose cards can be picked.
    static std::vector<int> pickable() {
        std::vector<int> places;
        for (int place = 1; place <= int{kPlayingEleven}; ++place)
            if (offered().contains(format("player_card_%d", place))) places.push_back(place);
        return places;
    }

    /// Plays on, by hand if the user bats, until the next menu.
    static void playToNextMenu(const std::vector<int>& taps = {}) {
        press(controller().isUserBatting() ? "PLAY" : "AUTO_PLAY");
        // Without taps bat does nothing, and the wait below lets the computer play the over out.
        bat(taps);
        runUntil(menuIsUp);
    }

    // Declared before staff, which is built from this profile and so must be destroyed first.
    GameData saves;
    MOXStaffDataController staff{saves.profile()->getStaffDataModel()};
};

TEST_F(MatchMenus, TheUserPicksHisOpenersAndTheNextManIn) {
    for (CPlayerData* player : away->getAllPlayers()) player->setBowlStyle("FingerSpin_T20");
    // Emptied so that the goal checked below can only come from changing the line-up.
    goals.clear();
    open();
    EXPECT_EQ(waysOn(), (Names{"FAST_TRACK", "PLAY"}));
    EXPECT_THAT(offered(), Not(Contains("change_bowler")));
    EXPECT_THAT(contentOf(menu()), HasSubstr("|FINGERSPIN|")) << "the computer's bowler, by his style's short name";
    press("change_non_striker");
    EXPECT_THAT(waysOn(), IsEmpty());
    // Places 1 and 2 are the openers already chosen, so neither can be picked again.
    EXPECT_THAT(pickable(), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11));
    press("player_card_6");
    EXPECT_THAT(goals, ElementsAre("owner22"));

    press("change_striker");
    // Card 6 has taken the non-striker's end, so it is gone from the list and the opener it
    // replaced, now card 2's holder, is back.
    EXPECT_THAT(pickable(), ElementsAre(2, 3, 4, 5, 7, 8, 9, 10, 11));
    pressKey(Key::Back);
    EXPECT_THAT(offered(), IsSupersetOf({"change_striker", "change_non_striker", "PLAY"}));

    // Only two balls are tapped, so the menu that follows comes from a wicket and not from the end
    // of an over.
    playToNextMenu({4, 5});
    EXPECT_EQ(idOf(people().getNonStrikerBatsman()), "H0");
    // Ids count from 0 and cards from 1: card 6 is H5, and card 11 below is H10.
    EXPECT_EQ(strikerId(), "H5");
    EXPECT_THAT(contentOf(menu()), HasSubstr("RUNS|1|BALLS|1|"));
    EXPECT_THAT(offered(), Not(Contains("change_non_striker")));
    // Remembered because a new batsman in the middle of an over must leave the bowler as he was.
    const Player* bowler = people().getCurrentBowler();
    press("change_striker");
    press("player_card_11");
    press("PLAY");
    EXPECT_EQ(strikerId(), "H10");
    EXPECT_EQ(people().getCurrentBowler(), bowler);
    EXPECT_EQ(controller().getInningsType(), innings_type::Manual);
}

TEST_F(MatchMenus, TheUserPicksHisBowlerButNotTwiceRunning) {
    open(UserBowlsFirst);
    EXPECT_EQ(waysOn(), (Names{"AUTO_PLAY", "FAST_TRACK"}));
    EXPECT_THAT(offered(), Not(Contains("change_striker")));
    press("change_bowler");
    press("player_card_3");
    // Opening the list again and backing out must keep the earlier pick, card 3, which is H2.
    press("change_bowler");
    press("BTN_back");
    playToNextMenu();
    EXPECT_EQ(controller().getInningsType(), innings_type::AutoPlay);
    EXPECT_EQ(idOf(people().getCurrentBowler()), "H2");

    press("change_bowler");
    // He has just bowled an over, so he may not bowl the next one.
    EXPECT_THAT(pickable(), Not(Contains(3)));
    EXPECT_THAT(pickable(), Contains(11));
    // Choosing a bowler does not count towards the goal that changing an opener earns.
    EXPECT_THAT(goals, Not(Contains("owner22")));
}

TEST_F(MatchMenus, ScorecardsOpenAtTheirOwnPageAndTheBackKeyReturns) {
    open();
    const Names lineUp = offered();
    for (auto [button, page] :
         {std::pair{"bowling_scorecard", 2}, {"bowling_scorecard", 2}, {"batting_scorecard", 1}}) {
        press(button);
        EXPECT_EQ(cast<ScrollLayer>(shownOne("pm_scroll_layer"))->getCurrentPageNo(), page);
        EXPECT_EQ(offered(), Names{"BTN_back"});
        pressKey(Key::Back);
        EXPECT_EQ(offered(), lineUp);
    }
    // With no scorecard open, the back key leaves the line-up as it is.
    pressKey(Key::Back);
    EXPECT_EQ(offered(), lineUp);
}

TEST_F(MatchMenus, ScorecardsShowEveryFigure) {
    start(UserBatsFirst, 10);
    // The first man makes 4, 6 and 0 and is out: 10 from 4 balls. The next takes a single, his
    // partner hits 2, and the change of over puts the new man back on strike for 0, 4, 0: 5 from 4
    // balls. That is 17 for 1 after nine balls, or 1.3 overs.
    bowl({4, 6, 0, W, 1, 2, 0, 4, 0});
    const auto rowsOf = [](Node* page) {
        // The previous page has to go, or its rows would be counted with this one's.
        scene()->removeAllChildren();
        scene()->addChild(page);
        std::vector<std::string> rows;
        // The star marks a row that is not white, which here means the two men still batting.
        for (Node* row : shown("scorecard_row")) rows.push_back((row->color() == kWhite ? "" : "*") + contentOf(row));
        return rows;
    };
    const auto* model = MOXScorecardPresentationModel::create(CurrentInnings::First, match);

    const auto batting = rowsOf(MOXBattingScorecard::create(model));
    ASSERT_EQ(batting.size(), 11U);
    EXPECT_THAT(std::vector(batting.begin(), batting.begin() + 4),
                ElementsAre("D. PLAYER|10|4|1|1|", "*D. PLAYER|2|1|0|0|", "*D. PLAYER|5|4|1|0|", "D. PLAYER|"));
    EXPECT_THAT(contentOf(scene()), HasSubstr("SCORE  17 FOR 1|OVERS 1.3|"));

    EXPECT_THAT(rowsOf(MOXBowlingScorecard::create(model)),
                ElementsAre(testing::EndsWith("|1.0|1|1|13|"), testing::EndsWith("|0.3|2|0|4|"), "", "", ""));
}

TEST_F(MatchMenus, FastTrackRunsBothInningsAndShowsTheFirstScorecardBetween) {
    open();
    press("FAST_TRACK");
    // Backing out before fast track is confirmed must bring back the same ways on.
    pressKey(Key::Back);
    EXPECT_EQ(waysOn(), (Names{"FAST_TRACK", "PLAY"}));

    // Returns the wicket marks on the graph beyond those of the innings just played. The innings
    // is taken by reference because its wickets fall during the call and are read at the end.
    const auto fastTrack = [](const MOXInningsData& played) {
        press("FAST_TRACK");
        press("go_btn_free");
        EXPECT_EQ(buttonsIn(shownOne("fastTrackUI")), Names{"CANCEL_BTN"});
        runUntil([] { return shownOne("NEXT_BTN"); });
        EXPECT_EQ(buttonsIn(shownOne("fastTrackUI")), Names{"NEXT_BTN"});
        // Counted before NEXT_BTN is pressed, while the graph is still up.
        const int marks = static_cast<int>(shown("wicket_mark").size());
        press("NEXT_BTN");
        return marks - played.getWicketsFallen();
    };
    const MOXInningsData& first = *match->getFirstInningsData();
    EXPECT_EQ(fastTrack(first), 0);
    EXPECT_EQ(offered(), Names{"CONTINUE"});
    EXPECT_THAT(contentOf(menu()), HasSubstr(format("SCORE  %d FOR", first.getInningsScore())));

    press("CONTINUE");
    runUntil([] { return shownOne("AUTO_PLAY"); });
    // The second graph shows both innings: with 5 wickets and then 3, 8 marks less 3 leaves the
    // first innings's 5.
    EXPECT_EQ(fastTrack(*match->getSecondInningsData()), first.getWicketsFallen());
    runUntil([this] { return !results.empty(); });
}

TEST_F(MatchMenus, ThePredictorGetsTheRunRates) {
    start();
    std::tuple<bool, float, float> asked;
    match->setBattingTeamWinningChancesFunc([&](bool usersSide, float current, float required) {
        // Keeps the arguments for checking; the fixed answer is the batting side's chance in
        // percent.
        asked = {usersSide, current, required};
        return 70U;
    });
    const auto predict = [this] { return getWinningChances(*match, innings(), controller().isUserBatting()); };

    bowl(times(5, 2));
    EXPECT_EQ(predict(), (WinningChances{70, 30}));
    // Five balls are not a whole over, so there is no current rate yet, and a first innings has no
    // required rate. Both are given as -1.
    EXPECT_EQ(asked, std::tuple(true, -1, -1));
    bowl({2});
    predict();
    // The sixth ball completes an over of 12 runs.
    EXPECT_EQ(asked, std::tuple(true, 12, -1));

    playInnings({6, 6, 0, 0, 0, 0});
    controller().switchInnings();
    // The pair puts the user first. He is bowling now, so the batting side's 70 becomes his
    // opponent's.
    EXPECT_EQ(predict(), (WinningChances{30, 70}));
    // The first innings made 24, so the target of 25 in five overs asks for 5 an over.
    EXPECT_EQ(asked, std::tuple(false, -1, 5));
    bowl({4, 1, 0, 0, 0, 4});
    predict();
    // After 9 runs in one over, 16 are needed from four, which is 4 an over.
    EXPECT_EQ(asked, std::tuple(false, 9, 4));
}

TEST_F(MatchMenus, WithoutDataThePredictorComparesTheTeamsOnPaper) {
    std::vector<std::pair<int, int>> skills(kPlayingEleven, {5, 5});
    skills[0] = {6, 9};
    skills.emplace_back(10, 10); // The twelfth man does not count.
    EXPECT_EQ(calculateHead2HeadSum(*makeTeam("T", skills)), 15);

    home->setBowlingCoachValue(2);
    away->setFieldingCoachValue(1);
    start();
    // UINT_MAX is the predictor's way of saying it has no answer, which brings in the comparison
    // of the teams.
    match->setBattingTeamWinningChancesFunc([](bool, float, float) { return UINT_MAX; });
    for (bool userBatting : {true, false})
        EXPECT_EQ(getWinningChances(*match, innings(), userBatting), (WinningChances{67, 33}));
    // Two strengths of nothing are split evenly, where a plain ratio would divide by zero.
    EXPECT_EQ(splitByStrength(0, 0), (WinningChances{50, 50}));
}

TEST_F(MatchMenus, PauseSwitchesTakeEffectAtOnceAndForfeitingAsksFirst) {
    settings().setFlag(SettingKey::kIsMusic, true);
    open();
    press("PLAY");
    runSeconds(1);
    pressKey(Key::Back);
    press("sound");
    // The fallback is true, so false proves that the switch was really written.
    EXPECT_FALSE(settings().flag(SettingKey::kIsSound, true));
    EXPECT_EQ(audio().effectsVolume(), KZSoundManager::kMutedVolume);
    press("music");
    // The second press undoes the first, so music must be back on and at full volume.
    press("music");
    EXPECT_TRUE(settings().flag(SettingKey::kIsMusic));
    EXPECT_EQ(audio().musicVolume(), 1);
    for (const char* scheme : {"left", "right", "classic"}) {
        // Read again on each pass, since every scheme has to move the button from where the last
        // one put it.
        const Vec2 before = game().getTapMenu()->getLeft()->position();
        press("controls");
        runSeconds(1);
        EXPECT_EQ(settings().text(SettingKey::kControls), scheme);
        EXPECT_NE(game().getTapMenu()->getLeft()->position(), before);
    }

    press("forfeit");
    EXPECT_FALSE(shownOne("resume"));
    press("BTN_no");
    press("resume");
    EXPECT_FALSE(shownOne("pause_menu"));

    pressKey(Key::Back);
    press("sound");
    EXPECT_EQ(audio().effectsVolume(), 1);
    press("forfeit");
    // The back key at the question closes the pause menu too and gives up nothing, unlike BTN_no,
    // which returns to it.
    pressKey(Key::Back);
    EXPECT_FALSE(shownOne("pause_menu"));
    EXPECT_THAT(results, IsEmpty());

    pressKey(Key::Back);
    press("forfeit");
    press("BTN_yes");
    runUntil([this] { return !results.empty(); });
    EXPECT_FALSE(results[0]->didUserTeamWin());
}

TEST_F(MatchMenus, TheTutorialLetsOnlyThePromptedButtonThrough) {
    firstRun().userTeamSelected();
    open(UserBowlsFirst);
    EXPECT_THAT(contentOf(menu()), HasSubstr("arrow keys"));
    pressKey(Key::Back);
    runSeconds(0.2);
    EXPECT_FALSE(menu());

    const HitButtons& buttons = *game().getTapMenu();
    for (auto [wanted, other, title] : {std::tuple{buttons.getLeft(), buttons.getRight(), "TITLE_hit_left_now"},
                                        {buttons.getRight(), buttons.getLeft(), "TITLE_hit_right_now"}}) {
        // The tutorial holds the ball until the right button is tapped, so the wrong taps below
        // cannot cost the ball.
        runUntil([] { return game().sightBall() && game().sightBall()->m_bHeld; });
        tap(other);
        tapAnywhere();
        EXPECT_THAT(contentOf(scene(), true), HasSubstr(title));
        tap(wanted);
        EXPECT_THAT(contentOf(scene(), true), Not(HasSubstr("TITLE_hit")));
        finishBall();
    }
    // Two prompted hits are enough to finish the tutorial match.
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0]->didUserTeamWin());
}

TEST_F(MatchMenus, TheTutorialGoesOnWithoutItsHelp) {
    help = MOXHelpHUDData::create(nullptr, nullptr, nullptr);
    firstRun().userTeamSelected();
    start(UserBowlsFirst);
    runFrames(1);
    // Reaching a visible ball is the whole check: if the absent help blocked play, runUntil would
    // throw.
    runUntil([] { return game().sightBall().has_value(); });
}

TEST_F(MatchMenus, TheThirdMatchIntroducesFastTrackAfterOneOver) {
    firstRun().secondMatchPlayed();
    open(UserBowlsFirst);
    EXPECT_EQ(offered(), (Names{"PLAY", "batting_scorecard", "bowling_scorecard"}));
    press("PLAY");
    runSeconds(1);
    pressKey(Key::Back);
    // Neither forfeit nor the other usual way out is on offer in this match.
    EXPECT_EQ(buttonsIn(shownOne("pause_menu")), (Names{"controls", "music", "resume", "sound"}));
    press("resume");

    bat(times(6, 4));
    runUntil(helpIsOpen);
    EXPECT_THAT(waysOn(), IsEmpty());
    pressKey(Key::Back);
    EXPECT_THAT(waysOn(), IsEmpty()) << "the line-up's back key shows no way on beneath the help";
    // A tap closes the help and leaves FAST_TRACK as the single way on, so the user has to try it.
    tapAnywhere();
    EXPECT_EQ(waysOn(), Names{"FAST_TRACK"});
    press("FAST_TRACK");
    press("go_btn_free");
    // The introduction cannot be cancelled, unlike an ordinary fast track.
    EXPECT_THAT(buttonsIn(shownOne("fastTrackUI")), IsEmpty());
}

TEST_F(MatchMenus, TheFirstFinalAdvisesAtTheStartOfEachInningsAndAfterAPoorOver) {
    firstRun().thirdMatchPlayed();
    const auto closeHelp = [](const char* words) {
        // ASSERT_TRUE returns from this lambda alone, so the test itself goes on after a failure
        // here.
        ASSERT_TRUE(helpIsOpen()) << words;
        EXPECT_THAT(contentOf(menu()), HasSubstr(words));
        tapAnywhere();
    };
    open();
    closeHelp("batting order");
    // Hits three frames late make a good enough over to bring no advice; four frames late, below,
    // make a poor one.
    playToNextMenu(times(6, 3));
    EXPECT_FALSE(helpIsOpen());
    playToNextMenu(times(6, 4));
    closeHelp("A tough over");

    press("FAST_TRACK");
    press("go_btn_free");
    runUntil([] { return shownOne("NEXT_BTN"); });
    press("NEXT_BTN");
    EXPECT_FALSE(helpIsOpen());
    press("CONTINUE");
    runUntil(helpIsOpen);
    closeHelp("who bowls");
}

TEST(PoorOver, IsAWholeOverOfFewRunsOrTwoWickets) {
    // 11 runs are few and 12 are not, as the next line shows; two wickets make an over poor even
    // with 24 runs, and five balls are not a whole over.
    EXPECT_TRUE(isPoorOver({6, 4, 1, 0, 0, 0}));
    EXPECT_FALSE(isPoorOver({6, 4, 2, 0, 0, kWicket}));
    EXPECT_TRUE(isPoorOver({6, 6, 6, 6, kWicket, kWicket}));
    EXPECT_FALSE(isPoorOver({0, 0, 0, 0, 0}));
}

} // namespace

namespace {

/// The fast-track graph's draw nodes, each with its grid picture first and then its wicket marks.
std::vector<const DrawNode*> plotsOf(const Node& layer) {
    std::vector<const DrawNode*> plots;
    for (const Node* child : layer.children())
        if (const auto* plot = cast<DrawNode>(child)) plots.push_back(plot);
    return plots;
}

Rect gridOf(const DrawNode& plot) {
    // Relies on the grid being the first child. Its box is in the plot's own space, as the marks'
    // positions are, so the two can be compared directly.
    return plot.children().front()->boundingBox();
}

std::vector<Vec2> wicketMarksOf(const DrawNode& plot) {
    std::vector<Vec2> marks;
    for (const Node* child : plot.children())
        if (child->name() == "wicket_mark") marks.push_back(child->position());
    return marks;
}

} // namespace

TEST_F(MatchMenus, TheChaseIsDrawnFromTheAxisOverTheFirstInningsWithItsOwnPlotAndTotals) {
    start(coin_toss_result::UserBatsFirst, 2);
    playInnings({6, W, 6, 6});
    controller().switchInnings();
    bowl({W, 4, 1, W});
    // Held by a Ref because the layer is not added to a scene, and the plots below are bare
    // pointers into it.
    const Ref<MOXFastTrackWormGraphLayer> layer = MOXFastTrackWormGraphLayer::create(match_phase::SecondInnings);
    const auto plots = plotsOf(*layer);
    ASSERT_EQ(plots.size(), 2U) << "the first innings's and the chase's";
    const Rect grid = gridOf(*plots[1]);
    EXPECT_EQ(grid, gridOf(*plots[0]));
    EXPECT_TRUE(plots[0]->children().front()->isVisible());
    EXPECT_TRUE(plots[1]->children().front()->isVisible()) << "each plot has its grid";
    EXPECT_EQ(wicketMarksOf(*plots[0]).size(), 1U);

    // The chase starts again from the foot of the plot, one ball a step, and its wickets add no runs.
    const float ball = grid.size.width * 0.95F / (2 * kBallsPerOver);
    // The height of one run rests on this target: 6+6+6 is 18, and one more wins.
    ASSERT_EQ(match->getSecondInningsData()->getTargetScore(), 19);
    const float run = grid.size.height / 19;
    const auto marks = wicketMarksOf(*plots[1]);
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_NEAR(marks[0].x, grid.minX() + ball, 0.01);
    EXPECT_NEAR(marks[0].y, grid.minY(), 0.01);
    // The second wicket falls on the fourth ball, after 4 and 1, so it stands four steps along and
    // five runs up.
    EXPECT_NEAR(marks[1].x, grid.minX() + 4 * ball, 0.01);
    EXPECT_NEAR(marks[1].y, grid.minY() + 5 * run, 0.01);

    // Each update draws the next ball once, and nothing more until another is bowled.
    layer->updateBallGraph();
    EXPECT_EQ(wicketMarksOf(*plots[1]).size(), 2U);
    bowl({W});
    layer->updateBallGraph();
    layer->updateBallGraph();
    ASSERT_EQ(wicketMarksOf(*plots[1]).size(), 3U);
    EXPECT_NEAR(wicketMarksOf(*plots[1])[2].x, grid.minX() + 5 * ball, 0.01);
}

TEST_F(MatchMenus, AChaseThatPassesASmallTargetStaysInsideItsPlot) {
    start();
    playInnings({4});
    controller().switchInnings();
    // Seven runs against a target of 5: drawn to scale, the line would end at 7/5 of the plot's
    // height.
    bowl({0, 0, 1, 6});
    const Ref<MOXFastTrackWormGraphLayer> layer = MOXFastTrackWormGraphLayer::create(match_phase::SecondInnings);
    const Rect plot = gridOf(*plotsOf(*layer).back());

    // The strip between the plot and the panel's title.
    const Rect above{plot.minX(), plot.maxY(), plot.size.width, 30};
    // Written into the save folder so that readSave can find it by name.
    const auto file = saveFolder.path() / "above.png";
    ASSERT_TRUE(captureToPng(*layer, above, file));
    const Image strip = Image::decode(readSave("above.png")).value();
    const Color chase{255, 0, 255};
    const int wormPixels = static_cast<int>(std::ranges::count_if(strip.pixels, [&](Color pixel) {
        // Adds up the differences of the three channels, so blended edges count as well: 240, 20,
        // 235 is 55 away and is taken for the line.
        return std::abs(pixel.r - chase.r) + std::abs(pixel.g - chase.g) + std::abs(pixel.b - chase.b) < 60;
    }));
    EXPECT_EQ(wormPixels, 0);
}
