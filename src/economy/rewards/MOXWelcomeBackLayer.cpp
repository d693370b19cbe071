/*
 * Pays two fixed gifts in one save, then shows them as two flights of icons, one after the other.
 * A press of the button runs collect, which credits both and starts the dollars;
 * rewardAnimCompleted then starts the tokens, and after those leaves the screen. The flights are
 * only for show, since the money is already credited when they begin.
 */
#include "economy/rewards/MOXWelcomeBackLayer.h"

#include "economy/CurrencyFlight.h"
#include "economy/rewards/WelcomeBackGift.h"
#include "framework/support/TextUtils.h"

// What is paid, the layout nodes that show it, and the key by which its flight reports back.
struct MOXWelcomeBackLayer::Gift {
    currency_type currency;
    int amount;
    const char* icon;
    const char* label;
    const char* flight;

    // These two objects are told apart by address, so fly must be given them and not copies.
    static const Gift kDollars;
    static const Gift kTokens;
};

const MOXWelcomeBackLayer::Gift MOXWelcomeBackLayer::Gift::kDollars{currency_type::ZeltoDollars, 100'000,
                                                                    "cash_reward_sp", "cash_reward_val", "cash_anim"};
const MOXWelcomeBackLayer::Gift MOXWelcomeBackLayer::Gift::kTokens{currency_type::ZeltoTokens, 5, "token_reward_sp",
                                                                   "token_reward_val", "token_anim"};

namespace {

constexpr const char* kCollectButton = "BTN_collect_small";
constexpr float kSecondFlightDelay = 0.1F;

} // namespace

MOXWelcomeBackLayer* MOXWelcomeBackLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<MOXWelcomeBackLayer>("MOXWelcomeBackLayer", std::move(a_navigation), std::move(a_hud));
}

bool MOXWelcomeBackLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::WelcomeBack);
    bindButton(kCollectButton, [this] {
        // Disabled at once, so that a second press cannot start the flights again.
        setButtonEnabled(kCollectButton, false);
        collect();
    });
    buildScreen("welcome_back_layer");
    blockTouchesToLowerLayers(true);

    setTextBox("come_back_tomorrow_label", sizeOf("PANEL_welcome_back").scaled(0.6F, 0.2F), engine::HAlign::Right);
    for (const Gift& gift : {Gift::kDollars, Gift::kTokens})
        setText(gift.label, formatNumberByAddingCommas(gift.amount));
    return true;
}

void MOXWelcomeBackLayer::collect() {
    // Both credits and the end of the debt are one transaction at the press: with the tokens credited only once the
    // dollars had landed, a kill in the dollars' flight lost the tokens. Nothing is paid for a gift no longer owed.
    const SaveTransaction together;
    if (isWelcomeBackGiftOwed()) {
        for (const Gift& gift : {Gift::kDollars, Gift::kTokens})
            m_fnCollect(gift.currency, gift.amount, "welcome_back");
        setWelcomeBackGiftOwed(false);
    }
    // Outside the condition: the flights also lead to the way out of the screen, so they run even
    // when nothing was owed.
    fly(Gift::kDollars);
}

void MOXWelcomeBackLayer::fly(const Gift& a_gift) {
    m_ptrFlying = &a_gift;
    // The tokens follow the dollars after a beat.
    const float delay = &a_gift == &Gift::kTokens ? kSecondFlightDelay : 0;
    flyCurrency(*this, a_gift.currency, *nodeNamed(a_gift.icon), a_gift.flight, kIconsPerFlight, delay);
}

void MOXWelcomeBackLayer::rewardAnimCompleted(const std::string& a_strKey) {
    // Skips animations that are not the flight now in the air.
    if (!m_ptrFlying || a_strKey != m_ptrFlying->flight) return;
    // Cleared before fly, which sets the pointer to the tokens; clearing it afterwards would lose
    // them and the screen would not close.
    if (std::exchange(m_ptrFlying, nullptr) == &Gift::kDollars)
        fly(Gift::kTokens);
    else
        changeScreenButtonCallback(buttonNamed(kCollectButton));
}
