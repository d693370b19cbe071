#include "economy/store/CurrencyBundleView.h"

#include "economy/PriceTag.h"
#include "economy/store/StoreCheckout.h"
#include "framework/support/Labels.h"
#include "framework/support/TextUtils.h"
#include "framework/widgets/SpriteButton.h"

using namespace engine;

namespace {

constexpr Vec2 kLeftMiddle{0, 0.5F};
constexpr Vec2 kTokenIconAt{430, 100};
constexpr Vec2 kCashIconAt{375, 100};
constexpr Vec2 kTokensNameAt{388, 174};
constexpr Vec2 kCashNameAt{342, 168};
constexpr Vec2 kPriceIconAt{75, 85};
constexpr float kPictureHeight = 196;
constexpr float kCashIconScale = 0.8F;
constexpr float kPriceIconScale = 0.75F;
constexpr float kPriceScale = 0.8F;
constexpr float kIconGap = 6;
constexpr float kButtonMargin = 90;
constexpr float kButtonDrop = 20;
constexpr float kPriceDrop = 30;
constexpr Color kNameColour{174, 188, 245};

/// Adds a currency's icon with an amount to its right, and gives the icon.
Sprite* addAmount(Node& a_parent, currency_type a_eCurrency, int a_iAmount, Vec2 a_iconAt, float a_fIconScale) {
    Sprite* icon = Sprite::create(getCurrencyImageForCurrencyType(a_eCurrency));
    if (!icon) return nullptr;
    icon->setPosition(a_iconAt);
    icon->setScale(a_fIconScale);
    a_parent.addChild(icon);

    Label* amount = createLabel(formatNumberByAddingCommas(a_iAmount), FontSize::Title2, FontStyle::Plain, kWhite);
    amount->setAnchor(kLeftMiddle);
    amount->setPosition(a_iconAt.x + icon->width() * a_fIconScale / 2 + kIconGap, a_iconAt.y);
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
    if (!m_ptrBundle || (!sellsTokens() && m_ptrBundle->getCurrencyType() != currency_type::ZeltoDollars)) return false;
    Sprite* panel = Sprite::create(m_ptrBundle->getBundlePanelName());
    if (!panel) return false;
    panel->setAnchor({});
    addChild(panel);
    setSize(panel->size());
    addContents();
    addButton(std::move(a_fnBuy));
    return true;
}

void CurrencyBundleView::addContents() {
    if (Sprite* picture = Sprite::create(m_ptrBundle->getBundleSpriteName())) {
        picture->setScale(std::min(kPictureHeight / picture->height(), 1.0F));
        picture->setPosition(size().at(0.16F, 0.48F));
        addChild(picture, 1);
    }
    Label* name = createLabel(m_ptrBundle->getBundleLabel(), FontSize::Title4, FontStyle::Italic, kNameColour);
    name->setAnchor(kLeftMiddle);
    name->setPosition(sellsTokens() ? kTokensNameAt : kCashNameAt);
    addChild(name);
    m_ptrCurrencyIcon = addAmount(*this, m_ptrBundle->getCurrencyType(), m_ptrBundle->getBundleQuantity(),
                                  sellsTokens() ? kTokenIconAt : kCashIconAt, sellsTokens() ? 1 : kCashIconScale);
}

void CurrencyBundleView::addButton(std::function<void()> a_fnBuy) {
    auto* button = SpriteButton::create(m_ptrBundle->getBundleButtonName(), [buy = std::move(a_fnBuy)] { buy(); });
    if (!button) return;
    button->setPosition(width() - button->width() / 2 - kButtonMargin, height() / 2 - kButtonDrop);
    addChild(button);

    if (!sellsTokens()) {
        button->setName(engine::format("buy_dollars_%d", m_ptrBundle->getBundleQuantity()));
        addAmount(*button, currency_type::ZeltoTokens, static_cast<int>(m_ptrBundle->getBundlePrice()), kPriceIconAt,
                  kPriceIconScale);
        return;
    }
    button->setName("buy_" + m_ptrBundle->getBundleIAPLink());
    Label* price =
        createLabel(getPriceText(m_ptrBundle->getBundleIAPLink()), FontSize::Title1, FontStyle::Plain, kWhite);
    price->setScale(std::min(kPriceScale, 0.9F * button->width() / price->width()));
    price->setPosition(button->width() / 2, button->height() / 2 - kPriceDrop);
    button->addChild(price);
}
