/*
 * Imitates an app store: setProducts() fixes what is on sale, requestProducts() announces the
 * prices and opens the store, and only then can buy() succeed. The settings can decide the answer
 * in advance; otherwise a card asks the player.
 */
#include "host/desktop/TestStore.h"

#include "disk/JsonFile.h"
#include "host/Config.h"
#include "host/Listener.h"
#include "host/desktop/Dialog.h"

namespace host {
namespace {

constexpr const char* kCatalogue = "testStore.json";
constexpr const char* kUnlistedPrice = "0.99";

std::string answer() {
    return config().text("store.answer");
}

} // namespace

void TestStore::setProducts(const std::string& jsonIds) {
    // Const, so that looking up an unlisted id yields null instead of adding an entry; get() on
    // null then returns its default.
    const Json::Value catalogue =
        disk::parseJson(engine::files().readResource(kCatalogue).value_or("")).value_or(Json::objectValue);
    const Json::Value ids = disk::parseJson(jsonIds).value_or(Json::arrayValue);
    products_.clear();
    for (const Json::Value& entry : ids) {
        const std::string id = entry.asString();
        if (id.empty()) continue;
        // The price comes from the settings, then the catalogue, then kUnlistedPrice. An id found
        // in neither is still sold, for 0.99, with the id as its title.
        const std::string price = config().text("prices." + id);
        products_[id] = {catalogue[id].get("title", id).asString(),
                         price.empty() ? catalogue[id].get("price", kUnlistedPrice).asString() : price};
    }
}

void TestStore::requestProducts() {
    // A closed store sends no notice at all, and buy() keeps failing if the products had not
    // loaded before.
    if (answer() == "closed") return;
    for (const auto& [id, product] : products_) {
        // Each price goes out twice, as "$0.99" for display and as "0.99" without the sign.
        notify(&Listener::priceReported, id, product.priceText());
        notify(&Listener::priceNumberReported, id, product.price);
    }
    notify(&Listener::productsLoaded);
    loaded_ = true;
}

void TestStore::buy(const std::string& productId, bool online) {
    // Copies the id, because the card's button may run this long after buy() has returned.
    const auto succeed = [productId] { notify(&Listener::purchaseSucceeded, productId); };
    const auto fail = [] { notify(&Listener::purchaseFailed); };

    notify(&Listener::purchaseStarted);
    // Checked before the "buy" answer, so even a store set to accept refuses offline or for an
    // unknown product. It also ensures that at() below finds its entry.
    if (!online || !loaded_ || !sells(productId) || answer() == "fail") return fail();
    if (answer() == "buy") return succeed();

    const Product& product = products_.at(productId);
    Dialog* dialog = Dialog::show("test_store", "TEST STORE");
    dialog->setPicture("DEVICE_store.png");
    dialog->setHeading(product.title + " for " + product.priceText());
    dialog->setNote("This store is only pretend.\nNo money changes hands.");
    dialog->addButton("cancel", "CANCEL", Dialog::Role::Cancel, fail);
    dialog->addButton("buy", "BUY", Dialog::Role::Main, succeed);
}

} // namespace host
