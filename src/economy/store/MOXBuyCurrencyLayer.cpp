/*
 * Runs the store screen: it picks the bundles that fit the wallet, shows them as tiles in a table
 * and turns a tap into a purchase. Bundles of tokens go through the checkout, while dollars are
 * bought at once through m_buyBundle, which has to be set before a tile is tapped. The screen
 * reacts to a completed purchase through the kBundleBought event, not in the tap's own code.
 * Outside a match that event sends coins flying from the tile, and the list is rebuilt when they
 * land; until then further taps are ignored.
 */
#include "economy/store/MOXBuyCurrencyLayer.h"

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXCurrencyData.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "economy/CurrencyFlight.h"
#include "economy/store/CurrencyBundleView.h"
#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/screens/KZLayoutManager.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/Helper.h"
#include "services/store/KZPurchaseManager.h"
#include "services/store/Purchases.h"
#include "shell/ShellGameData.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "currency_buy_screen";
constexpr const char* kFlight = "current_anim";
/// Gives the tiles' rows their size.
constexpr const char* kRowPanel = "PANEL_buy_currency.png";

// With 999 tokens the wallet is still offered more; with 1,000 the token bundles leave the list.
constexpr int kMostTokensToBuyMore = 999;
// The limit itself may be reached: a wallet of 99,999,000 is offered a bundle of 999, but not one
// of 1,000.
constexpr std::int64_t kMostDollarsAfterBuying = 99'999'999;
constexpr float kPlaySeconds = 0.5F;

constexpr int kBundlePriority = 1;
constexpr int kProductsPriority = 30;
constexpr float kRowGap = 15;
// The table's height in rows: with a panel 100 high, a row takes 100 + 15 = 115 and the table
// 747.5.
constexpr float kRowsInView = 6.5F;
constexpr float kTableTop = 0.8789F;
constexpr float kScrollbarOffset = -10;

bool sellsTokens(const MOXUserCurrencyData& a_wallet) {
    return a_wallet.getAvailableZeltoTokens() <= kMostTokensToBuyMore;
}

/// Tokens while the wallet is short of them and the store knows the product, then dollars, but only those that fit.
BundleList bundlesOnSale(const MOXUserCurrencyData& a_wallet, const MOXCurrencyData& a_catalogue, bool a_bFromMatch) {
    BundleList bundles;
    if (sellsTokens(a_wallet)) {
        // A bundle whose product id the store doesn't know is left out, which is why the list is
        // rebuilt once the products have loaded.
        for (const auto& bundle : a_catalogue.getZeltoTokensBundlesList())
            if (KZ::Purchases::getInstance()->isProductIdExist(bundle->getBundleIAPLink())) bundles.push_back(bundle);
    }
    // In a match a wallet with 1,000 tokens or more therefore gets an empty list.
    if (a_bFromMatch) return bundles;
    // Kept in 64 bits, so that adding a bundle's quantity near the limit is done in 64 bits too.
    const std::int64_t dollars = a_wallet.getAvailableZeltoDollars();
    for (const auto& bundle : a_catalogue.getZeltoDollarsBundlesList())
        if (dollars + bundle->getBundleQuantity() <= kMostDollarsAfterBuying) bundles.push_back(bundle);
    return bundles;
}

/// The tiles of every bundle that the game's wallet and catalogue put on sale; opened from a match, the store shows
/// only some of them.
std::vector<std::string> drawnFromData() {
    std::vector<std::string> pictures;
    const ShellGameData* game = loadedGame();
    // Before a game is loaded there is no wallet to judge by, so no pictures are named.
    if (!game || !game->currency) return pictures;
    for (const auto& bundle : bundlesOnSale(*game->user->getUserCurrencyData(), *game->currency, false))
        std::ranges::copy(CurrencyBundleView::picturesDrawn(*bundle), std::back_inserter(pictures));
    return pictures;
}
const DeclaredPictures kDeclared{kLayout, drawnFromData};

} // namespace

MOXBuyCurrencyLayer* MOXBuyCurrencyLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 MOXUserCurrencyData* a_ptrWallet, MOXCurrencyData* a_ptrCatalogue,
                                                 bool a_bFromMatch) {
    return createScreen<MOXBuyCurrencyLayer>("MOXBuyCurrencyLayer", std::move(a_navigation), std::move(a_hud),
                                             a_ptrWallet, a_ptrCatalogue, a_bFromMatch);
}

bool MOXBuyCurrencyLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, MOXUserCurrencyData* a_ptrWallet,
                               MOXCurrencyData* a_ptrCatalogue, bool a_bFromMatch) {
    // The wallet and the catalogue are checked before the base class is set up, and
    // loadDataForTable() relies on both being there.
    if (!a_ptrWallet || !a_ptrCatalogue || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrWallet = a_ptrWallet;
    m_ptrCatalogue = a_ptrCatalogue;
    m_bFromMatch = a_bFromMatch;

    setScreenName(e_ScreenName::CurrencyBuy);
    // A layout may offer to play on from here.
    bindButton("BTN_Play", [this] {
        // Holds the player here while a purchase runs, as backButtonPressed() does.
        if (m_checkout.isUnderWay()) return;
        transitionOutAllChildren();
        timers().once("play", kPlaySeconds, [this] { reportDone(); });
    });
    buildScreen(kLayout);
    blockTouchesToLowerLayers(true);
    // Has to come before addTable(), whose rows are counted and made from m_bundles.
    loadDataForTable();
    addTable();

    listenInScene(
        EventName::kBundleBought, [this](Object* a_ptrBundle) { bundleBought(cast<CurrencyBundleData>(a_ptrBundle)); },
        kBundlePriority);
    // Token bundles that were left out for want of a known product can appear now, without the
    // screen being reopened.
    listen(
        EventName::kProductsLoaded, [this] { refreshTable(); }, kProductsPriority);

    if (isOnline())
        eventLogger().logEvent("FIAM_Shop");
    else
        engine::log("DEBUG: FIAM_Shop event NOT fired from MOXBuyCurrencyLayer - no internet");
    return true;
}

void MOXBuyCurrencyLayer::addTable() {
    // This sprite is only measured and never added to the screen. If it can't be made, the rows
    // get no size.
    const Sprite* panel = Sprite::create(kRowPanel);
    const Size row = panel ? Size{panel->width(), panel->height() + kRowGap} : Size{};
    // An empty row at the end lets the last tile scroll clear of the help.
    m_ptrTable = TableView::create({row.width, row.height * kRowsInView},
                                   {.rowCount = [this] { return static_cast<int>(m_bundles.size()) + 1; },
                                    .rowHeight = [row](int) { return row.height; },
                                    .makeRow = [this](int a_iRow) { return makeTile(a_iRow); }});
    m_ptrTable->setName("bundle_table");
    const Vec2 top = KZLayoutManager::getInstance()->getPosition(0.5F, kTableTop);
    addScrollingTable(m_ptrTable, top, kScrollbarOffset);
}

Node* MOXBuyCurrencyLayer::makeTile(int a_iRow) {
    // Answers for the extra row at the end: with four bundles the table asks for rows 0 to 4, and
    // row 4 has no tile.
    if (a_iRow >= std::ssize(m_bundles)) return nullptr;
    CurrencyBundleData* bundle = m_bundles[a_iRow];
    // The tile's callback holds a plain pointer; the reference in m_bundles keeps the bundle alive
    // while it is listed.
    auto* tile = CurrencyBundleView::create(bundle, [this, bundle] { tilePressed(bundle); });
    if (tile) tile->setName("child_bundle_view");
    return tile;
}

void MOXBuyCurrencyLayer::loadDataForTable() {
    m_bundles = bundlesOnSale(*m_ptrWallet, *m_ptrCatalogue, m_bFromMatch);
}

void MOXBuyCurrencyLayer::refreshTable() {
    // The table reads m_bundles through its callbacks, so the list has to be renewed before the
    // reload.
    loadDataForTable();
    m_ptrTable->reload();
}

// Until the coins have landed the list is out of date, and a tap is most likely the second of a double tap.
// While a purchase runs, a second tap would pay for another bundle before the first one is credited.
void MOXBuyCurrencyLayer::tilePressed(const CurrencyBundleData* a_ptrBundle) {
    if (m_bCoinsFlying || m_checkout.isUnderWay()) return;
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    // Tokens are logged later, from the checkout's callback. Dollars are paid for from the wallet,
    // so the callback's answer already tells whether the purchase went through, and only a
    // successful one is logged.
    if (a_ptrBundle->getCurrencyType() == currency_type::ZeltoTokens)
        buyTokens(a_ptrBundle);
    else if (m_buyBundle(a_ptrBundle, false))
        eventLogger().logCurrencyEvent(a_ptrBundle->getBundleLabel());
}

void MOXBuyCurrencyLayer::buyTokens(const CurrencyBundleData* a_ptrBundle) {
    // Both refusals come before the loader is shown, so neither leaves it standing.
    if (!isStoreReachable()) return showStoreUnreachableMessage();
    if (!KZPurchaseManager::sharedManager()->isPurchaseAllowed())
        return showMessageBox("Buy request rejected because previous purchase not completed", "Try again later");
    showLoader(true);
    // The callback takes the loader down whether or not a bundle was bought; a null bundle means
    // that there is nothing to log.
    m_checkout.begin(a_ptrBundle->getBundleIAPLink(), a_ptrBundle, m_buyBundle,
                     [this](const CurrencyBundleData* a_ptrBought) {
                         showLoader(false);
                         if (a_ptrBought) eventLogger().logCurrencyEvent(a_ptrBought->getBundleLabel());
                     });
}

void MOXBuyCurrencyLayer::bundleBought(const CurrencyBundleData* a_ptrBundle) {
    // No coins fly here, so no landing would renew the list: it is done at once, and listeners are
    // told that the tokens have changed.
    if (m_bFromMatch) {
        refreshTable();
        events().dispatch(EventName::kUserTokenAmountUpdated);
        return;
    }
    // A bundle credited while coins are still flying starts no second flight; the landing of the
    // first renews the list for both.
    if (!m_bCoinsFlying) playCollectCurrencyAnim(a_ptrBundle);
}

void MOXBuyCurrencyLayer::playCollectCurrencyAnim(const CurrencyBundleData* a_ptrBundle) {
    // Bundles are matched by address, not by content. One that is no longer listed gives the index
    // just past the last bundle, which is the empty end row, so no tile is found and the list is
    // simply refreshed.
    const auto row = std::ranges::find(m_bundles, a_ptrBundle, &Ref<CurrencyBundleData>::get) - m_bundles.begin();
    const auto* tile = cast<CurrencyBundleView>(m_ptrTable->rowContent(static_cast<int>(row)));
    if (!tile || !tile->getCurrencyIconSprite()) return refreshTable();

    // Blocks taps until rewardAnimCompleted() hears kFlight, so the flight has to be started under
    // that same key.
    m_bCoinsFlying = true;
    flyCurrency(*this, a_ptrBundle->getCurrencyType(), *tile->getCurrencyIconSprite(), kFlight);
}

void MOXBuyCurrencyLayer::rewardAnimCompleted(const std::string& a_strKey) {
    // Only this screen's own flight lifts the block on taps, but any finished reward animation
    // renews the list.
    if (a_strKey == kFlight) m_bCoinsFlying = false;
    refreshTable();
    // Past the limit the token bundles at the head of the list are gone and the rows below have
    // moved up, so the table goes back to its top.
    if (m_ptrWallet->getAvailableZeltoTokens() > kMostTokensToBuyMore) m_ptrTable->setOffset(m_ptrTable->topOffset());
}

// Leaving during a purchase would strand the loader.
void MOXBuyCurrencyLayer::backButtonPressed(MenuItem* /*a_ptrSender*/) {
    if (m_checkout.isUnderWay()) return;
    reportDone();
    events().dispatch(EventName::kMakeFastTrackAssetsVisible);
}
