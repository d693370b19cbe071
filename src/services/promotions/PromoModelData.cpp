#include "services/promotions/PromoModelData.h"

#include "framework/support/TextUtils.h"

using namespace engine;

std::optional<PromoModelData> PromoModelData::create(const Dictionary* a_ptrPromo) {
    const auto part = [a_ptrPromo](const char* a_strKey) -> const Dictionary* {
        if (const Dictionary* found = a_ptrPromo->dictionary(a_strKey)) return found;
        engine::log("ERROR: Failed to parse %s key in promos.json", a_strKey);
        return Dictionary::create();
    };

    PromoModelData promo;
    promo.m_strImageUrl = part("image")->text("default");
    promo.m_strUrl = part("link")->text("url");
    const Dictionary* dates = part("dates");
    const std::string start = dates->text("start");
    const std::string end = dates->text("end");
    if (promo.m_strImageUrl.empty() || promo.m_strUrl.empty() || start.empty() || end.empty()) {
        engine::log("ERROR: PromoModelData::create failed to create and initialize a PromoModelData object");
        return std::nullopt;
    }
    const std::string today = today_ymd();
    promo.m_bValid = start < today && today < end;
    return promo;
}
