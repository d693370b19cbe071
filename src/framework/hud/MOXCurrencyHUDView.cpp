/*
 * Shows three balances and two buttons, and brings each number to the wallet's value by a tween.
 * updateView reads the number back from the label, compares it with the wallet and starts a tween,
 * whose steps write to the label again. The label's text is thus the only record of what is shown
 * and must stay a number with commas. The first-run mode hides the balances and the store button,
 * and blocks changes to that button.
 */
#include "framework/hud/MOXCurrencyHUDView.h"

#include <cstdlib>
#include <limits>

#include "data/economy/MOXUserCurrencyData.h"
#include "framework/hud/MOXCurrencyHUDModel.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

constexpr const char* kStoreButton = "BTN_store";
constexpr const char* kSettingsButton = "BTN_settings";

constexpr float kCountSeconds = 0.95F;
constexpr float kAnyWidth = std::numeric_limits<float>::max();
constexpr int kDimmedOpacity = 127;

// One balance: its label, the key by which a tween step finds the row again, the bar to hide in
// the first run, and the wallet's getter.
struct Balance {
    const char* label;
    const char* tweenKey;
    const char* bar;
    int (MOXUserCurrencyData::*amount)() const;
    float countSeconds;
    float maxWidth;
};
// The keys must differ, since a step writes to every row that has its key. Tokens count for half
// the usual time, 0.475.
constexpr Balance kBalances[] = {
    {"Token_Summary", "actiontween_hard_currency", "HUD_token_summary_bar",
     &MOXUserCurrencyData::getAvailableZeltoTokens, kCountSeconds / 2, 115},
    {"Cash_Summary", "actiontween_soft_currency", "HUD_cash_summary_bar",
     &MOXUserCurrencyData::getAvailableZeltoDollars, kCountSeconds, 250},
    {"Energy_Summary", "actiontween_energy_drinks", "HUD_energy_drinks_summary_bar",
     &MOXUserCurrencyData::getAvailableEnergyDrinks, kCountSeconds, kAnyWidth},
};

// Takes a copy, because the commas are erased from it: "1,250" becomes 1250. Text that does not
// start with a number gives 0.
long long getValueFromFormattedString(std::string a_strText) {
    std::erase(a_strText, ',');
    return std::strtoll(a_strText.c_str(), nullptr, 10);
}

std::string getFormattedStringForLabel(long long a_lValue) {
    return formatNumberByAddingCommas(a_lValue);
}

} // namespace

MOXCurrencyHUDView* MOXCurrencyHUDView::create(NavigationCallback a_navigation, const MOXCurrencyHUDModel* a_ptrModel) {
    return createScreen<MOXCurrencyHUDView>("MOXCurrencyHUDView", std::move(a_navigation), a_ptrModel);
}

bool MOXCurrencyHUDView::init(NavigationCallback a_navigation, const MOXCurrencyHUDModel* a_ptrModel) {
    if (!a_ptrModel || !MOXBaseLayer::init(std::move(a_navigation), nullptr)) return false;
    setScreenName(e_ScreenName::CurrencyHUD);
    bindNavigationButton(kStoreButton);
    bindNavigationButton(kSettingsButton);
    buildScreen("currency_hud");

    // Gives updateView a number to start from; a balance of 0 then needs no tween.
    for (const Balance& balance : kBalances) setText(balance.label, "0");
    updateView(a_ptrModel, false);
    return true;
}

void MOXCurrencyHUDView::updateView(const MOXCurrencyHUDModel* a_ptrModel, bool a_bAnimated) {
    // A count in progress was started by the latest change of the wallet and runs to its end: showing the bar again
    // meanwhile must not make the numbers jump.
    if (!a_bAnimated && m_iCountsInProgress > 0) return;
    // Stopping the actions also drops the closing calls that would have lowered the counter, so it
    // has to be reset by hand. The new counts go on from what the labels show: one stopped at
    // 1,200 on its way to 1,500 runs from 1,200 to the new balance.
    stopAllActions();
    m_iCountsInProgress = 0;
    for (const Balance& balance : kBalances) {
        const long long shown = getValueFromFormattedString(labelNamed(balance.label)->text());
        const int amount = (a_ptrModel->getUserCurrencyData()->*balance.amount)();
        if (shown == amount) continue;

        // The reference to the row outlives the loop because the table is static.
        const auto showValue = [this, &balance](double a_fValue) {
            updateTweenActionWithDoubleValue(a_fValue, balance.tweenKey);
        };
        // A tween of no length takes the same path to the label but is not counted as in progress,
        // so it never holds up a later update.
        if (!a_bAnimated) {
            run(act::tween(0, static_cast<double>(shown), amount, showValue));
            continue;
        }
        ++m_iCountsInProgress;
        run(act::sequence({act::tween(balance.countSeconds, static_cast<double>(shown), amount, showValue),
                           act::call([this] { --m_iCountsInProgress; })}));
    }
}

// Fractions are cut off, not rounded: a step at 1249.9 shows 1,249.
void MOXCurrencyHUDView::updateTweenActionWithDoubleValue(double a_fValue, std::string_view a_strKey) {
    for (const Balance& balance : kBalances)
        if (a_strKey == balance.tweenKey)
            setText(balance.label, getFormattedStringForLabel(static_cast<long long>(a_fValue)), balance.maxWidth);
}

void MOXCurrencyHUDView::modifyForFirstRunProcess(FirstRunState a_eState) {
    // Relies on the order of the enumerators: every state before FirstFinalPlayed belongs to the
    // first run.
    m_bFirstRunMode = a_eState < FirstRunState::FirstFinalPlayed;
    for (const Balance& balance : kBalances) setElementVisible(balance.bar, !m_bFirstRunMode);
    setElementVisible(kStoreButton, !m_bFirstRunMode);
}

void MOXCurrencyHUDView::setStoreBtnAvailability(bool a_bEnabled, bool a_bDimWhenDisabled) {
    if (!m_bFirstRunMode) setAvailability(kStoreButton, a_bEnabled, a_bDimWhenDisabled);
}

void MOXCurrencyHUDView::setSettingsBtnAvailability(bool a_bEnabled, bool a_bDimWhenDisabled) {
    setAvailability(kSettingsButton, a_bEnabled, a_bDimWhenDisabled);
}

bool MOXCurrencyHUDView::isStoreBtnEnabled() const {
    const auto* menu = element<Menu>(kStoreButton);
    return menu && menu->isEnabled();
}

// Full opacity is set whenever the button is not to be dimmed, so enabling it also undoes an
// earlier dimming.
void MOXCurrencyHUDView::setAvailability(const char* a_strButton, bool a_bEnabled, bool a_bDimWhenDisabled) {
    auto* menu = element<Menu>(a_strButton);
    if (!menu) return;
    menu->setEnabled(a_bEnabled);
    menu->setOpacity(!a_bEnabled && a_bDimWhenDisabled ? kDimmedOpacity : 255);
}
