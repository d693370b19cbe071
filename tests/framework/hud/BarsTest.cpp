/*
 * Drives the currency bar at the head of a scene and the slot bar at its foot through real taps,
 * in each window that AnyWindowTest is run with. The fixture shares one wallet between the game
 * data and the currency controller, so a balance set on it reaches the label at the next showing
 * or update event. Taps are judged by the screens that navigation() collects in targets.
 */
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/MOXUserCurrencyDataEx.h"
#include "framework/EventNames.h"
#include "framework/FrameworkTest.h"
#include "framework/KZCommonController.h"
#include "framework/hud/MOXBottomHUD.h"
#include "framework/hud/MOXCurrencyHUDController.h"
#include "support/GameData.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Bars : public AnyWindowTest {
protected:
    // Shows the same controller again on each call, so a test can change the wallet or the store
    // flag between calls. The single frame run here is all the time that the bar gets before it is
    // looked up by name on the scene.
    MOXBaseLayer* showCurrency(bool store = true) {
        currency->showOn(scene(), store, true);
        runFrames(1);
        return scene()->child<MOXBaseLayer>("currency_hud");
    }

    static MOXFirstRunProcessController* firstRun() {
        return KZCommonController::getInstance()->getFirstRunProcessController();
    }

    GameData game;
    // Members are initialised in order of declaration: the wallet comes out of game, and the
    // controller below is given the wallet.
    MOXUserCurrencyDataEx* wallet = cast<MOXUserCurrencyDataEx>(game.user->getUserCurrencyData());
    Ref<MOXCurrencyHUDController> currency = MOXCurrencyHUDController::create(navigation(), wallet);
};

} // namespace

TEST_P(Bars, BalancesCountToTheirNewValuesAndFitTheirPlaces) {
    wallet->setZeltoDollars(1250);
    const Label* dollars = showCurrency()->labelNamed("Cash_Summary");
    EXPECT_EQ(dollars->text(), "1,250");

    wallet->setZeltoDollars(3750);
    events().dispatch(EventName::kCurrencyUpdated);
    runSeconds(0.25);
    // Showing the bar in mid-count must neither restart the count nor finish it. Halfway from 1250
    // to 3750 is 2500, and the pattern below takes 2500 to 2699.
    showCurrency();
    runSeconds(0.25);
    EXPECT_THAT(dollars->text(), testing::MatchesRegex("2,[56][0-9][0-9]"));
    runSeconds(0.5);
    EXPECT_EQ(dollars->text(), "3,750");

    wallet->setZeltoDollars(100'000'000);
    // No event is sent this time, so the showing alone must put the whole value in place within
    // its one frame.
    showCurrency();
    EXPECT_EQ(dollars->text(), "100,000,000");
    EXPECT_LE(dollars->boundingBox().size.width, 250.01);
}

TEST_P(Bars, TheBalancesAndTheStoreShowOnlyAfterTheFirstFinalAndTheStoreOpensWhenAvailable) {
    firstRun()->thirdMatchPlayed();
    const MOXBaseLayer* bar = showCurrency();
    EXPECT_FALSE(bar->labelNamed("Cash_Summary")->isShown());
    EXPECT_TRUE(bar->nodeNamed("PANEL_bar")->isShown());
    // This tap must lead nowhere, as must the two later ones on a dimmed and on a hidden store
    // button: the list at the end has one entry for the store and one for the settings.
    tap(bar->buttonNamed("BTN_store"));
    tap(bar->buttonNamed("BTN_settings"));

    firstRun()->firstFinalPlayed();
    showCurrency(false);
    EXPECT_TRUE(isOnScreen(bar->labelNamed("Cash_Summary")));
    EXPECT_EQ(bar->nodeNamed("BTN_store")->opacity(), 127);
    tap(bar->buttonNamed("BTN_store"));

    showCurrency();
    tap(bar->buttonNamed("BTN_store"));
    currency->hideFrom(Node::create());
    EXPECT_TRUE(bar->isVisible()) << "hidden only from the layer that it lies on";
    currency->hideFrom(scene());
    tap(bar->buttonNamed("BTN_store"));
    EXPECT_THAT(targets, ElementsAre(e_ScreenName::Settings, e_ScreenName::CurrencyBuy));
}

TEST_P(Bars, TheBottomBarLosesTwoSlotsDuringRecruitmentAndLightsAchievedGoals) {
    bool achieved = false;
    // The callback reads achieved by reference, so flipping it in the loop changes what the next
    // showing finds.
    auto* bar = MOXBottomHUD::create(navigation(), [&](HUDIndicatorType) { return achieved; });
    for (e_ScreenName screen : {e_ScreenName::RecruitHome, e_ScreenName::SeasonHome, e_ScreenName::SeasonHome}) {
        bar->showOn(scene(), screen);
        EXPECT_EQ(bar->nodeNamed("ICON_goals_achieved")->isShown(), achieved);
        // Cleared on each pass, so the count below is for one showing, and the last pass leaves
        // its four targets for the check after the loop.
        targets.clear();
        for (const char* slot : {"BTN_team", "BTN_you", "BTN_goals", "BTN_ranks"}) tap(bar->buttonNamed(slot));
        EXPECT_EQ(targets.size(), screen == e_ScreenName::RecruitHome ? 2U : 4U);
        achieved = !achieved;
    }
    using enum e_ScreenName;
    EXPECT_THAT(targets, ElementsAre(ManageTeam, CaptainHome, Goals, RankingsSummary));

    bar->hideFrom(Node::create());
    EXPECT_TRUE(bar->isVisible()) << "hidden only from the layer that it lies on";
    bar->hideFrom(scene());
    EXPECT_FALSE(bar->isVisible());
}

TEST_P(Bars, LieAtTheEdgesOfTheLayoutBox) {
    constexpr float kMostAir = 30;
    const float foot = ScreenState::getInstance()->getVisibleOrigin().y;
    const float head = foot + ScreenState::getInstance()->getVisibleSizeForLayoutManager().height;
    // A middle of head - 15 with a tolerance of 15 accepts a button whose top lies between 30
    // below the head and the head itself.
    EXPECT_NEAR(boxOf(showCurrency()->buttonNamed("BTN_settings")).maxY(), head - kMostAir / 2, kMostAir / 2);

    auto* bar = MOXBottomHUD::create(navigation(), nullptr);
    bar->showOn(scene(), e_ScreenName::SeasonHome);
    EXPECT_NEAR(boxOf(bar->buttonNamed("BTN_team")).minY(), foot + kMostAir / 2, kMostAir / 2);
}

IN_EVERY_WINDOW(Bars);
