/*
 * Reads each setting from the host's configuration at the moment of the call and shapes it into an
 * address, key or id. Nothing is cached here. A blank setting gives an empty result, except that
 * achievementId falls back to the name it was given.
 */
#include "services/ServiceSettings.h"

#include "engine/Engine.h"
#include "host/Config.h"
#include "services/host/Helper.h"

namespace ServiceSettings {
namespace {

std::string onHost(const char* a_strKey, const std::string& a_strPath) {
    std::string base = host::config().address(a_strKey);
    // Only one slash is dropped, and the path must bring its own: "host/" with "/a" gives
    // "host/a".
    if (base.ends_with('/')) base.pop_back();
    return base.empty() ? "" : base + a_strPath;
}

} // namespace

std::string webServiceUrl(const std::string& a_strPath) {
    return onHost("web.service_host", a_strPath);
}

std::string staticDataUrl(const std::string& a_strPath) {
    return onHost("web.static_data_host", a_strPath);
}

std::string signingKey() {
    return host::config().text("web.signing_key");
}

std::string ratingUrl(int a_iOSVersionCategory) {
    // Apple's systems: the reviews in the store, the game's page there, and the reviews on the web.
    constexpr const char* kReviewsPath =
        "itunes.apple.com/WebObjects/MZStore.woa/wa/"
        "viewContentsUserReviews?type=Purple+Software&id=";
    const std::string storeId = host::config().text("pages.store_id");
    // With no store id the whole link is withheld, rather than one that ends in "id=".
    const auto onApple = [&](const std::string& a_strPage) { return storeId.empty() ? "" : a_strPage + storeId; };
    switch (a_iOSVersionCategory) {
        case 0: engine::log("Unknown System Version"); return "";
        case 1: return onApple(std::string("itms-apps://") + kReviewsPath);
        case 2: return onApple("itms-apps://itunes.apple.com/app/id");
        case 3: return onApple(std::string("https://") + kReviewsPath);
        case KZ::Helper::kAndroidVersionCategory: {
            const std::string page = host::config().address("pages.rating");
            const std::string appId = host::config().text("pages.application_id");
            return !page.empty() || appId.empty() ? page : "market://details?id=" + appId;
        }
        default: return "";
    }
}

std::string moreGamesUrl() {
    return host::config().address("pages.more_games");
}

std::string specialBatUrl() {
    return host::config().address("pages.special_bat");
}

std::string crossPromoAdUnitId() {
    return host::config().text("ads.cross_promo_unit");
}

std::string achievementId(const std::string& a_strName) {
    const std::string id = host::config().text("achievements." + a_strName);
    return id.empty() ? a_strName : id;
}

} // namespace ServiceSettings
