/*
 * Sends taps, drags, wheel turns and typed text to small scenes and checks what reacts and in what
 * order. Nodes and callbacks append marks to one string that the fixture holds. orderOfATap hands
 * that string back and empties it, so anything logged before its tap is returned as well.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddle{768, 1024};

// Holds the log by reference and writes to it on touches, so the log must outlive the node.
struct Toucher : Node {
    Toucher(char mark, std::string& log) : letter(mark), story(log) { setTouchEnabled(true); }
    bool onTouchBegan(const Touch&) override {
        story += letter;
        return true;
    }
    void onTouchMoved(const Touch&) override { story += '~'; }
    char letter;
    std::string& story;
};

class Touches : public EngineTest {
protected:
    Node* addToucher(Node* parent, char letter, int z) {
        auto* node = make<Toucher>(letter, story);
        parent->addChild(node, z);
        return node;
    }

    std::string orderOfATap() {
        tap(kMiddle);
        return std::exchange(story, "");
    }

    static Menu* menuWith(MenuCallback callback, Vec2 position) {
        auto* item = MenuItem::create(std::move(callback), ColorLayer::create(kWhite, {200, 100}));
        item->setPosition(position);
        return Menu::create({item});
    }

    std::string story;
};

TEST_F(Touches, GoFrontMostFirstUntilSwallowed) {
    // Drawing order is b, a, c, d: a negative z puts a child behind its parent, and 'd' joined
    // after 'a' at the same z. Touches go through that order backwards, which gives "dcab".
    Node* a = addToucher(scene(), 'a', 0);
    Node* behind = addToucher(a, 'b', -1);
    // Hidden, yet 'c' is still asked: a plain touch listener hears touches while invisible, unlike
    // the menu tested below.
    addToucher(a, 'c', INT_MAX)->setVisible(false);
    addToucher(scene(), 'd', 0);
    EXPECT_EQ(orderOfATap(), "dcab");
    behind->setGlobalZ(1);
    EXPECT_EQ(orderOfATap(), "bdca");
    behind->setSwallowsTouches(true);
    EXPECT_EQ(orderOfATap(), "b");
}

TEST_F(Touches, MoveAtMostOnceAFrame) {
    addToucher(scene(), 'a', 0);
    input().touchBegan(0, kMiddle);
    for (const int x : {1, 2, 3}) input().touchMoved(0, kMiddle + Vec2{x, 0});
    runFrames(2);
    EXPECT_EQ(story, "a~");
}

TEST_F(Touches, AMenuHeedsVisibilityButNotOpacityAndMayRemoveItself) {
    Menu* menu = nullptr;
    // Captures the variable rather than its value, because the menu exists only once menuWith has
    // returned.
    menu = menuWith([&] { story += '!', menu->removeFromParent(); }, kMiddle);
    scene()->addChild(menu);
    scene()->setVisible(false);
    EXPECT_EQ(orderOfATap(), "");
    scene()->setVisible(true);
    menu->setOpacity(0);
    drag(kMiddle, kMiddle + Vec2{300, 0}, 3);
    EXPECT_EQ(orderOfATap(), "!");
    EXPECT_EQ(orderOfATap(), "");
}

TEST_F(Touches, AToggleAdvancesBeforeItsCallback) {
    const auto choice = [] { return MenuItem::create(nullptr, ColorLayer::create(kWhite, {200, 100})); };
    const auto report = [&](MenuItem* item) { story += std::to_string(cast<ToggleItem>(item)->selectedIndex()); };
    auto* toggle = ToggleItem::create(report, {choice(), choice()});
    toggle->setPosition(kMiddle);
    scene()->addChild(Menu::create({toggle}));
    tap(toggle);
    // The toggle starts at index 0, so the first tap reports 1 and the second wraps round to 0. A
    // callback run before the change would give "01".
    EXPECT_EQ(orderOfATap(), "10");
}

TEST_F(Touches, ATableBuildsLazilyScrollsInsteadOfPressingAndSurvivesAReload) {
    TableView* table = nullptr;
    int built = 0;
    const auto makeRow = [&](int row) {
        ++built;
        return menuWith([&, row] { story += "button" + std::to_string(row), table->reload(); }, {300, 50});
    };
    table = TableView::create({600, 400}, {.rowCount = [] { return 100; },
                                           .rowHeight = [](int row) { return row == 0 ? 0.0F : 100.0F; },
                                           .makeRow = makeRow,
                                           .rowTouched = [&](int row) { story += " row" + std::to_string(row); }});
    // Puts the top edge at 1024 - 350 + 400 = 1074, so row 1 spans 974 to 1074 and its button is
    // centred on kMiddle. Row 0 has no height and is not built, which leaves rows 1 to 4 to fill
    // the 400.
    table->setPosition(kMiddle - Vec2{300, 350});
    scene()->addChild(table);
    EXPECT_EQ(built, 4);
    EXPECT_EQ(orderOfATap(), "button1 row1");

    drag(kMiddle, kMiddle + Vec2{0, 40}, 2);
    runSeconds(2);
    EXPECT_GT(table->offset(), table->topOffset() + 40);
    // This is 20 above the table's top edge, where a row that has scrolled up is clipped.
    tap(kMiddle + Vec2{0, 70});
    EXPECT_EQ(story, "") << "neither a drag nor a tap on a clipped row presses anything";
}

TEST_F(Touches, TheWheelScrollsTheListUnderItWithinItsEndsButNotThroughADialog) {
    auto* list = ScrollView::create({600, 400});
    list->setContentHeight(2000);
    list->setPosition(kMiddle - list->size().centre());
    scene()->addChild(list);
    scene()->addChild(menuWith(nullptr, kMiddle));
    const auto scrolledAfter = [&](Vec2 location, float notches) {
        input().wheelTurned(location, notches);
        runSeconds(3);
        return list->offset() - list->topOffset();
    };
    EXPECT_EQ(scrolledAfter(kMiddle, 1), 0);
    EXPECT_EQ(scrolledAfter({}, -1), 0);
    // Two notches move 320, so one moves 160; fifty would move 8000 but stop at 2000 - 400 = 1600.
    EXPECT_NEAR(scrolledAfter(kMiddle, -2), 320, 10);
    EXPECT_NEAR(scrolledAfter(kMiddle, -50), 1600, 10);
    showMessageBox("No connection.", "Offline");
    EXPECT_NEAR(scrolledAfter(kMiddle, 5), 1600, 10);
}

TEST_F(Touches, AnEditBoxCommitsBeforeTheButtonThatTookTheFocus) {
    Image(8, 8).savePng(files().writablePath("box.png"));
    auto* box = EditBox::create({400, 100}, files().writablePath("box.png"), "Helvetica-Bold.otf", 50);
    box->setPosition(768, 1500);
    box->setMaxLength(4);
    box->setAllCapitals(true);
    box->onCommitted = [&](const std::string& text) { story += text; };
    scene()->addChild(box);
    scene()->addChild(menuWith([&] { story += " pressed"; }, kMiddle));
    tap(box);
    // The 'a' is capitalised, the invalid byte and the line break are dropped, and the accented
    // letter stays as it is. The emoji counts as one character, which Backspace removes whole, so
    // of "bcde" only two letters still fit the limit of four.
    input().typeText("a\xff\n\u00e9\U0001F3CF");
    pressKey(Key::Backspace);
    input().typeText("bcde");
    EXPECT_EQ(orderOfATap(), "A\u00e9BC pressed");
}

TEST_F(Touches, AMessageBoxKeepsTouchesFromTheSceneUntilAnswered) {
    addToucher(scene(), 'a', 0);
    for (int again = 0; again < 2; ++again) showMessageBox("No connection.", "Offline");
    EXPECT_EQ(orderOfATap(), "");
    // One answer is enough after two requests, so the same message is not stacked twice.
    tap(director().topLayer()->findDescendant("message_box_OK"));
    EXPECT_EQ(orderOfATap(), "a");
}

} // namespace
