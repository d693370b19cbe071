#include "services/ServiceSettings.h"

#include "engine/Engine.h"
#include "host/Config.h"
#include "services/host/Helper.h"

namespace ServiceSettings {
namespace {

std::string onHost(const char* a_strKey, const std::string& a_strPath) {
    std::string base = host::config().address(a_strKey);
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
    if (a_iOSVersionCategory == 0) engine::log("Unknown System Version");
    return a_iOSVersionCategory == KZ::Helper::kAndroidVersionCategory ? host::config().address("pages.rating") : "";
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
