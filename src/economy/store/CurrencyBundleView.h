#pragma once

#include "data/economy/CurrencyBundleData.h"
#include "engine/Engine.h"

/// One tile of the store: a bundle's picture, what it holds, and a button with its price.
class CurrencyBundleView : public engine::Node {
public:
    /// Null unless the bundle is one of tokens or dollars. The button is named "buy_" and the product id or, for
    /// dollars, "buy_dollars_" and the quantity.
    static CurrencyBundleView* create(CurrencyBundleData* a_ptrBundle, std::function<void()> a_fnBuy);
    bool init(CurrencyBundleData* a_ptrBundle, std::function<void()> a_fnBuy);
    /// The pictures of a bundle's tile.
    static std::vector<std::string> picturesDrawn(const CurrencyBundleData& a_bundle);

    /// The bundle that the tile's button buys, which is the one it shows.
    CurrencyBundleData* getAssociatedBundleData() const { return m_ptrBundle; }
    CurrencyBundleData* getBundleData() const { return m_ptrBundle; }
    engine::Sprite* getCurrencyIconSprite() const { return m_ptrCurrencyIcon; }

private:
    bool sellsTokens() const { return m_ptrBundle->getCurrencyType() == currency_type::ZeltoTokens; }
    void addContents();
    void addButton(std::function<void()> a_fnBuy);

    engine::Ref<CurrencyBundleData> m_ptrBundle;
    engine::Ref<engine::Sprite> m_ptrCurrencyIcon;
};
