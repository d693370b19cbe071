/*
 * Runs the popup as a state machine on m_eActivity: wallet events, button presses and ad events
 * are checked against the current activity before they change anything. Paying and watching both
 * leave Idle, call a callback handed to setEnergyDataModels and go on to flyDrinks;
 * rewardAnimCompleted then returns to Idle through resumeWaiting. That redraws the texts from the
 * wallet and also decides whether the popup closes. The models and callbacks must be set before a
 * button is pressed, because the press handlers use them directly.
 */
#include "economy/store/MOXNotEnoughEnergyDrinksPopup.h"

#include <limits>

#include "data/economy/MOXEnergyDataForDivision.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "economy/CurrencyFlight.h"
#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "services/ads/RewardedVideoHelper.h"
#include "services/analytics/Analytics.h"
#include "services/host/Helper.h"
#include "services/promotions/PromoTile.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "not_enough_energy_drinks_popup";
constexpr const char* kNoVideoHelp = "not_enough_energy_drinks_no_ads";
constexpr const char* kWatchButton = "BTN_energy_drink_free";
// The two flight tags go out through flyCurrency and are compared again in rewardAnimCompleted,
// which is how the popup knows its own flights from others.
constexpr const char* kBuyFlight = "buy_now_anim";
constexpr const char* kVideoFlight = "watched_video_anim";
constexpr const char* kCountdownTimer = "countdown";

constexpr int kWalletPriority = 2;
constexpr float kCloseSeconds = 0.1F;
/// The tile takes the size made for the pictures in use, whatever the promotion's picture measures.
constexpr Size kAnyRoom{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

std::string multiplier(int a_iCount) {
    return engine::format(" x%d", a_iCount);
}

} // namespace

// The remainder by the length of one drink turns the time to a full store into the time to the
// next drink. With 3700 seconds left and 20 minutes per drink, 3700 % 1200 = 100 gives "00:01:40";
// with 0 minutes the same time gives "01:01:40".
std::string formatEnergyCountdown(std::int64_t a_iSecondsToFull, int a_iMinutesPerDrink) {
    if (a_iMinutesPerDrink > 0) a_iSecondsToFull %= std::int64_t{a_iMinutesPerDrink} * kSecondsPerMinute;
    // Whole days are dropped, so the hours stay within 00 to 23.
    const auto seconds = static_cast<int>(a_iSecondsToFull % kSecondsPerDay);
    return engine::format("%02d:%02d:%02d", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                          seconds % kSecondsPerMinute);
}

MOXNotEnoughEnergyDrinksPopup* MOXNotEnoughEnergyDrinksPopup::create(NavigationCallback a_navigation,
                                                                     HUDCallback a_hud) {
    return createScreen<MOXNotEnoughEnergyDrinksPopup>("MOXNotEnoughEnergyDrinksPopup", std::move(a_navigation),
                                                       std::move(a_hud));
}

bool MOXNotEnoughEnergyDrinksPopup::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setManagesBackButton();
    setScreenName(e_ScreenName::NotEnoughEnergyDrinks);
    bindButton("BTN_now", [this] { buyNowPressed(); });
    bindButton(kWatchButton, [this] { watchPressed(); });
    buildScreen(kLayout);
    blockTouchesToLowerLayers(true);

    listenInScene(EventName::kRewardedVideoAdLoaded, [this] { videoLoaded(); });
    listenInScene(EventName::kRewardedVideoAdFinished, [this] { videoFinished(); });
    listenInScene(EventName::kRewardedVideoAdFailed, [this] { videoAbandoned(true); });
    listenInScene(EventName::kRewardedVideoAdCancelled, [this] { videoAbandoned(false); });
    // The event says nothing about what changed, so the drinks are compared with the number last
    // drawn, and a change to another currency redraws nothing. A hidden popup can skip the event
    // because show() redraws it when idle.
    const auto onWalletChanged = [this] {
        if (getShowing() && m_ptrWallet && m_ptrWallet->getAvailableEnergyDrinks() != m_iDrinksShown)
            setupScreenBasedOnEnergy();
    };
    listenInScene(EventName::kCurrencyUpdated, onWalletChanged, kWalletPriority);
    return true;
}

void MOXNotEnoughEnergyDrinksPopup::setEnergyDataModels(MOXEnergyDataForDivision* a_ptrRules,
                                                        MOXUserCurrencyData* a_ptrWallet,
                                                        std::function<bool()> a_fnBuyNow,
                                                        std::function<bool()> a_fnVideoWatched) {
    m_ptrRules = a_ptrRules;
    m_ptrWallet = a_ptrWallet;
    m_fnBuyNow = std::move(a_fnBuyNow);
    m_fnVideoWatched = std::move(a_fnVideoWatched);
    // Comes after the assignments because it reads both models. It may start the closing timer at
    // once if the wallet already holds enough.
    setupScreenBasedOnEnergy();
}

// The numbers are used only for the analytics event in videoFinished; until they are set, it
// reports 0 for both.
void MOXNotEnoughEnergyDrinksPopup::setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber) {
    m_iDivisionNumber = a_iDivisionNumber;
    m_iSeasonNumber = a_iSeasonNumber;
}

void MOXNotEnoughEnergyDrinksPopup::showCrossPromo(const std::string& a_strImageFile, const std::string& a_strLink) {
    if (Menu* tile = createPromoTile(a_strImageFile, a_strLink, {0.5F, 1}, kAnyRoom))
        nodeNamed("cross_promo_tile")->addChild(tile);
}

void MOXNotEnoughEnergyDrinksPopup::show() {
    // A popup shown again in the middle of a video or a flight keeps its activity and its stopped
    // timers.
    MOXBaseLayer::show();
    if (m_eActivity == Activity::Idle) resumeWaiting();
}

// Cancels the countdown and also a pending close, so neither can fire during a payment, a video or
// a flight.
void MOXNotEnoughEnergyDrinksPopup::begin(Activity a_eActivity) {
    m_eActivity = a_eActivity;
    timers().cancelAll();
}

void MOXNotEnoughEnergyDrinksPopup::resumeWaiting() {
    begin(Activity::Idle);
    // Started before the redraw, which cancels it again if the wallet turns out to hold enough
    // drinks.
    timers().every(kCountdownTimer, 1.0F, [this] { updateTimer(); });
    setupScreenBasedOnEnergy();
}

// Does nothing outside Idle, so a wallet credited during a payment or a video neither redraws nor
// closes the popup before the drinks have flown.
void MOXNotEnoughEnergyDrinksPopup::setupScreenBasedOnEnergy() {
    if (!m_ptrRules || !m_ptrWallet || m_eActivity != Activity::Idle) return;
    m_iDrinksShown = m_ptrWallet->getAvailableEnergyDrinks();
    if (m_iDrinksShown >= m_ptrRules->getDrinksNeededPerMatch()) {
        timers().cancelAll();
        // Under another screen, closing waits until this one is shown again.
        timers().after(kCloseSeconds, [this] {
            if (getShowing()) changeScreenButtonCallback(buttonNamed(kBackButton));
        });
        return;
    }

    // Paying fills the store to capacity, so the price covers the whole gap. With a capacity of 5,
    // 1 drink left and a cost of 10 each, the labels read " x4" and "40".
    const int missing = m_ptrRules->getDrinksStorageCapacity() - m_iDrinksShown;
    setText("watch_multiplier_label", multiplier(m_ptrRules->getDrinksEarnedPerVideoAd()));
    setText("now_multiplier_label", multiplier(missing));
    setText("now_currency_val", std::to_string(m_ptrRules->getEnergyDrinkCost() * missing));
    placeBeforeLabel("now_currency_sp", "now_currency_val");
    setText("wait_multiplier_label", multiplier(waitsUntilFull() ? missing : 1));
    updateTimer();
    setElementVisible("PANEL_watch", m_ptrWallet->getVideoRewardsLeft() > 0);
}

// Tells whether the player has to wait for a full store, which takes both the Full rule and an
// empty wallet; with one drink left the countdown runs to the next drink only. Callers check the
// models first.
bool MOXNotEnoughEnergyDrinksPopup::waitsUntilFull() const {
    return m_ptrRules->getWhenToPlay() == PlayAgainType::Full && m_ptrWallet->getAvailableEnergyDrinks() == 0;
}

void MOXNotEnoughEnergyDrinksPopup::updateTimer() {
    if (!m_ptrRules || !m_ptrWallet) return;
    const std::int64_t left = m_ptrWallet->getProjectedEnergyFullTimestamp() - engine::clock().seconds();
    // Once the projected time has passed, the label keeps its last text instead of showing
    // negative numbers.
    if (left < 0) return;
    setText("timer_val_label",
            formatEnergyCountdown(left, waitsUntilFull() ? 0 : m_ptrRules->getStorageReplenishTime()));
}

void MOXNotEnoughEnergyDrinksPopup::buyNowPressed() {
    if (m_eActivity != Activity::Idle) return;
    // Counted before the callback runs, since the purchase may change the wallet and the gap would
    // then be lost to the animation.
    const int missing = m_ptrRules->getDrinksStorageCapacity() - m_ptrWallet->getAvailableEnergyDrinks();
    begin(Activity::Paying);
    if (m_fnBuyNow())
        flyDrinks("now_drinks_sp", missing, kBuyFlight);
    else
        m_eActivity = Activity::Idle;
}

// Expects the timers to be cancelled already, which both callers have done through begin(). The
// watch button stays disabled until rewardAnimCompleted receives one of the popup's tags.
void MOXNotEnoughEnergyDrinksPopup::flyDrinks(const char* a_strFromIcon, int a_iCount, const char* a_strTag) {
    m_eActivity = Activity::DrinksFlying;
    setButtonEnabled(kWatchButton, false);
    flyCurrency(*this, currency_type::EnergyDrinks, *nodeNamed(a_strFromIcon), a_strTag, std::max(a_iCount, 1));
}

void MOXNotEnoughEnergyDrinksPopup::rewardAnimCompleted(const std::string& a_strKey) {
    // The end of a foreign flight must not enable the button or end the current activity; it only
    // redraws, and only when idle.
    if (a_strKey != kBuyFlight && a_strKey != kVideoFlight) return setupScreenBasedOnEnergy();
    // Enabled again once the drinks have landed: after a video that did not fill up, no other could be watched.
    setButtonEnabled(kWatchButton, true);
    resumeWaiting();
}

void MOXNotEnoughEnergyDrinksPopup::watchPressed() {
    engine::log("watch pressed");
    if (m_eActivity != Activity::Idle) return;
    if (!isOnline()) return switchHelp(kNoVideoHelp);
    if (rewardedVideos().isRewardedVideoAdLoaded()) return playVideo();
    // Set before the request, because videoLoaded ignores news that arrives in any other activity.
    begin(Activity::LoadingVideo);
    rewardedVideos().loadRewardedVideoAd();
    showLoader(true);
}

void MOXNotEnoughEnergyDrinksPopup::playVideo() {
    begin(Activity::PlayingVideo);
    showLoader(false);
    KZSoundManager::sharedManager()->pauseBgMusic();
    rewardedVideos().playRewardedVideoAd();
}

// Loading counts as well as playing, so a failed load is handled like a failed playback, and the
// back button is held in both.
bool MOXNotEnoughEnergyDrinksPopup::isBusyWithVideo() const {
    return m_eActivity == Activity::LoadingVideo || m_eActivity == Activity::PlayingVideo;
}

// The game also loads videos ahead of time; news of those is nothing to this popup.
void MOXNotEnoughEnergyDrinksPopup::videoLoaded() {
    if (m_eActivity != Activity::LoadingVideo) return;
    // Offline it counts as abandoned, not only as told: else the loader would stay up and the countdown stopped.
    if (isOnline())
        playVideo();
    else
        videoAbandoned(true);
}

void MOXNotEnoughEnergyDrinksPopup::videoFinished() {
    if (!isBusyWithVideo()) return;
    // Called while the activity is still a video one, so wallet events raised by the reward do not
    // redraw the screen. flyDrinks then leaves that state, and a repeated finish event is ignored.
    m_fnVideoWatched();
    endVideo();
    flyDrinks("watch_drinks_sp", m_ptrRules->getDrinksEarnedPerVideoAd(), kVideoFlight);
    KZ::Analytics::getInstance()->trackRewardedVideoEvent("energySystem", m_iDivisionNumber, m_iSeasonNumber);
}

void MOXNotEnoughEnergyDrinksPopup::videoAbandoned(bool a_bFailed) {
    if (!isBusyWithVideo()) return;
    endVideo();
    // A cancelled video brings no help text, since the player chose to stop; both cases go back to
    // waiting.
    if (a_bFailed) switchHelp(kNoVideoHelp);
    resumeWaiting();
}

// Shared by videoFinished and videoAbandoned, so the music paused in playVideo resumes whichever
// way the video ends.
void MOXNotEnoughEnergyDrinksPopup::endVideo() {
    showLoader(false);
    ScreenState::getInstance()->setIsAdPlaying(false);
    KZSoundManager::sharedManager()->resumeBgMusic();
}

void MOXNotEnoughEnergyDrinksPopup::setHelpHUDVisible(bool a_bOpen) {
    // Puts the popup's ordinary help back after the no-video message is closed, so the next
    // opening does not show that message again.
    if (!a_bOpen && getStringHelpHUD() == kNoVideoHelp) switchHelp(kLayout);
}

// Leaving during a video would strand the loader, or lose the reward.
void MOXNotEnoughEnergyDrinksPopup::backButtonPressed(MenuItem* a_ptrSender) {
    if (!isBusyWithVideo()) changeScreenButtonCallback(a_ptrSender);
}
