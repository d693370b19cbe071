/*
 * Builds a promotion from one entry of the remote list, refusing it when a needed text is empty
 * and marking whether it runs today.
 */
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
    promo.m_strStartDate = dates->text("start");
    promo.m_strEndDate = dates->text("end");
    if (promo.m_strImageUrl.empty() || promo.m_strUrl.empty() || promo.m_strStartDate.empty() ||
        promo.m_strEndDate.empty()) {
        engine::log("ERROR: PromoModelData::create failed to create and initialize a PromoModelData object");
        return std::nullopt;
    }
    const std::string today = today_ymd();
    // The dates compare as text, which follows the calendar only if they share the fixed-width,
    // year-first form of today's date. Both ends are excluded.
    promo.m_bValid = promo.m_strStartDate < today && today < promo.m_strEndDate;
    return promo;
}
