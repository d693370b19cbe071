/*
 * Builds the steps that the tour's stops are made of, each a function that acts on a Visitor when
 * the step is taken, not when it is built. They come in two kinds: those wrapped by `settling` or
 * `inShell` let the screen come to rest after the action, while plain ones leave it in motion for
 * the next step to catch. Some go through touches and the bot, others straight to the shell, its
 * data or the simulated clock. A step that cannot do its work throws, which ends the way to that
 * stop.
 */
#include "gallery/Steps.h"

#include <stdexcept>

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/MOXUserData.h"
#include "framework/FileNames.h"
#include "framework/screens/UIOverlaysManager.h"
#include "framework/support/JsonFiles.h"
#include "gallery/Visitor.h"
#include "host/Config.h"
#include "match/MatchEvents.h"
#include "match/delivery/BallOutput.h"
#include "match/scene/GamePlay.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "services/backup/MOXBackupDataLoadingLayer.h"
#include "shell/KZShellController.h"
#include "shell/ShellState.h"
#include "support/FinishedMatch.h"

using namespace engine;

namespace {

constexpr const char* kHome = "season_home_layer";
constexpr double kSecondsPerHour = 60 * 60;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;
/// Balls that may be tried for a six: those left in the over after the first.
constexpr int kBallsForASix = 5;

KZShellController& shell() {
    return *KZShellController::getInstance();
}

ShellGameData& data() {
    return shell().state().data;
}

// The action is moved into the step, which outlives the call that built it. `settle` runs after
// the action returns, so an action that throws leaves the screen as it was at that moment.
Step settling(std::function<void(Visitor&)> action) {
    return Step([action = std::move(action)](Visitor& visitor) {
        action(visitor);
        visitor.settle();
    });
}

Step inShell(std::function<void()> action) {
    return settling([action = std::move(action)](Visitor&) { action(); });
}

int balanceOf(currency_type currency) {
    const MOXUserCurrencyData& wallet = *data().user->getUserCurrencyData();
    return currency == currency_type::ZeltoTokens ? wallet.getAvailableZeltoTokens()
                                                  : wallet.getAvailableZeltoDollars();
}

// The pool of star players is handed over first, whatever the type. Types without a case of their
// own are tried as an offer of a star player. False means that the offer cannot be made now.
bool makeOffer(UpsellType type) {
    MOXUpsellDataController& offers = *data().upsells;
    offers.setStarPlayerPoolList(data().stars->getSpecialPlayersPool());
    switch (type) {
        case UpsellType::TokenBundle: return offers.checkIAPUpsellAvailability(1);
        case UpsellType::Staff: return offers.checkStaffUpsellAvailability(true);
        case UpsellType::CaptainSkill: return offers.checkCaptainSkillUpsellAvailability(data().captain());
        default: return offers.checkStarPlayerUpsellAvailability();
    }
}

} // namespace

// Lets a bare string in a list of steps stand for a tap that settles, unlike `step::tap`, which
// does not. The pointer is kept, not the text, so the string must live as long as the step, as a
// literal does.
Step::Step(const char* button) : Step(settling([button](Visitor& visitor) { visitor.tap(button); })) {}

namespace step {

// Borrows the action of `glimpse` and settles after it, so the two differ only in the state they
// leave the screen in.
Step until(std::string sight) {
    return settling(glimpse(std::move(sight)).take);
}

Step swipe() {
    return settling(&Visitor::swipe);
}

Step back() {
    return settling([](Visitor& visitor) { visitor.driver().pressKey(Key::Back); });
}

Step glimpse(std::string sight) {
    return Step([=](Visitor& visitor) { visitor.bot().playOn([&] { return visitor.sees(sight); }); });
}

// Unlike `glimpse`, this does not ask the bot to play, so the sight has to come without further
// touches.
Step await(std::string sight) {
    return Step([=](Visitor& visitor) { visitor.waitUntil(sight, [&] { return visitor.sees(sight); }); });
}

Step await(GameState state) {
    return Step([=](Visitor& visitor) {
        visitor.waitUntil("that moment of the match",
                          [&] { return GamePlay::getRunning() && GamePlay::getRunning()->getGameState() == state; });
    });
}

Step tap(const std::string& button) {
    return Step([=](Visitor& visitor) { visitor.tap(button); });
}

Step tapMiddle() {
    return Step([](Visitor& visitor) { visitor.driver().tap(director().frameSize().centre()); });
}

Step wait(double seconds) {
    return Step([=](Visitor& visitor) { visitor.driver().runSeconds(seconds); });
}

Step awaitBall(int framesToGo) {
    return Step([=](Visitor& visitor) {
        visitor.waitUntil("a ball", [&] {
            const auto ball = GamePlay::getRunning() ? GamePlay::getRunning()->sightBall() : std::nullopt;
            // True as soon as the ball is held or has that many frames or fewer to go. With 3 it
            // stops just before the sweet spot, and with -5 five frames past it.
            return ball && (ball->m_bHeld || ball->m_iFramesToSweetSpot <= framesToGo);
        });
    });
}

Step hit(int framesLate) {
    return Step([=](Visitor& visitor) {
        // Frames late are negative frames to go: `hit(5)` waits for -5. The next line uses the
        // ball unchecked, so it relies on the wait to end with one in sight.
        awaitBall(-framesLate).take(visitor);
        visitor.driver().tap(*GamePlay::getRunning()->sightBall()->m_ptrButton);
    });
}

Step hitSix() {
    return Step([](Visitor& visitor) {
        // Declared before the subscription, so it is destroyed after it and the listener cannot
        // write to a variable that is gone.
        std::optional<int> runs;
        const Subscription shots = events().listen(MatchEvent::kShotSelected, [&](Object* output) {
            if (const auto* ball = dynamic_cast<const BallOutput*>(output)) runs = ball->m_iRuns;
        });
        for (int ball = 0; ball < kBallsForASix; ++ball) {
            // Cleared before each stroke, or the wait below would end at once on the runs of the
            // ball before.
            runs.reset();
            hit(0).take(visitor);
            visitor.waitUntil("the shot", [&] { return runs.has_value(); });
            if (*runs == 6) return;
        }
        throw std::runtime_error("no perfect stroke went for six");
    });
}

Step home() {
    return Step([](Visitor& visitor) {
        // Early in a new game there may be no shell yet. Then the bot alone has to play its way to
        // the home screen.
        if (KZShellController::hasInstance()) {
            shell().getUIOverlaysManager()->closeAllOverlays();
            shell().displaySeasonHomeLayer();
        }
        // An offer may open a moment after the screen.
        do until(kHome).take(visitor);
        while (!visitor.sees(kHome));
    });
}

Step open(e_ScreenName screen) {
    return inShell([=] { shell().UIButtonPressedCallback(nullptr, screen, nullptr); });
}

Step openPlayerEnergy() {
    return inShell([] { shell().UIButtonPressedCallback(nullptr, e_ScreenName::PlayerEnergy, data().captain()); });
}

Step runOutOfDrinks() {
    return Step([](Visitor&) {
        while (data().energy->isRequiredEnergyAvailable()) shell().deductEnergyForMatch();
    });
}

Step own(currency_type currency, int amount) {
    return Step([=](Visitor&) {
        // Sets the balance exactly, up or down. With 2500 tokens, `own(kTokens, 0)` gives -2500
        // and deducts 2500; with 10, `own(kTokens, 40)` adds 30; an equal balance is left alone.
        const int missing = amount - balanceOf(currency);
        if (missing > 0) data().user->collectCurrencyReward(currency, missing, "tour");
        if (missing < 0) data().user->deductCurrency(currency, -missing, "tour");
    });
}

Step configure(const std::string& key, const std::string& value) {
    return Step([=](Visitor&) { host::config().set(key, value); });
}

Step offer(UpsellType type) {
    return inShell([=] {
        // Every offer moves the simulated clock on by an hour, and these hours add up over a leg.
        // An offer that is refused throws before the layer is shown.
        engine::clock().advance(kSecondsPerHour);
        if (!makeOffer(type)) throw std::runtime_error("there is no such offer to make");
        shell().displayUpsellLayer(type);
    });
}

Step batFirst() {
    return inShell([] { shell().startMatch(coin_toss_result::UserBatsFirst, false); });
}

Step matchEnd(animation_type type) {
    return inShell([=] { shell().showMatchEndAnimation(type); });
}

Step finishStage(bool userWins) {
    return settling([=](Visitor& visitor) {
        // The stage is read once, before the first result, and compared after each one. As many
        // matches are entered as the stage needs, so the caller need not know their number.
        for (const DivisionState stage = shell().getCurrentDivisionState();
             shell().getCurrentDivisionState() == stage;) {
            const auto* match = finishedMatch(data().userTeam(), data().division->getOppositionTeam(), userWins);
            // The result is saved before the match is started as one played by the computer, and
            // the division is updated only after a frame has run.
            saveAsJson(match->toPartialMatchDictionary(), FileName::kPartialMatchData);
            shell().startMatch(coin_toss_result::ComputerMatch, true);
            visitor.driver().runFrames(1);
            data().division->updateDivisionAfterMatchEnd();
            visitor.driver().runFrames(1);
        }
    });
}

Step comeBackAfterDays(int days) {
    return inShell([=] {
        director().enterBackground();
        // The days pass between leaving the game and returning to it, so the return is what meets
        // the new date.
        engine::clock().advance(days * kSecondsPerDay);
        director().enterForeground();
    });
}

Step announceBat(BatPopupState state) {
    return inShell([=] {
        // The state is set first, since the display call takes no argument to say which popup is
        // meant.
        data().profile().setBatPopupState(state);
        shell().displayBlockchainUI();
    });
}

Step offerRestore() {
    return inShell([] { shell().displayRestoreDataPopup(); });
}

Step showRestoreProgress() {
    return inShell([] {
        const ScreenPresenter& screens = shell().state().screens;
        auto* screen = MOXBackupDataLoadingLayer::create(screens.nav, screens.hud);
        screen->setupLoaderSettings(shell().state().backup.getStorageProgressModel());
        screens.open(screen, Display::Replace);
    });
}

Step showMessage() {
    return inShell([] { showMessageBox("Kindly check your connection, Internet is not available", "Login"); });
}

} // namespace step
