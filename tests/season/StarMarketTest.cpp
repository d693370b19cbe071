/*
 * Checks which stars the market offers, how special players are drawn and returned, and who moves
 * where between seasons. The fixture writes a small roster to the save before the controller is
 * built, and launch() rebuilds the controller from that save, so a test can change the market,
 * relaunch and see what was kept. An agent upgrade takes two steps: raising the level in the
 * shared staff data, then dispatching the event the market acts on.
 */
#include "data/controllers/MOXStaticGameDataController.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "season/MOXAllStarDataController.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<std::string> idsOf(const StarList& stars) {
    std::vector<std::string> ids;
    for (const auto& star : stars) ids.push_back(star->getPlayerID());
    return ids;
}

class StarMarket : public EngineTest {
protected:
    StarMarket() {
        // The roster gives the filters something to catch: gift has no price, retired isn't
        // available, and bat2 and bat2b need an agent of level 2.
        writeSave(FileName::kStarPlayerData, R"({"players": [
            {"id": "bat1", "agent": 1, "label": "batter", "price": 100},
            {"id": "gift", "agent": 1, "label": "allrounder", "price": 0},
            {"id": "bowl1", "agent": 1, "label": "bowler", "price": 100},
            {"id": "retired", "agent": 1, "label": "allrounder", "price": 100, "available": false},
            {"id": "bat2", "agent": 2, "label": "batter", "price": 200},
            {"id": "bat2b", "agent": 2, "label": "batter", "price": 300}]})");
        launch();
    }

    void launch() {
        // emplace() destroys the old controller before building the next. The staff data stays the
        // same object, so an upgrade outlasts the relaunch.
        market.emplace();
        market->setUserStaffData(staff);
    }

    Ref<MOXUserStaffData> staff = MOXUserStaffData::create(convertJsonStringToDictionary(
        R"({"bat_coach_level": 0, "bowl_coach_level": 0, "field_coach_level": 0, "team_agent_level": 1,
            "team_doctor_level": 0, "assistants": [{"level": 1, "selected": true}]})"));
    std::optional<MOXAllStarDataController> market;
};

TEST_F(StarMarket, ListsOnlyPricedPlayersWhomThePlayerHasNotSigned) {
    market->getAllStarPlayerForID("bowl1")->addPlayerToUserTeam(nullptr);
    EXPECT_THAT(idsOf(market->getPlayersListForAgentLevel(1, PlayerType::Any)), ElementsAre("bat1", "retired"));
    EXPECT_THAT(idsOf(market->getAvailablePlayersListForAgentLevel(1, PlayerType::Any)), ElementsAre("bat1"));
    EXPECT_THAT(market->getPlayersListForAgentLevel(2, PlayerType::Bowler), testing::IsEmpty());
    // The total still counts bowl1, who is signed, and retired, but leaves out gift, whose price
    // is 0: 4 players at the level minus 1 makes 3.
    EXPECT_EQ(market->getTotalPlayersAvailableAtLevel(1), 3);
    EXPECT_NE(market->getAllStarPlayerForID("gift"), nullptr);
}

TEST_F(StarMarket, SpecialPlayersFollowTheAgentAndSurviveARestart) {
    market->setupSpecialPlayersList();
    EXPECT_THAT(idsOf(market->getSpecialPlayersPool()), ElementsAre("bat1", "bowl1")) << "no third is left to draw";

    market->startRecruitmentProcess();
    staff->upgradeStaffMember(StaffMemberTag::Agent);
    events().dispatch(EventName::kStaffMemberUpgraded, Integer::create(static_cast<int>(StaffMemberTag::Agent)));
    const std::string saved = readSave(FileName::kStarPlayerData);
    launch();
    EXPECT_THAT(idsOf(market->getSpecialPlayersPool()), testing::UnorderedElementsAre("bat2", "bat2b"));
    // The former specials come back at the end of the pool, behind retired, who wasn't drawn.
    EXPECT_THAT(idsOf(market->getAllStarPlayersPool()), ElementsAre("retired", "bat1", "bowl1"));
    EXPECT_TRUE(market->getIsRecruitmentInProgress());
    market->saveAllStarPlayersData();
    // Saving again right after loading must give the same text, so no order or flag may change on
    // the way.
    EXPECT_EQ(readSave(FileName::kStarPlayerData), saved);
}

TEST_F(StarMarket, ASpecialPlayerSignedForTheMatchStaysSignedThroughAnAgentUpgrade) {
    market->setupSpecialPlayersList();
    AllStarPlayerData* bowler = market->getSpecialPlayersPool()[1];
    ASSERT_EQ(bowler->getPlayerID(), "bowl1");
    bowler->addPlayerToUserTeam(nullptr);

    staff->upgradeStaffMember(StaffMemberTag::Agent);
    events().dispatch(EventName::kStaffMemberUpgraded, Integer::create(static_cast<int>(StaffMemberTag::Agent)));
    // Unsigned specials give way to new ones on an upgrade, but a signed one keeps his place and
    // isn't put back on the market as well.
    EXPECT_THAT(idsOf(market->getSpecialPlayersPool()), testing::Contains("bowl1"));
    EXPECT_TRUE(bowler->getIsStarPlayerSignedByUser());
    EXPECT_THAT(idsOf(market->getAllStarPlayersPool()), testing::Not(testing::Contains("bowl1")));
    EXPECT_THAT(idsOf(market->getAllStarPlayersPool()), testing::Contains("bat1")) << "the unsigned special goes back";
}

TEST_F(StarMarket, OnlyReSignedPlayersComeBackAndForNothing) {
    // The flag decides who returns: bat2 is bought again at 0, not at his contract price of 180,
    // while bat1 isn't bought at all.
    const SingleSeasonStarList contracts{{"bat2", 180, true}, {"bat1", 90, false}};
    const StarList lastSeason = market->setupAndGetPlayersForReSign(contracts);
    ASSERT_THAT(idsOf(lastSeason), ElementsAre("bat1", "bat2"));
    EXPECT_EQ(lastSeason[1]->getPointPrice(), 180);

    std::vector<std::pair<std::string, int>> bought;
    market->setBuyStarPlayerCallback([&](AllStarPlayerData* star, int price, auto&&...) {
        bought.emplace_back(star->getPlayerID(), price);
        return true;
    });
    market->setupInitialStateForStarPlayers(contracts);
    EXPECT_THAT(bought, ElementsAre(testing::Pair("bat2", 0)));
}

TEST_F(StarMarket, TheTopDivisionPicksFirstFromWhatThePlayerLeft) {
    MOXStaticGameDataController league;
    const std::string top = league.getDivisionIDsList().back();
    const TeamList teams = league.getTeamsPlayingInDivision(top);
    market->getAllStarPlayerForID("bat2")->addPlayerToUserTeam(teams.back());

    StarList joined;
    market->performAIRecruitment(&league, top, "logo", teams,
                                 [&](AllStarPlayerData* star) { joined.emplace_back(star); });
    // The dearest goes first, 300 before the three at 100, who keep their roster order. bat2 is
    // missing because he is signed already, gift because he has no price; retired is taken
    // although he isn't available.
    ASSERT_THAT(idsOf(joined), ElementsAre("bat2b", "bat1", "bowl1", "retired"));
    EXPECT_THAT(teams.front()->getAllPlayers(), testing::Contains(joined.front().get()));
    EXPECT_EQ(joined.front()->getPlayerStatsForDivision()->getTeamName(), teams.front()->getDisplayName());
    EXPECT_FALSE(market->getAllStarPlayerForID("bat2b")->getIsStarPlayerAvailable());
    EXPECT_TRUE(market->getAllStarPlayerForID("bat2")->getIsStarPlayerSignedByUser());
}

} // namespace
