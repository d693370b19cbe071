/*
 * Runs the wheel that rewards a level-up: one tap starts it, the next stops it and reveals the
 * prize, and a button collects it. The wheel's own state decides what a tap does, while m_eVideo
 * follows the single video that can buy another spin, from Offered, through Awaited if it must
 * load first, to Playing and then Unavailable. A mystery prize is credited here and the flow goes
 * on once its coins land; other prizes are handed to m_fnFlow at once. There is no wheel until
 * setUserCaptainData() has brought a captain.
 */
#include "economy/rewards/MOXLevelUpRewardLayer.h"

#include "data/records/CPlayerData.h"
#include "economy/CurrencyFlight.h"
#include "economy/rewards/MOXSpinWheelLayer.h"
#include "economy/rewards/SpinWheelSegment.h"
#include "economy/rewards/WheelSpin.h"
#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/KZScreensManager.h"
#include "services/ads/RewardedVideoHelper.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/Helper.h"

using namespace engine;

namespace {

constexpr const char* kCollectButton = "BTN_collect";
constexpr const char* kTryAgainButton = "BTN_try_again";
constexpr const char* kFlight = "current_anim";

} // namespace

MOXLevelUpRewardLayer* MOXLevelUpRewardLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                     CollectCurrencyCallback a_fnCollect, int a_iBaseDollars) {
    return createScreen<MOXLevelUpRewardLayer>("MOXLevelUpRewardLayer", std::move(a_navigation), std::move(a_hud),
                                               std::move(a_fnCollect), a_iBaseDollars);
}

bool MOXLevelUpRewardLayer::init(NavigationCallback a_navigation, HUDCallback a_hud,
                                 CollectCurrencyCallback a_fnCollect, int a_iBaseDollars) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_fnCollect = std::move(a_fnCollect);
    m_iBaseDollars = a_iBaseDollars;
    // A video still loading is offered too, but only online, where it can be expected to arrive.
    if (rewardedVideos().isRewardedVideoAdLoaded() || (isOnline() && rewardedVideos().getIsCurrentlyLoadingAd()))
        m_eVideo = Video::Offered;

    setScreenName(e_ScreenName::LevelUpReward);
    bindButton(kCollectButton, [this] { collect(); });
    bindButton(kTryAgainButton, [this] { tryAgain(); });
    buildScreen("level_up_reward_layer");
    setButtonsVisible(false);

    listenInScene(EventName::kRewardedVideoAdLoaded, [this] { onVideoLoaded(); });
    listenInScene(EventName::kRewardedVideoAdFinished, [this] { endVideo(true); });
    listenInScene(EventName::kRewardedVideoAdCancelled, [this] { endVideo(false); });
    listenInScene(EventName::kRewardedVideoAdFailed, [this] { endVideo(false); });
    return true;
}

void MOXLevelUpRewardLayer::setUserCaptainData(CPlayerData* a_ptrCaptain) {
    m_ptrCaptain = a_ptrCaptain;
    setupSpinWheel();
}

void MOXLevelUpRewardLayer::setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber) {
    m_iDivisionNumber = a_iDivisionNumber;
    m_iSeasonNumber = a_iSeasonNumber;
}

void MOXLevelUpRewardLayer::show() {
    MOXBaseLayer::show();
    setupSpinWheel();
}

void MOXLevelUpRewardLayer::modifyForFirstRunProcess(FirstRunState /*a_eState*/) {
    // Keeps the try again button hidden, since setButtonsVisible() shows it only while a video is
    // Offered.
    m_eVideo = Video::Unavailable;
}

void MOXLevelUpRewardLayer::onEnter() {
    MOXBaseLayer::onEnter();
    if (!isOnline()) return;
    if (rewardedVideos().isRewardedVideoAdLoaded())
        eventLogger().logRewardedVideoEvent(RewardedVideoEventType::SpinWheelAvailable);
    else if (rewardedVideos().getIsCurrentlyLoadingAd())
        showLoader(true);
}

void MOXLevelUpRewardLayer::setupSpinWheel() {
    // Called by both the captain's setter and show(), in either order: the first call with a
    // captain builds the wheel, and later ones only refresh it.
    if (!m_ptrCaptain) return;
    if (!m_ptrWheel) {
        m_ptrWheel = MOXSpinWheelLayer::create(getWheelSegments(*m_ptrCaptain));
        m_ptrWheel->setName("spin_wheel");
        getContentNode()->addChild(m_ptrWheel, ZOrder::kElement);
    } else if (m_ptrWheel->getSpinWheelState() != SpinWheelState::Stopped) {
        // A stopped wheel keeps its segments, because the prize on show and the one to be
        // collected are read from them.
        m_ptrWheel->updateSpinWheel(getWheelSegments(*m_ptrCaptain));
    }
}

void MOXLevelUpRewardLayer::onTouchEnded(const Touch& /*a_touch*/) {
    // After the stop only the buttons act; another tap must not turn away a prize already
    // revealed.
    if (!m_ptrWheel || m_ptrWheel->getSpinWheelState() == SpinWheelState::Stopped) return;
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    if (m_ptrWheel->getSpinWheelState() == SpinWheelState::Idle)
        spin();
    else
        spinWheelStoppedHandler();

    if (MOXHelpHUD* help = getHelpHUD()) {
        help->updateHelpHUD(
            KZScreensManager::sharedManager()->getHelpDataDictionaryForScreen("level_up_reward_layer_idle"));
    }
}

void MOXLevelUpRewardLayer::spin() {
    m_ptrWheel->playWheelAnim(SpinWheelState::Spinning);
    setButtonsVisible(false);
}

void MOXLevelUpRewardLayer::spinWheelStoppedHandler() {
    m_ptrWheel->playWheelAnim(SpinWheelState::Stopped);
    // The final segment is asked for only after the wheel has been told to stop.
    m_ptrWheel->getSpriteForFinalAngle()->reveal(getPrize());
    setButtonsVisible(true);
}

void MOXLevelUpRewardLayer::setButtonsVisible(bool a_bVisible) {
    setElementVisible(kCollectButton, a_bVisible);
    setElementVisible(kTryAgainButton, a_bVisible && m_eVideo == Video::Offered);
}

MysteryPrize MOXLevelUpRewardLayer::getPrize() const {
    // Used for the reveal and again for the payment, which must agree. So the prize is worked out
    // from the value the wheel holds and is not drawn here.
    return getMysteryPrize(m_ptrWheel->getMysteryRandomValue(), m_iBaseDollars);
}

void MOXLevelUpRewardLayer::collect() {
    engine::log("COLLECT PRESSED");
    m_bCollected = true;
    // A video still loading may arrive after this. As it is no longer Awaited, onVideoLoaded()
    // will not play it over the payment.
    m_eVideo = Video::Unavailable;
    m_bars.storeButton = m_bars.settingsButton = false;
    checkAndDisplayHUDs();
    setButtonEnabled(kCollectButton, false);
    setButtonEnabled(kTryAgainButton, false);

    const SpinWheelSegment* segment = m_ptrWheel->getSpriteForFinalAngle();
    if (segment->getReward() != SpinWheelRewardType::Mystery)
        return m_fnFlow(segment->getReward(), currency_type::Invalid, 1);

    const MysteryPrize prize = getPrize();
    flyCurrency(*this, prize.m_eCurrency, *segment->getCurrencyIcon(), kFlight);
    // Lasts to the end of the method, so the credit and the cleared spin are saved as one. Saved
    // apart, a stop between them could leave a paid spin still owed.
    const SaveTransaction together;
    // The spin is paid only by a credit that was made: cleared first, whatever the credit's result, a failed credit
    // lost the prize.
    if (m_fnCollect(prize.m_eCurrency, prize.m_iAmount, "level_up_reward")) setWheelSpinOwed(false);
}

void MOXLevelUpRewardLayer::rewardAnimCompleted(const std::string& a_strKey) {
    if (!m_bCollected || a_strKey != kFlight) return;
    // This waits for a popup that opened during the flight: the next screen would replace that one, not the wheel.
    transitionOutThen([this] { m_fnFlow(SpinWheelRewardType::Mystery, currency_type::Invalid, 0); });
}

void MOXLevelUpRewardLayer::tryAgain() {
    // Being offline does not use up the offer: m_eVideo stays as it is and the button can be tried
    // again.
    if (!isOnline()) {
        showMessageBox("Please make sure you are connected to the Internet and try again.", "Internet Unavailable");
    } else if (rewardedVideos().isRewardedVideoAdLoaded()) {
        playVideo();
    } else {
        // Set before the load is requested, so that an answer arriving at once already finds the
        // video Awaited.
        m_eVideo = Video::Awaited;
        showLoader(true);
        rewardedVideos().loadRewardedVideoAd();
    }
}

void MOXLevelUpRewardLayer::playVideo() {
    m_eVideo = Video::Playing;
    eventLogger().logRewardedVideoEvent(RewardedVideoEventType::SpinWheelRespin);
    // With the buttons gone, the prize on show can't be collected while the video for a new spin
    // plays.
    setButtonsVisible(false);
    KZSoundManager::sharedManager()->pauseBgMusic();
    rewardedVideos().playRewardedVideoAd();
}

void MOXLevelUpRewardLayer::onVideoLoaded() {
    showLoader(false);
    // Plays only the video that the player asked for: a tap would be lost, or an ad start over the new spin.
    if (m_eVideo == Video::Awaited) playVideo();
}

void MOXLevelUpRewardLayer::endVideo(bool a_bWatched) {
    showLoader(false);
    // Any end withdraws the offer, so there is one extra spin at most. A video that failed while
    // loading was not Playing: it only loses the button, and the music, which was never paused, is
    // left alone.
    const bool wasPlaying = std::exchange(m_eVideo, Video::Unavailable) == Video::Playing;
    hideElements({kTryAgainButton});
    if (!wasPlaying) return;

    KZSoundManager::sharedManager()->resumeBgMusic();
    // A video that failed as it played gives the collect button back, as a cancelled one does: else nothing is left.
    if (!a_bWatched) return setButtonsVisible(true);
    // Must come before spin(), while the wheel still rests on the old segment. The first prize is
    // given up here for the new spin.
    m_ptrWheel->getSpriteForFinalAngle()->conceal();
    spin();
    KZ::Analytics::getInstance()->trackRewardedVideoEvent("captainSpinWheel", m_iDivisionNumber, m_iSeasonNumber);
}
