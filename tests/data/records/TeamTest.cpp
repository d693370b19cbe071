/*
 * Checks how a team arranges its players: the eleven picked for a computer team, the place a
 * newcomer takes, and the moves and coaches a team refuses. Players are given as pairs of batting
 * and bowling skill and get the letters a, b, c and so on, so a squad's order reads as a string.
 * Batting orders count from 1, while lineup positions count from 0.
 */
#include "data/records/TeamSkills.h"
#include "framework/EventNames.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

namespace {

using TeamRecord = EngineTest;

std::vector<int> ordersOf(const CTeamData* team) {
    std::vector<int> orders;
    for (const auto& player : team->getAllPlayers()) orders.push_back(player->getBatOrder());
    return orders;
}

TEST_F(TeamRecord, AComputerTeamFieldsItsFiveBestBowlersAndSixBestBatsmen) {
    CTeamData* team = makeTeam(
        "t", {{1, 1}, {1, 9}, {2, 8}, {1, 7}, {5, 6}, {1, 5}, {2, 4}, {9, 1}, {5, 2}, {8, 1}, {7, 1}, {6, 1}, {4, 1}});
    team->setupAITeamsBattingOrder();
    // b, c, d, e and f bowl best; h, j, k, l, i and m are the best batsmen left. The eleven are
    // sorted by batting, and on a tie the weaker bowler comes first, so i precedes e. g and a form
    // the bench and keep their old orders, 7 and 1.
    EXPECT_EQ(idsOf(team->getAllPlayers()), "hjkliemcfdbga");
    EXPECT_THAT(ordersOf(team), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 7, 1));
    EXPECT_EQ(team->getTeamCaptain()->getPlayerID(), "h") << "the captain was dropped";
    EXPECT_TRUE(team->getTeamCaptain()->isCaptain());
    // The batting of all thirteen is 52; leaving out g with 2 and a with 1 gives 49, so the bench
    // does not count.
    EXPECT_EQ(getTotalSkills(team->getAllPlayers(), PlayerSkillType::Batting), 49);

    CTeamData* bare = makeTeam("t", std::vector<std::pair<int, int>>(10, {1, 1}));
    bare->addPlayerToAITeam(makeStar("S", 9, 9));
    bare->setupAITeamsBattingOrder();
    EXPECT_EQ(idsOf(bare->getAllPlayers()), "abcdefghijS") << "an eleven with no bench stays as it is";
}

TEST_F(TeamRecord, NewcomersTakeTheirPlaceInTheOrder) {
    CTeamData* team = makeTeam("t", {{1, 1}, {1, 1}, {1, 1}});
    CPlayerData* captain = makePlayer("C");
    captain->setBatOrder(2);
    team->addUserTeamCaptain(captain);
    // The captain takes second place and b, who held it, moves to the end.
    EXPECT_EQ(idsOf(team->getAllPlayers()), "aCcb");

    // Order 0 or one past the squad's end means the last place. Order 1 puts Y first and sends a
    // to the back.
    for (auto [id, order, squad] : {std::tuple{"X", 0, "aCcbX"}, {"Y", 1, "YCcbXa"}, {"Z", 15, "YCcbXaZ"}}) {
        AllStarPlayerData* star = makeStar(id);
        star->setBatOrder(order);
        team->addPlayerToUserTeam(star);
        EXPECT_EQ(idsOf(team->getAllPlayers()), squad);
        EXPECT_EQ(star->getTeamID(), "t");
        EXPECT_TRUE(star->getIsStarPlayerSignedByUser());
    }
    EXPECT_THAT(ordersOf(team), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(TeamRecord, RefusesPositionsAndCoachesOutOfRange) {
    int changes = 0;
    const auto listener = engine::events().listen(EventName::kTeamOrderChanged, [&] { ++changes; });
    CTeamData* team = makeTeam("t", {{1, 1}, {1, 1}, {1, 1}});
    EXPECT_FALSE(team->updateBatsmanPositionInTeamLineup(0, 3));
    EXPECT_FALSE(team->updateBatsmanPositionInTeamLineup(-1, 0));
    // Moving a player onto his own place is accepted and announced like a real move, hence two
    // changes. The second call swaps the first and last.
    EXPECT_TRUE(team->updateBatsmanPositionInTeamLineup(2, 2));
    EXPECT_TRUE(team->updateBatsmanPositionInTeamLineup(2, 0));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(idsOf(team->getAllPlayers()), "cba");
    EXPECT_THAT(ordersOf(team), testing::ElementsAre(1, 2, 3));

    // A coach value of 6 is refused here, whereas a loaded record has it cut to 5.
    EXPECT_FALSE(team->overrideUserTeamCoaches(6, 1, 1));
    EXPECT_EQ(team->getBowlingCoachValue(), 0);
    EXPECT_EQ(makeTeam("no players", {}), nullptr);
}

} // namespace
