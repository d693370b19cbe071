/*
 * Checks what the player meets once a season is over: the summary with its four leader panels, the
 * boards behind them, and the screen that announces the division change. Some tests drive the
 * whole shell by pressing named buttons and letting frames run, while others build a summary layer
 * directly from a rankings object and read its labels, sprites and callbacks. Those that build
 * rankings call updateData before they create the layer from them. The division change tests share
 * one fixture method that fills a record and opens the screen on it, and they read the order of
 * the rows from the nodes' positions.
 */
#include <gmock/gmock.h>

#include "data/controllers/MOXStaticGameDataController.h"
#include "data/models/MOXSeasonRankingsData.h"
#include "framework/EventNames.h"
#include "framework/support/TextUtils.h"
#include "season/MOXDivisionController.h"
#include "shell/screens/home/RankingType.h"
#include "shell/screens/season_end/MOXDivisionChangeLayer.h"
#include "shell/screens/season_end/MOXPostSeasonSummaryLayer.h"
#include "support/GameData.h"
#include "support/SeasonEndTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using enum e_ScreenName;

namespace {

// A null node is out of view; its x falls back to 0 so that nothing is dereferenced before the
// return tests the pointer. The node's centre decides, so a page scrolled 600 units or more to
// either side does not count even though it is still shown.
bool isInView(const Node* node) {
    const float x = node ? node->toScene(node->size().centre()).x : 0;
    return node && node->isShown() && std::abs(x - director().visibleRect().centre().x) < 600;
}

class SeasonEnd : public SeasonEndTest {
protected:
    /// The team ids of the division change's rows that are in view, from the top.
    static std::vector<std::string> rowsInView() {
        // Sorted by height with the highest first. A multimap keeps two rows of the same height as
        // two entries, which the spacing check below then reports; a map would drop one of them
        // silently.
        std::multimap<float, std::string, std::greater<>> rows;
        for (const Node* parent : {top().getContentNode(), find("this_table"), find("next_table")}) {
            for (const auto& row : parent->children()) {
                // Only direct children that have a team_name count as rows. Their heights are
                // taken in scene coordinates, because rows under three different parents could not
                // be compared by their local positions.
                if (row->child("team_name") && isInView(row)) rows.emplace(row->toScene({}).y, row->name());
            }
        }
        std::vector<std::string> ids;
        float above = INFINITY;
        for (const auto& [y, id] : rows) {
            // The exchange yields the height of the row above and stores this one for the next
            // round. Rows at 500 and 380 are 120 apart and pass, rows at 500 and 420 fail, and the
            // first row passes because it is measured from infinity.
            EXPECT_GT(std::exchange(above, y) - y, 100) << "row " << id << " lies on another";
            ids.push_back(id);
        }
        return ids;
    }

    static CTeamData* team(const std::string& id) {
        return data().league->getStaticTeamDataController()->getTeamById(id);
    }

    /// A season that "002" to "004" played, and after which "005" and "006" may arrive. The player has "003".
    Ref<MOXPostDivisionData> showChange(DivisionResult result, const char* up, const char* down, const char* next,
                                        const char* alsoNext) {
        saveCareer();
        open();
        Ref<MOXPostDivisionData> record = MOXPostDivisionData::create();
        record->setDivisionResult(result);
        record->setUserTeamID("003");
        record->setPromotedTeamID(up);
        record->setRelegatedTeamID(down);
        // A higher number is a lower division here: from 8, the relegation test expects the help
        // to speak of Division 9.
        record->setCurrentDivisionId(8);
        record->setPreviousSeasonsDivisionLogo("TITLE_division_08");
        record->setPreviousSeasonsTeamList({team("002"), team("003"), team("004")});
        record->setNextSeasonsTeamList({team(next), team(alsoNext)});
        record->computeAITeamsAddedToPlayedDivision();
        auto& presenter = shell().state().screens;
        presenter.open(MOXDivisionChangeLayer::create(record, "TITLE_division_07", presenter.nav, presenter.hud),
                       Display::Replace);
        // Callers judge the rows by where they stand in the scene, so the screen has to come to
        // rest before this returns.
        settle();
        return record;
    }
};

} // namespace

TEST_F(SeasonEnd, LeadsFromTheCaptainsFiguresThroughTheAwardsToPromotion) {
    finishSeason(9, true);
    const std::string userTeam = data().userTeam()->getTeamId();
    shell().openSeasonSummaryScreen();
    settle();
    press("BTN_next");
    settle();
    ASSERT_EQ(topScreen(), PostSeasonSummary);
    EXPECT_THAT(text("most_sixes_player_sixes"), HasSubstr(" SIXES"));

    press("PANEL_most_sixes");
    settle();
    std::vector<std::string> titles;
    // The pages lie two levels below the content node, and those that are scrolled aside remain in
    // the tree. Filtering by view and then expecting exactly one title shows both that the right
    // board is open and that no neighbour overlaps it.
    for (const auto& pager : top().getContentNode()->children()) {
        for (const auto& page : pager->children()) {
            if (auto* table = cast<MOXBaseLayer>(page); table && isInView(table->findElement("title")))
                titles.push_back(table->spriteNamed("title")->imageName());
        }
    }
    EXPECT_THAT(titles, ElementsAre("TITLE_most_sixes.png"));
    press("BTN_back");
    runSeconds(1);
    press("BTN_next");
    settle();
    ASSERT_EQ(topScreen(), DivisionChange);
    EXPECT_EQ(rowsInView().front(), userTeam);
    EXPECT_THAT(helpText(), HasSubstr("Division 6"));
}

/// The rewards of a season's last match read ahead what the season summary that follows them shows: the captain's
/// figures and the awards that his season chose, and its help's panel and speaker. It opens reading no picture.
TEST_F(SeasonEnd, TheSummaryOpensAfterTheLastMatchsRewardsWithoutReadingAPicture) {
    ASSERT_TRUE(graphicsForCapture());
    saveCareer(9);
    open();
    while (true) {
        endMatch(true);
        data().division->updateDivisionAfterMatchEnd();
        // The break comes before the destruction of the post-match model, so the last match's
        // model still exists when the reward screen opens below. After every earlier match it is
        // destroyed before the next one begins.
        if (shell().getCurrentDivisionState() == DivisionState::SeasonOver) break;
        shell().destroyPostMatchScreensModel();
    }
    go(RewardSummary);
    ASSERT_EQ(topScreen(), RewardSummary);
    // Work that finishes in the background may lead to more in the next frame, so the two
    // alternate until the assets are idle. The limit of 2000 frames turns a load that never ends
    // into a failed expectation instead of a hang.
    for (int frames = 0; !assets().isIdle() && frames < 2000; ++frames) {
        finishBackgroundWork();
        runFrames(1);
    }
    // Counted only once loading has come to rest, and compared before another frame runs, so any
    // difference belongs to the opening of the summary itself.
    const int reads = files().readCount();
    shell().openSeasonSummaryScreen();
    EXPECT_EQ(files().readCount(), reads);
    EXPECT_EQ(topScreen(), SeasonSummary);
    EXPECT_NE(top().getHelpHUD(), nullptr);
}

TEST_F(SeasonEnd, OnlyTheBoardsThatTheCaptainTopsReportGoals) {
    saveCareer();
    open();
    CPlayerData* captain = data().captain();
    CPlayerData* rival = data().userTeam()->getAllPlayers().back();
    // The captain gets the runs and sixes, the rival the wickets and match points, so that each of
    // them tops two of the four boards.
    captain->getPlayerStatsForDivision()->incrementRunsScoredInSeason(80);
    captain->getPlayerStatsForDivision()->incrementSixesHitInSeason(5);
    rival->getPlayerStatsForDivision()->incrementWicketsTakenInSeason(3);
    rival->getPlayerStatsForDivision()->incrementMatchPointsEarnedInSeason(90);
    std::vector<std::string> goals;
    const Subscription listener =
        events().listen(EventName::kBookmakerGoal, [&](Object* id) { goals.push_back(textOf(id)); });

    // Returns the four flags in the order wickets, runs, sixes, season. The callback has to be set
    // before the captain's progress is monitored, since that call reports through it; were it
    // never called, the empty vector would fail the comparison with four values.
    const auto check = [&](const PlayerList& players) {
        MOXSeasonRankingsData rankings(&players, captain);
        rankings.updateData();
        std::vector<bool> leads;
        auto* screen = MOXPostSeasonSummaryLayer::create(nullptr, nullptr, &rankings);
        screen->setTrackAchievementCallback([&](auto... each) { leads = {each...}; });
        screen->monitorGoalsProgressForCaptain(captain);
        return leads;
    };
    EXPECT_THAT(check({}), ElementsAre(false, false, false, false));
    EXPECT_THAT(check({rival, captain}), ElementsAre(false, true, true, false));
    // The list spans both checks, so it also shows that the empty ranking reported no goal: the
    // two entries match the two boards that the captain tops in the second.
    EXPECT_THAT(goals, ElementsAre("bookmaker10", "bookmaker12"));
}

TEST_F(SeasonEnd, TheAwardsShowTheLeadersHairAsItIsEverywhereElse) {
    saveCareer();
    open();
    CPlayerData* captain = data().captain();
    captain->setAvatarHair(4);
    captain->getPlayerStatsForDivision()->incrementRunsScoredInSeason(80);
    // As the only player listed, and with 80 runs, the captain must be the leader whose portrait
    // the runs panel shows. His hair is drawn by two sprites, and the picture of each has to carry
    // the number 4.
    const PlayerList players{captain};
    MOXSeasonRankingsData rankings(&players, captain);
    rankings.updateData();
    auto* screen = MOXPostSeasonSummaryLayer::create(nullptr, nullptr, &rankings);
    auto* portrait = screen->findElement("AVATAR_most_runs");
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->child<Sprite>("avatar_hair")->imageName(), "avatar_hair_4_clr.png");
    EXPECT_EQ(portrait->child<Sprite>("avatar_hair_render")->imageName(), "avatar_hair_4_render.png");
}

TEST_F(SeasonEnd, EachLeaderPanelOpensItsOwnBoard) {
    saveCareer();
    open();
    const PlayerList players{data().captain()};
    MOXSeasonRankingsData rankings(&players, data().captain());
    rankings.updateData();
    std::vector<std::pair<e_ScreenName, int>> opened;
    const NavigationCallback navigation = [&](UIOverlay*, e_ScreenName a_eTarget, Object* a_ptrPayload) {
        // Only records the request, so no board really opens. A payload that holds no number is
        // noted as -1 and fails the comparison.
        opened.emplace_back(a_eTarget, unbox<int>(a_ptrPayload, -1));
    };
    auto* screen = MOXPostSeasonSummaryLayer::create(navigation, nullptr, &rankings);
    for (const char* panel : {"PANEL_most_wickets", "PANEL_player_of_the_season", "PANEL_most_sixes"})
        screen->findElement(panel)->child<MenuItem>("menuitem")->activate();
    EXPECT_THAT(opened, ElementsAre(std::pair{Rankings, static_cast<int>(RankingType::MostWickets)},
                                    std::pair{Rankings, static_cast<int>(RankingType::PlayerOfTheSeason)},
                                    std::pair{Rankings, static_cast<int>(RankingType::MostSixes)}));
}

TEST_F(SeasonEnd, NobodyLeadsABoardOnWhichNothingIsScored) {
    saveCareer();
    open();
    // Fresh players, since the career's own may keep the figures of an earlier test.
    Ref<CPlayerData> captain = makePlayer("captain");
    const PlayerList players{makePlayer("rival"), captain};
    for (const auto& player : players) player->setupSeasonStatsObject("division_01", "TITLE_division_15", "TEAM");
    captain->getPlayerStatsForDivision()->incrementRunsScoredInSeason(12);
    MOXSeasonRankingsData rankings(&players, captain);
    rankings.updateData();

    std::vector<bool> leads;
    auto* screen = MOXPostSeasonSummaryLayer::create(nullptr, nullptr, &rankings);
    screen->setTrackAchievementCallback([&](auto... each) { leads = {each...}; });
    screen->monitorGoalsProgressForCaptain(captain);
    // The captain is not beaten on wickets, sixes or season points, as both players stand at zero
    // there, yet a tie at zero must not count as a lead. Only his 12 runs do.
    EXPECT_THAT(leads, ElementsAre(false, true, false, false)) << "wickets, runs, sixes, season";
    EXPECT_EQ(screen->labelNamed("most_runs_playername")->text(), touppercc(captain->getFullPlayerNameUptoSize(16)));
    for (const char* name : {"most_sixes_playername", "most_wickets_playername", "man_of_the_season_playername"})
        EXPECT_EQ(screen->labelNamed(name)->text(), "NO LEADER YET") << name;
}

TEST_F(SeasonEnd, ARelegatedTeamHeadsTheTableBelow) {
    // The player's own team 003 goes down, so the new table consists of 003 and the two teams of
    // the next season's list.
    showChange(DivisionResult::Relegated, "002", "003", "005", "006");
    EXPECT_THAT(rowsInView(), ElementsAre("003", "005", "006"));
    EXPECT_THAT(helpText(), HasSubstr("Division 9"));
}

TEST_F(SeasonEnd, ATeamThatStaysSeesTwoOthersReplaced) {
    // With 004 gone up and 002 gone down, 003 remains between the two newcomers: 005 above it and
    // 006 below.
    showChange(DivisionResult::NotChanged, "004", "002", "005", "006");
    EXPECT_THAT(rowsInView(), ElementsAre("005", "003", "006"));
}

TEST_F(SeasonEnd, NobodyLeavesTheTopDivisionUpwards) {
    // Team 002 is in the previous list and in the next one, so it stays, and 005 is the only
    // newcomer, in the place of the relegated 004.
    showChange(DivisionResult::LeagueWon, "", "004", "002", "005");
    EXPECT_THAT(rowsInView(), ElementsAre("002", "003", "005"));
    EXPECT_THAT(helpText(), HasSubstr("Champions"));
}

TEST_F(SeasonEnd, ChangingTeamTwiceKeepsRowsAndRecordInStep) {
    const auto record = showChange(DivisionResult::Promoted, "003", "004", "005", "006");
    std::vector<std::string> saved;
    // Notes the user's team id at the moment of saving, which shows that the record already holds
    // the new team when the callback is called.
    cast<MOXDivisionChangeLayer>(&top())->setSavePostDivisionDataCallback(
        [&](MOXPostDivisionData* changed) { saved.push_back(changed->getUserTeamID()); });

    // Team 006 is already in the table, so the two change places: 006 takes the top row and 003
    // the row that 006 had.
    events().dispatch(EventName::kUserTeamChanged, team("006"));
    EXPECT_THAT(rowsInView(), ElementsAre("006", "005", "003"));
    // Team 040 has no row, so it simply replaces 006 at the top. The other rows stay as they are,
    // and 006 does not come back.
    events().dispatch(EventName::kUserTeamChanged, team("040"));
    EXPECT_THAT(rowsInView(), ElementsAre("040", "005", "003"));
    EXPECT_THAT(saved, ElementsAre("006", "040"));
}
