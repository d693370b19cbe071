/*
 * Tells the player which currency is short and offers one way on: buying a cash bundle here, or
 * going to the store for tokens. The bundle on offer is looked up from the wallet and the
 * catalogue whenever it is needed, so it follows changes made while the popup is open. Choices end
 * in a short timer, which both delays the leaving and blocks further choices while it is pending.
 * The buy callback has to be set before the buy button is pressed.
 */
#include "economy/store/MOXNotEnoughCurrencyLayer.h"

#include "data/economy/MOXCurrencyData.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "economy/store/MOXBuyCurrencyLayer.h"
#include "framework/EventNames.h"
#include "framework/support/Placement.h"
#include "framework/support/TextUtils.h"
#include "services/analytics/KZEventLogger.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "Not_Enough_Bg";
constexpr const char* kStatement = "message_statement_Label";
constexpr const char* kQuestion = "message_question_Label";
constexpr const char* kPrice = "for_label_value";
constexpr const char* kBuyButton = "BTN_confirm_buy";
constexpr const char* kStoreButton = "BTN_get_more";
constexpr const char* kOfferImage = "HUD_currency_cash_04";
constexpr float kOfferOverlap = 0.25F;

constexpr const char* kChoiceTimer = "choice";
constexpr float kChoiceSeconds = 0.2F;
constexpr Vec2 kAvatarPlace{0.22F, 0.465F};
constexpr float kAvatarScale = 0.75F;

} // namespace

MOXNotEnoughCurrencyLayer* MOXNotEnoughCurrencyLayer::create(currency_type a_eCurrency, int a_iRequired,
                                                             NavigationCallback a_navigation, HUDCallback a_hud,
                                                             MOXUserCurrencyData* a_ptrWallet,
                                                             MOXCurrencyData* a_ptrCatalogue,
                                                             CurrencyTransactionType a_eTransaction) {
    return createScreen<MOXNotEnoughCurrencyLayer>("MOXNotEnoughCurrencyLayer", a_eCurrency, a_iRequired,
                                                   std::move(a_navigation), std::move(a_hud), a_ptrWallet,
                                                   a_ptrCatalogue, a_eTransaction);
}

bool MOXNotEnoughCurrencyLayer::init(currency_type a_eCurrency, int a_iRequired, NavigationCallback a_navigation,
                                     HUDCallback a_hud, MOXUserCurrencyData* a_ptrWallet,
                                     MOXCurrencyData* a_ptrCatalogue, CurrencyTransactionType a_eTransaction) {
    if (!a_ptrWallet || !a_ptrCatalogue || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    // The currency, the amount, the wallet and the catalogue have to be stored before showOffer(),
    // which looks the bundle up from them.
    m_eCurrency = a_eCurrency;
    m_iRequired = a_iRequired;
    m_eTransaction = a_eTransaction;
    m_ptrWallet = a_ptrWallet;
    m_ptrCatalogue = a_ptrCatalogue;

    setScreenName(e_ScreenName::NotEnoughCurrency);
    bindButton(kBuyButton, [this](MenuItem* a_ptrSender) { buyPressed(a_ptrSender); });
    bindButton(kStoreButton, [this](MenuItem* a_ptrSender) { getMorePressed(a_ptrSender); });
    buildScreen("not_enough_currency_screen");
    blockTouchesToLowerLayers(true);

    const bool lacksTokens = m_eCurrency == currency_type::ZeltoTokens;
    // Just one of the two buttons shows: cash can be bought right here, while tokens are sold in
    // the store.
    setElementVisible(kBuyButton, !lacksTokens);
    setElementVisible(kStoreButton, lacksTokens);
    if (lacksTokens) setImage(kOfferImage, "HUD_currency_tokens_03.png");
    // The store is where the only visible buy button leads in this case, so its opening is
    // prepared early.
    if (lacksTokens) prefetchScreenOpened(e_ScreenName::CurrencyBuy);
    for (const char* label : {kStatement, kQuestion}) setTextBox(label, sizeOf(kPanel).scaled(0.5F, 0.25F));
    setText(kStatement, m_eCurrency == currency_type::ZeltoDollars ? "YOU NEED MORE\n CASH" : "YOU NEED MORE\n TOKENS");
    showOffer();
    eventLogger().logNotEnoughCurrencyLeftEvent(lacksTokens, currencyTypeToString(m_eCurrency), m_iRequired);
    return true;
}

void MOXNotEnoughCurrencyLayer::setUserCaptainData(CPlayerData* a_ptrCaptain) {
    // The avatar is kept for show(), which plays its animation; set after show(), it stands still
    // until the next one.
    m_ptrAvatar = placeIn(nodeNamed(kPanel), MOXAvatarAnimationLayer::create(a_ptrCaptain), kAvatarPlace,
                          anchor::kBottomLeft, kAvatarScale);
}

void MOXNotEnoughCurrencyLayer::setPopupMessageText(const std::string& a_strMessage) {
    // Replaces the box of half the panel's width and a quarter of its height that init() gave the
    // statement, to make room for a longer message.
    setTextBox(kStatement, sizeOf(kPanel).scaled(0.55F, 0.45F));
    setText(kStatement, touppercc(a_strMessage));
    // The picture of the offer hangs below the taller message, but never lower than its own place: lower still, it
    // would cover the question beneath it.
    const Node* statement = nodeNamed(kStatement);
    if (Node* offer = nodeNamed(kOfferImage); offer && statement) {
        // The picture's top edge where it stands now: at y 300, with its anchor in the middle and
        // a height of 100, that is 350. A message at y 500 and 200 high gives 500 - 200 + 25 = 325
        // below, so 350 is kept; one 120 high gives 405, and the picture moves up.
        const float ownTop = offer->position().y + (1 - offer->anchor().y) * offer->height() * offer->scaleY();
        const float belowMessage =
            statement->position().y - statement->height() + kOfferOverlap * offer->height() * offer->scaleY();
        // Changed only after ownTop is worked out, since that sum needs the old anchor. From here
        // on the picture's y is its top edge.
        offer->setAnchor(anchor::kTop);
        offer->setPosition({offer->position().x, std::max(belowMessage, ownTop)});
    }
}

// The store may have changed what is missing.
void MOXNotEnoughCurrencyLayer::show() {
    MOXBaseLayer::show();
    showOffer();
    if (m_ptrAvatar) m_ptrAvatar->playNotEnoughCurrencyAnimation();
}

const CurrencyBundleData* MOXNotEnoughCurrencyLayer::getOffer() const {
    // Can be null, as showOffer() allows for.
    return m_ptrCatalogue->getBundleForRequiredCurrency(m_eCurrency, m_iRequired, m_ptrWallet);
}

void MOXNotEnoughCurrencyLayer::showOffer() {
    // Only missing cash has an offer here; for tokens the price is left empty and the question is
    // not set.
    const CurrencyBundleData* offer = m_eCurrency == currency_type::ZeltoDollars ? getOffer() : nullptr;
    setText(kPrice, offer ? std::to_string(static_cast<int>(offer->getBundlePrice())) : "");
    // Comes after the price's text is set, because the icon is placed by that label.
    placeBeforeLabel("for_currency_sp", kPrice);
    if (!offer) return;
    const std::string missing = formatNumberByAddingCommas(offer->getBundleQuantity());
    setText(kQuestion, engine::format("BUY THE MISSING\n %s IN CASH", missing.c_str()));
}

void MOXNotEnoughCurrencyLayer::buyPressed(MenuItem* a_ptrSender) {
    if (hasChosen()) return;
    // A purchase that fails still closes the popup, but sends no kTransaction, so the interrupted
    // purchase isn't carried on.
    if (!m_buyBundle(getOffer(), true)) return leaveSoon([this, a_ptrSender] { reportDone(a_ptrSender); });
    // The event goes out only after the pause and the change of screen, with the transaction's
    // type as an integer, by which a listener can tell what to finish.
    leaveSoon([this, a_ptrSender] {
        changeScreenButtonCallback(a_ptrSender);
        events().dispatch(EventName::kTransaction, Integer::create(static_cast<int>(m_eTransaction)));
    });
}

void MOXNotEnoughCurrencyLayer::getMorePressed(MenuItem* a_ptrSender) {
    if (hasChosen()) return;
    // The timer is started before the event is sent, so the choice already counts as made while
    // listeners open the store. The popup itself leaves 0.2 seconds later.
    leaveSoon([this, a_ptrSender] { changeScreenButtonCallback(a_ptrSender, a_ptrSender); });
    events().dispatch(EventName::kOpenBuyCurrencyScreen);
}

void MOXNotEnoughCurrencyLayer::backButtonPressed(MenuItem* a_ptrSender) {
    if (hasChosen()) return;
    transitionOutAllChildren();
    leaveSoon([this, a_ptrSender] { changeScreenButtonCallback(a_ptrSender); });
    events().dispatch(EventName::kMakeFastTrackAssetsVisible);
}

void MOXNotEnoughCurrencyLayer::onKeyReleased(Key a_eKey) {
    // The back key waits twice, once here and once in backButtonPressed(), so about 0.4 seconds in
    // all. This needs the timer to count as no longer scheduled when its callback runs, because
    // backButtonPressed() asks hasChosen() again.
    if (isBackKeyForMe(a_eKey) && !hasChosen()) leaveSoon([this] { backButtonPressed(buttonNamed(kBackButton)); });
}

void MOXNotEnoughCurrencyLayer::leaveSoon(std::function<void()> a_then) {
    timers().once(kChoiceTimer, kChoiceSeconds, [then = std::move(a_then)] { then(); });
}

bool MOXNotEnoughCurrencyLayer::hasChosen() {
    // The pending timer is the only record of a choice. There is no flag to reset: once it has
    // fired, choices are taken again.
    return timers().isScheduled(kChoiceTimer);
}
