/*
 * Plays through the squad screens: ordering the eleven, bringing in bench players and signing
 * special players for one match. The tests act through taps and events, then check the squad list,
 * the dollars and the top screen together. Special players exist only once their list has been set
 * up, so that step comes before the bench is opened. Several tests tap before a change has
 * settled, or change the data behind the screen, to see that nothing is done twice or shown stale.
 */
#include "data/records/CTeamData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/TextUtils.h"
#include "season/MOXAllStarDataController.h"
#include "support/ClubTest.h"
#include "team/squad/MOXMorePlayersLayer.h"

using namespace engine;
using enum e_ScreenName;

namespace {

class SquadScreens : public ClubTest {
protected:
    static PlayerList& squad() { return data().userTeam()->getAllPlayers(); }
    static AllStarPlayerData& special() { return *data().stars->getSpecialPlayersPool().front(); }
    // Cards are numbered by batting order, which starts at 1: the player at index 4 has
    // player_card_5. The name has to be worked out again after a reorder.
    static std::string cardOf(const CPlayerData& player) {
        return "player_card_" + std::to_string(player.getBatOrder());
    }
    static Vec2 placeOf(const CPlayerData& player) {
        // Finds the player by the surname on show and gives the centre of the node that holds it,
        // in scene coordinates.
        const Node* name = shown(touppercc(player.getLastName()));
        return name->parent()->toScene(name->parent()->size().centre());
    }

    static void openBench() {
        goTo(ManageTeam);
        choose("BTN_more_players");
    }
    static void openContract() {
        data().stars->setupSpecialPlayersList();
        // Gives exactly the price, so one payment leaves 0 and a test can tell when it is taken.
        setDollars(special().getSpecialPlayerPrice());
        openBench();
        choose("special_player1");
    }
};

TEST_F(SquadScreens, DraggingReordersTheElevenOnlyWhileItIsInView) {
    goTo(ManageTeam);
    // A copy, since squad() returns the live list and a reference would change along with it.
    const PlayerList before = squad();
    const std::string saved = readSave(FileName::kUserTeam);
    const Vec2 second = placeOf(*before[1]), third = placeOf(*before[2]);
    const auto dragSecondOntoThird = [&] {
        // The finger is held for a moment before it moves and again before it lifts, so that the
        // drag plays out over several frames.
        input().touchBegan(0, second);
        runFrames(2);
        input().touchMoved(0, third);
        runSeconds(1);
        input().touchEnded(0, third);
        runSeconds(1);
    };

    // The offer now covers the eleven. The drag uses the places measured before it opened, and
    // must not reach the cards underneath.
    choose("bat_upgrade");
    dragSecondOntoThird();
    EXPECT_EQ(squad(), before);

    choose("BTN_back");
    EXPECT_FALSE(shown("BTN_cancel"));
    dragSecondOntoThird();
    EXPECT_EQ(squad()[1], before[2]);
    EXPECT_EQ(squad()[2], before[1]);
    EXPECT_NE(readSave(FileName::kUserTeam), saved);
}

TEST_F(SquadScreens, BenchPlayerTakesThePlaceOfAnyoneButTheCaptain) {
    const PlayerList before = squad();
    openBench();
    choose("bench_player1");
    EXPECT_FALSE(shown("BTN_one_match_contract"));
    press("BTN_add_to_team");
    // Tapped with no time allowed after the press above, so the card must not answer yet.
    tap(shown(cardOf(*before[4])));
    EXPECT_EQ(squad(), before) << "the cards wait for the screen to slide in";

    settle();
    // The captain's card is refused even when the cards do answer, and the screen goes on waiting
    // for another choice.
    choose(cardOf(*data().captain()));
    EXPECT_EQ(squad(), before);

    choose(cardOf(*before[4]));
    // The two change places: the bench player takes index 4 and the man he replaces takes the
    // first place on the bench.
    EXPECT_EQ(squad()[4], before[kPlayingEleven]);
    EXPECT_EQ(squad()[kPlayingEleven], before[4]);
    EXPECT_EQ(topScreen(), ManageTeam);
}

TEST_F(SquadScreens, PopupClosesOnATapBesideTheCard) {
    openBench();
    choose("bench_player1");
    choose("PANEL_player_card");
    // Neither a tap on the card itself nor a transaction meant for a staff upgrade may close the
    // popup.
    events().dispatch(EventName::kTransaction,
                      Integer::create(static_cast<int>(CurrencyTransactionType::StaffUpgrade)));
    EXPECT_EQ(topScreen(), ManageTeamPlayerPopup);
    // The point is in the card's own coordinates, 600 below its origin and so outside it.
    tap(top().nodeNamed("PANEL_player_card")->toScene({0, -600}));
    EXPECT_EQ(topScreen(), MorePlayers);
}

TEST_F(SquadScreens, SpecialPlayerIsPaidForOnceWhenSomebodyMakesWay) {
    openContract();
    EXPECT_TRUE(shown(formatNumberByAddingCommas(dollars())));
    choose("BTN_one_match_contract");
    // Choosing the contract takes no money yet. The price is paid only when a player makes way.
    EXPECT_EQ(dollars(), special().getSpecialPlayerPrice());

    const std::size_t size = squad().size();
    // The second card and the back button are pressed before the first choice has settled. Only
    // the first may count, or a second player would be moved or a second price charged.
    tap(shown("player_card_5"));
    tap(shown("player_card_6"));
    press("BTN_back");
    settle();
    EXPECT_EQ(topScreen(), ManageTeam);
    EXPECT_EQ(dollars(), 0);
    // The squad grows by one because the replaced player stays in it, while the special player
    // takes his place at index 4.
    EXPECT_EQ(squad().size(), size + 1);
    EXPECT_EQ(squad()[4]->getPlayerID(), special().getPlayerID());

    choose("BTN_more_players");
    EXPECT_FALSE(shown("special_player1")->isPressable());
    EXPECT_TRUE(shown("special_player2")->isPressable());
}

TEST_F(SquadScreens, UnpaidSpecialPlayerChangesNothingAndLeavesAWayOut) {
    openContract();
    setDollars(0);
    shell().replaceStarPlayerFromUpsell(&special());
    settle();
    // Opened this way, the screen offers neither button at first. The cancel button comes only
    // after the payment has failed, and it leads back to the bench.
    EXPECT_FALSE(shown("BTN_back") || shown("BTN_cancel"));

    const PlayerList before = squad();
    choose("player_card_5");
    EXPECT_EQ(squad(), before);
    ASSERT_EQ(topScreen(), NotEnoughCurrency);
    top().navigateTo(CloseScreen);
    choose("BTN_cancel");
    EXPECT_EQ(topScreen(), MorePlayers);
}

TEST_F(SquadScreens, ContractGoesOnAfterAShortfall) {
    openContract();
    setDollars(dollars() - 1);
    choose("BTN_one_match_contract");
    ASSERT_EQ(topScreen(), NotEnoughCurrency);
    top().navigateTo(CloseScreen);
    // The dollars are still one short here. The event alone takes the contract on to choosing who
    // makes way, since payment comes after that choice.
    events().dispatch(EventName::kTransaction,
                      Integer::create(static_cast<int>(CurrencyTransactionType::TeamPlayerPopup)));
    EXPECT_EQ(topScreen(), ReplacePlayer);
}

TEST_F(SquadScreens, ASpecialPlayerTappedShowsTheMarketAndTheBenchAsTheyAreNow) {
    data().stars->setupSpecialPlayersList();
    openBench();
    ASSERT_TRUE(shown("special_player1")->isPressable() && shown("bench_player1"));
    // Sold and benched behind the screen's back, with nothing announced.
    data().stars->getSpecialPlayersPool().front()->addPlayerToUserTeam(nullptr);
    // Cut after the sale, so that only the eleven remain, whatever the sale has added behind them.
    squad().resize(kPlayingEleven);

    // The tapped player's popup still opens, and the list behind it is brought up to date as well.
    choose("special_player2");
    EXPECT_EQ(topScreen(), ManageTeamPlayerPopup);
    top().navigateTo(CloseScreen);
    settle();
    EXPECT_FALSE(shown("special_player1")->isPressable());
    EXPECT_FALSE(shown("bench_player1"));
}

TEST_F(SquadScreens, BenchOffersSpecialPlayersOnlyInThrees) {
    data().stars->setupSpecialPlayersList();
    const StarList three = data().stars->getSpecialPlayersPool();
    // The test changes this same list later and only announces it, so the list has to outlive the
    // screen that shows it.
    StarList offers{three[0], three[1]};
    const ScreenPresenter& presenter = shell().state().screens;
    presenter.show(MOXMorePlayersLayer::create(presenter.nav, presenter.hud, data().userTeam(), offers, &staff()),
                   Display::Full);
    EXPECT_FALSE(shown("special_player1"));
    // With two offers no player is shown, and a card with another name takes the place.
    EXPECT_TRUE(shown("special_player1_card"));

    offers = three;
    events().dispatch(EventName::kSpecialPlayersListUpdated);
    EXPECT_TRUE(shown("special_player3"));
    EXPECT_FALSE(shown("special_player3_card"));

    offers.clear();
    // The bench is emptied together with the offers, and the one event has to refresh both.
    squad().resize(kPlayingEleven);
    events().dispatch(EventName::kSpecialPlayersListUpdated);
    EXPECT_FALSE(shown("special_player3") || shown("bench_player1"));
}

} // namespace
