/*
 * Builds a sample screen from a layout of its own and follows it through building, sliding in,
 * leaving and removal. The fixture replaces the layouts and the copy before it makes the screen,
 * adds it to the scene and then calls restorePreviousState(). What happens comes back by three
 * routes: heard for the screen's own hooks, bars for the HUD callback and targets for navigation.
 * Timings in the tests follow from the delays and durations in the layout, so the two must be
 * changed together.
 */
#include "framework/screens/MOXBaseLayer.h"

#include <chrono>
#include <thread>

#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/FrameworkTest.h"
#include "framework/screens/KZLayoutManager.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The title stands before the panel that is its parent, so building in plain list order would
// fail. The panel needs 0.2 s of delay and 0.3 s of movement to arrive, 0.5 s in all. BTN_close is
// bound by nobody, and a placeholder hangs on it to show that children of a missing button are
// left out too.
constexpr const char* kLayouts = R"({"screens": [{"screen": "upsell_layer", "assets": [
    {"name": "title", "type": "label", "parent": "panel", "font_size": "size_title2", "font_color": "ff0000",
     "position": {"x": 1, "y": 0.5, "anchor_x": 1, "anchor_y": 0}},
    {"name": "panel", "type": "layer_color", "width": 0.5, "height": 0.25,
     "position": {"x": 0.5, "y": 0.5, "anchor_x": 0.5, "anchor_y": 0.5},
     "tran_in": {"x": -1, "y": 0.5, "delay": 0.2, "duration": 0.3, "easing": "Quad.easeOut"},
     "tran_out": {"x": 2, "y": 0.5, "delay": 0, "duration": 0.2, "easing": "Quad.easeIn"}},
    {"name": "BTN_back", "type": "button", "position": {"x": 0.1, "y": 0.1, "anchor_x": 0.5, "anchor_y": 0.5}},
    {"name": "BTN_next", "type": "button", "button_response_screen": "pre_match", "sound": "tick",
     "position": {"x": 0.8, "y": 0.1, "anchor_x": 0.5, "anchor_y": 0.5},
     "tran_out": {"x": 0.8, "y": 0.1, "delay": 0, "duration": 0.2, "easing": "Quad.easeIn"}},
    {"name": "BTN_close", "type": "button"},
    {"name": "top_corner", "type": "placeholder_node",
     "position": {"x": 0.9, "y": 0.9, "anchor_x": 0.5, "anchor_y": 0.5}},
    {"name": "on_unused_button", "type": "placeholder_node", "parent": "BTN_close"},
    {"name": "hud", "type": "is_currency_hud_needed"}, {"name": "bar", "type": "is_bottom_hud_needed"},
    {"name": "no_store", "type": "hide_store_btn_flag"}, {"name": "popup", "type": "is_pop_up"}]}]})";

struct SampleScreen : MOXBaseLayer {
    using MOXBaseLayer::setScreenName;

    // Binding has to come before building, because a button that is not bound by then is not
    // built.
    bool init(NavigationCallback navigation, HUDCallback hud) {
        MOXBaseLayer::init(std::move(navigation), std::move(hud));
        bindLeaveButton(kNextButton);
        buildScreen("upsell_layer");
        return true;
    }
    // These overrides write to heard in the order in which they are called, so a test can check
    // both what came and how often.
    void transitionInComplete() override { heard.emplace_back("arrived"); }
    void backButtonPressed(MenuItem*) override { heard.emplace_back("back"); }
    void rewardAnimCompleted(const std::string& key) override { heard.push_back(key); }

    std::vector<std::string> heard;
};

/// Shown behind a picture of its own, it builds its layout a while later, as the intro does behind its logo.
struct LaterScreen : MOXBaseLayer {
    // Only the name is set and no layout is built; the name is what the manifest in the last test
    // is keyed by.
    bool init(NavigationCallback navigation, HUDCallback hud) {
        MOXBaseLayer::init(std::move(navigation), std::move(hud));
        setName("later_screen");
        return true;
    }
};

class BaseLayer : public FrameworkTest {
protected:
    BaseLayer() {
        overrideResource(FileName::kScreenLayouts, kLayouts);
        overrideResource(FileName::kCopyData, R"([{"id": "title", "text": "Howzat"}])");
        screen =
            makeInitialised<SampleScreen>(navigation(), [this](bool top, bool bottom, bool store, bool gear, auto) {
                // Keeps the latest request as four digits: top bar, bottom bar, store, gear. The
                // fifth argument is ignored.
                bars = engine::format("%d%d%d%d", top, bottom, store, gear);
            });
        scene()->addChild(screen);
        screen->restorePreviousState();
    }

    // Waits past the 0.5 s of the slide and drops the "arrived" it caused, so that heard starts
    // empty for the test proper.
    void settle() {
        runSeconds(0.6);
        screen->heard.clear();
    }

    SampleScreen* screen;
    std::string bars;
};

} // namespace

TEST_F(BaseLayer, BuildsParentsFirstAndOnlyTheButtonsThatAreBound) {
    const Label* title = screen->labelNamed("title");
    EXPECT_EQ(title->name(), "HOWZAT");
    EXPECT_EQ(title->color(), Color(255, 0, 0));
    // The panel takes 0.5 of the width and 0.25 of the height of a box of 1152 by 2048, which
    // gives 576 by 512. The title, at 1 and 0.5 of the panel, then lies at 576 and 256.
    EXPECT_EQ(title->parent()->size(), Size(576, 512));
    EXPECT_EQ(title->position(), Vec2(576, 256));
    EXPECT_FALSE(screen->findElement("BTN_close"));
    EXPECT_FALSE(screen->findElement("on_unused_button"));
    EXPECT_TRUE(screen->getIsPopup());
    // Both bars are wanted and the gear shows, but the layout's hide_store_btn_flag turns the
    // store digit to 0.
    EXPECT_EQ(bars, "1101");
    // Leaving out the unbound button and its child must not be reported as a problem, whereas
    // setting text on something that is no label is.
    EXPECT_TRUE(takeProblems().empty());

    screen->setText("panel", "not a label");
    EXPECT_THAT(takeProblems(), ElementsAre("element: upsell_layer/panel"));
}

TEST_F(BaseLayer, ElementsSlideInAndTheScreenHearsWhenTheLastHasArrived) {
    // Stops 0.05 s short of the arrival at 0.5 s; the next 0.1 s carries it past.
    runSeconds(0.45);
    EXPECT_LT(screen->nodeNamed("panel")->position().x, director().visibleCentre().x);
    EXPECT_TRUE(screen->heard.empty());
    runSeconds(0.1);
    EXPECT_EQ(screen->nodeNamed("panel")->position(), director().visibleCentre());
    EXPECT_THAT(screen->heard, ElementsAre("arrived"));
}

TEST_F(BaseLayer, ATallWindowCentresTheBoxThatElementsAreLaidOutIn) {
    for (Size window : {kTallPhone, kPhone}) {
        useWindow(window);
        auto* built = makeInitialised<SampleScreen>(navigation(), nullptr);
        scene()->addChild(built);
        built->restorePreviousState();
        runSeconds(0.6);
        // The box is as high as the width divided by 0.56, and what is left of the height is
        // shared equally above and below. A view 560 wide and 1200 high would have a box of 1000
        // and 100 of air at each end.
        const float air = (director().visibleSize().height - director().visibleSize().width / 0.56F) / 2;
        const float boxFoot = window == kTallPhone ? air : 0;
        const float tenth = ScreenState::getInstance()->getVisibleSizeForLayoutManager().height / 10;
        for (auto [name, tenths] : {std::pair{"BTN_back", 1}, {"BTN_next", 1}, {"top_corner", 9}})
            EXPECT_NEAR(KZLayoutManager::placedNode(built->nodeNamed(name))->position().y, boxFoot + tenths * tenth,
                        0.5F)
                << name << " in " << window.height;
        // Takes the screen away before the next window is set, so each window is measured on a
        // newly built one.
        built->removeFromParent();
    }
}

TEST_F(BaseLayer, LeavingSlidesOutAndNavigatesOnceHoweverOftenItIsTapped) {
    settle();
    tap(screen->buttonNamed("BTN_next"));
    EXPECT_THAT(sounds, ElementsAre("tick.wav"));
    // The back button goes at once, with the bottom bar and the gear, while the top bar stays
    // through the slide.
    EXPECT_FALSE(screen->buttonNamed("BTN_back")->isVisible());
    EXPECT_EQ(bars, "1000");

    // A second tap and the Back key during the leaving must add neither another target nor a
    // "back".
    tap(screen->buttonNamed("BTN_next"));
    pressKey(Key::Back);
    runSeconds(0.3);
    EXPECT_FALSE(isOnScreen(screen->nodeNamed("panel")));
    // The panel is already off the screen after 0.3 s, but navigation comes later, within the next
    // second.
    EXPECT_TRUE(targets.empty());
    runSeconds(1);
    EXPECT_THAT(targets, ElementsAre(e_ScreenName::PreMatch));
    EXPECT_TRUE(screen->heard.empty());
}

TEST_F(BaseLayer, TheBackKeyPressesTheBackButtonOnceAfterAPause) {
    settle();
    pressKey(Key::Back);
    // The second press falls in the pause of the first and must not lead to a second "back".
    pressKey(Key::Back);
    runSeconds(0.15);
    EXPECT_TRUE(screen->heard.empty());
    runSeconds(0.5);
    EXPECT_THAT(screen->heard, ElementsAre("back"));
}

TEST_F(BaseLayer, TheBackKeyLeavesCoveredHiddenAndExemptScreensAlone) {
    settle();
    // Each obstacle is put up and then taken away again, so that it alone can be the reason why
    // the key does nothing.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { screen->setBackgroundState(on); },
        [&](bool on) { screen->setShowing(!on); },
        [&](bool on) { screen->setElementVisible("BTN_back", !on); },
        [&](bool on) { screen->setScreenName(on ? e_ScreenName::NotEnoughCurrency : e_ScreenName::None); },
    };
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        pressKey(Key::Back);
        runSeconds(0.5);
        obstacle(false);
    }
    EXPECT_TRUE(screen->heard.empty());
}

TEST_F(BaseLayer, EachRewardFlightCompletesWithItsLastLanding) {
    const auto land = screen->getRewardIterationCallback();
    // Landings are counted for each key apart. Cash completes at its third landing, the fourth of
    // the six here; the one after that begins a new flight, and token stands at two of three.
    for (const char* key : {"cash", "token", "cash", "cash", "cash", "token"}) land(3, key);
    EXPECT_THAT(screen->heard, ElementsAre("cash"));

    // The callback outlives its screen. The landing below would be the third for token, yet it
    // must not announce a completed flight once the screen is gone.
    screen->remove();
    runFrames(1);
    const Subscription listener = events().listen(EventName::kRewardAnimCompleted, [] { FAIL(); });
    land(3, "token");
}

TEST_F(BaseLayer, AScreenShownBeforeItsLayoutIsBuiltHoldsWhatItsManifestNamesWhileItShows) {
    Graphics* before = graphics();
    ASSERT_TRUE(graphicsForCapture());
    const std::string picture = files().writablePath("later.png");
    ASSERT_TRUE(Image(16, 8).savePng(picture));
    assets().setManifests({{"later_screen", {{{AssetKind::Picture, picture}}, {}}}});
    auto* later = makeInitialised<LaterScreen>(navigation(), nullptr);
    scene()->addChild(later);
    later->restorePreviousState();
    // Loading needs real time as well as frames, hence the sleep. The limit of 4000 frames ends
    // the wait if the assets never come to rest.
    for (int frames = 0; !assets().isIdle() && frames < 4000; ++frames) {
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Texture* prefetched = textures().loaded(picture, false);
    ASSERT_NE(prefetched, nullptr) << "prefetched as it showed";
    EXPECT_TRUE(prefetched->isShared()) << "held by the screen, not by the cache alone, which may drop it";

    later->removeFromParent();
    // Gives the removed screen time to be let go of before its hold on the texture is looked at.
    runFrames(2);
    EXPECT_FALSE(prefetched->isShared()) << "let go of with the screen";
    setGraphics(before);
}
