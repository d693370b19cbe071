#pragma once

#include "data/economy/CurrencyType.h"
#include "engine/Engine.h"

/// One tile of the store: tokens sold under a store product id, or dollars sold for a price in tokens.
class CurrencyBundleData : public engine::Object {
public:
    static CurrencyBundleData* create(currency_type a_eCurrency, const engine::Dictionary* a_ptrInfo);
    bool init(currency_type a_eCurrency, const engine::Dictionary* a_ptrInfo);

    /// A bundle with this one's label and pictures.
    CurrencyBundleData* getCopyWithModifiedValues(currency_type a_eCurrency, float a_fPrice, int a_iQuantity) const;

    currency_type getCurrencyType() const { return m_eCurrency; }
    float getBundlePrice() const { return m_tile.price; }
    const std::string& getBundleIAPLink() const { return m_tile.productId; }
    int getBundleQuantity() const { return m_tile.quantity; }
    const std::string& getBundleLabel() const { return m_tile.label; }
    const std::string& getBundleSpriteName() const { return m_tile.sprite; }
    const std::string& getBundlePanelName() const { return m_tile.panel; }
    const std::string& getBundleButtonName() const { return m_tile.button; }

private:
    struct Tile {
        float price = -1.0f;
        int quantity = 0;
        std::string productId, label, sprite, panel, button;
    };

    currency_type m_eCurrency = currency_type::Invalid;
    Tile m_tile;
};
