/*
 * Drives the captain's screens with taps, typed text and events, then compares what they show with
 * the captain in memory and with the one read back from the save. The fixture saves a career,
 * launches the game and opens the captain's hub, so that a test can start by touching nodes by
 * name. Goals raised on the way are gathered in a list for the tests to check. Time is run on
 * between steps to let the screens change.
 */
#include <gmock/gmock.h>

#include "data/appearance/MOXAppearanceDataController.h"
#include "data/goals/GoalIds.h"
#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/UIOverlaysManager.h"
#include "support/GameData.h"
#include "support/ShellTest.h"
#include "team/captain/MOXCaptainStatsLayer.h"
#include "team/captain/MOXEditFeatureLayer.h"
#include "team/captain/MOXSeasonStatsCell.h"
#include "team/captain/MOXShareProfilePopup.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Starts on the captain's hub.
class CaptainScreens : public ShellTest {
protected:
    // The career is saved first so that the launch finds it. Overlays that came up with the launch
    // are closed because touch() and textOfLabel() look only at the top screen.
    void SetUp() override {
        saveCareer();
        launch();
        shell().state().screens.stack()->closeAllOverlays();
        shell().UIButtonPressedCallback(nullptr, e_ScreenName::CaptainHome, nullptr);
        runSeconds(0.5);
    }
    // A problem reported during a test fails it here, even if its own checks passed.
    void TearDown() override { EXPECT_THAT(takeProblems(), IsEmpty()); }

    static CPlayerData& captain() { return *data().captain(); }
    /// As the next launch would find him.
    static Ref<CPlayerData> savedCaptain() { return GameData().captain(); }
    static MOXBaseLayer& top() { return *cast<MOXBaseLayer>(shell().state().screens.top()); }
    static std::string textOfLabel(const std::string& name) { return top().labelNamed(name)->text(); }

    /// On the top screen.
    static void touch(const std::string& name) {
        Node* node = top().findDescendant(name);
        // ASSERT leaves only this helper, so after a missing node the calling test still goes on
        // to its next step.
        ASSERT_TRUE(node) << name;
        // For a Menu the tap goes to its first child, not to the centre of the container.
        tap(cast<Menu>(node) ? node->children().front().get() : node);
        runSeconds(0.5);
    }

    static void type(const std::string& box, const std::string& text) {
        touch(box);
        ASSERT_TRUE(EditBox::focused());
        // The box may already hold the current name, so it is emptied before the new text goes in.
        EditBox::focused()->setText("");
        EditBox::focused()->insert(text);
    }

    // The ranks differ on purpose: first for runs and second for sixes, so one season covers both
    // an award that was earned and one that was missed.
    static SeasonStatsModel* wonSeason(const std::string& division) {
        SeasonStatsModel* season = SeasonStatsModel::create(division, "TITLE_division_01", "Harbour Kites");
        season->setSeasonResult("winner");
        season->setMostRunsRank(1);
        season->setMostSixesRank(2);
        return season;
    }

    std::vector<std::string> goals;
    // Listens from construction, before SetUp, so a goal raised during the launch would be counted
    // too. It is declared after the list it fills: members are destroyed in reverse order, so it
    // goes first.
    Subscription goalListener =
        events().listen(EventName::kOwnerGoal, [this](Object* goal) { goals.push_back(textOf(goal)); });
};

TEST_F(CaptainScreens, ABadNameIsExplainedAndRepairedBeforeItIsSaved) {
    const std::string before = captain().getFirstName();
    touch("BTN_edit_name");
    type("firstName", " 4sam%");
    type("lastName", "de  la rochefoucauld");
    touch("BTN_okay");
    // The first press saves nothing. It only brings up the help, which blocks the screen until it
    // is tapped away.
    ASSERT_TRUE(top().getHelpHUD()->getHudIsBlocking());
    EXPECT_EQ(captain().getFirstName(), before);

    runSeconds(1);
    tap(director().visibleCentre());
    runSeconds(1);
    // Closing the help has repaired the box: the space, the 4 and the percent sign are gone and
    // the rest is in capitals. It takes a second press to save.
    EXPECT_EQ(cast<EditBox>(find("firstName"))->text(), "SAM");
    touch("BTN_okay");
    // The 13 characters are counted after the double space has collapsed. Cutting the typed text
    // at 13 first would have left "DE LA ROCHEF".
    EXPECT_EQ(savedCaptain()->getLastName(), "DE LA ROCHEFO");
    EXPECT_EQ(textOfLabel("skill_captain_name"), "S.DE LA ROCHEFO");
}

TEST_F(CaptainScreens, TheNameRisesAboveAScreenKeyboardWhileItIsTyped) {
    touch("BTN_edit_name");
    Node* panel = find("PANEL_change_name");
    const Vec2 place = panel->position();
    // Puts the keyboard's top 200 above the panel's position. With the panel at 500 and the
    // visible origin at 0, the keyboard reports 700 and the panel has to go to 800, which is 300
    // up and 100 clear of the keyboard.
    const float keyboard = place.y - ScreenState::getInstance()->getVisibleOrigin().y + 200;
    EditBox::reportScreenKeyboard(keyboard);
    EXPECT_EQ(panel->position(), place) << "with no name being typed";

    touch("lastName");
    EditBox::reportScreenKeyboard(keyboard);
    EXPECT_FLOAT_EQ(panel->position().y, place.y + 300);
    // No value means that the keyboard has gone, and the panel must return to its exact place.
    EditBox::reportScreenKeyboard(std::nullopt);
    EXPECT_EQ(panel->position(), place);
}

TEST_F(CaptainScreens, ANameOfSpacesIsRefused) {
    touch("BTN_edit_name");
    // isValidNameStr() accepts three spaces, so passing that rule alone is not enough for a name
    // to be saved.
    type("lastName", "   ");
    touch("BTN_okay");
    EXPECT_EQ(topScreen(), e_ScreenName::CaptainName);
    EXPECT_TRUE(logged("string(s) of spaces"));
}

TEST_F(CaptainScreens, StyleTogglesStepOnFromHisOwnAndAreSavedOnLeaving) {
    // The starting values are set so that a toggle which ignored them would show: a bat hand that
    // began from "right" would end on "left".
    captain().setBatHand("left");
    captain().setBowlHand("right");
    captain().setBowlStyle("Slow_T20");
    touch("BTN_edit_style");
    for (const char* step : {"bat_hand", "bowl_hand", "bowl_style", "BTN_back"}) touch(step);
    const auto saved = savedCaptain();
    EXPECT_EQ(saved->getBatHand(), "right");
    EXPECT_EQ(saved->getBowlHand(), "left");
    EXPECT_EQ(saved->getBowlStyle(), "WristSpin_T20");
}

TEST_F(CaptainScreens, TheEditorOpensAtTheChosenFeatureAndItsChangesAreSaved) {
    // The skin colour is touched twice to show that choosing the same one again is no change. The
    // arrow then moves from the hair page to the nose page without going back to the list of
    // features.
    for (const char* step : {"BTN_edit_appearance", "4D2B1C", "4D2B1C", "feature_hair_style", "E6BE62",
                             "ICON_arrow_right", "IMAGE_avatar_feature_nose_5.png", "BTN_back", "feature_beard",
                             "IMAGE_avatar_feature_beard_4_clr.png", "BTN_back", "BTN_back"})
        touch(step);
    const auto saved = savedCaptain();
    EXPECT_EQ(saved->getPlayerSkin(), "4D2B1C");
    EXPECT_EQ(saved->getPlayerHair(), "E6BE62");
    // Unlike a random face, a hair colour chosen here does not spread to the beard.
    EXPECT_NE(saved->getPlayerBeard(), "E6BE62");
    EXPECT_EQ(saved->getAvatarNose(), 5);
    EXPECT_EQ(saved->getAvatarBeard(), 4);
    // Five choices give four goals, for skin, hair, nose and beard; the repeated skin colour adds
    // none.
    EXPECT_THAT(goals, Contains(GoalId::kAppearanceChanged).Times(4));
}

TEST_F(CaptainScreens, TheEditorDeclaresEveryOptionThatItsPagesShow) {
    for (const char* step : {"BTN_edit_appearance", "feature_hair_style"}) touch(step);
    const auto declared = Assets::declared(top().name());
    int options = 0;
    for (const std::string& picture : picturesUnder(top())) {
        if (!picture.starts_with("IMAGE_avatar_feature")) continue;
        ++options;
        EXPECT_THAT(declared, Contains(std::pair{AssetKind::Picture, picture}));
    }
    // Without this the loop would also pass if it found no option pictures at all.
    EXPECT_GT(options, 30);
}

TEST_F(CaptainScreens, ASkillPointIsBoughtOnceAndOnlyWithEnoughTokens) {
    const int purse = tokens();
    captain().setBattingSkill(CPlayerData::kMaxSkill);
    captain().setBowlingSkill(3);
    // Prices are keyed by the level being bought. From a purse of 50, level 4 costs 49 and leaves
    // 1, which is too little for level 5 at 2.
    data().skillPoints->setText("4", std::to_string(purse - 1));
    data().skillPoints->setText("5", "2");
    touch("BTN_skills");
    // Batting is already at kMaxSkill, so there is no point left to sell.
    EXPECT_FALSE(top().nodeNamed("BTN_upgrade_bat_skill")->isVisible());

    touch("BTN_upgrade_bowl_skill");
    const Node* buy = top().buttonNamed("btn_skill_upgrade");
    // The spot is worked out once, before the first tap, so that the second tap lands in the same
    // place whatever the screen has become by then.
    const Vec2 spot = buy->toScene(buy->size().centre());
    tap(spot);
    tap(spot);
    EXPECT_EQ(tokens(), 1);
    EXPECT_EQ(textOfLabel("bowl_skill_val"), "4");
    EXPECT_EQ(savedCaptain()->getBowlingSkill(), 4);

    // The next level costs 2 and only 1 token is left, so the skill stays at 4 and the goal list
    // keeps its single entry.
    touch("BTN_upgrade_bowl_skill");
    touch("btn_skill_upgrade");
    EXPECT_EQ(topScreen(), e_ScreenName::NotEnoughCurrency);
    EXPECT_EQ(captain().getBowlingSkill(), 4);
    EXPECT_THAT(goals, ElementsAre(GoalId::kCaptainSkillUpgraded));
}

TEST_F(CaptainScreens, TheWheelsPointIsSavedBeforeTheWayOnAppears) {
    const int before = captain().getFieldingSkill();
    shell().displayCaptainSkillLayer(true, PlayerSkillType::Fielding);
    runSeconds(0.4);
    // Shortly after opening, the point is not yet given and the way on is hidden, so the player
    // cannot leave without it.
    EXPECT_EQ(captain().getFieldingSkill(), before);
    EXPECT_FALSE(top().nodeNamed("BTN_next")->isVisible());
    runSeconds(2);
    EXPECT_EQ(savedCaptain()->getFieldingSkill(), before + 1);
    EXPECT_TRUE(top().nodeNamed("BTN_next")->isVisible());
    EXPECT_FALSE(top().nodeNamed("BTN_back")->isVisible());
    // Only the way back is taken away: the captain's other screens stay open to him.
    for (const char* edit : {"BTN_edit_name", "BTN_edit_style", "BTN_edit_appearance"})
        EXPECT_TRUE(top().nodeNamed(edit)->isVisible()) << edit;
}

TEST_F(CaptainScreens, SharingAlwaysClosesButCountsOnlyWhenItWorked) {
    enum class Saved { Never, Later, Yes };
    // Never means that the share callback returns false, Later that it returns true but has
    // reported a failed save, and Yes that the picture was saved. The counts run on from one case
    // to the next, so the one case that adds a goal has to come last.
    for (auto [saved, answer, counted] : {std::tuple{Saved::Never, "", 0U},
                                          {Saved::Later, "", 0U},
                                          {Saved::Yes, "false", 0U},
                                          {Saved::Yes, "true", 1U}}) {
        touch("BTN_share_avatar");
        cast<MOXShareProfilePopup>(&top())->setCallbackForShare([&](Node* picture, std::function<void()> notSaved) {
            if (saved == Saved::Later) notSaved();
            return picture && saved != Saved::Never;
        });
        runSeconds(1);
        // Only a saved picture keeps the popup open, waiting for the answer. Both failures close
        // it without one.
        EXPECT_EQ(topScreen() == e_ScreenName::ShareProfilePopup, saved == Saved::Yes);
        // The answer is sent twice because a repeat must not count a second share.
        for (int twice = 0; twice < 2; ++twice) events().dispatch(EventName::kLayerShared, String::create(answer));
        runSeconds(0.1);
        EXPECT_EQ(top().name(), "captain_home_layer");
        EXPECT_EQ(goals.size(), counted);
    }
}

TEST_F(CaptainScreens, TheCareerListsSeasonsNewestFirst) {
    // This is the season in progress. With the three past ones it makes four, so the newest is
    // number 4.
    captain().setupSeasonStatsObject("division_03", "TITLE_division_13", "Harbour Kites");
    const SeasonList past{wonSeason("division_01"), wonSeason("division_02"), wonSeason("division_15")};
    auto* screen = MOXCaptainStatsLayer::create({}, {}, past, &captain());
    scene()->addChild(screen);
    TableView* table = nullptr;
    // Keeps the first child that is a table.
    for (const auto& child : screen->getContentNode()->children()) table = table ? table : cast<TableView>(child);
    const auto row = [&](int index) { return cast<MOXBaseLayer>(table->rowContent(index)); };

    // One trophy for each won season in the past list; the season in progress adds none.
    EXPECT_EQ(row(0)->labelNamed("trophies_label")->text(), "x3");
    // The seasons start at row 2 and count down: rows 2, 3, 4 and 5 hold seasons 4, 3, 2 and 1.
    EXPECT_EQ(row(2)->labelNamed("season_number")->text(), "SEASON 4");
    EXPECT_THAT(goals, IsEmpty());
    // Until the table is moved here no goal may be raised, since building the list is not the same
    // as seeing the first season.
    table->setOffset(0);
    EXPECT_EQ(row(5)->labelNamed("season_number")->text(), "SEASON 1");
    EXPECT_THAT(goals, ElementsAre(GoalId::kFirstSeasonStatsSeen));
}

TEST_F(CaptainScreens, OnlyAFinishedSeasonShowsItsAwards) {
    const auto awards = [](const char* division, bool inProgress) {
        const auto* cell = MOXSeasonStatsCell::create(wonSeason(division), 1, inProgress);
        std::vector<std::string> images;
        for (const char* name : {"IMAGE_division1_trophy", "ICON_helmet_orange", "ICON_helmet_pink"})
            images.push_back(cell->spriteNamed(name)->imageName());
        return images;
    };
    // Division 15 has a trophy picture of its own, and the second rank for sixes leaves the pink
    // helmet empty.
    EXPECT_THAT(awards("division_15", false),
                ElementsAre("IMAGE_division1_trophy.png", "ICON_helmet_orange.png", "ICON_helmet_empty.png"));
    EXPECT_THAT(awards("division_14", false), Contains("IMAGE_trophy.png"));
    // The same winning result and ranks show nothing while the season is still in progress.
    EXPECT_THAT(awards("division_14", true),
                ElementsAre("IMAGE_trophy_empty.png", "ICON_helmet_empty.png", "ICON_helmet_empty.png"));
}
