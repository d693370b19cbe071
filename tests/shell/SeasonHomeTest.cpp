/*
 * Checks the season's home screen and the pages shown before a match, each opened by itself with a
 * model, teams and callbacks supplied by the fixtures. The tests press named buttons, let time
 * pass and then read labels, sprites and the screens that were asked for, which are collected in
 * targets and not followed. Events from elsewhere, such as the end of a simulation or a coach's
 * upgrade, are dispatched by the tests themselves.
 */
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/models/MOXSeasonHomePresentationModel.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "framework/EventNames.h"
#include "framework/KZCommonController.h"
#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/TextUtils.h"
#include "shell/LoneScreenTest.h"
#include "shell/screens/home/MOXDetailPreMatchScreen.h"
#include "shell/screens/home/MOXScrollablePreMatchLayer.h"
#include "shell/screens/home/MOXSeasonHomeLayer.h"
#include "support/GameData.h"

using namespace engine;
using testing::ElementsAre;

class SeasonScreens : public LoneScreenTest {
protected:
    // The first run is ended here so that screens appear in their ordinary form. Tests about the
    // first run ask for one of its stages on the layer itself.
    SeasonScreens() {
        KZCommonController::getInstance()->getFirstRunProcessController()->firstRunEnded();
        game.startNewGame(2);
    }

    // Gives the same team on each call while the list is unchanged, so a test can add points or
    // stars to it first and then open a screen that shows them.
    CTeamData* rival() const { return game.teams()->getAITeamsList().front(); }

    GameData game;
};

class SeasonHome : public SeasonScreens {
protected:
    // Every home screen of a test is given the same model, so values set earlier carry over to the
    // next screen unless they are set again.
    MOXSeasonHomeLayer* createHome(DivisionState stage) {
        model->setCurrentDivisionState(stage);
        model->setDivisionImage("TITLE_division_14");
        auto* home = MOXSeasonHomeLayer::create(&bonus, navigation(), hud());
        home->setPresentationModel(model);
        return home;
    }

    // Can be built from the game's profile because game belongs to the base class and is therefore
    // constructed first.
    MOXBonusDataController bonus{game.profile()};
    Ref<MOXSeasonHomePresentationModel> model = MOXSeasonHomePresentationModel::create();
};

TEST(Countdown, PadsAndDoesNotWrapTheHours) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 90061 are 25 hours, 1 minute and 1 second,
    // which must not turn into a day and 01:01:01.
    for (auto [seconds, text] : {std::pair{0, "00:00:00"}, {3725, "01:02:05"}, {90061, "25:01:01"}})
        EXPECT_EQ(convertSecondsToHMSFormatString(seconds), text);
}

TEST_F(SeasonHome, ListsTheTeamsInOrderMarksThePlayersAndLeadsToTheMatchOnce) {
    rival()->incrementDivisionPoints(6);
    model->setTeamsArray({rival(), game.userTeam()});
    model->setUserTeamName(game.userTeam()->getFullName());
    open(createHome(DivisionState::Pool));

    std::vector<const Node*> rows;
    // A search by name gives a single node, so the rows are gathered from its parent, whose
    // children share the name.
    for (const auto& child : find("league_table_row")->parent()->children())
        if (child->name() == "league_table_row") rows.push_back(child);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_THAT(textsOn(rows[0]), ElementsAre("1", touppercc(rival()->getDisplayName()), "6", "PTS"));
    // Heights grow upwards, so the first row has the greater y. The player's row is the second,
    // and its colour alone differs from white.
    EXPECT_GT(rows[0]->position().y, rows[1]->position().y);
    EXPECT_EQ(rows[0]->color(), kWhite);
    EXPECT_EQ(rows[1]->color(), Color::fromRgb(0xE000E0));

    // The second press follows at once, before the screen can have gone. The second of waiting
    // gives a repeated request time to arrive, so the single target means that it was ignored.
    press("BTN_Play");
    press("BTN_Play");
    runSeconds(1);
    EXPECT_THAT(targets, ElementsAre(e_ScreenName::PreMatch));
}

TEST_F(SeasonHome, ShowsTheKnockOutsThatConcernThePlayer) {
    // Gives each place in the knock-outs a letter of its own, opens the screen and joins the
    // letters that are visible. The result tells which pairings are shown and in what order, since
    // hidden labels add nothing.
    const auto shownNames = [this](DivisionState stage, const std::string& relegationRival) {
        model->setTeam1SemiFinal1("A");
        model->setTeam2SemiFinal1("B");
        model->setTeam1SemiFinal2("C");
        model->setTeam2SemiFinal2("D");
        model->setTeam1Final("E");
        model->setTeam2Final("F");
        model->setTeam1Relegation("G");
        model->setTeam2Relegation(relegationRival);
        for (const auto setColour : {&MOXSeasonHomePresentationModel::setTeam1SemiFinal1Color,
                                     &MOXSeasonHomePresentationModel::setTeam1SemiFinal2Color,
                                     &MOXSeasonHomePresentationModel::setTeam1FinalColor,
                                     &MOXSeasonHomePresentationModel::setTeam1RelegationColor})
            (model->*setColour)("ff0000");
        for (const auto setColour : {&MOXSeasonHomePresentationModel::setTeam2SemiFinal1Color,
                                     &MOXSeasonHomePresentationModel::setTeam2SemiFinal2Color,
                                     &MOXSeasonHomePresentationModel::setTeam2FinalColor,
                                     &MOXSeasonHomePresentationModel::setTeam2RelegationColor})
            (model->*setColour)("00ff00");
        open(createHome(stage));
        EXPECT_EQ(shown("PANEL_next_match_info"), stage != DivisionState::Finals);
        std::string names;
        // The labels of the semi-finals are read in the finals too, because the same cards then
        // carry the relegation match or the final: the letters G and H or E and F turn up in them.
        for (const char* name : {"semi1_team1_name", "semi1_team2_name", "semi2_team1_name", "semi2_team2_name"})
            if (shown(name)) names += textOf(name);
        return names;
    };
    EXPECT_EQ(shownNames(DivisionState::SemiFinals, "H"), "ABCD");
    EXPECT_EQ(shownNames(DivisionState::Finals, "H"), "GH");
    // Both titles are looked up on the screen that the previous call left open, so these lines
    // have to stand before the next call replaces it.
    EXPECT_TRUE(shown("TITLE_relegation"));
    EXPECT_TRUE(shown("TITLE_final")) << "the final's title stays beside the relegation card";
    EXPECT_EQ(shownNames(DivisionState::Finals, ""), "EF");
}

TEST_F(SeasonHome, AnnouncesEachBonusOnce) {
    int announcements = 0;
    scene()->listen(EventName::kDailyBonusAvailable, [&] { ++announcements; });
    open(createHome(DivisionState::SeasonOver));
    // Five frames pass with each setting. A screen that announced a waiting bonus in every frame
    // would exceed two, and one that never noticed the bonus being gone would stop at one.
    for (const bool due : {true, false, true}) {
        bonus.setDailyRewardMissed(due);
        runFrames(5);
    }
    EXPECT_EQ(announcements, 2);
}

TEST_F(SeasonHome, OffersAnUpsellOnlyWhenNoRewardIsUp) {
    for (const bool rewardIsUp : {true, false}) {
        int upsells = 0;
        auto* home = createHome(DivisionState::SeasonOver);
        home->setShowRewardPopUpCallback([&] { return rewardIsUp; });
        // Counts the call and returns true, as if an upsell had been shown. The callbacks are set
        // before the screen opens because the count is checked directly after it, with no further
        // step to prompt them.
        home->setShowUpsellCallback([&] { return ++upsells > 0; });
        open(home);
        EXPECT_EQ(upsells, rewardIsUp ? 0 : 1);
    }
}

TEST_F(SeasonHome, APromotionTakesTheLogosPlaceAtTheScaleOfThePicturesWhateverItsSize) {
    // A backdrop is far larger than any room on the home screen.
    const auto picture = files().read(files().findResource("BG_home.png"));
    ASSERT_TRUE(picture);
    // The picture is put in the writable folder under the very name that showCrossPromo is given
    // below.
    ASSERT_TRUE(files().write(files().writablePath("promo.png"), *picture));
    for (auto [large, scale] : {std::pair{false, 0.56F}, {true, 1.0F}}) {
        // Has to be set before the screen is built. The picture is the same in both rounds, so the
        // change from 0.56 to 1 comes from this setting and not from the picture's size.
        ScreenState::getInstance()->setIsUsingHDAssets(large);
        auto* home = createHome(DivisionState::Pool);
        open(home);
        home->showCrossPromo("promo.png", "https://example.com/game");
        const Node* tile = find("BTN_cross_promo");
        ASSERT_TRUE(tile);
        EXPECT_FLOAT_EQ(tile->scaleX(), scale);
        EXPECT_FALSE(find("LOGO_MOX2_horizontal")->isVisible());
    }
    // The setting lives in a singleton and would otherwise reach the tests that run after this
    // one.
    ScreenState::getInstance()->setIsUsingHDAssets(false);
}

TEST_F(SeasonHome, AsksBeforeTheBackKeyQuits) {
    int quits = 0;
    auto* home = createHome(DivisionState::SeasonOver);
    home->setQuitCallback([&] { ++quits; });
    open(home);
    pressKey(Key::Back);
    runSeconds(1);
    // Pressed while the question is up: the play button beneath must not react, which the empty
    // list of targets confirms.
    press("BTN_Play");
    press("BTN_no");
    runSeconds(1);
    EXPECT_FALSE(shown("BTN_yes"));
    EXPECT_THAT(targets, testing::IsEmpty());
    pressKey(Key::Back);
    press("BTN_yes");
    // The count covers both questions, so it also shows that declining the first one did not quit.
    EXPECT_EQ(quits, 1);
}

class PreMatch : public SeasonScreens {
protected:
    // The upsell flag is captured by value, as the parameter is gone by the time the layer asks
    // for it. The chance and the counter are reached through the fixture. Starting a simulation
    // merely counts, so a prediction stays pending until endSimulation is called.
    MOXScrollablePreMatchLayer* openPreMatch(bool upsell = false) {
        return open(MOXScrollablePreMatchLayer::create(
            navigation(), hud(), [=] { return upsell; }, game.userTeam(), rival(),
            [this](bool, float, float) { return chance; }, [this] { ++simulations; }));
    }

    static void endSimulation() {
        events().dispatch(EventName::kMatchSimulationEnded);
        runSeconds(0.2);
    }

    int chance = 63;
    int simulations = 0;
};

TEST_F(PreMatch, ThePredictorWaitsForAnUpsellAndSharesOutTheBar) {
    auto* screen = openPreMatch(true);
    // With an upsell up, opening the page starts nothing; the prediction begins only when the page
    // is shown again.
    EXPECT_EQ(simulations, 0);
    screen->show();
    EXPECT_EQ(simulations, 1);
    EXPECT_TRUE(shown("CalculatingLabel"));
    EXPECT_FALSE(shown("BTN_play_energy"));

    endSimulation();
    EXPECT_FALSE(shown("CalculatingLabel"));
    EXPECT_EQ(textOf("UserTeamPercentageLabel") + textOf("OpponentTeamPercentageLabel"), "63%37%");
    const Rect user = find("METER_skill_team1_large")->boundingBox();
    const Rect opponent = find("METER_skill_team2_large")->boundingBox();
    // The opponent's bar begins 20 units after the player's ends. What is left is shared in the
    // ratio of the chances, 63 to 37, or about 1.70.
    EXPECT_NEAR(opponent.minX() - user.maxX(), 20, 0.1);
    EXPECT_NEAR(user.size.width / opponent.size.width, 63. / 37, 0.01);
    press("BTN_play_energy");
    EXPECT_THAT(targets, ElementsAre(e_ScreenName::None));
}

TEST_F(PreMatch, ACoachUpgradeTurnsBackToANewPrediction) {
    game.userTeam()->setBowlingCoachValue(4);
    auto* screen = openPreMatch();
    endSimulation();
    press("BTN_more_details");
    runSeconds(0.5);
    press("user_bowling_coach_upgrade");
    ASSERT_NE(cast<Integer>(payload), nullptr);
    EXPECT_EQ(cast<Integer>(payload)->value(), static_cast<int>(StaffMemberTag::BowlingCoach));

    // The screen only asks for the upgrade and names the coach in its payload. The test raises the
    // value itself and then announces it with that same payload; at level 5 the upgrade button
    // goes and the picture changes.
    game.userTeam()->setBowlingCoachValue(5);
    events().dispatch(EventName::kStaffMemberUpgraded, payload);
    EXPECT_FALSE(shown("user_bowling_coach_upgrade"));
    EXPECT_EQ(cast<Sprite>(find("user_bowling_coach"))->imageName(), "IMAGE_staff_coach_bowling_level05_small.png");
    screen->show();
    // One simulation began when the page opened and a second follows the upgrade, as the old
    // prediction no longer fits the team. The back button is hidden until the new one has ended.
    EXPECT_EQ(simulations, 2);
    EXPECT_FALSE(shown("BTN_back"));
    endSimulation();
    EXPECT_TRUE(shown("BTN_back"));
}

TEST_F(PreMatch, TheFirstRunKeepsItsFreeButtonAndHasOnePage) {
    auto* screen = openPreMatch();
    // The stage is set while the first prediction is still running, so the end of the simulation
    // must respect it: the play button without energy appears, and the way to the second page
    // stays hidden.
    screen->modifyForFirstRunProcess(FirstRunState::FirstMatchPlayed);
    endSimulation();
    screen->show();
    EXPECT_TRUE(shown("BTN_Play"));
    EXPECT_FALSE(shown("BTN_play_energy"));
    EXPECT_FALSE(shown("BTN_more_details"));
}

TEST_F(PreMatch, HelpStaysUntilReadAndTheFirstFinalsNamesTheCaptainOnEitherPage) {
    Ref<MOXHelpHUDData> help = MOXHelpHUDData::create(nullptr, nullptr, nullptr);
    const auto close = [](MOXBaseLayer* layer) {
        tap(layer->getHelpHUD()->buttonNamed("PANEL_advice"));
        runSeconds(0.2);
    };
    // Seen before, the help stands by, closed; the first time it opens by itself, and goes once read.
    for (const bool seenBefore : {true, false}) {
        Ref<Dictionary> seen = Dictionary::create();
        seen->setText("scrollable_pre_match", seenBefore ? "true" : "false");
        auto* screen = openPreMatch();
        screen->displayHelpBottomHUD(help, seen);
        runSeconds(0.2);
        ASSERT_NE(screen->getHelpHUD(), nullptr);
        EXPECT_EQ(screen->getHelpHUD()->getHudIsBlocking(), !seenBefore);
        // Help that was seen before is not blocking, so there is nothing to read and close. Only
        // the help that opened by itself is tapped, and it has to disappear.
        if (seenBefore) continue;
        close(screen);
        EXPECT_EQ(screen->getHelpHUD(), nullptr);
    }

    const std::string captain = game.userTeam()->getTeamCaptain()->getFirstName();
    // Both pages go through the same steps, so each is given as a function that opens it and
    // returns it as the common base class.
    const std::function<MOXBaseLayer*()> pages[] = {
        [&] { return openPreMatch(); },
        [&] { return open(MOXPreMatchLayer::create(navigation(), hud(), game.userTeam(), rival())); }};
    for (const auto& openPage : pages) {
        MOXBaseLayer* layer = openPage();
        layer->modifyForFirstRunProcess(FirstRunState::ThirdMatchPlayed);
        // The empty dictionary records no help as seen. Unlike in the loop above, closing this
        // help must leave the HUD in place.
        layer->displayHelpBottomHUD(help, Dictionary::create());
        runSeconds(0.2);
        ASSERT_NE(layer->getHelpHUD(), nullptr);
        EXPECT_THAT(layer->getHelpHUD()->labelNamed("help_text")->text(), testing::HasSubstr(captain));
        close(layer);
        EXPECT_NE(layer->getHelpHUD(), nullptr) << "the first final's help stays";
    }
}

TEST_F(PreMatch, StarsBeyondTheTilesAreCounted) {
    // Replaces the rival's first eight players, so the team must have at least that many. Five
    // stars fill the first five tiles and the sixth counts the rest: 8 - 5 = 3.
    for (int place = 0; place < 8; ++place) rival()->getAllPlayers()[place] = makeStar(std::to_string(place));
    open(MOXDetailPreMatchScreen::create(navigation(), hud(), game.userTeam(), rival()));
    const auto* sixthTile = cast<Label>(find("opponent_allstar_player6")->findDescendant("player_tile_label"));
    ASSERT_NE(sixthTile, nullptr);
    EXPECT_EQ(sixthTile->text(), "+ 3 MORE");
    EXPECT_TRUE(shown("opponent_allstar_player5"));
    EXPECT_FALSE(shown("user_allstar_player1"));
}
