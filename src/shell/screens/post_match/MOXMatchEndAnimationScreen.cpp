/*
 * Plays the captain's reaction to a result and decides how the player goes on. A tie offers a free
 * rematch, a defeat after the first run offers a paid one or the next screen, and the other
 * results advance without a press. For those, the end of the animation is an event that starts a
 * per-frame wait until this screen is in front. The stage given to init sets the fee that
 * setDataModels works out later, and rematchBtnPressed charges it.
 */
#include "shell/screens/post_match/MOXMatchEndAnimationScreen.h"

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/models/animation_type.h"
#include "data/records/CPlayerData.h"
#include "data/records/DivisionState.h"
#include "data/records/MOXDivisionData.h"
#include "economy/store/MOXBuyCurrencyLayer.h"
#include "framework/EventNames.h"
#include "framework/KZCommonController.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/screens/KZScreensManager.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/support/SaveTransaction.h"
#include "framework/support/TextUtils.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "match_end_animation_screen";
constexpr const char* kRematchButton = "BTN_rematch";
constexpr const char* kFreeRematchButton = "BTN_rematch_free";
constexpr const char* kTokenBar = "HUD_token_summary_bar";
constexpr const char* kAdvanceTimer = "advance";
constexpr float kBalanceWidth = 170;

bool isWin(animation_type a_eType) {
    // Depends on the order of the enum: each value from WonFinal to WonLeague counts as a win, so
    // a new value placed between them becomes one too.
    return a_eType >= animation_type::WonFinal && a_eType <= animation_type::WonLeague;
}

int rematchFee(const MOXDivisionData& a_division, DivisionState a_eStage) {
    switch (a_eStage) {
        case DivisionState::Pool: return a_division.getRematchCostGroup();
        case DivisionState::SemiFinals: return a_division.getRematchCostSemi();
        case DivisionState::Finals: return a_division.getRematchCostFinal();
        // A stage without a fee of its own costs nothing.
        default: return 0;
    }
}

} // namespace

MOXMatchEndAnimationScreen* MOXMatchEndAnimationScreen::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                               CPlayerData* a_ptrCaptain, animation_type a_eType,
                                                               DivisionState a_eStage) {
    return createScreen<MOXMatchEndAnimationScreen>("MOXMatchEndAnimationScreen", std::move(a_navigation),
                                                    std::move(a_hud), a_ptrCaptain, a_eType, a_eStage);
}

bool MOXMatchEndAnimationScreen::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain,
                                      animation_type a_eType, DivisionState a_eStage) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    // Kept for setDataModels, which runs after init and picks the fee by it.
    m_eStage = a_eStage;
    setScreenName(e_ScreenName::MatchEndAnimation);
    bindButton(kNextButton, [this](MenuItem* a_ptrSender) { nextBtnPressed(a_ptrSender); });
    bindButton(kFreeRematchButton, [this](MenuItem* a_ptrSender) { rematchFreeBtnPressed(a_ptrSender); });
    bindButton("BTN_store", [this](MenuItem* a_ptrSender) { storeBtnPressed(a_ptrSender); });
    bindButton(kRematchButton, [this](MenuItem* a_ptrSender) { rematchBtnPressed(a_ptrSender); });
    // After the match its pictures are ready; opened straight after a launch they are not, and they decode side by
    // side rather than one after another as the layout is built.
    assets().prefetchScreen(nullptr, kLayout);
    assets().upload();
    buildScreen(kLayout);
    // Goes before addCaptain, so that the listener for the end of the animation is in place before
    // anything can dispatch it.
    chooseButtons(a_eType);
    addCaptain(a_ptrCaptain, a_eType);
    return true;
}

void MOXMatchEndAnimationScreen::addCaptain(const CPlayerData* a_ptrCaptain, animation_type a_eType) {
    auto* avatar = MOXAvatarAnimationLayer::create(a_ptrCaptain);
    // Without an avatar no animation will ever end, so the event is sent from here and the screen
    // still advances. The timer puts it off until init has returned.
    if (!avatar) return timers().after(0, [] { events().dispatch(EventName::kMatchEndAnimationCompleted); });
    avatar->setPosition(ScreenState::getInstance()->getVisibleCenter());
    getContentNode()->addChild(avatar);
    avatar->playMatchEndAnimation(a_eType);
}

void MOXMatchEndAnimationScreen::chooseButtons(animation_type a_eType) {
    const bool tied = a_eType == animation_type::Tied;
    const bool firstRunComplete =
        KZCommonController::getInstance()->getFirstRunProcessController()->isFirstRunComplete();
    // A tie, a win and a first-run defeat all make this false. Only a defeat once the first run is
    // complete shows the next button, the fee button and the token bar, which appear together.
    const bool paidRematch = !tied && !isWin(a_eType) && firstRunComplete;
    for (const char* name : {kNextButton, kRematchButton, kTokenBar}) setElementVisible(name, paidRematch);
    setElementVisible(kFreeRematchButton, tied);
    // These two cases wait for the player's choice; only what follows advances by itself.
    if (tied || paidRematch) return;

    KZSoundManager::sharedManager()->playSoundEffect("cheering_large");
    listen(EventName::kMatchEndAnimationCompleted, [this] { advanceWhenShowing(); });
}

/// The store may be open over this screen, and what follows would replace that instead.
void MOXMatchEndAnimationScreen::advanceWhenShowing() {
    // Once is enough: a second completion event must not start the wait again.
    stopListening();
    timers().eachFrame(kAdvanceTimer, [this] {
        // Checked on each frame, so the advance happens on the first one where this screen is
        // showing and not in the background.
        if (!getShowing() || getBackgroundState()) return;
        // Cancelled before moving on, or the next frame would ask for the change of screen again.
        timers().cancel(kAdvanceTimer);
        // The button is hidden in this case but still serves as the sender, because its entry
        // names the screen to go to.
        nextBtnPressed(buttonNamed(kNextButton));
    });
}

void MOXMatchEndAnimationScreen::setDataModels(MOXUserCurrencyData* a_ptrWallet, const MOXCurrencyData* a_ptrCatalogue,
                                               const MOXDivisionData* a_ptrDivision,
                                               DeductCurrencyCallback a_deductCurrency) {
    m_ptrWallet = a_ptrWallet;
    // The catalogue is only tested for null and not kept. Without it the store's pictures are not
    // read ahead.
    if (a_ptrCatalogue) prefetchScreenOpened(e_ScreenName::CurrencyBuy);
    m_deductCurrency = std::move(a_deductCurrency);
    // The division must not be null, and init must have stored the stage first. In the
    // semi-finals, for example, the fee is the division's semi-final cost, and the label and the
    // later deduction use the same number.
    m_iRematchFee = rematchFee(*a_ptrDivision, m_eStage);
    setText("rematch_fee_value", formatNumberByAddingCommas(m_iRematchFee));
}

void MOXMatchEndAnimationScreen::show() {
    MOXBaseLayer::show();
    // The wallet has no test for null, so setDataModels has to come first. The balance is read
    // afresh each time the screen is shown.
    setText("user_currency_value", formatNumberByAddingCommas(m_ptrWallet->getAvailableZeltoTokens()), kBalanceWidth);
}

void MOXMatchEndAnimationScreen::nextBtnPressed(MenuItem* a_ptrSender) {
    changeScreenButtonCallback(a_ptrSender);
}

void MOXMatchEndAnimationScreen::rematchFreeBtnPressed(MenuItem* a_ptrSender) {
    changeScreenButtonCallback(a_ptrSender);
}

void MOXMatchEndAnimationScreen::storeBtnPressed(MenuItem* a_ptrSender) {
    changeScreenButtonCallback(a_ptrSender);
}

void MOXMatchEndAnimationScreen::rematchBtnPressed(MenuItem* a_ptrSender) {
    // The fee and the end of the lost match are saved together, so a kill cannot take one without the other.
    SaveTransaction transaction;
    // When the deduction reports failure nothing else happens here, and the player stays on this
    // screen.
    if (m_deductCurrency(currency_type::ZeltoTokens, m_iRematchFee, "rematch", CurrencyTransactionType::PlainDeduction))
        changeScreenButtonCallback(a_ptrSender);
}
