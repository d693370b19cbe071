#include <algorithm>

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/CurrencyType.h"
#include "framework/KZCommonController.h"
#include "framework/SettingKeys.h"
#include "framework/support/SaveTransaction.h"
#include "framework/support/TextUtils.h"
#include "services/LoadedGame.h"
#include "services/cloud/CloudAccess.h"
#include "services/cloud/Firebase.h"
#include "services/host/Helper.h"

using namespace engine;
using namespace CloudAccess;

namespace KZ {
namespace {

constexpr float kClaimRetrySeconds = 0.5F;
constexpr float kSaveRetrySeconds = 10;
constexpr float kCheckRetrySeconds = 30;
constexpr const char* kSaveRetryName = "save_gifts";
constexpr const char* kCheckRetryName = "check_gifts";
constexpr std::string_view kClaimsFolder = "promos/claimed/";

/// A list kept in the settings, one plain key or claim path to a word.
std::vector<std::string> savedList(const char* a_strKey) {
    std::vector<std::string> items = split(savedSetting(a_strKey), ' ');
    std::erase(items, "");
    return items;
}

void saveList(const char* a_strKey, const std::vector<std::string>& a_items) {
    std::string text;
    for (const std::string& item : a_items) text += (text.empty() ? "" : " ") + item;
    saveSetting(a_strKey, text);
}

void addToList(const char* a_strKey, const std::string& a_strItem) {
    std::vector<std::string> items = savedList(a_strKey);
    if (std::ranges::find(items, a_strItem) != items.end()) return;
    items.push_back(a_strItem);
    saveList(a_strKey, items);
}

void removeFromList(const char* a_strKey, const std::string& a_strItem) {
    std::vector<std::string> items = savedList(a_strKey);
    if (std::erase(items, a_strItem) > 0) saveList(a_strKey, items);
}

std::string claimPathOf(const std::string& a_strCode, const std::string& a_strUserId) {
    return std::string(kClaimsFolder) + a_strCode + "/" + a_strUserId;
}

std::string codeOfClaim(const std::string& a_strClaimPath) {
    const std::string_view rest = std::string_view(a_strClaimPath).substr(kClaimsFolder.size());
    return std::string(rest.substr(0, rest.find('/')));
}

/// Whether this wallet has had the gift, though the database may not know it yet.
bool isPaidHere(const std::string& a_strCode) {
    return std::ranges::any_of(savedList(SettingKey::kGiftClaimsUnrecorded),
                               [&](const std::string& a_strClaim) { return codeOfClaim(a_strClaim) == a_strCode; });
}

/// A save alone only goes to the writer: the transaction's commit waits for the disk's answer.
bool isWalletOnDisk() {
    SaveTransaction saving;
    return loadedUserDataController()->saveUserData() && saving.commit();
}

void sayAlreadyCollected() {
    showMessageBox("You have already collected this gift. Leave some for your friends!", "Gift Already Collected");
}

} // namespace

void Firebase::fetchDynamicLinks() {
    if (cloud::service()) cloud::service()->fetchLinks();
}

void DynamicLinkListener::OnDynamicLinkReceived(std::string a_strUrl) {
    if (a_strUrl.ends_with('/')) a_strUrl.pop_back();
    const auto slash = a_strUrl.rfind('/');
    Firebase::getInstance()->requestPromoCode(slash == std::string::npos ? "" : a_strUrl.substr(slash + 1));
}

void Firebase::requestPromoCode(const std::string& a_strCode) {
    if (!cloud::isPlainKey(a_strCode)) {
        engine::log("ERROR: Firebase::requestPromoCode refused a code that is not plain letters and digits.");
        return;
    }
    engine::log("Firebase::requestPromoCode: code = %s", a_strCode.c_str());
    // Owed from the moment its link arrives, so that a check that cannot be made yet is made later, in this run or
    // the next: the link itself comes only once.
    addToList(SettingKey::kGiftsOwed, a_strCode);
    // The link that launches the game arrives before anybody has signed in; the sign-in's answer checks it.
    if (m_bSignInAnswered) requestPromoCodeData(a_strCode);
}

void Firebase::checkOwedGifts() {
    for (const std::string& claim : savedList(SettingKey::kGiftClaimsUnrecorded))
        if (std::ranges::find(m_giftsAwaitingSave, claim) == m_giftsAwaitingSave.end()) setPromoCodeClaimed(claim);
    for (const std::string& code : savedList(SettingKey::kGiftsOwed)) requestPromoCodeData(code);
}

void Firebase::requestPromoCodeData(const std::string& a_strCode) {
    // One check of a code at a time, however often its link comes.
    if (!defaultApp() || !m_giftsBeingChecked.insert(a_strCode).second) return;
    read(*defaultApp(), "promos/codes/" + a_strCode,
         "Firebase::requestPromoCode: ", [this, a_strCode](const std::optional<Json::Value>& a_record) {
             // A read that failed says nothing of the gift: dropped then, it was lost.
             if (!a_record) return keepGiftOwed(a_strCode);
             onReceivedPromoCodeDataCallback({a_strCode, member<bool>(*a_record, "active"),
                                              member<std::string>(*a_record, "currency"),
                                              member<int>(*a_record, "amount")});
         });
}

void Firebase::onReceivedPromoCodeDataCallback(const PromoCodeData& a_gift) {
    if (!a_gift.active || !a_gift.currency || !a_gift.amount) {
        engine::log("Firebase::requestPromoCode: There is no whole gift for the code %s", a_gift.code.c_str());
        settleGift(a_gift.code);
    } else if (!*a_gift.active) {
        showMessageBox("All good things must come to an end! We’ve run out of gifts. Sorry.", "Gift Expired");
        settleGift(a_gift.code);
    } else if (!Helper::getInstance()->isInternetConnected()) {
        // Paid offline without the check, a gift claimed elsewhere would be paid twice: it waits for the connection.
        keepGiftOwed(a_gift.code);
    } else {
        checkPromoCodeNotClaimed(a_gift);
    }
}

void Firebase::checkPromoCodeNotClaimed(const PromoCodeData& a_gift) {
    const std::string userId = userOf(defaultApp());
    if (userId.empty()) {
        engine::log("Firebase::checkPromoCodeNotClaimed: Current user is null");
        // Dropped here, the gift was lost: it waits for a user to check it for.
        return keepGiftOwed(a_gift.code);
    }
    if (isPaidHere(a_gift.code)) {
        sayAlreadyCollected();
        return settleGift(a_gift.code);
    }
    const std::string claimPath = claimPathOf(a_gift.code, userId);
    read(*defaultApp(), claimPath,
         "Firebase::checkPromoCodeNotClaimed: ", [this, a_gift, claimPath](const std::optional<Json::Value>& a_claim) {
             // A failed check no longer pays unchecked, which could pay twice: the gift waits for a check that answers.
             if (!a_claim) return keepGiftOwed(a_gift.code);
             onReceivedPromoCodeCheckDataCallback(a_gift, claimPath, !a_claim->isNull());
         });
}

void Firebase::onReceivedPromoCodeCheckDataCallback(const PromoCodeData& a_gift, const std::string& a_strClaimPath,
                                                    bool a_bClaimed) {
    if (!a_bClaimed) return claimPromo(a_gift, a_strClaimPath);
    sayAlreadyCollected();
    settleGift(a_gift.code);
}

void Firebase::claimPromo(const PromoCodeData& a_gift, const std::string& a_strClaimPath) {
    const currency_type currency = stringToCurrencyType(a_gift.currency.value_or(""));
    const int amount = a_gift.amount.value_or(0);
    if ((currency != currency_type::ZeltoTokens && currency != currency_type::ZeltoDollars) || amount <= 0) {
        engine::log("ERROR: Firebase::claimPromo refused the gift %s, which is no amount of tokens or dollars.",
                    a_gift.code.c_str());
        return settleGift(a_gift.code);
    }
    // The credit must go to the disk in the transaction below, so wait while the wallet cannot be saved.
    if (!loadedUserData() || KZCommonController::getInstance()->getDoNotSaveUserDataFlag()) {
        m_timers.after(kClaimRetrySeconds, [=, this] { claimPromo(a_gift, a_strClaimPath); });
        return;
    }
    if (isPaidHere(a_gift.code)) {
        sayAlreadyCollected();
        return settleGift(a_gift.code);
    }

    MOXUserDataController* user = loadedUserDataController();
    // The credit, the end of the debt and the claim still to be recorded reach the disk together: saved apart, a kill
    // between the credit and the claim left the code unspent and paid it again.
    SaveTransaction together;
    settleGift(a_gift.code);
    if (!user->collectCurrencyReward(currency, amount, "promo_code")) return;
    addToList(SettingKey::kGiftClaimsUnrecorded, a_strClaimPath);
    const bool onDisk = user->saveUserData() && together.commit();
    showMessageBox("Your gift has been successfully added to your account.", "Gift Collected");
    if (onDisk) return setPromoCodeClaimed(a_strClaimPath);
    // The credit waits in memory, and goes with a later save; the code is spent only then, or it could pay again.
    m_giftsAwaitingSave.push_back(a_strClaimPath);
    m_timers.every(kSaveRetryName, kSaveRetrySeconds, [this] { claimGiftsOnceSaved(); });
}

void Firebase::claimGiftsOnceSaved() {
    if (!loadedUserData() || KZCommonController::getInstance()->getDoNotSaveUserDataFlag() || !isWalletOnDisk()) return;
    m_timers.cancel(kSaveRetryName);
    for (const std::string& claimPath : std::exchange(m_giftsAwaitingSave, {})) setPromoCodeClaimed(claimPath);
}

void Firebase::settleGift(const std::string& a_strCode) {
    m_giftsBeingChecked.erase(a_strCode);
    removeFromList(SettingKey::kGiftsOwed, a_strCode);
}

void Firebase::keepGiftOwed(const std::string& a_strCode) {
    m_giftsBeingChecked.erase(a_strCode);
    if (m_giftsToldOwed.insert(a_strCode).second) {
        showMessageBox(
            "Your gift could not be checked just now. It is kept for you, and will be added to your "
            "account as soon as it can be checked.",
            "Gift Waiting");
    }
    if (m_timers.isScheduled(kCheckRetryName)) return;
    m_timers.every(kCheckRetryName, kCheckRetrySeconds, [this] {
        const std::vector<std::string> owed = savedList(SettingKey::kGiftsOwed);
        if (owed.empty()) return m_timers.cancel(kCheckRetryName);
        for (const std::string& code : owed) requestPromoCodeData(code);
    });
}

void Firebase::setPromoCodeClaimed(const std::string& a_strClaimPath) {
    // A claim that the database never learns of lets the same user collect the gift again on another install.
    constexpr float kWriteRetrySeconds = 10;
    if (userOf(defaultApp()).empty()) {
        // It stays among the claims to record, for the next sign-in.
        engine::log("Firebase::setPromoCodeClaimed: Current user is null");
        return;
    }
    defaultApp()->write(a_strClaimPath, true, [=, this](const cloud::Status& a_status) {
        if (!a_status.ok()) {
            m_timers.after(kWriteRetrySeconds, [=, this] { setPromoCodeClaimed(a_strClaimPath); });
            return;
        }
        engine::log("Firebase::setPromoCodeClaimed: Code %s consumed", codeOfClaim(a_strClaimPath).c_str());
        removeFromList(SettingKey::kGiftClaimsUnrecorded, a_strClaimPath);
    });
}

} // namespace KZ
