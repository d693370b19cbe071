/*
 * Drags and taps the cards of a batting order in windows of several shapes, then checks the team's
 * order, the numbers shown and the players reported. The fixture holds a team of twelve, of whom
 * eleven have cards, and a test must show a layer before it touches one. Touches are aimed by
 * place in the order, so the same steps work in every window. The owner's goals are gathered from
 * events and are compared after the layer has been closed.
 */
#include "framework/EventNames.h"
#include "framework/FrameworkTest.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "framework/widgets/MOXTeamPlayingElevenLayer.h"
#include "match/records/Player.h"
#include "support/GameData.h"

using namespace engine;

namespace {

class PlayingEleven : public AnyWindowTest {
protected:
    void show(MOXTeamPlayingElevenLayer* made) {
        grid = made;
        grid->setPosition(ScreenState::getInstance()->getVisibleOriginWithOffset());
        scene()->addChild(grid);
    }

    /// The middle of a place in the batting order, counted from 1.
    static Vec2 place(int order) {
        // Places fill rows of three from the top left. Place 5 is row 1, column 1, so its offset
        // from the centre is (0, 120); place 11 is row 3, column 1, at (0, -360). Numbers above 11
        // give points beyond the last card.
        const int row = (order - 1) / 3, column = (order - 1) % 3;
        return director().visibleCentre() + Vec2{(column - 1) * 324, (1.5 - row) * 240};
    }

    static void carry(int from, int to, double holdSeconds) {
        input().touchBegan(0, place(from));
        input().touchMoved(0, place(to));
        // The finger rests on the target for this long before it lifts, which decides whether the
        // cards shift. The wait after the release lets the drop finish before the order is read.
        runSeconds(holdSeconds);
        input().touchEnded(0, place(to));
        runSeconds(0.2);
    }

    /// The numbers on the cards, in the order that they stand.
    static std::string numbersShown() {
        // Climbs from one card's number label to the node that holds all the cells. Each place is
        // then matched to the cell that covers it, so the result follows what is on screen rather
        // than the order of the children.
        const Node* cells = scene()->findDescendant(MOXPlayerCardNode::kBatOrderName)->parent()->parent()->parent();
        std::string numbers;
        for (int order = 1; order <= 11; ++order) {
            for (const auto& cell : cells->children()) {
                if (cell->containsPoint(place(order)))
                    numbers += cast<Label>(cell->findDescendant(MOXPlayerCardNode::kBatOrderName))->text() + " ";
            }
        }
        return numbers;
    }

    void close() {
        grid->remove();
        runFrames(1);
    }

    Ref<CTeamData> team = makeTeam("t", std::vector<std::pair<int, int>>(12, {5, 5}));
    MOXTeamPlayingElevenLayer* grid = nullptr;
    std::string goals;
    Subscription goalListener = events().listen(EventName::kOwnerGoal, [this](Object* id) { goals += textOf(id); });
};

} // namespace

TEST_P(PlayingEleven, HoldingACardOverAnotherShiftsThoseBetween) {
    show(MOXTeamPlayingElevenLayer::create(nullptr, nullptr, team, true));
    // The third player, c, lands in seventh place, and d, e, f and g each move up one. The next
    // carry takes k from eleventh place to first; l has no card and stays last.
    carry(3, 7, 0.4);
    EXPECT_EQ(idsOf(team->getAllPlayers()), "abdefgchijkl");
    carry(11, 1, 0.4);
    EXPECT_EQ(idsOf(team->getAllPlayers()), "kabdefgchijl");
    EXPECT_EQ(numbersShown(), "1 2 3 4 5 6 7 8 9 10 11 ");
    close();
    EXPECT_EQ(goals, "owner22");
}

TEST_P(PlayingEleven, PassingOverDroppingOutsideOrUndoingChangesNothing) {
    show(MOXTeamPlayingElevenLayer::create(nullptr, nullptr, team, true));
    // In turn: a hold that is too short, a drop at place 15, which is below the cards, a move that
    // the next carry undoes, and a touch on a hidden grid.
    carry(3, 7, 0.15);
    carry(3, 15, 0.4);
    carry(2, 5, 0.4);
    carry(5, 2, 0.4);
    grid->setVisible(false);
    carry(1, 4, 0.4);
    EXPECT_EQ(idsOf(team->getAllPlayers()), "abcdefghijkl");
    EXPECT_EQ(numbersShown(), "1 2 3 4 5 6 7 8 9 10 11 ");
    close();
    EXPECT_EQ(goals, "");
}

TEST_P(PlayingEleven, AnyoneButTheCaptainCanBePickedOnceTheCardsAreEnabled) {
    // Index 4 is player e, whose card is at place 5.
    team->getAllPlayers()[4]->setPlayerAsTeamCaptain();
    show(MOXTeamPlayingElevenLayer::create(nullptr, nullptr, team, false));
    std::string picked;
    grid->setPlayerSelectedCallback([&](CPlayerData* player) { picked += player->getPlayerID(); });
    grid->setCancelButtonCallback([&] { picked += "!"; });
    grid->setButtonVisible(MOXTeamPlayingElevenLayer::kMorePlayersButton, false);

    // This tap comes before the cards are enabled, so b must not appear among the picked.
    tap(place(2));
    grid->setPlayerButtonsEnabled(true, false);
    // Place 1 picks a, place 5 is the captain and picks no one, place 11 picks k, and place 12 is
    // the cancel button, which adds the "!".
    for (int order : {1, 5, 11, 12}) tap(place(order));
    EXPECT_EQ(picked, "ak!");
}

TEST_P(PlayingEleven, InAMatchEveryCardReportsItsPlayer) {
    std::vector<Ref<Player>> players;
    for (const auto& record : team->getAllPlayers()) players.emplace_back(Player::create(record));
    show(MOXTeamPlayingElevenLayer::create(players, true));
    std::vector<Ref<Player>> picked;
    grid->setPlayerSelectedCallbackForEngine([&](Player* player) { picked.emplace_back(player); });

    for (int order = 1; order <= 12; ++order) tap(place(order));
    // The twelfth player has no card, and the tap at place 12 reports no one, so he is taken off
    // before the lists are compared.
    players.pop_back();
    EXPECT_EQ(picked, players);
}

TEST_P(PlayingEleven, OnItsOwnEveryCardIsWhollyInTheWindow) {
    auto* alone = MOXTeamPlayingElevenLayer::create(nullptr, nullptr, team, false);
    alone->centreOnScreen();
    scene()->addChild(alone);
    for (int card = 1; card <= 11; ++card)
        EXPECT_TRUE(isOnScreen(alone->findDescendant(engine::format("player_card_%d", card)))) << card;
}

IN_EVERY_WINDOW(PlayingEleven);
