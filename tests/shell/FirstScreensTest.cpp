/*
 * Plays the game from its launch to the first match and between seasons, and checks which screens
 * come up and what they leave in the game data. Tests prepare saves or a career first, then
 * launch, since the opening screen follows from what lies on the disk. From there they send
 * events, press buttons and let time run. Screens are judged by layout names, by screen ids or by
 * the state that the data controllers hold afterwards.
 */
#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/records/MOXUserData.h"
#include "economy/rewards/WheelSpin.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/ScreenState.h"
#include "framework/screens/UIOverlaysManager.h"
#include "shell/SaveRecovery.h"
#include "shell/SavedMatch.h"
#include "support/GameData.h"
#include "support/ShellTest.h"

using namespace engine;
using testing::ElementsAre;

class FirstScreens : public ShellTest {
protected:
    // False both for a node that does not exist and for one that is hidden, so a check for false
    // cannot tell the two apart.
    static bool shown(const std::string& name) { return find(name) && find(name)->isShown(); }
    /// Bottom first, by the node names that the screens take from their layouts.
    static std::vector<std::string> layouts() {
        std::vector<std::string> names;
        for (const auto& overlay : shell().getUIOverlaysManager()->getOverLayArray()) names.push_back(overlay->name());
        return names;
    }
    static void tapAnywhere() {
        // For screens that move on at a tap wherever it lands; the half second lets the change of
        // screen finish.
        tap(director().visibleCentre());
        runSeconds(0.5);
    }
};

TEST_F(FirstScreens, TheWaitEndsAtTwoSecondsWithoutAnAdAndAtTenWithoutAnAnswer) {
    const auto waitsFor = [this](double seconds, const char* event) {
        // Each wait needs a fresh launch, so it runs in a process of its own. The result is 0 when
        // the checks inside held, which the callers compare.
        return inProcessOfItsOwn([&] {
            launch();
            if (event) events().dispatch(event);
            // Looks at both sides of the limit: for 2 seconds, the loading screen must still be
            // there at 1.9 and be gone at 2.1.
            runSeconds(seconds - 0.1);
            EXPECT_EQ(topScreen(), e_ScreenName::CrossPromoLoading);
            runSeconds(0.2);
            EXPECT_THAT(layouts(), ElementsAre("game_intro_screen"));
        });
    };
    EXPECT_EQ(waitsFor(2, EventName::kAdsInitialised), 0);
    EXPECT_EQ(waitsFor(10, nullptr), 0);
}

TEST_F(FirstScreens, AnAdStaysUntilDismissed) {
    launch();
    events().dispatch(EventName::kCrossPromoLoaded);
    // The button is not there the moment the ad has loaded, but it appears while the ad is up.
    EXPECT_FALSE(shown("BTN_dismiss"));
    // Longer than the 10 seconds after which an unanswered wait ends, so a limit still running
    // would remove the ad here.
    runSeconds(12);
    EXPECT_TRUE(ScreenState::getInstance()->getIsCrossPromoAdDisplayed());
    press("BTN_dismiss");
    EXPECT_THAT(layouts(), ElementsAre("game_intro_screen"));
    EXPECT_FALSE(ScreenState::getInstance()->getIsCrossPromoAdDisplayed());
}

TEST_F(FirstScreens, AFailureReportedOnceTheAdShowsEndsTheWait) {
    launch();
    events().dispatch(EventName::kCrossPromoLoaded);
    runSeconds(3);
    // Makes sure that the ad is really up, because a failure before that point would be a
    // different case.
    ASSERT_TRUE(shown("BTN_dismiss"));
    events().dispatch(EventName::kCrossPromoFailed);
    EXPECT_THAT(layouts(), ElementsAre("game_intro_screen"));
    EXPECT_FALSE(ScreenState::getInstance()->getIsCrossPromoAdDisplayed());
}

TEST_F(FirstScreens, TheIntroTakesItsNameAfterItsLogoAndIsDoneWhenItsWelcomeHasBeenRead) {
    open();
    // A tap during the logo must not skip ahead: the first run is still at Started and no named
    // screen is up.
    tapAnywhere();
    EXPECT_EQ(data().firstRunState(), FirstRunState::Started);
    EXPECT_EQ(topScreen(), e_ScreenName::None) << "only the logo is up";
    // By now the logo is over and the intro has taken its name, so the next tap counts as reading
    // the welcome.
    runSeconds(2.5);
    EXPECT_EQ(topScreen(), e_ScreenName::GameIntro);
    tapAnywhere();
    EXPECT_EQ(data().firstRunState(), FirstRunState::IntroShown);
    const auto isFault = [](const std::string& line) {
        // A new game has no season engine yet, and says so.
        return line.find("ERROR") != std::string::npos &&
               line.find("failed to initialize the MOXDivisionController") == std::string::npos;
    };
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::Truly(isFault)))) << "a new game is no fault";
}

TEST_F(FirstScreens, ATeamIsChosenFromItsRegionAndConfirmed) {
    // The saved first-run state makes the game open at the choice of team, so it has to be written
    // before open().
    writeSave(FileName::kFirstRunProcess, R"({"state": "3"})");
    open();
    runSeconds(0.5);
    EXPECT_FALSE(shown("BTN_back"));
    TeamList teams = data().league->getStaticTeamDataController()->getTeamsList();
    // Trims a local list, not the one the league keeps.
    std::erase_if(teams, [](const auto& team) { return team->getTeamRegion() != "region2"; });
    // Needs at least one team in the region, as the minimum of an empty range is undefined.
    const auto first = std::ranges::min(teams, {}, [](const auto& team) { return team->getFullName(); });

    tap(find("region2"));
    runSeconds(0.5);
    tap(find("team_" + first->getTeamId()));
    EXPECT_EQ(topScreen(), e_ScreenName::SelectTeamConfirmation);
    // Back must close the confirmation alone and leave the choice of team open for a second try.
    pressKey(Key::Back);
    runSeconds(0.5);
    EXPECT_THAT(screens(), ElementsAre(e_ScreenName::SelectTeam));

    tap(find("team_" + first->getTeamId()));
    runSeconds(0.5);
    press("BTN_yes");
    EXPECT_EQ(data().userTeam()->getTeamId(), first->getTeamId());
    EXPECT_TRUE(ScreenState::getInstance()->getIsMatchInProgress());
}

TEST_F(FirstScreens, TheAssistantAppearsOnTheThirdPageAndLeadsToTheNewSeason) {
    saveCareer();
    launch();
    // The assistant leads into a new season, so the running one has to be closed first.
    data().closeSeason();
    shell().UIButtonPressedCallback(nullptr, e_ScreenName::IntroduceAssistant, nullptr);
    runSeconds(0.5);
    // The plate is hidden on pages 1 and 2 and shown on 3. The season must not start before the
    // third tap, so the state is checked ahead of each one.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(shown("assistant_plate"), page == 3);
        EXPECT_EQ(shell().getCurrentDivisionState(), DivisionState::NoDivision);
        tapAnywhere();
    }
    EXPECT_EQ(shell().getCurrentDivisionState(), DivisionState::Pool);
}

TEST_F(FirstScreens, AFirstSeasonEndWhoseResultsAreLostStillMeetsTheAssistant) {
    saveCareer();
    KZCommonController::getInstance()->getFirstRunProcessController()->firstDivisionEnded();
    // Removes the season's results while the first run still records that the first division
    // ended. That record alone must lead to the assistant.
    MOXActiveGameDataController::deleteAllActiveData();
    open();
    EXPECT_EQ(topScreen(), e_ScreenName::IntroduceAssistant);
}

TEST_F(FirstScreens, ASeasonSetUpAgainAfterItWasLostOwesNoSecondSpin) {
    saveCareer();
    launch();
    shell().setupNewDivision();
    EXPECT_EQ(topScreen(), e_ScreenName::LevelUpReward);
    // Stands for a spin already taken. The second setup below would show the reward screen again
    // if it simply owed a spin for every new season.
    setWheelSpinOwed(false);

    // Takes the season away again, so that the same season is set up a second time.
    setSeasonAside();
    shell().setupNewDivision();
    EXPECT_THAT(screens(), testing::AllOf(testing::Contains(e_ScreenName::RecruitHome),
                                          testing::Not(testing::Contains(e_ScreenName::LevelUpReward))));
    EXPECT_FALSE(isWheelSpinOwed());
}

TEST_F(FirstScreens, ANewSeasonThatCannotBeSetUpSaysSoAndTriesAgainAsALaunchWould) {
    saveCareer();
    launch();
    const std::string divisionId = data().profile().getCurrentDivisionId();
    // A team id that no team has makes the setup fail. It is added to the loaded ladder only, and
    // the last check shows that the retry works with a ladder free of it.
    data().league->getDivisionDataForID(divisionId)->addTeamToDivision("unknown");
    shell().setupNewDivision();
    // A function rather than a stored pointer, because the top layer may be another one after the
    // retry.
    const auto message = [] { return director().topLayer()->findDescendant("message_box"); };
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(data().division, nullptr);

    tap(message()->findDescendant("message_box_Try Again"));
    runFrames(2);
    EXPECT_EQ(message(), nullptr);
    EXPECT_NE(data().division, nullptr) << "the season is set up again";
    EXPECT_FALSE(data().league->getDivisionDataForID(divisionId)->hasTeam("unknown"));
}

TEST_F(FirstScreens, AWinMovesOnByItself) {
    saveCareer();
    launch();
    endMatch(true);
    // A win offers no button, so time alone has to carry the game on to the next match.
    EXPECT_FALSE(shown("BTN_next") || shown("BTN_rematch") || shown("BTN_rematch_free"));
    runSeconds(8);
    EXPECT_EQ(data().profile().getPoolMatchesPlayed(), 1);
}

TEST_F(FirstScreens, ADefeatWaitsAndARematchBuysANewToss) {
    saveCareer();
    launch();
    endMatch(false);
    // The same 8 seconds that carry a win onwards must leave a defeat where it is, waiting for a
    // decision.
    runSeconds(8);
    ASSERT_EQ(topScreen(), e_ScreenName::MatchEndAnimation);

    const int before = tokens();
    press("BTN_rematch");
    // The price is compared with the cost that the division states, so a change of price does not
    // break the test.
    EXPECT_EQ(before - tokens(), data().activeDivision()->getRematchCostGroup());
    // The lost match is not counted, and what remains on the disk is a match standing at its toss,
    // with no reward of the defeat left to collect.
    EXPECT_EQ(data().profile().getPoolMatchesPlayed(), 0);
    EXPECT_EQ(findSavedMatch(), SavedMatch::CoinToss);
    EXPECT_EQ(readSave(FileName::kMatchRewards), "");
}
