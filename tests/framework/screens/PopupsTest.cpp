/*
 * Checks that a confirmation and a loader keep touches from a button that lies below them. That
 * button and the two answers append words to heard, so the order of the words tells which taps got
 * through.
 */
#include "framework/FrameworkTest.h"
#include "framework/screens/KZLoaderScreen.h"
#include "framework/screens/MOXConfirmationLayer.h"

using namespace engine;

namespace {

class Popups : public AnyWindowTest {
protected:
    Popups() {
        below->setPosition(director().visibleCentre());
        scene()->addChild(Menu::create({below}));
    }

    std::string heard;
    MenuItem* below = MenuItem::create([this] { heard += "below "; }, Sprite::create("BTN_back.png"));
};

} // namespace

TEST_P(Popups, TheConfirmationTakesEveryTouchWhileItShows) {
    auto* popup = MOXConfirmationLayer::create(nullptr, nullptr);
    popup->setConfirmationYesCallback([this] { heard += "yes "; });
    popup->setCOnfirmationNoCallback([this] { heard += "no "; });
    popup->setConfirmationTitleLabel("Leave now?");
    scene()->addChild(popup);
    EXPECT_EQ(popup->labelNamed("confirmation_title_label")->text(), "LEAVE NOW?");
    EXPECT_NEAR(boxOf(popup->nodeNamed("PANEL_confirmation")).centre().x, director().visibleCentre().x, 3);

    for (bool shown : {true, false}) {
        popup->displayConfirmationLayer(shown);
        // While the layer shows, the tap on below is swallowed and yes and no are heard; once it
        // is hidden, below alone is heard.
        for (const MenuItem* button : {below, popup->buttonNamed("BTN_yes"), popup->buttonNamed("BTN_no")}) tap(button);
    }
    EXPECT_EQ(heard, "yes no below ");

    // The Back key counts as a No, here even after the last pass has hidden the layer.
    pressKey(Key::Back);
    runSeconds(0.3);
    EXPECT_EQ(heard, "yes no below no ");
}

TEST_P(Popups, TheLoaderSwallowsTouchesUntilItIsRemoved) {
    auto* loader = KZLoaderScreen::create();
    scene()->addChild(loader);
    // Swallowed by the loader; the same tap after the removal gives the one word expected.
    tap(below);
    loader->removeFromParent();
    tap(below);
    EXPECT_EQ(heard, "below ");
}

IN_EVERY_WINDOW(Popups);
