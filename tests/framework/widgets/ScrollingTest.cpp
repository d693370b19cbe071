/*
 * Turns the pages of a looping pager by calls and by swipes, and checks the size and place of a
 * scrollbar for given scroll offsets. The pager's fixture is also its delegate and records each
 * page announced. Announced pages count from 0, while the pager's own page numbers count from 1.
 * After each move the tests wait for the pager to come to rest, then check that the page on
 * screen, the page number and the selected dot agree.
 */
#include "framework/FrameworkTest.h"
#include "framework/widgets/ScrollLayer.h"
#include "framework/widgets/VerticalScrollbar.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Pager : public AnyWindowTest, public ScrollLayerDelegate {
protected:
    void open(int count) {
        for (int page = 0; page < count; ++page) pages.push_back(Layer::create());
        pager = ScrollLayer::layerWithLayers(pages, 1, true);
        pager->setDelegate(this);
        pager->initializePageIndicator(nullptr, false);
        Node* content = Node::create();
        content->setX(ScreenState::getInstance()->getSideMargin());
        content->addChild(pager);
        scene()->addChild(content);
    }

    /// Once all is still: the page in view, which the pager and its dots must agree on.
    int pageInView() {
        // A turn in these tests takes 0.2 seconds, so this wait outlasts it.
        runSeconds(0.25);
        // The page in view is the one whose origin lies within one unit of the scene's left edge,
        // wherever the pager has put the others.
        const auto page = std::ranges::find_if(pages, [](Node* one) { return std::abs(one->toScene({}).x) < 1; });
        const int index = static_cast<int>(page - pages.begin());
        EXPECT_EQ(pager->getCurrentPageNo(), index + 1);
        EXPECT_EQ(cast<Sprite>(pager->getPageIndicatorLayer()->children().at(index))->imageName(),
                  "pagedot_selected.png");
        return index + 1;
    }

    void movedToNewPage(int index) override { announced.push_back(index); }

    std::vector<Node*> pages;
    ScrollLayer* pager = nullptr;
    std::vector<int> announced;
};

using Scrollbar = FrameworkTest;

} // namespace

TEST_P(Pager, WrapsAroundBothWaysAndIgnoresATurnWhileMoving) {
    open(3);
    for (int page : {2, 3, 1}) {
        pager->moveToNextPage(0.2F);
        // This second call comes while the first turn is running and must be dropped. Otherwise
        // the pager would skip a page and announce two.
        pager->moveToNextPage(0.2F);
        EXPECT_EQ(pageInView(), page);
    }
    pager->moveToPreviousPage(0.2F);
    EXPECT_EQ(pageInView(), 3);
    EXPECT_THAT(announced, ElementsAre(1, 2, 0, 2));
}

TEST_P(Pager, JumpsToAnyPageAndGoesOnFromThere) {
    open(5);
    for (int page : {5, 1, 3, 2}) {
        pager->moveToPage(page);
        EXPECT_EQ(pageInView(), page);
        EXPECT_EQ(announced.back(), page - 1);
        pager->moveToNextPage(0.2F);
        // The remainder wraps the last page to the first: 5 % 5 + 1 is 1, while 3 % 5 + 1 is 4.
        EXPECT_EQ(pageInView(), page % 5 + 1);
    }
}

TEST_P(Pager, OnlyAQuickLongLowSwipeTurnsThePage) {
    open(3);
    struct Swipe {
        int y, distance, frames, page;
    };
    // The first three swipes each differ in one way from the fourth, which turns the page: too
    // slow, too short, or too high up. The fifth goes the other way and turns back to page 1.
    for (auto [y, distance, frames, page] :
         {Swipe{600, -300, 40, 1}, {600, -200, 5, 1}, {1300, -300, 5, 1}, {600, -300, 5, 2}, {600, 300, 5, 1}}) {
        drag({800, y}, {800 + distance, y}, frames);
        EXPECT_EQ(pageInView(), page) << distance << " in " << frames << " frames at " << y;
    }
}

TEST_P(Pager, OfTwoPagesTheOtherWaitsWhileDraggedAndComesInFromTheSideThatOpens) {
    open(2);
    const auto secondIsOnTheRight = [this] { return pages[1]->position().x > pages[0]->position().x; };
    input().touchBegan(0, {800, 600});
    // The finger crosses its starting point at 800 both ways, yet the second page must stay on the
    // left until the release shows which side opens.
    for (int x : {500, 900, 500}) {
        input().touchMoved(0, {x, 600});
        runFrames(1);
        EXPECT_FALSE(secondIsOnTheRight()) << "a drag moves no page but the pager";
    }
    input().touchEnded(0, {500, 600});
    runFrames(1);
    EXPECT_TRUE(secondIsOnTheRight());
    EXPECT_EQ(pageInView(), 2);

    pager->moveToPreviousPage(0.2F);
    // Stops part of the way through the turn, while the old page is still sliding off to the
    // right.
    runFrames(6);
    EXPECT_GT(pages[1]->toScene({}).x, 1) << "the page turned from slides out of view, not away at once";
    EXPECT_LT(pages[1]->toScene({}).x, director().visibleSize().width);
    EXPECT_EQ(pageInView(), 1);

    pager->moveToPage(2);
    EXPECT_FALSE(secondIsOnTheRight());
}

TEST_P(Pager, OnePageStaysInView) {
    open(1);
    EXPECT_EQ(pageInView(), 1);
    drag({800, 600}, {300, 600}, 5);
    pager->moveToNextPage(0.2F);
    EXPECT_EQ(pageInView(), 1);
}

IN_EVERY_WINDOW(Pager);

TEST_F(Scrollbar, FollowsTheViewAndShrinksAtTheEdgeWhenPulledPastIt) {
    ScrollView* view = ScrollView::create({400, 500});
    view->setPosition(100, 200);
    view->setContentHeight(1000);
    struct Case {
        float offset;
        Rect bar;
    };
    // The view covers y from 200 to 700 and shows half of its content, so the bar is 500 * 500 /
    // 1000 = 250 high. At -500 it starts at 200 + 250 = 450. At -750 the view is pulled 250 too
    // far: the bar loses half of that, is 125 high, and keeps its top at 700.
    for (auto [offset, bar] : {Case{-500, {490, 450, 20, 250}},
                               {0, {490, 200, 20, 250}},
                               {-750, {490, 575, 20, 125}},
                               {250, {490, 200, 20, 125}}}) {
        view->container()->setY(offset);
        EXPECT_EQ(boxOf(VerticalScrollbar::create(view, 10)->children().front()), bar) << offset;
    }
    // Content of 300 fits in a view of 500, so there is nothing to scroll and the bar has no
    // height.
    view->setContentHeight(300);
    EXPECT_EQ(VerticalScrollbar::create(view, 10)->children().front()->height(), 0);
}
