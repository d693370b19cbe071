/*
 * Reads one store tile from a table entry and makes altered copies of it. Tokens need a product id
 * and other currencies a price; an entry that lacks this, its quantity or one of the four text
 * keys is refused.
 */
#include "data/economy/CurrencyBundleData.h"

#include "data/records/RecordFields.h"

using namespace engine;

namespace {

/// What a dollar bundle without a price reads.
constexpr float kNoPrice = -1.0F;

} // namespace

CurrencyBundleData* CurrencyBundleData::create(currency_type a_eCurrency, const Dictionary* a_ptrInfo) {
    auto* bundle = makeInitialised<CurrencyBundleData>(a_eCurrency, a_ptrInfo);
    if (!bundle) engine::log("FAILED to create CurrencyBundleData");
    return bundle;
}

bool CurrencyBundleData::init(currency_type a_eCurrency, const Dictionary* a_ptrInfo) {
    FieldReader fields(a_ptrInfo);
    m_eCurrency = a_eCurrency;
    // Only one of the two is read, and the other keeps its default. A price of 0 is accepted,
    // while a missing one becomes `kNoPrice` and fails the check at the end.
    if (a_eCurrency == currency_type::ZeltoTokens)
        m_tile.productId = fields.text("iap");
    else
        m_tile.price = std::min<float>(fields.real("price", kNoPrice), FieldReader::kMaxCount);
    fields.required("quantity", m_tile.quantity);
    // The names must be given, but may be empty: the tile then goes without that picture or text.
    bool named = true;
    for (auto [key, value] : {std::pair{"label", &m_tile.label},
                              {"asset", &m_tile.sprite},
                              {"panel", &m_tile.panel},
                              {"button", &m_tile.button}}) {
        named = named && fields.has(key);
        fields.field(key, *value);
    }
    // A token tile still has the default price of `Tile`, which equals `kNoPrice`, so only its
    // product id can satisfy the first condition. The two values must stay equal.
    return (!m_tile.productId.empty() || m_tile.price != kNoPrice) && fields.isComplete() && named;
}

CurrencyBundleData* CurrencyBundleData::getCopyWithModifiedValues(currency_type a_eCurrency, float a_fPrice,
                                                                  int a_iQuantity) const {
    // Copying the whole tile carries over the label, the pictures and the product id as well.
    auto* copy = make<CurrencyBundleData>(*this);
    copy->m_eCurrency = a_eCurrency;
    copy->m_tile.price = a_fPrice;
    copy->m_tile.quantity = a_iQuantity;
    return copy;
}
