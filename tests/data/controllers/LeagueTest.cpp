/*
 * Checks how teams and their strength move through the ladder of divisions: at the start of a
 * career, on a change of teams and at the end of a season. The season tests start a game at a
 * chosen level, build a result by hand and compare the lists of team ids afterwards. The order in
 * those lists counts, since a team that a season moves is added at the end of its new division.
 */
#include "data/records/MOXPostDivisionData.h"
#include "data/records/TeamSkills.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using testing::ElementsAre;
using enum DivisionResult;

namespace {

class League : public EngineTest {
protected:
    static MOXPostDivisionData* result(DivisionResult outcome, const char* promoted = "", const char* relegated = "") {
        auto* record = MOXPostDivisionData::create();
        record->setDivisionResult(outcome);
        record->setUserTeamID(GameData::kUserTeamId);
        record->setPromotedTeamID(promoted);
        record->setRelegatedTeamID(relegated);
        return record;
    }

    std::vector<std::string> teamsAt(int level) const {
        return league.getStaticDivisionsDataList().at(level - 1)->getTeamsList();
    }

    // Returns copies, so a ladder taken before a change can be compared with the one after it.
    std::vector<std::vector<std::string>> ladder() const {
        std::vector<std::vector<std::string>> all;
        for (const auto& division : league.getStaticDivisionsDataList()) all.push_back(division->getTeamsList());
        return all;
    }

    static int strengthOf(const CTeamData* team) {
        int total = 0;
        for (const auto& player : team->getAllPlayers())
            total += player->getBattingSkill() + player->getBowlingSkill() + player->getFieldingSkill();
        // A coach's value counts once for each player: values of 3 in all add 33 to a team of 11.
        const int coaches = team->getBattingCoachValue() + team->getBowlingCoachValue() + team->getFieldingCoachValue();
        return total + coaches * static_cast<int>(team->getAllPlayers().size());
    }
    int strengthOf(const std::string& id) const {
        return strengthOf(league.getStaticTeamDataController()->getTeamById(id));
    }

    // Declared before `league`, which refers into it.
    GameData game;
    MOXStaticGameDataController& league = game.league;
    const std::string user = GameData::kUserTeamId;
};

TEST_F(League, EveryDivisionIsStrongerThanTheOneBelow) {
    ASSERT_TRUE(league.isLeagueLoaded());
    int below = 0;
    for (const auto& teams : ladder()) {
        int total = 0;
        for (const std::string& id : teams) total += strengthOf(id);
        // Whole points only: averages of 90.2 and 90.9 both become 90 and would fail the test.
        const int average = total / static_cast<int>(teams.size());
        EXPECT_GT(average, below) << "the division of team " << teams.front();
        below = average;
    }
}

TEST_F(League, ThePickedTeamStartsAtTheBottomWithTheFloatingTeamsStrength) {
    const int floating = strengthOf("000");
    const int picked = strengthOf(user);
    ASSERT_TRUE(league.addUserTeamToFirstDivision(user));
    EXPECT_EQ(strengthOf(user), floating);
    EXPECT_EQ(strengthOf("000"), picked);

    // A second controller loads the league anew, so the exchange must have been stored and not
    // just made in memory.
    const MOXStaticGameDataController reloaded;
    EXPECT_THAT(reloaded.getDivisionDataForID("division_01")->getTeamsList(), ElementsAre("001", user));
    EXPECT_EQ(reloaded.findTeamsCurrentDivision("000")->getDivisionID(), "division_15");
    EXPECT_EQ(strengthOf(reloaded.getStaticTeamDataController()->getTeamById(user)), floating);
}

TEST_F(League, ChangingTeamsExchangesStrengthAndDivisions) {
    game.startNewGame();
    const int own = strengthOf(user);
    ASSERT_TRUE(league.swapTeamsInDivisionData("040", user));
    EXPECT_EQ(strengthOf("040"), own);
    // 040 takes over the user's strength and place at the bottom, while the user's old team goes
    // to the division that 040 came from.
    EXPECT_THAT(teamsAt(1), ElementsAre("001", "040"));
    EXPECT_EQ(league.findTeamsCurrentDivision(user)->getDivisionLevel(), 9);
}

TEST_F(League, TheUserMovesAloneAndComputerTeamsChangePlaces) {
    game.startNewGame(3);
    // The user stays, so the computer teams move in exchange: 008 goes up and 012 comes down, 009
    // goes down and 002 comes up. Each division keeps its size.
    EXPECT_TRUE(league.updateDataBasedOnDivisionResult(result(NotChanged, "008", "009"), "division_03"));
    EXPECT_THAT(teamsAt(2), ElementsAre("003", "004", "005", "006", "009"));
    EXPECT_THAT(teamsAt(3), ElementsAre("007", "010", "011", user, "012", "002"));
    EXPECT_THAT(teamsAt(4), ElementsAre("013", "014", "015", "016", "008"));

    // When the user moves, nobody is exchanged: 007 stays although the result names it, and
    // division 3 drops from six teams to five.
    EXPECT_TRUE(league.updateDataBasedOnDivisionResult(result(Promoted, user.c_str(), "007"), "division_03"));
    EXPECT_THAT(teamsAt(3), ElementsAre("007", "010", "011", "012", "002"));
    EXPECT_EQ(teamsAt(4).back(), user);
    EXPECT_TRUE(league.updateDataBasedOnDivisionResult(result(Relegated, "013", user.c_str()), "division_04"));
    EXPECT_EQ(teamsAt(3).back(), user);
    EXPECT_EQ(teamsAt(4).size(), 5U);
}

TEST_F(League, PromotionFromTheTopIsTheLeagueWon) {
    game.startNewGame(15);
    auto* season = result(Promoted, user.c_str(), "075");
    // Only the top division turns a promotion into a league won. The promoted id is cleared as
    // well, so the user stays while 075 and 068 change places.
    EXPECT_FALSE(league.modifyPostDivisionDataIfLastDivision(season, "division_14"));
    EXPECT_TRUE(league.modifyPostDivisionDataIfLastDivision(season, "division_15"));
    EXPECT_EQ(season->getDivisionResult(), LeagueWon);
    EXPECT_EQ(season->getPromotedTeamID(), "");
    EXPECT_TRUE(league.updateDataBasedOnDivisionResult(season, "division_15"));
    EXPECT_EQ(teamsAt(14).back(), "075");
    EXPECT_THAT(teamsAt(15), ElementsAre("074", "076", "077", "078", "000", user, "068"));
}

TEST_F(League, ImpossibleMovesFailAndMoveNothing) {
    game.startNewGame();
    const auto before = ladder();
    // In turn: an unknown division, a step below the bottom, one team named to go both up and down
    // from the bottom, a step above the top, and a league won that names no team to go down. The
    // ladder must not keep half of such a move.
    for (auto [season, division] : {std::pair{result(Promoted), "division_99"},
                                    {result(Relegated), "division_01"},
                                    {result(NotChanged, "001", "001"), "division_01"},
                                    {result(NotChanged, "074"), "division_15"},
                                    {result(LeagueWon), "division_15"}}) {
        EXPECT_FALSE(league.updateDataBasedOnDivisionResult(season, division)) << division;
        EXPECT_EQ(ladder(), before) << division;
    }
}

TEST_F(League, TheNextDivisionFollowsTheResult) {
    // An empty id means that there is no next division. A plain promotion from the top gives none,
    // whereas a league won there, or a relegation from the bottom, stays in the same division.
    for (auto [outcome, from, to] : {std::tuple{Promoted, "division_07", "division_08"},
                                     {Relegated, "division_07", "division_06"},
                                     {NotChanged, "division_07", "division_07"},
                                     {LeagueWon, "division_07", ""},
                                     {LeagueWon, "division_15", "division_15"},
                                     {Promoted, "division_15", ""},
                                     {Relegated, "division_01", "division_01"},
                                     {NotChanged, "division_99", ""}})
        EXPECT_EQ(league.getNextDivisionID(result(outcome), from), to) << from;
}

TEST_F(League, SkillPointsGoOneToAPlayerAndStopAtFive) {
    const int before = strengthOf("000");
    league.distributeSkillPointsToUserTeam("000", 5);
    EXPECT_EQ(strengthOf("000"), before + 5);

    CTeamData* team = league.getStaticTeamDataController()->getFloatingTeam();
    league.distributeSkillPointsToUserTeam("000", 100);
    // One call gives a player at most one point, so most of the 100 stay unused.
    EXPECT_LE(strengthOf("000"), before + 5 + std::ssize(team->getAllPlayers()));

    // Enough rounds to fill every player: 11 with a fielding skill of 5 make 55.
    for (int season = 0; season < 200; ++season) league.distributeSkillPointsToUserTeam("000", 100);
    EXPECT_EQ(getTotalSkills(team->getAllPlayers(), PlayerSkillType::Fielding), 5 * 11);
}

} // namespace
