/*
 * Builds a store tile as a tree of nodes: the panel sets the tile's size, and the picture, the
 * amount and the buy button are then placed on it. A bundle of dollars shows its price in tokens,
 * while a bundle of tokens shows the price text looked up by its product id. The list of picture
 * names is made apart from the tile itself, so a picture added to one has to be added to the
 * other.
 */
#include "economy/store/CurrencyBundleView.h"

#include "economy/PriceTag.h"
#include "economy/store/StoreCheckout.h"
#include "framework/support/Labels.h"
#include "framework/support/TextUtils.h"
#include "framework/widgets/SpriteButton.h"

using namespace engine;

namespace {

constexpr Vec2 kLeftMiddle{0, 0.5F};
constexpr Vec2 kPictureAt{0.16F, 0.5F};
constexpr Vec2 kTokenIconAt{430, 100};
constexpr Vec2 kCashIconAt{375, 100};
constexpr Vec2 kPriceIconAt{75, 85};
constexpr float kCashIconScale = 0.8F;
constexpr float kPriceIconScale = 0.75F;
// The largest scale of a token bundle's price. A text 400 wide on a button 300 wide gets 0.9 * 300
// / 400 = 0.675 instead, while one 300 wide keeps 0.8.
constexpr float kPriceScale = 0.8F;
/// Where an amount starts beside its icon, from the icon's x, in widths of its picture.
constexpr float kTokensAfterIcon = 0.5F;
constexpr float kCashAfterIcon = 0.35F;
constexpr float kPriceAfterIcon = 0.5F;
// Draws the price back towards its icon: beside an icon 100 wide at x 75 it starts at 75 - 20 +
// 0.5 * 100 = 105.
constexpr float kPriceBack = 20;
constexpr float kButtonMargin = 90;
constexpr float kButtonDrop = 20;
constexpr float kPriceDrop = 30;

/// Adds a currency's icon with an amount to its right, and gives the icon.
Sprite* addAmount(Node& a_parent, currency_type a_eCurrency, int a_iAmount, Vec2 a_iconAt, float a_fIconScale,
                  float a_fAfterIcon, float a_fBack = 0) {
    Sprite* icon = Sprite::create(getCurrencyImageForCurrencyType(a_eCurrency));
    // Without the icon there is no amount either, and the null reaches m_ptrCurrencyIcon, so users
    // of that sprite must check it.
    if (!icon) return nullptr;
    icon->setPosition(a_iconAt);
    icon->setScale(a_fIconScale);
    a_parent.addChild(icon);

    Label* amount = createLabel(formatNumberByAddingCommas(a_iAmount), FontSize::Title2, FontStyle::Plain, kWhite);
    amount->setAnchor(kLeftMiddle);
    // The icon's width is taken before scaling, so a new icon scale needs a new a_fAfterIcon to
    // keep the same gap.
    amount->setPosition(a_iconAt.x - a_fBack + a_fAfterIcon * icon->width(), a_iconAt.y);
    a_parent.addChild(amount);
    return icon;
}

} // namespace

CurrencyBundleView* CurrencyBundleView::create(CurrencyBundleData* a_ptrBundle, std::function<void()> a_fnBuy) {
    return makeInitialised<CurrencyBundleView>(a_ptrBundle, std::move(a_fnBuy));
}

std::vector<std::string> CurrencyBundleView::picturesDrawn(const CurrencyBundleData& a_bundle) {
    std::vector<std::string> pictures{a_bundle.getBundlePanelName(), a_bundle.getBundleSpriteName(),
                                      getCurrencyImageForCurrencyType(a_bundle.getCurrencyType()),
                                      a_bundle.getBundleButtonName()};
    // Dollars are priced in tokens.
    if (a_bundle.getCurrencyType() == currency_type::ZeltoDollars)
        pictures.push_back(getCurrencyImageForCurrencyType(currency_type::ZeltoTokens));
    return pictures;
}

bool CurrencyBundleView::init(CurrencyBundleData* a_ptrBundle, std::function<void()> a_fnBuy) {
    m_ptrBundle = a_ptrBundle;
    // The null test has to come first, because sellsTokens() reads through m_ptrBundle.
    if (!m_ptrBundle || (!sellsTokens() && m_ptrBundle->getCurrencyType() != currency_type::ZeltoDollars)) return false;
    Sprite* panel = Sprite::create(m_ptrBundle->getBundlePanelName());
    if (!panel) return false;
    panel->setAnchor({});
    addChild(panel);
    // Set before the contents and the button are added, since both are placed by the tile's size.
    setSize(panel->size());
    addContents();
    addButton(std::move(a_fnBuy));
    return true;
}

void CurrencyBundleView::addContents() {
    if (Sprite* picture = Sprite::create(m_ptrBundle->getBundleSpriteName())) {
        picture->setPosition(size().at(kPictureAt.x, kPictureAt.y));
        addChild(picture, 1);
    }
    const int quantity = m_ptrBundle->getBundleQuantity();
    m_ptrCurrencyIcon =
        sellsTokens()
            ? addAmount(*this, currency_type::ZeltoTokens, quantity, kTokenIconAt, 1, kTokensAfterIcon)
            : addAmount(*this, currency_type::ZeltoDollars, quantity, kCashIconAt, kCashIconScale, kCashAfterIcon);
}

void CurrencyBundleView::addButton(std::function<void()> a_fnBuy) {
    // If the button can't be made, the tile still shows but has nothing to press.
    auto* button = SpriteButton::create(m_ptrBundle->getBundleButtonName(), [buy = std::move(a_fnBuy)] { buy(); });
    if (!button) return;
    // Leaves kButtonMargin between the button's right edge and the tile's: on a tile 800 wide, a
    // button 200 wide has its middle at 800 - 100 - 90 = 610.
    button->setPosition(width() - button->width() / 2 - kButtonMargin, height() / 2 - kButtonDrop);
    addChild(button);

    if (!sellsTokens()) {
        button->setName(engine::format("buy_dollars_%d", m_ptrBundle->getBundleQuantity()));
        // The amount is a whole number, so any fraction of the price is dropped.
        addAmount(*button, currency_type::ZeltoTokens, static_cast<int>(m_ptrBundle->getBundlePrice()), kPriceIconAt,
                  kPriceIconScale, kPriceAfterIcon, kPriceBack);
        return;
    }
    button->setName("buy_" + m_ptrBundle->getBundleIAPLink());
    Label* price =
        createLabel(getPriceText(m_ptrBundle->getBundleIAPLink()), FontSize::Title1, FontStyle::Plain, kWhite);
    // Shrunk further only to fit: some stores' price texts would run off the button and be cut.
    price->setScale(std::min(kPriceScale, 0.9F * button->width() / price->width()));
    price->setPosition(button->width() / 2, button->height() / 2 - kPriceDrop);
    button->addChild(price);
}
