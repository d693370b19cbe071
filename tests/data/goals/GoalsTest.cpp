/*
 * Checks how goals are loaded, completed by events, replaced and restored. The fixture writes a
 * small goal table and starts a controller that keeps one running goal for each type. Tests send
 * deeds as events, then ask the controller to move on to the next goal. A relaunch builds
 * everything again from the saves, so whatever survives it must have been written there.
 */
#include "data/goals/MOXGoalsDataController.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/JsonFiles.h"
#include "support/EngineTest.h"

using namespace engine;
using State = kMissionGoalState;

namespace {

class Goals : public EngineTest {
protected:
    Goals() {
        // The owner's entry without a text is dropped, so "b" follows "a" directly. The
        // bookmaker's goal shares the id "a" to show that a deed counts only for its own type.
        writeSave(FileName::kGoalData, R"({"version": 2,
            "owner": [{"id": "a", "text": "A"}, {"id": "no text"}, {"id": "b", "text": "B"}],
            "bookmaker": [{"id": "a", "text": "A"}],
            "allstar": [{"id": "runs", "text": "R", "playerType": "batter", "challengeType": "runs", "target": 50},
                        {"id": "wins", "text": "W", "playerType": "bowler", "challengeType": "wins", "target": 1}]})");
        launch();
    }

    void launch() {
        const Ref<AllStarPlayerData> star =
            AllStarPlayerData::create(convertJsonStringToDictionary(R"({"id": "ace", "label": "batter"})"));
        // The old goals must be gone before new ones are made. Some may live until the release
        // pool is drained, and would go on hearing events beside their successors.
        goals.reset();
        drainReleasePool();
        goals.emplace();
        ASSERT_TRUE(goals->inititalizeGoalsData({{"ace", star}}, {star}));
    }

    // Looks the race up afresh on each call, because a relaunch or an update can replace it. There
    // must be a running race, as the pointer is not checked.
    MOXAllStarsGoal& race() { return *goals->getAllStarsRunningGoal(); }
    State stateOf(GoalType type) { return goals->getGoalStateForRunningGoalType(type); }

    std::optional<MOXGoalsDataController> goals;
};

TEST_F(Goals, OnlyTheRunningGoalHearsItsDeed) {
    dispatchGoalEvents("b", EventName::kOwnerGoal);
    EXPECT_EQ(stateOf(GoalType::Owner), State::InProgress);
    dispatchGoalEvents("a", EventName::kOwnerGoal);
    launch();
    EXPECT_EQ(stateOf(GoalType::Owner), State::Completed);
    EXPECT_EQ(stateOf(GoalType::Bookmaker), State::InProgress);

    goals->updateActiveGoalForGoalType(GoalType::Owner);
    EXPECT_EQ(goals->getOwnersRunningGoal()->getGoalID(), "b");
    EXPECT_EQ(stateOf(GoalType::Owner), State::InProgress);

    goals->setGoalsPresentationData({}, {}, nullptr, nullptr, 1, 1);
    // Moves on even though "b" is still in progress. No owner goal is left after it, so both the
    // model and the next launch have none.
    goals->updateActiveGoalForGoalType(GoalType::Owner);
    EXPECT_EQ(goals->getGoalsPresentationModel()->getActiveOwnerGoal(), nullptr);
    launch();
    EXPECT_EQ(goals->getOwnersRunningGoal(), nullptr) << "a finished list stays finished";
}

TEST_F(Goals, ALostRaceIsRunAgainAndWonRacesComeRound) {
    dispatchAllStarGoalEvents({.playerId = "me", .isUserCaptain = true, .runs = 20});
    // This player is neither the user's captain nor the chosen rival, so his 99 runs count for
    // nobody.
    dispatchAllStarGoalEvents({.playerId = "somebody else", .runs = 99});
    const std::string saved = readSave(FileName::kActiveGoalData);
    launch();
    // Loading must leave the save as it was, rival and progress included: 20 of 50 runs is 40
    // percent.
    EXPECT_EQ(readSave(FileName::kActiveGoalData), saved);
    EXPECT_FLOAT_EQ(race().getUserGoalPercentage(), 40);
    EXPECT_EQ(race().getOpponentGoalPercentage(), 0);

    // The rival reaches 50 first, which ends the race but does not win it, so the update starts
    // the same goal again from zero.
    dispatchAllStarGoalEvents({.playerId = "ace", .runs = 60});
    EXPECT_EQ(race().getState(), State::Completed);
    goals->updateActiveGoalForGoalType(GoalType::AllStar);
    EXPECT_EQ(race().getGoalID(), "runs");
    EXPECT_EQ(race().getUserGoalPercentage(), 0);

    dispatchAllStarGoalEvents({.playerId = "me", .isUserCaptain = true, .runs = 50});
    goals->updateActiveGoalForGoalType(GoalType::AllStar);
    EXPECT_EQ(race().getSelectedPlayerId(), "") << "there is no bowler to draw";
    // This race counts wins, so 50 runs in a lost match change nothing. The won match reaches the
    // target of 1, and the list starts over.
    dispatchAllStarGoalEvents({.playerId = "me", .isUserCaptain = true, .runs = 50, .won = false});
    EXPECT_EQ(race().getState(), State::InProgress);
    dispatchAllStarGoalEvents({.playerId = "me", .isUserCaptain = true, .won = true});
    goals->updateActiveGoalForGoalType(GoalType::AllStar);
    EXPECT_EQ(race().getGoalID(), "runs");
    EXPECT_EQ(race().getUserGoalPercentage(), 0);
}

TEST_F(Goals, TheScreensModelNamesTheRivalOfTheRunningRace) {
    const Ref<AllStarPlayerData> ace =
        AllStarPlayerData::create(convertJsonStringToDictionary(R"({"id": "ace", "label": "batter"})"));
    goals->setGoalsPresentationData({{"ace", ace}}, {ace}, nullptr, nullptr, 2.5F, 3);
    const MOXGoalsPresentationModel& model = *goals->getGoalsPresentationModel();
    // The rival is looked up by id in the table just handed over, hence this very object and not
    // the one from launch.
    EXPECT_EQ(model.getAllStarData(), ace.get());
    EXPECT_EQ(model.getActiveAllStarGoal(), &race());
    EXPECT_EQ(model.getTeamOwnerAvatar(), "IMAGE_Big_Wig.png");
    EXPECT_EQ(model.getBookMakerImage(), "IMAGE_John_Bookmaker.png");
    EXPECT_FLOAT_EQ(model.getDollarExgRate(), 2.5F);
    EXPECT_EQ(model.getDivisionLevel(), 3);

    // The next race wants a bowler, and there is none to race.
    dispatchAllStarGoalEvents({.playerId = "me", .isUserCaptain = true, .runs = 60});
    // The model follows the change by itself, without being given its data again.
    goals->updateActiveGoalForGoalType(GoalType::AllStar);
    EXPECT_EQ(model.getActiveAllStarGoal()->getGoalID(), "wins");
    EXPECT_EQ(model.getAllStarData(), nullptr);
}

TEST_F(Goals, ARivalGetsMadeUpFiguresOnlyWhileNoRealOnesArrive) {
    // Even 0 runs are real figures, so nothing is made up. In the next match only the captain
    // reports, and the rival is given at least half the target.
    dispatchAllStarGoalEvents({.playerId = "ace", .runs = 0});
    goals->calculateMatchStatsForPlayerOutsideTheDivision();
    EXPECT_EQ(race().getOpponentGoalPercentage(), 0);
    dispatchAllStarGoalEvents({.playerId = "me", .isUserCaptain = true});
    goals->calculateMatchStatsForPlayerOutsideTheDivision();
    EXPECT_GE(race().getOpponentGoalPercentage(), 50);

    // A damaged save's rival who is no star.
    race().resetDataInProgressDictionary();
    // The made-up figures may have ended the race, so it is put back in progress before the
    // unknown rival is tried.
    race().setState(State::InProgress);
    race().setSelectedPlayerId("nobody");
    dispatchAllStarGoalEvents({.playerId = "me", .isUserCaptain = true});
    goals->calculateMatchStatsForPlayerOutsideTheDivision();
    EXPECT_EQ(race().getOpponentGoalPercentage(), 0);
    EXPECT_EQ(race().getState(), State::InProgress);
}

TEST_F(Goals, GoalsStopListeningWithTheirTable) {
    // Resetting alone may leave goals waiting in the release pool, so it is drained before the
    // event is sent.
    goals.reset();
    drainReleasePool();
    const auto progress = events().listen(EventName::kAllStarProgress, [] { FAIL(); });
    dispatchGoalEvents("a", EventName::kOwnerGoal);
}

} // namespace
