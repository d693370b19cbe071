/*
 * Works out where the layout box lies on the device's screen, and keeps the choice of controls and
 * the timing of interstitials. The geometry is computed afresh at each call from the director's
 * sizes and the flags for a tall screen and a running match. Showing an interstitial stamps the
 * time from which canShowInterstitial measures, and the pair of background methods moves that
 * stamp forward. Notices about interstitials go out as events through one delayed helper.
 */
#include "framework/ScreenState.h"

#include <algorithm>
#include <array>

#include "data/controllers/MOXFirstRunProcessController.h"
#include "framework/EventNames.h"
#include "framework/KZCommonController.h"
#include "framework/SettingKeys.h"
#include "services/ads/Ads.h"
#include "services/cloud/FirebaseRemoteConfig.h"
#include "services/host/Helper.h"

using namespace engine;

namespace {

/// Height over width, up to which a screen counts as wide. A 16:9 phone is just beyond it.
constexpr float kWideScreenRatio = 1.77F;
/// Width over height of the layout box, and of the box that the margins are worked out for.
constexpr float kBoxAspect = 0.56F;
// A little more than kBoxAspect, so margins and box do not quite fill a wide screen: at a height
// of 1000 the margins leave 562.5 free, while the box is 560 wide.
constexpr float kMarginAspect = 9.0F / 16;

constexpr float kHostNoticeDelay = 0.1F;

/// By `controlsType`.
constexpr std::array<std::string_view, 4> kControlsNames{"classic", "left", "right", "auto"};

} // namespace

ScreenState* ScreenState::getInstance() {
    static ScreenState* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new ScreenState);
}

ScreenState::ScreenState() {
    engine::log("CONSTRUCTOR FINISH: ScreenState");
    engine::log("called init");
}

// Judged by the frame, not by the visible size that the margins are computed from. A frame of 768
// by 1024 has a ratio of 1.33 and is wide; 1080 by 1920 has 1.78 and is not.
bool ScreenState::isSafeAreaEnabled() const {
    const Size frame = director().frameSize();
    return frame.height / frame.width <= kWideScreenRatio;
}

// For 768 by 1024 the 9:16 box is 576 wide, which leaves 96 on each side, or 0.125 of the width.
// On a screen narrower than 9:16 the result is negative; getSideMargin gives 0 there instead.
float ScreenState::getOffsetMultiplier() const {
    const auto [width, height] = director().visibleSize();
    const float offset = (width - height * kMarginAspect) / 2 / width;
    engine::log("OFFSETMULTIPLIER: WIDTH: %f HEIGHT: %f OFFSET: %f", width, height, offset);
    return offset;
}

float ScreenState::getSideMargin() const {
    return isSafeAreaEnabled() ? director().visibleSize().width * getOffsetMultiplier() : 0;
}

float ScreenState::getTallMargin() const {
    return getVisibleOrigin().y - director().visibleOrigin().y;
}

// A tall screen of 560 by 1200 has a box 1000 high, so the origin rises to 100.
Vec2 ScreenState::getVisibleOrigin() const {
    const auto [width, height] = director().visibleSize();
    const Vec2 origin = director().visibleOrigin();
    return m_bTallScreen ? Vec2{origin.x, (height - width / kBoxAspect) / 2} : origin;
}

Vec2 ScreenState::getVisibleOriginWithOffset() const {
    return getVisibleOrigin() + Vec2{m_bMatchInProgress ? 0 : getSideMargin(), 0};
}

// Stays narrow on a wide screen even during a match, when a plain getVisibleSize gives the whole
// width.
Size ScreenState::getVisibleSizeForLayoutManager() const {
    return getVisibleSize(isSafeAreaEnabled());
}

// The narrow box is derived from the height and is tested first, so a_bForceNarrow also overrides
// the tall screen, whose box is derived from the width.
Size ScreenState::getVisibleSize(bool a_bForceNarrow) const {
    const auto [width, height] = director().visibleSize();
    if (a_bForceNarrow || (!m_bMatchInProgress && isSafeAreaEnabled())) return {height * kBoxAspect, height};
    return {width, m_bTallScreen ? width / kBoxAspect : height};
}

Vec2 ScreenState::getVisibleCenter() const {
    return getVisibleOrigin() + getVisibleSize().centre();
}

// A time of 0 means that nothing has been stamped yet, so the next interstitial need not wait.
void ScreenState::setDefaultSettings() {
    m_fLastInterstitialTime = m_fBackgroundTime = 0;
    const std::string saved = settings().text(SettingKey::kControls, kControlsNames.front());
    // The position of a name is the value of its enumerator, so the array and controlsType must
    // keep the same order. A name that is not in the array leaves the choice as it was.
    if (const auto* name = std::ranges::find(kControlsNames, saved); name != kControlsNames.end())
        m_eControls = static_cast<controlsType>(name - kControlsNames.begin());
    settings().flush();
}

// A refused value keeps the earlier choice, which is then saved again.
void ScreenState::setGameControlsType(controlsType a_eControls) {
    if (a_eControls >= controlsType::Classic && a_eControls < controlsType::Auto) m_eControls = a_eControls;
    saveSettingsState();
}

// The choice must be one of the four enumerators: at() throws for anything beyond them.
void ScreenState::saveSettingsState() const {
    settings().setText(SettingKey::kControls, kControlsNames.at(static_cast<std::size_t>(m_eControls)));
    settings().flush();
}

// With a timer of 60 and an ad shown at 100, the answer is no at 150 and can be yes from 160.
// Whether an ad is loaded is not asked here; showInterstitial does that.
bool ScreenState::canShowInterstitial() const {
    const double sinceLast = engine::clock().now() - m_fLastInterstitialTime;
    const bool tooSoon =
        m_fLastInterstitialTime != 0 && sinceLast < FirebaseRemoteConfig::getInstance()->getInterstitialAdTimer();
    return !tooSoon && KZ::Helper::getInstance()->isInternetConnected() &&
           KZCommonController::getInstance()->getFirstRunProcessController()->isFirstRunComplete();
}

void ScreenState::loadInterstitialAd() {
    m_bInterstitialLoaded = true;
    KZ::Ads::getInstance()->loadInterstitialAd();
}

// Does not look at the pacing, so callers must ask canShowInterstitial first.
bool ScreenState::showInterstitial() {
    if (!KZ::Ads::getInstance()->isInterstitialAdLoaded()) return false;
    m_fLastInterstitialTime = engine::clock().now();
    KZ::Ads::getInstance()->showInterstitialAd();
    return true;
}

void ScreenState::setAppEnteringBackgroundTimeStamp() {
    m_fBackgroundTime = engine::clock().now();
}

// An ad shown at 100, with the app away from 130 to 430, is restamped to 400, so only the 30
// before leaving count. The whole span is added at each call, so each needs a fresh background
// stamp before it.
void ScreenState::updateLastAdShownTimestampOnEnteringForeground() {
    if (m_fLastInterstitialTime != 0 && m_fBackgroundTime != 0)
        m_fLastInterstitialTime += engine::clock().now() - m_fBackgroundTime;
}

void ScreenState::loadCrossPromoAd() {
    KZ::Ads::getInstance()->loadCrossPromoAd();
}

void ScreenState::showCrossPromoAd() {
    KZ::Ads::getInstance()->showCrossPromoAd();
}

void ScreenState::removeCrossPromoAd() {
    KZ::Ads::getInstance()->removeCrossPromoAd();
}

void ScreenState::interstitialDismissed() {
    announceSoon(EventName::kInterstitialWillDisappear);
}

void ScreenState::interstitialDidAppear() {
    announceSoon(EventName::kInterstitialDidAppear);
}

void ScreenState::interstitialDidFailToLoadAd() {
    announceSoon(EventName::kInterstitialDidFailToLoad);
}

void ScreenState::interstitialDidLoadAd() {
    announceSoon(EventName::kInterstitialDidLoad);
}

void ScreenState::showSmallLogos(bool a_bVisible) {
    if (!director().scene()) return;
    for (const auto& layer : director().scene()->children()) {
        if (Node* logo = layer->child("LOGO_small")) logo->setVisible(a_bVisible);
    }
}

// The callback keeps the pointer, not a copy of the text, so the name must outlive the delay.
void ScreenState::announceSoon(const char* a_strEvent) {
    m_timers.once(a_strEvent, kHostNoticeDelay, [a_strEvent] { events().dispatch(a_strEvent); });
}
