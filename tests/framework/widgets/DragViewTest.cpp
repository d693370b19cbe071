/*
 * Drives a grid of draggable cards with simulated touches and checks where each card ends up, how
 * it is scaled and turned, and what the grid reports. The fixture is also the grid's delegate, so
 * the exchanges that the grid reports collect in one list during a test. Cards must be filled in
 * before the first touch, and frames must run after a touch before its effect is checked. Touches
 * and card positions use the same slot centres, which ties a finger to a card.
 */
#include "framework/widgets/MOXDragView.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kSide = 100;
// The pitch is 10 more than the side, so neighbouring cards never touch at rest: slot 0 covers x
// from 50 to 150 and slot 1 from 160 to 260.
constexpr float kPitch = 110;

class DragView : public EngineTest, public DragViewDelegate {
protected:
    void fill(int cells) {
        auto* nodes = Array::create();
        for (int slot = 0; slot < cells; ++slot) {
            auto* node = Node::create();
            node->setSize({kSide, kSide});
            node->setAnchor(anchor::kCentre);
            node->setPosition(slotCentre(slot));
            nodes->add(node);
        }
        grid->setDragViewData(nodes);
    }

    // Slot 10, the last one used, is centred at x = 100 + 110 * 10 = 1200, inside the grid's width
    // of 1536.
    static Vec2 slotCentre(int slot) { return {100 + kPitch * static_cast<float>(slot), 300}; }

    /// The cell that stands in a slot now, by its first slot.
    int cellIn(int slot) const {
        // Looks by position, whereas cell() looks by index. A card keeps its index when it moves,
        // so comparing the two shows who has moved; -1 means that no card covers the slot's
        // centre.
        for (const auto& child : grid->children())
            if (auto* cell = cast<DragViewCell>(child); cell && cell->boundingBox().contains(slotCentre(slot)))
                return static_cast<int>(cell->getCellIdx());
        return -1;
    }

    DragViewCell* cell(int index) const {
        for (const auto& child : grid->children())
            if (auto* found = cast<DragViewCell>(child); found && found->getCellIdx() == static_cast<unsigned>(index))
                return found;
        return nullptr;
    }

    static void moveTo(Vec2 point) {
        input().touchMoved(0, point);
        runFrames(1);
    }

    void cellPositionUpdated(unsigned, unsigned, DragViewCell* first, DragViewCell* second) override {
        // Records the indices of the cards themselves, not the two numbers that the grid passes.
        exchanges.emplace_back(first->getCellIdx(), second->getCellIdx());
    }

    MOXDragView* grid = [this] {
        auto* made = MOXDragView::createWithDimensions(1, 11);
        made->setDragViewSize(1536, 2048);
        made->setAnchor(anchor::kBottomLeft);
        made->setDelegate(this);
        scene()->addChild(made);
        return made;
    }();
    std::vector<std::pair<unsigned, unsigned>> exchanges;
};

} // namespace

TEST_F(DragView, ATapLiftsACardInFrontAndPutsItBackReportingItOnceWithNothingShaken) {
    fill(3);
    input().touchBegan(0, slotCentre(1));
    runFrames(1);
    EXPECT_EQ(cell(1)->scaleX(), 1.2F);
    EXPECT_GT(cell(1)->zOrder(), cell(0)->zOrder());
    EXPECT_EQ(grid->getState(), DragViewState::Dragging);
    input().touchEnded(0, slotCentre(1));
    runSeconds(0.5);

    EXPECT_EQ(grid->getState(), DragViewState::Idle);
    EXPECT_EQ(cell(1)->scaleX(), 1);
    EXPECT_EQ(cell(1)->position(), slotCentre(1));
    // A card dropped where it was lifted is still reported, as an exchange with itself.
    EXPECT_EQ(exchanges, (std::vector<std::pair<unsigned, unsigned>>{{1, 1}}));
    for (int index = 0; index < 3; ++index) EXPECT_EQ(cell(index)->rotation(), 0);
}

TEST_F(DragView, TheCardFollowsOnlyAFingerOnItAndTheShakenCardsKeepTheirAngles) {
    fill(3);
    const Vec2 nudged = slotCentre(0) + Vec2{20, 10};
    input().touchBegan(0, slotCentre(0));
    runFrames(1);
    moveTo(nudged);
    EXPECT_EQ(cell(0)->position(), nudged);
    // At y = 600 the finger is far above the card, which is centred at y = 310, so the card has to
    // stay at the last point where the finger was on it.
    moveTo(slotCentre(0) + Vec2{20, 300});
    EXPECT_EQ(cell(0)->position(), nudged) << "the finger has left the card";
    runSeconds(0.4);
    input().touchEnded(0, slotCentre(0) + Vec2{20, 300});
    runSeconds(0.5);

    EXPECT_EQ(cell(0)->position(), slotCentre(0));
    EXPECT_EQ(cell(0)->rotation(), 0);
    for (int index : {1, 2}) {
        EXPECT_NE(cell(index)->rotation(), 0) << "a card stops where its wobble has brought it";
        EXPECT_LE(std::abs(cell(index)->rotation()), 1);
    }
}

TEST_F(DragView, HoldingStillOverAFarCardMovesEachBetweenOnceAndTheDropFillsItsSlot) {
    fill(11);
    input().touchBegan(0, slotCentre(0));
    runFrames(1);
    // The stop of 0.15 seconds over slot 5 is too short to count as holding; the 0.3 seconds over
    // slot 10 are long enough.
    moveTo(slotCentre(5));
    runSeconds(0.15);
    moveTo(slotCentre(10));
    EXPECT_EQ(exchanges.size(), 0U) << "passing over a card moves nothing";
    runSeconds(0.3);
    ASSERT_EQ(exchanges.size(), 10U);
    // Card 0 changes places with each neighbour in turn, so the pairs run (1, 0), (2, 0) and so on
    // to (10, 0).
    for (unsigned moved = 1; moved <= 10; ++moved) EXPECT_EQ(exchanges[moved - 1], std::pair(moved, 0U));

    input().touchEnded(0, slotCentre(10));
    // Two frames leave the drop still under way, so that the next touch lands in the middle of it.
    runFrames(2);
    input().touchBegan(0, slotCentre(3));
    runFrames(1);
    EXPECT_EQ(grid->getState(), DragViewState::Dropping) << "no card is picked during the drop";
    input().touchEnded(0, slotCentre(3));
    runSeconds(0.5);
    // The others have each moved down by one: slot 0 holds card 1, slot 9 holds card 10, and slot
    // 10 holds card 0.
    for (int slot = 0; slot < 11; ++slot) EXPECT_EQ(cellIn(slot), slot == 10 ? 0 : slot + 1);
    EXPECT_EQ(exchanges.size(), 11U);
}

TEST_F(DragView, EveryCardUnderTheTouchGrowsButOnlyOneIsPicked) {
    auto* nodes = Array::create();
    // These cards overlap, covering x from 50 to 150 and from 110 to 210, so a touch at 130 is on
    // both.
    for (const float x : {100.0F, 160.0F}) {
        auto* node = Node::create();
        node->setSize({kSide, kSide});
        node->setAnchor(anchor::kCentre);
        node->setPosition(x, 300);
        nodes->add(node);
    }
    grid->setDragViewData(nodes);
    input().touchBegan(0, {130, 300});
    runFrames(1);
    EXPECT_EQ(cell(0)->scaleX(), 1.2F);
    EXPECT_EQ(cell(1)->scaleX(), 1.2F);
    input().touchEnded(0, {130, 300});
    runSeconds(0.5);
    EXPECT_EQ(exchanges.size(), 1U);
    for (int index : {0, 1}) EXPECT_EQ(cell(index)->scaleX(), 1);
}
