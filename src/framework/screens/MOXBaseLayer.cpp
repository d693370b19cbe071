/*
 * Runs the life of a screen built from a layout: wiring its events, showing it, sliding its
 * elements in and out, and swapping its help overlay. Waits are named timers on the screen itself,
 * so control returns to the engine between a request and its effect. Departures go through
 * `transitionOutThen`, whose `m_bLeaving` flag holds off a second departure and the back key until
 * the follow-up runs. `m_bars` keeps what the layout asks of the bars, and temporary changes are
 * passed to `requestBars` as separate values, so the original request can be made again.
 */
#include "framework/screens/MOXBaseLayer.h"

#include <algorithm>

#include "framework/EventNames.h"
#include "framework/KZCommonController.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/screens/KZScreensManager.h"
#include "framework/screens/MOXConfirmationLayer.h"
#include "framework/screens/UIOverlaysManager.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

constexpr int kListenerPriority = 25;
constexpr float kLeaveSeconds = 0.5F;
constexpr float kBackKeySeconds = 0.25F;

constexpr const char* kTransitionTimer = "transitionIn";
constexpr const char* kLeaveTimer = "leave";
constexpr const char* kBackKeyTimer = "backKey";

/// These have a back button, but the back key is not to press it.
constexpr e_ScreenName kScreensWithoutBackKey[] = {e_ScreenName::NotEnoughCurrency, e_ScreenName::PlayerNegotiations,
                                                   e_ScreenName::CurrencyHUD, e_ScreenName::BottomHUD};

/// Whether the stack holds another overlay over this one.
bool isCovered(const UIOverlay& a_screen) {
    // The stack is looked for two levels up, as the screen's own parent is a node in between. A
    // screen outside a stack counts as uncovered.
    const auto* stack = a_screen.parent() ? cast<UIOverlaysManager>(a_screen.parent()->parent()) : nullptr;
    if (!stack) return false;
    const auto& open = stack->getOverLayArray();
    const auto place = std::ranges::find(open, &a_screen, &Ref<UIOverlay>::get);
    // With A, B and C open in that order, A and B are covered. C is not, as nothing follows it,
    // and neither is a screen missing from the list.
    return place != open.end() && std::next(place) != open.end();
}

/// The next screen takes the place of the top one, so a screen that is covered as it leaves waits to be on top again.
void leaveAfter(UIOverlay& a_screen, float a_fSeconds, std::function<void()> a_leave) {
    a_screen.timers().once(kLeaveTimer, a_fSeconds, [&a_screen, leave = std::move(a_leave)] {
        // A covered screen sets the timer again with no delay, so the check repeats until the
        // overlays above have gone, and `a_leave` runs once.
        if (isCovered(a_screen))
            leaveAfter(a_screen, 0, leave);
        else
            leave();
    });
}

} // namespace

bool MOXBaseLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!UIOverlay::init(std::move(a_navigation))) return false;
    m_hud = std::move(a_hud);

    listen(
        EventName::kRewardAnimCompleted, [this](Object* a_ptrKey) { rewardAnimCompleted(textOf(a_ptrKey)); },
        kListenerPriority);
    const auto onTransaction = [this](Object* a_ptrType) {
        // An event whose payload is not an `Integer` is ignored.
        if (const auto* type = cast<Integer>(a_ptrType))
            completeCurrencyTransaction(static_cast<CurrencyTransactionType>(type->value()));
    };
    listen(EventName::kTransaction, onTransaction, kListenerPriority);

    // The call goes through the virtual `backButtonPressed`, so a subclass changes what the button
    // does by overriding that, without binding it again.
    bindButton(
        kBackButton, [this](MenuItem* a_ptrSender) { backButtonPressed(a_ptrSender); }, ZOrder::kAboveSiblings);
    setKeysEnabled(true);
    return true;
}

void MOXBaseLayer::show() {
    if (!m_strLayout.empty() && KZEventLogger::isScreenViewedEventRequired(stringToScreenType(m_strLayout)))
        KZCommonController::getInstance()->getKZEventLogger()->logViewedScreenEvent(m_strLayout);
    // Shown before its layout is built, as the intro is behind its logo, it holds what it will load from now on: the
    // screen that opened it, which held that, has gone, and the cache could drop it in the meantime.
    if (m_strLayout.empty() && !name().empty()) assets().prefetchScreen(m_ptrTargetPictures, name());
    UIOverlay::show();
}

void MOXBaseLayer::checkAndDisplayHUDs() {
    requestBars(m_bars);
}

void MOXBaseLayer::requestBars(const Bars& a_bars) const {
    // A screen may be shown before its layout is built, as the intro is behind its logo.
    if (m_hud)
        m_hud(a_bars.currency, a_bars.bottom, a_bars.storeButton, a_bars.settingsButton,
              m_strLayout.empty() ? e_ScreenName::None : stringToScreenType(m_strLayout));
}

void MOXBaseLayer::showLoader(bool a_bShow) const {
    if (m_loader) m_loader(a_bShow);
}

void MOXBaseLayer::startTransitionWithOrientation(bool a_bOrientationChanged) {
    float longest = 0;
    // The slides run side by side, so the wait is the longest of them and not their sum: 0.3, 0.5
    // and 0 seconds give 0.5. Without children it is 0, and `transitionInComplete` still comes by
    // way of the timer.
    for (const auto& child : getContentNode()->children())
        longest = std::max(longest, KZLayoutManager::getInstance()->startTransitionIn(child, a_bOrientationChanged));
    timers().once(kTransitionTimer, longest, [this] { transitionInComplete(); });
}

void MOXBaseLayer::transitionOutAllChildren() {
    // The currency bar stays as the layout wants it while the rest goes. `m_bars` is untouched, so
    // `checkAndDisplayHUDs` can bring everything back.
    requestBars({.currency = m_bars.currency, .bottom = false, .storeButton = false, .settingsButton = false});
    KZLayoutManager::getInstance()->transitionOutAllChildren(getContentNode());
}

void MOXBaseLayer::transitionOutThen(std::function<void()> a_then) {
    // A second request during the slide is dropped, and its `a_then` never runs.
    if (m_bLeaving) return;
    m_bLeaving = true;
    transitionOutAllChildren();
    leaveAfter(*this, kLeaveSeconds, [this, then = std::move(a_then)] {
        // Cleared before the follow-up, which could otherwise not start a departure of its own,
        // and nothing of the screen is touched after it.
        m_bLeaving = false;
        then();
    });
}

void MOXBaseLayer::leaveThrough(Node* a_ptrSender, Object* a_ptrPayload) {
    // The references keep the sender and the payload alive until the slide is over.
    transitionOutThen([this, sender = Ref<Node>(a_ptrSender), payload = Ref<Object>(a_ptrPayload)] {
        changeScreenButtonCallback(sender, payload);
    });
}

void MOXBaseLayer::askToConfirm(const std::string& a_strTitle, const std::string& a_strQuestion,
                                std::function<void()> a_onYes) {
    auto* popup = MOXConfirmationLayer::create(getNavigationCallback(), m_hud);
    if (!popup) return;
    popup->setConfirmationTitleLabel(a_strTitle);
    popup->setConfirmationDescLabel(a_strQuestion);
    // "No" asks for this screen's bars again. "Yes" does not, and leaves them to whatever
    // `a_onYes` does next.
    popup->setCOnfirmationNoCallback([this, popup] {
        popup->removeFromParent();
        checkAndDisplayHUDs();
    });
    popup->setConfirmationYesCallback([popup, onYes = std::move(a_onYes)] {
        popup->removeFromParent();
        onYes();
    });
    addChild(popup, ZOrder::kTopmost);
    popup->displayConfirmationLayer(true);
}

void MOXBaseLayer::onKeyReleased(Key a_eKey) {
    const Node* back = findElement(kBackButton);
    const bool isExempt = std::ranges::count(kScreensWithoutBackKey, getScreenName()) > 0;
    // The key follows the button: where the layout has none, or it is hidden, the key does
    // nothing.
    if (isBackKeyForMe(a_eKey) && back && back->isVisible() && !isExempt) pressForBackKey(kBackButton);
}

bool MOXBaseLayer::isBackKeyForMe(Key a_eKey) const {
    const bool helpIsOpen = m_ptrHelpHUD && m_ptrHelpHUD->getHudIsBlocking();
    return a_eKey == Key::Back && getShowing() && !getBackgroundState() && !helpIsOpen && !m_bLeaving;
}

void MOXBaseLayer::pressForBackKey(const std::string& a_strButton) {
    timers().once(kBackKeyTimer, kBackKeySeconds, [this, a_strButton] {
        // Checked again here because another overlay may have opened during the pause, and the
        // press would then act on a screen beneath it.
        if (!isCovered(*this)) press(a_strButton, buttonNamed(a_strButton));
    });
}

void MOXBaseLayer::populateHelpData(const std::string& a_strKey) {
    // An unknown key leaves the entry null but is still remembered, and the next display then only
    // takes the old help away.
    m_ptrHelpEntry = KZScreensManager::sharedManager()->getHelpDataDictionaryForScreen(a_strKey);
    m_strHelpKey = a_strKey;
}

void MOXBaseLayer::displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const Dictionary* a_ptrScreensSeen) {
    removeHelpHUD();
    // Kept even when nothing can be shown, so that `redisplayHelp` works once `populateHelpData`
    // has found an entry.
    m_ptrHelpData = a_ptrHelpData;
    m_ptrScreensSeen = a_ptrScreensSeen;
    // Without a help entry no overlay is made: hiding the bottom bar for none would leave season home without it.
    if (!m_ptrHelpEntry || !a_ptrHelpData || !a_ptrScreensSeen) return;

    m_ptrHelpHUD = MOXHelpHUD::create([this](bool a_bOpen) { setHelpHUDVisible(a_bOpen); }, m_ptrHelpEntry,
                                      a_ptrHelpData, a_ptrScreensSeen->flag(m_strHelpKey),
                                      m_ptrHelpEntry->flag("screen_flipped"), m_ptrHelpEntry->flag("screen_scrolling"));
    if (!m_ptrHelpHUD) return;

    getContentNode()->addChild(m_ptrHelpHUD, ZOrder::kHelp);
    requestBars(
        {.currency = m_bars.currency, .bottom = false, .storeButton = m_bars.storeButton, .settingsButton = true});
    // Comes after the overlay has been given its "seen" flag, so that a first viewing is still
    // treated as one.
    a_ptrHelpData->updateUserScreensInfo(m_strHelpKey);
}

void MOXBaseLayer::switchHelp(const std::string& a_strKey, const std::vector<std::string>& a_values) {
    populateHelpData(a_strKey);
    redisplayHelp();
    // The values go in last, as `redisplayHelp` replaces the overlay they are written to.
    if (m_ptrHelpHUD) m_ptrHelpHUD->fillHelpMessage(a_values);
}

void MOXBaseLayer::removeHelpHUD() {
    if (m_ptrHelpHUD) m_ptrHelpHUD->removeFromParent();
    m_ptrHelpHUD = nullptr;
}

void MOXBaseLayer::setHelpHUDVisible(bool a_bOpen) {
    for (auto [name, isManaged] : {std::pair{kBackButton, m_bManagesBackButton}, {kNextButton, m_bManagesNextButton}}) {
        Node* button = findElement(name);
        // Closing the panel shows the button even if it was hidden before the panel opened. A
        // screen that hides one itself must therefore claim it with `setManagesBackButton` or
        // `setManagesNextButton`.
        if (button && !isManaged) button->setVisible(!a_bOpen);
    }
}

void MOXBaseLayer::rewardAnimIterated(int a_iTotal, const std::string& a_strKey) {
    // A new key starts at 0, so in a flight of 3 the first two landings return here and the third
    // goes on. Flights under the same key share one count, and erasing it lets the next flight
    // start afresh.
    if (++m_rewardLandings[a_strKey] < a_iTotal) return;
    m_rewardLandings.erase(a_strKey);
    events().dispatch(EventName::kRewardAnimCompleted, String::create(a_strKey));
}

MOXBaseLayer::RewardIterationCallback MOXBaseLayer::getRewardIterationCallback() {
    // The callback holds only a weak pointer to `m_ptrSelf`, which goes when the screen does. A
    // landing after that finds nothing to lock and is not counted.
    return [self = std::weak_ptr(m_ptrSelf)](int a_iTotal, const std::string& a_strKey) {
        if (const auto screen = self.lock()) (*screen)->rewardAnimIterated(a_iTotal, a_strKey);
    };
}
