#pragma once

#include <map>
#include <string>

namespace host {

/// A store that takes no money. The resource "testStore.json" gives each product a title and a price, and the
/// settings may give other prices.
class TestStore {
public:
    void setProducts(const std::string& jsonIds);
    void requestProducts();
    bool productsLoaded() const { return loaded_; }
    bool sells(const std::string& productId) const { return products_.contains(productId); }
    /// Ends in exactly one notice of success or failure.
    void buy(const std::string& productId, bool online);

private:
    struct Product {
        std::string priceText() const { return "$" + price; }

        std::string title;
        std::string price;
    };

    std::map<std::string, Product> products_;
    bool loaded_ = false;
};

} // namespace host
