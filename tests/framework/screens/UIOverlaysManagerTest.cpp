/*
 * Pushes small overlays onto a stack and reads the whole stack back as one line of text after each
 * step. push() turns a Mode into the flags of overlayNeedsDisplay(), and state() writes which
 * overlays are hidden, shown or in the background. The later tests cover drawing order, closing
 * down to a screen, overlays that open during a closing, and removal of the stack itself.
 */
#include "framework/screens/UIOverlaysManager.h"

#include "framework/FrameworkTest.h"

using namespace engine;

namespace {

struct PlainOverlay : UIOverlay {
    using UIOverlay::setIsPopup;

    // The base class shows first, so onShow runs with the overlay already shown and may itself
    // change the stack.
    void show() override {
        UIOverlay::show();
        if (onShow) onShow(name());
    }

    std::function<void(const std::string&)> onShow;
};

enum class Mode { Replace, Full, Over, Popup };

class OverlayStack : public FrameworkTest {
protected:
    OverlayStack() { scene()->addChild(stack); }

    PlainOverlay* push(const std::string& name, Mode mode) {
        auto* overlay = makeInitialised<PlainOverlay>(nullptr);
        overlay->setName(name);
        // Set before the overlay is handed over, since Over and Popup pass the same two flags and
        // differ in this alone.
        overlay->setIsPopup(mode == Mode::Popup);
        stack->overlayNeedsDisplay(overlay, mode == Mode::Replace, mode == Mode::Replace || mode == Mode::Full);
        return overlay;
    }

    /// Bottom first: "(a)" is hidden, "a*" in the background.
    std::string state() const {
        std::string text;
        for (const auto& overlay : stack->getOverLayArray()) {
            // Asks the content node and not the overlay, so an overlay that is still on the stack
            // can count as hidden.
            const bool shown = overlay->getContentNode()->isShown();
            text += shown ? overlay->name() + (overlay->getBackgroundState() ? "*" : "") : "(" + overlay->name() + ")";
        }
        return text;
    }

    UIOverlaysManager* stack = UIOverlaysManager::create();
};

} // namespace

TEST_F(OverlayStack, ClosingPutsTheOthersBackAsTheyWere) {
    push("a", Mode::Full);
    UIOverlay* b = push("b", Mode::Over);
    UIOverlay* c = push("c", Mode::Full);
    UIOverlay* d = push("d", Mode::Popup);
    // b lay over a, c then hid both, and the popup d only put c in the background.
    EXPECT_EQ(state(), "(a)(b)c*d");
    // Closing d a second time must change nothing. Closing c brings back a and b together, with a
    // in the background as before.
    for (auto [closed, left] : {std::pair{d, "(a)(b)c"}, {d, "(a)(b)c"}, {c, "a*b"}, {b, "a"}}) {
        stack->closeOverlay(closed);
        EXPECT_EQ(state(), left);
    }
}

TEST_F(OverlayStack, AReplacementTakesTheTopsPlaceAndANameIsNeverOpenTwice) {
    push("a", Mode::Full);
    UIOverlay* b = push("b", Mode::Full);
    UIOverlay* c = push("c", Mode::Replace);
    // The name a is already open lower down, so this push is refused as a whole: c is not replaced
    // either.
    push("a", Mode::Replace);
    EXPECT_EQ(state(), "(a)c");
    EXPECT_FALSE(b->parent());
    stack->closeOverlay(c);
    EXPECT_EQ(state(), "a");
}

TEST_F(OverlayStack, PopupsLieAboveScreensButSwallowNothingWhileHidden) {
    push("a", Mode::Full);
    UIOverlay* popup = push("popup", Mode::Popup);
    // The popup would block touches while shown. The store, pushed later, hides it but still lies
    // below it, at 1 against 100, so the tap must pass through the hidden popup.
    popup->blockTouchesToLowerLayers(true);
    UIOverlay* store = push("store", Mode::Full);
    EXPECT_EQ(popup->zOrder(), 100);
    EXPECT_EQ(store->zOrder(), 1);

    int taps = 0;
    MenuItem* button = MenuItem::create([&] { ++taps; }, Sprite::create("BTN_back.png"));
    button->setPosition(director().visibleCentre());
    store->getContentNode()->addChild(Menu::create({button}));
    tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(OverlayStack, ClosesDownToAnOpenScreenOrAltogether) {
    for (const char* name : {"main_menu", "goals_layer", "x", "y"}) push(name, Mode::Full);
    // No overlay of that screen is open, so nothing closes. Goals is open as goals_layer, and the
    // two above it go.
    stack->closeTopOverlaysBeforeScreen(e_ScreenName::Staff);
    EXPECT_EQ(state(), "(main_menu)(goals_layer)(x)y");
    stack->closeTopOverlaysBeforeScreen(e_ScreenName::Goals);
    EXPECT_EQ(state(), "(main_menu)goals_layer");
    stack->closeAllOverlays();
    EXPECT_TRUE(stack->getUIOverlaysLayer()->children().empty());
    // Replacing on an empty stack is allowed, and the drawing order starts again from 0.
    EXPECT_EQ(push("z", Mode::Replace)->zOrder(), 0);
}

TEST_F(OverlayStack, ClosingAllClosesEachBottomFirstAndLeavesNoneThatOpenedMeanwhile) {
    std::string shown;
    PlainOverlay* a = push("a", Mode::Full);
    PlainOverlay* b = push("b", Mode::Over);
    PlainOverlay* c = push("c", Mode::Over);
    // Set after the pushes, so that the first showings are not written down.
    for (PlainOverlay* overlay : {a, c}) overlay->onShow = [&](const std::string& name) { shown += name; };
    b->onShow = [&](const std::string& name) {
        shown += name;
        // Opens an offer in the middle of the closing, as long as c is still there. The closing
        // must take this newcomer away as well.
        if (!stack->isOverlayAlreadyPresent(c)) return;
        auto* offer = makeInitialised<PlainOverlay>(nullptr);
        offer->setName("offer");
        offer->setIsPopup(true);
        stack->overlayNeedsDisplay(offer, false, false);
    };
    stack->closeAllOverlays();
    EXPECT_EQ(shown, "bcc") << "closing a shows b and c again, closing b shows c";
    EXPECT_TRUE(stack->getOverLayArray().empty());
    EXPECT_TRUE(stack->getUIOverlaysLayer()->children().empty());
}

TEST_F(OverlayStack, GoingAwayHidesOnlyTheTopOverlay) {
    // The references keep both overlays alive after the stack has left the scene, so they can
    // still be asked.
    const Ref<UIOverlay> below = push("a", Mode::Full);
    const Ref<UIOverlay> top = push("b", Mode::Over);
    scene()->removeChild(stack);
    runFrames(1);
    // The lower overlay keeps its own visible flag, as the stack hides just its top one when it
    // goes.
    EXPECT_TRUE(below->getContentNode()->isVisible());
    EXPECT_FALSE(top->getContentNode()->isVisible());
    EXPECT_FALSE(top->getShowing());
}
