/*
 * Pays a popup's bonus at most once. Money is credited first, then a coin flight plays, and the
 * report to the shell waits until rewardAnimCompleted() hears that flight's key. The type and
 * value sit in members because that report comes after collect() has returned. An all-star or a
 * missing bonus has no flight and is reported at once.
 */
#include "economy/rewards/BonusPopup.h"

#include <charconv>

#include "data/economy/MOXBonusData.h"
#include "economy/CurrencyFlight.h"
#include "economy/PriceTag.h"

namespace {

constexpr const char* kFlight = "current_anim";

currency_type currencyOf(BonusType a_eType) {
    if (a_eType == BonusType::Invalid) return currency_type::Invalid;
    return a_eType == BonusType::ZeltoDollars ? currency_type::ZeltoDollars : currency_type::ZeltoTokens;
}

} // namespace

std::string BonusPopup::getBonusImageForBonusType(BonusType a_eType) {
    return getCurrencyImageForCurrencyType(currencyOf(a_eType));
}

const MOXBonusModel* BonusPopup::getBonusForDay(const MOXBonusData& a_track, int a_iDay) {
    const auto& days = a_track.getDailyBonusDict();
    const auto found = days.find(a_iDay);
    if (a_iDay > MOXBonusData::kTrackDays || found == days.end()) return nullptr;
    return found->second->getTypeOfBonus() != BonusType::Invalid ? found->second.get() : nullptr;
}

void BonusPopup::collect(const MOXBonusModel* a_ptrBonus, const char* a_strButton, const char* a_strIcon) {
    if (std::exchange(m_bCollected, true)) return;
    m_bars.storeButton = m_bars.settingsButton = false;
    checkAndDisplayHUDs();
    setButtonEnabled(a_strButton, false);

    if (!a_ptrBonus) return m_fnReport(BonusType::ZeltoTokens, "");
    m_eType = a_ptrBonus->getTypeOfBonus();
    m_strValue = a_ptrBonus->getBonusValue();
    if (m_eType == BonusType::AllStar) return m_fnReport(m_eType, m_strValue);

    int amount = 0;
    // Text that does not start with a number, or a number too large for int, leaves the amount at
    // 0. "250" gives 250, and "-5" is raised to 0 below.
    std::from_chars(m_strValue.data(), m_strValue.data() + m_strValue.size(), amount);
    m_fnAddCurrency(currencyOf(m_eType), std::max(amount, 0), "daily_bonus");
    flyCurrency(*this, currencyOf(m_eType), *nodeNamed(a_strIcon), kFlight);
}

void BonusPopup::rewardAnimCompleted(const std::string& a_strKey) {
    if (m_bCollected && a_strKey == kFlight && isInScene()) m_fnReport(m_eType, m_strValue);
}
