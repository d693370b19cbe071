/*
 * Drives the launched shell from outside, through its button callback and through what the top
 * screen reports, and checks which overlay ends up on top and what it was handed. The fixture is
 * the shell's host as well, so a test can choose the deep link before it launches the game. The
 * last three tests launch through the splash with graphics for capture, wait until prefetching is
 * done, open a screen, and check what that opening still had to read or decode. They put the
 * earlier graphics back at their end.
 */
#include "data/goals/MOXGoalsDataController.h"
#include "data/models/animation_type.h"
#include "data/records/MOXUserData.h"
#include "host/Host.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "services/social/AchievementsManager.h"
#include "shell/screens/home/Leaderboards.h"
#include "shell/screens/home/MOXRankingsSummaryLayer.h"
#include "shell/screens/post_match/MOXMatchSummaryLayer.h"
#include "shell/screens/post_match/MOXRewardSummaryLayer.h"
#include "support/GameData.h"
#include "support/ShellTest.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;
using testing::ElementsAre;

class Navigation : public ShellTest, public host::Host {
protected:
    Navigation() { host::install(this); }
    // The installed host is this very object, so it is taken out here; otherwise the pointer would
    // outlive the fixture.
    ~Navigation() override { host::install(nullptr); }

    bool isLoggedIn() override { return true; }
    std::string getDeepLinkAction() override { return link; }

    // Looked up afresh on each call. A test that needs a screen after another has covered it must
    // keep the reference from before.
    static UIOverlay& top() { return *shell().state().screens.top(); }

    /// Launches the game through the splash, which prefetches what every run needs, to the first screen.
    void launchPastTheSplash() {
        director().launch(application);
        runSeconds(2.1);
        top().reportDone();
        runFrames(1);
    }

    /// Runs frames until the workers have prefetched and uploaded all that was asked for.
    static void finishPrefetching() {
        // Each turn finishes the workers' part first and then runs a frame, which uploads what
        // they made. The limit is a minute's worth of frames, so a picture that never arrives
        // fails the check below instead of hanging the test.
        for (int frame = 0; !assets().isIdle() && frame < 60 * kFramesPerSecond; ++frame) {
            finishBackgroundWork();
            runFrames(1);
        }
        // A fatal failure here leaves only this helper; the test that called it carries on with
        // its next line.
        ASSERT_TRUE(assets().isIdle());
    }

    // Read by the shell through getDeepLinkAction(), so a test sets it before open().
    std::string link;
};

TEST_F(Navigation, OnlyTheTopDivisionsFinalMakesChampions) {
    saveCareer(MOXDivisionData::kTopLevel);
    launch();
    // The relegation match comes first because its win must leave the flags at 0. After the league
    // win the comparison is with the whole value, so a second bit set beside kChampions would fail
    // too.
    shell().showMatchEndAnimation(animation_type::WonRelegationMatch);
    EXPECT_EQ(data().profile().getAchievementFlags(), 0);
    shell().showMatchEndAnimation(animation_type::WonLeague);
    EXPECT_EQ(data().profile().getAchievementFlags(), AchievementBit::kChampions);
}

TEST_F(Navigation, ALinkToTheStoreComesBeforeTheOpeningScreen) {
    link = "currency";
    open();
    ASSERT_THAT(screens(), ElementsAre(e_ScreenName::CurrencyBuy));
    // Closing the store must leave exactly one overlay, the opening screen that the link had held
    // back.
    top().navigateTo(e_ScreenName::CloseScreen);
    ASSERT_EQ(screens().size(), 1U);
    EXPECT_EQ(top().name(), "game_intro_screen") << "its logo is up";
}

TEST_F(Navigation, TheOpeningScreenWaitsForTheAnswerToARestoreOffer) {
    launch();
    // Kept from before the popup, since top() would afterwards return the popup and the report
    // would come from the wrong screen.
    UIOverlay& wait = top();
    shell().displayRestoreDataPopup();
    // The waiting screen finishes while the offer is still unanswered. The offer must stay the
    // only screen, and only closing it brings the opening one.
    wait.reportDone();
    ASSERT_THAT(screens(), ElementsAre(e_ScreenName::RestoreDataPopup));
    top().navigateTo(e_ScreenName::CloseScreen);
    ASSERT_EQ(screens().size(), 1U);
    EXPECT_EQ(top().name(), "game_intro_screen") << "its logo is up";
}

TEST_F(Navigation, ARequestThatLacksItsPayloadDoesNothing) {
    using enum e_ScreenName;
    saveCareer();
    launch();
    // Eleven targets, each asked for once with no payload and once with an empty dictionary: 22
    // requests, after which the screen that the launch left is still alone on the stack.
    for (const auto target : {None, ManageTeamPlayerPopup, Rankings, AppearancePagination, StaffMemberSimplified,
                              ReplacePlayer, SkillUpgrade, AllStarCard, PlayerNegotiations, DivisionChange, Scorecard})
        for (Object* payload : std::initializer_list<Object*>{nullptr, Dictionary::create()})
            shell().UIButtonPressedCallback(nullptr, target, payload);
    EXPECT_THAT(screens(), ElementsAre(CrossPromoLoading));
}

TEST_F(Navigation, AChangeOfTeamKeepsTheDivision) {
    saveCareer();
    launch();
    playSeason(true);
    shell().initiatePreDivisionFlow();
    const MOXStaticGameDataController& league = *data().league;
    // A team from the last division in the list, so that it differs from the user's division and a
    // wrong move would show.
    CTeamData* chosen = league.getTeamsPlayingInDivision(league.getDivisionIDsList().back()).front();

    shell().startNewDivisionFlow(false, chosen);
    shell().setupNewDivision();
    // The user now runs the chosen team but stays at level 3. The team he had is looked up by its
    // fixed id and is found in division 1, so the two have changed places.
    EXPECT_EQ(data().userTeam()->getTeamId(), chosen->getTeamId());
    EXPECT_EQ(data().divisionLevel(), 3);
    EXPECT_EQ(league.findTeamsCurrentDivision(GameData::kUserTeamId)->getDivisionName(), 1);
}

TEST_F(Navigation, TwoRequestsForTheLoaderNeedOneRemoval) {
    launch();
    // Showing the loader twice must not stack or count it: the single false takes it down
    // completely.
    for (const bool visible : {true, true, false}) shell().setLoaderScreenVisibility(visible);
    EXPECT_EQ(find("loader_layer"), nullptr);
}

TEST_F(Navigation, TheElevenOnItsOwnHasItsTitleAndAWayBackWhichItsHostsDoNotRepeat) {
    using enum e_ScreenName;
    // Counts the nodes of that name which can really be seen, so a heading repeated by a host
    // would give 2. Visibility is handed down the walk, because a node that is itself visible
    // under a hidden parent does not count.
    const auto shown = [](const char* name) {
        int count = 0;
        // A std::function, because a lambda held by auto could not call itself through its own
        // name.
        std::function<void(const Node&, bool)> walk = [&](const Node& node, bool visible) {
            visible = visible && node.isVisible();
            if (visible && node.name() == name) ++count;
            for (const auto& child : node.children()) walk(*child, visible);
        };
        // Starts at the content node, so a button in the bar outside it is not counted.
        walk(*top().getContentNode(), true);
        return count;
    };
    saveCareer();
    launch();
    shell().UIButtonPressedCallback(nullptr, ManageTeam, nullptr);
    ASSERT_EQ(topScreen(), ManageTeam);
    EXPECT_EQ(shown("heading"), 1);
    EXPECT_EQ(shown("BTN_back"), 0) << "the screen's own is in the bar below";

    shell().UIButtonPressedCallback(nullptr, PlayingEleven, nullptr);
    ASSERT_EQ(topScreen(), PlayingEleven);
    EXPECT_EQ(shown("heading"), 1);
    ASSERT_EQ(shown("BTN_back"), 1);
    // The tap goes to the menu item inside the button, not to the node that bears the button's
    // name.
    tap(top().getContentNode()->findDescendant("BTN_back")->findDescendant("menuitem"));
    runFrames(30);
    EXPECT_NE(topScreen(), PlayingEleven);
}

TEST_F(Navigation, TheScreensAfterAMatchAreHandedTheTossTheCareerAndTheCaptain) {
    using enum e_ScreenName;
    saveCareer();
    launch();
    shell().displayCoinTossScreen();
    ASSERT_EQ(topScreen(), CoinToss);
    // The true reported here is what the summary must later give back as UserBatsFirst, although
    // the toss screen is no longer on top by then.
    top().reportDone(make<Bool>(true));
    endMatch(true);
    // The division is brought up to date before the first of the three screens is asked for, so
    // they are compared with the state after the match.
    data().division->updateDivisionAfterMatchEnd();

    shell().UIButtonPressedCallback(nullptr, MatchSummary, nullptr);
    const auto* summary = cast<MOXMatchSummaryLayer>(&top());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->getCoinTossResult(), coin_toss_result::UserBatsFirst);

    shell().UIButtonPressedCallback(nullptr, RewardSummary, nullptr);
    const auto* rewards = cast<MOXRewardSummaryLayer>(&top());
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->getDivisionNumberForLogs(), data().divisionNumber());
    EXPECT_EQ(rewards->getSeasonNumberForLogs(), data().profile().getCurrentSeasonNumber());

    shell().UIButtonPressedCallback(nullptr, RankingsSummary, nullptr);
    const auto* leaders = cast<MOXRankingsSummaryLayer>(&top());
    ASSERT_TRUE(leaders);
    EXPECT_EQ(leaders->getUserCaptainData(), data().captain());
}

TEST_F(Navigation, APlayButtonThatCannotStartTheMatchSaysSoAndComesBack) {
    using enum e_ScreenName;
    saveCareer();
    open();
    shell().UIButtonPressedCallback(nullptr, PreMatch, nullptr);
    ASSERT_EQ(topScreen(), PreMatch);
    // The same report as the one made below without a season. That it leads to the toss here
    // proves that the missing season is what stops it there.
    top().reportDone();
    ASSERT_EQ(topScreen(), CoinToss) << "the way that works";

    shell().UIButtonPressedCallback(nullptr, PreMatch, nullptr);
    runSeconds(5);
    // Without its season engine the match cannot be drawn up.
    auto season = std::move(data().division);
    top().reportDone();
    // Put back before anything is checked, so that the frames and the teardown which follow have
    // their season again, even if a check fails.
    data().division = std::move(season);
    EXPECT_EQ(topScreen(), PreMatch);
    // The message is searched for from the director's top layer, as the stack still names PreMatch
    // as its top screen.
    EXPECT_TRUE(director().topLayer()->findDescendant("message_box"));
    EXPECT_TRUE(find("BTN_play_energy")->isShown()) << "to try again";
}

TEST_F(Navigation, APlayersEnergyFindsItsPicturesReadAheadByTheHome) {
    using enum e_ScreenName;
    // Kept so that the last line can restore it; the graphics for capture replace it for this test
    // alone.
    Graphics* const before = graphics();
    ASSERT_TRUE(graphicsForCapture());
    saveCareer();
    // Through the splash, which reads ahead what every run needs, the captain's face among it.
    launchPastTheSplash();
    ASSERT_THAT(screens(), testing::Contains(SeasonHome)) << "under the day's bonus";
    finishPrefetching();

    // Taken only after prefetching has finished, since a file read late by a worker would
    // otherwise be counted against the popup.
    const int reads = files().readCount();
    shell().UIButtonPressedCallback(nullptr, PlayerEnergy, data().captain());
    runFrames(1);
    ASSERT_EQ(topScreen(), PlayerEnergy);
    EXPECT_EQ(files().readCount(), reads) << "nothing is decoded as it opens";
    setGraphics(before);
}

/// The manifests were recorded from one career; a captain who looks like nobody in it is drawn from parts that they
/// lack. The popup that draws him declares them, so the screen before it prefetches them; undeclared, they are decoded
/// on the main thread as it opens, and the game reports it.
TEST_F(Navigation, ACaptainUnlikeTheRecordedOnesIsPrefetchedBecauseHisScreenDeclaresHim) {
    using enum e_ScreenName;
    constexpr const char* kPopup = "share_profile_popup";
    Graphics* const before = graphics();
    ASSERT_TRUE(graphicsForCapture());
    saveCareer();
    launchPastTheSplash();
    // Works from the captain as he is at the time of the call, so it follows each change of his
    // looks. With hair 5 and nose 4 it keeps the pictures that end in hair_5_clr.png and
    // nose_4_clr.png.
    const auto parts = [] {
        std::vector<std::string> drawn;
        for (const std::string& part : MOXPlayerNode::picturesDrawn(*data().captain(), false, true))
            if (part.ends_with(format("hair_%d_clr.png", data().captain()->getAvatarHair())) ||
                part.ends_with(format("nose_%d_clr.png", data().captain()->getAvatarNose())))
                drawn.push_back(part);
        return drawn;
    };
    // One round: the captain's home prefetches for the popup, then the popup opens. Decodes are
    // watched only from the request to the first frame, so work done while prefetching is not
    // reported. Closing the popup at the end lets the round be run again.
    const auto shareFromCaptainHome = [&] {
        shell().UIButtonPressedCallback(nullptr, CaptainHome, nullptr);
        runFrames(1);
        ASSERT_EQ(top().name(), "captain_home_layer");
        finishPrefetching();
        assets().setWatchingDecodes(true);
        top().navigateTo(ShareProfilePopup);
        runFrames(1);
        assets().setWatchingDecodes(false);
        ASSERT_EQ(topScreen(), ShareProfilePopup);
        top().navigateTo(None);
        runFrames(1);
    };
    const auto& recorded = assets().manifest(kPopup).assets;

    data().captain()->setAvatarHair(5);
    data().captain()->setAvatarNose(4);
    // Without both parts the loop below could pass with nothing to look at.
    ASSERT_EQ(parts().size(), 2U);
    for (const std::string& part : parts())
        ASSERT_EQ(std::ranges::count(recorded, std::pair{AssetKind::Picture, part}), 0) << part << " was recorded";
    shareFromCaptainHome();
    EXPECT_THAT(takeProblems(), testing::IsEmpty()) << "nothing is decoded as it opens";

    {
        // Given back at the end of the block, whatever happens in it.
        const struct Withdrawn {
            // Withdrawing hands the declarations over, and the destructor declares them one by one
            // again. They are held by Assets and not by this test, so a later test would miss them
            // otherwise.
            std::vector<Declaration> taken = Assets::withdraw(kPopup);
            ~Withdrawn() {
                for (const Declaration& each : taken) Assets::declare(kPopup, each);
            }
        } withdrawn;
        EXPECT_EQ(withdrawn.taken.size(), 1U);
        // Numbers not used so far: the pictures for hair 5 and nose 4 were prefetched in the first
        // round and could no longer show a decode.
        data().captain()->setAvatarHair(7);
        data().captain()->setAvatarNose(6);
        shareFromCaptainHome();
    }
    EXPECT_THAT(Assets::declared(kPopup), testing::Not(testing::IsEmpty())) << "declared again";
    std::vector<std::string> expected;
    for (const std::string& part : parts()) expected.push_back("main-thread decode: picture " + part);
    // A superset, as other undeclared pictures may be reported too; the hair and the nose are the
    // two that must be.
    EXPECT_THAT(takeProblems(), testing::IsSupersetOf(expected));
    setGraphics(before);
}

/// The manifests were recorded from one career. Here the man whom each screen draws has, alone in the league, hair
/// that no man drawn before has (the toss, which prefetches the match and so every face of it, comes last). The screen
/// declares his face, so the screen before it prefetches his parts; else they would be decoded on the main thread as it
/// opens.
TEST_F(Navigation, FacesUnlikeTheRecordedOnesArePrefetchedForEachScreenThatDrawsThem) {
    using enum e_ScreenName;
    Graphics* const before = graphics();
    ASSERT_TRUE(graphicsForCapture());
    saveCareer();
    launchPastTheSplash();
    for (int match = 0; match < 2; ++match) {
        endMatch(true);
        data().division->updateDivisionAfterMatchEnd();
        shell().destroyPostMatchScreensModel();
    }
    // Everybody else has the first hair.
    const MOXStaticGameDataController& league = *data().league;
    for (const std::string& division : league.getDivisionIDsList())
        for (CTeamData* team : league.getTeamsPlayingInDivision(division))
            for (const auto& player : team->getAllPlayers()) player->setAvatarHair(1);
    // Both sides of the coming match are set as well, with each captain set on his own besides the
    // list of players.
    for (CTeamData* team : {data().userTeam(), data().division->getOppositionTeam()}) {
        for (const auto& player : team->getAllPlayers()) player->setAvatarHair(1);
        team->getTeamCaptain()->setAvatarHair(1);
    }
    for (const auto& star : data().stars->getAllStarPlayersPool()) star->setAvatarHair(1);

    const auto press = [](e_ScreenName target) {
        return [target] { shell().UIButtonPressedCallback(nullptr, target, nullptr); };
    };
    const auto captain = [] { return data().captain(); };
    // The first star who can be recruited at the user's own agent level. If there is none the
    // result is null, which the check on the man stops before he is used.
    const auto marketStar = []() -> AllStarPlayerData* {
        for (const auto& star : data().stars->getAllStarPlayersPool())
            if (star->getCanRecruit() && star->getPlayerAgentLevel() == data().agentLevel()) return star.get();
        return nullptr;
    };
    // The screen under test, the man it draws, and the two steps: from opens the screen that must
    // prefetch him, open goes on to the one that draws him.
    struct Row {
        e_ScreenName screen;
        std::function<CPlayerData*()> man;
        std::function<void()> from, open;
    };
    // The men are given as functions, so each is looked up when his row's turn comes and not while
    // the table is built.
    const Row rows[] = {
        {Goals, [] { return data().goals->findRival(data().stars->getAllStarsDictionary()); }, press(SeasonHome),
         press(Goals)},
        {Rankings, [] { return const_cast<CPlayerData*>(seasonLeader(*data().rankings, RankingType::MostRuns)); },
         press(RankingsSummary),
         [] { top().navigateTo(Rankings, make<Integer>(static_cast<int>(RankingType::MostRuns))); }},
        {PlayerNegotiations, marketStar, [&] { shell().UIButtonPressedCallback(nullptr, AllStarCard, marketStar()); },
         [&] { top().navigateTo(PlayerNegotiations, marketStar()); }},
        {RatingPrompt, captain, press(SeasonHome), [] { shell().displayRatingPrompt(); }},
        {SkillUpgrade, captain, press(CaptainSkill), [] { top().navigateTo(SkillUpgrade, make<Integer>(0)); }},
        {CoinToss, [] { return data().division->getOppositionTeam()->getTeamCaptain(); }, press(PreMatch),
         [] { top().reportDone(); }},
    };
    // Raised before use, so the six rows get hair 3 to 8, from Goals to CoinToss. A number of its
    // own for each row keeps a picture read for an earlier one from hiding a decode.
    int hair = 2;
    for (const Row& row : rows) {
        // One string serves as the trace, as the key of the manifest and as the name expected of
        // the open overlay.
        const std::string screen = screenTypeToString(row.screen);
        SCOPED_TRACE(screen);
        CPlayerData* man = row.man();
        ASSERT_TRUE(man);
        // Changed before the earlier screen opens, because that is when his parts are asked for.
        man->setAvatarHair(++hair);
        const std::string part = format("avatar_hair_%d_clr.png", hair);
        row.from();
        runFrames(1);
        finishPrefetching();
        // Had the recorded manifest held the part, it would be prefetched without any declaration
        // and the row would prove nothing.
        ASSERT_EQ(std::ranges::count(assets().manifest(screen).assets, std::pair{AssetKind::Picture, part}), 0)
            << "was recorded";
        assets().setWatchingDecodes(true);
        row.open();
        runFrames(1);
        assets().setWatchingDecodes(false);
        EXPECT_EQ(top().name(), screen);
        EXPECT_THAT(takeProblems(), testing::IsEmpty()) << "nothing is decoded as it opens";
        // Back to the common hair, so that the next row's man is again the only one who differs.
        man->setAvatarHair(1);
    }
    setGraphics(before);
}
