#include "data/controllers/MOXUserDataController.h"
#include "data/economy/CurrencyType.h"
#include "framework/KZCommonController.h"
#include "framework/support/SaveTransaction.h"
#include "services/LoadedGame.h"
#include "services/cloud/CloudAccess.h"
#include "services/cloud/Firebase.h"

using namespace engine;
using namespace CloudAccess;

namespace KZ {
namespace {

constexpr float kClaimRetrySeconds = 0.5F;
constexpr float kSaveRetrySeconds = 10;
constexpr const char* kSaveRetryName = "save_gifts";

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
    // The link that launches the game arrives before anybody has signed in.
    if (m_bSignInAnswered) {
        requestPromoCodeData(a_strCode);
    } else {
        m_codesAwaitingSignIn.push_back(a_strCode);
    }
}

void Firebase::requestPromoCodeData(const std::string& a_strCode) {
    read(*defaultApp(), "promos/codes/" + a_strCode,
         "Firebase::requestPromoCode: ", [this, a_strCode](const std::optional<Json::Value>& a_record) {
             if (!a_record) return;
             onReceivedPromoCodeDataCallback({a_strCode, member<bool>(*a_record, "active"),
                                              member<std::string>(*a_record, "currency"),
                                              member<int>(*a_record, "amount")});
         });
}

void Firebase::onReceivedPromoCodeDataCallback(const PromoCodeData& a_gift) {
    if (!a_gift.active || !a_gift.currency || !a_gift.amount) {
        engine::log("Firebase::requestPromoCode: There is no whole gift for the code %s", a_gift.code.c_str());
    } else if (!*a_gift.active) {
        showMessageBox("All good things must come to an end! We’ve run out of gifts. Sorry.", "Gift Expired");
    } else {
        checkPromoCodeNotClaimed(a_gift);
    }
}

void Firebase::checkPromoCodeNotClaimed(const PromoCodeData& a_gift) {
    const std::string userId = userOf(defaultApp());
    if (userId.empty()) {
        engine::log("Firebase::checkPromoCodeNotClaimed: Current user is null");
        return;
    }
    const std::string claimPath = "promos/claimed/" + a_gift.code + "/" + userId;
    read(*defaultApp(), claimPath,
         "Firebase::checkPromoCodeNotClaimed: ", [this, a_gift, claimPath](const std::optional<Json::Value>& a_claim) {
             if (a_claim) onReceivedPromoCodeCheckDataCallback(a_gift, claimPath, !a_claim->isNull());
         });
}

void Firebase::onReceivedPromoCodeCheckDataCallback(const PromoCodeData& a_gift, const std::string& a_strClaimPath,
                                                    bool a_bClaimed) {
    if (a_bClaimed) return sayAlreadyCollected();
    claimPromo(a_gift, a_strClaimPath);
}

void Firebase::claimPromo(const PromoCodeData& a_gift, const std::string& a_strClaimPath) {
    const currency_type currency = stringToCurrencyType(a_gift.currency.value_or(""));
    const int amount = a_gift.amount.value_or(0);
    if ((currency != currency_type::ZeltoTokens && currency != currency_type::ZeltoDollars) || amount <= 0) {
        engine::log("ERROR: Firebase::claimPromo refused the gift %s, which is no amount of tokens or dollars.",
                    a_gift.code.c_str());
        return;
    }
    // The code is spent only once the credit is on disk, so wait while the wallet cannot be saved.
    if (!loadedUserData() || KZCommonController::getInstance()->getDoNotSaveUserDataFlag()) {
        m_timers.after(kClaimRetrySeconds, [=, this] { claimPromo(a_gift, a_strClaimPath); });
        return;
    }
    if (m_claimsMade.contains(a_strClaimPath)) return sayAlreadyCollected();

    MOXUserDataController* user = loadedUserDataController();
    if (!user->collectCurrencyReward(currency, amount, "promo_code")) return;
    m_claimsMade.insert(a_strClaimPath);
    showMessageBox("Your gift has been successfully added to your account.", "Gift Collected");
    if (isWalletOnDisk()) return setPromoCodeClaimed(a_gift.code, a_strClaimPath);
    // The credit waits in memory, and goes with a later save; the code is spent only then, or it could pay again.
    m_giftsAwaitingSave.emplace_back(a_gift.code, a_strClaimPath);
    m_timers.every(kSaveRetryName, kSaveRetrySeconds, [this] { claimGiftsOnceSaved(); });
}

void Firebase::claimGiftsOnceSaved() {
    if (!loadedUserData() || KZCommonController::getInstance()->getDoNotSaveUserDataFlag() || !isWalletOnDisk()) return;
    m_timers.cancel(kSaveRetryName);
    for (const auto& [code, claimPath] : std::exchange(m_giftsAwaitingSave, {})) setPromoCodeClaimed(code, claimPath);
}

void Firebase::setPromoCodeClaimed(const std::string& a_strCode, const std::string& a_strClaimPath) {
    constexpr float kWriteRetrySeconds = 10;
    if (userOf(defaultApp()).empty()) {
        engine::log("Firebase::setPromoCodeClaimed: Current user is null");
        return;
    }
    defaultApp()->write(a_strClaimPath, true, [=, this](const cloud::Status& a_status) {
        if (a_status.ok()) return engine::log("Firebase::setPromoCodeClaimed: Code %s consumed", a_strCode.c_str());
        m_timers.after(kWriteRetrySeconds, [=, this] { setPromoCodeClaimed(a_strCode, a_strClaimPath); });
    });
}

} // namespace KZ
