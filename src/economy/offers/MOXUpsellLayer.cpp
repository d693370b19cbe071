/*
 * Runs one special offer from display to closing, for four kinds of offer that share a layout. The
 * init method builds the screen, setUpsellData supplies the offer, and layOutOffer shows and fills
 * the elements of its kind. The buttons act only in the stage Offered. An accepted offer moves to
 * Taken, and the end of the token flight or the closing of the help message then moves it to Over.
 * Laying out also stores the price, the confirmation texts and the skill reason that later steps
 * use, so it must come before the player's answer.
 */
#include "economy/offers/MOXUpsellLayer.h"

#include <cmath>

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXUserData.h"
#include "economy/CurrencyFlight.h"
#include "economy/PriceTag.h"
#include "framework/EventNames.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/TextUtils.h"
#include "services/LoadedGame.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/Helper.h"
#include "services/store/Purchases.h"
#include "team/captain/SkillPoints.h"
#include "team/staff/StaffRoles.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "PANEL_upsell";
constexpr const char* kBuyButton = "btn_upsell_buy";
constexpr const char* kUpgradeButton = "btn_upsell_upgrade";
constexpr const char* kSignButton = "btn_sign_star_player";
constexpr const char* kTokenIcon = "iap_currency_sp";
constexpr const char* kStaffBackdrop = "staff_image_base";
// Ties the token flight to its end: rewardAnimCompleted closes the screen only for this tag.
constexpr const char* kFlight = "iap_anim";

constexpr int kProductsPriority = 30;
constexpr int kLongestName = 16;

/// The captain, whose portrait an offer of a skill point shows.
const DeclaredPictures kDeclared{"upsell_layer", captainsSkillOfferPictures};

/// The elements that belong to each kind of offer, by `UpsellType`.
const std::array<std::vector<std::string_view>, 4> kOfferElements{{
    {kPanel, "iap_title", "iap_image", "iap_panel_label", kBuyButton, "iap_save_sp", kTokenIcon, "iap_currency_val"},
    {kPanel, "staff_title", "staff_image", kStaffBackdrop, "staff_arrow_sp", "staff_panel_label", kUpgradeButton},
    {"upsell_back", "star_player_MOX2_LOGO", "star_player_title", "star_player_card", kSignButton},
    {kPanel, "skill_title", "player_skill_upgrade_avatar", "skill_arrow_sp", kUpgradeButton, "player_detail_panel",
     "upgrade_skill_val"},
}};

// The full set from which showDetail picks one. A label left out of this list would not be shown
// or hidden by it.
constexpr std::string_view kDetailLabels[] = {
    "staff_upsell_agent_text", "staff_upsell_batting_text", "staff_upsell_bowling_text", "staff_upsell_fielding_text",
    "iap_upsell_text",         "skill_upsell_text",         "star_player_upsell_text"};

/// By `StaffMemberTag`. No offer is for an assistant.
constexpr std::array kStaffDetailLabels{"",
                                        "staff_upsell_agent_text",
                                        "staff_upsell_batting_text",
                                        "staff_upsell_bowling_text",
                                        "staff_upsell_fielding_text",
                                        ""};

} // namespace

MOXUpsellLayer* MOXUpsellLayer::create(NavigationCallback a_navigation, HUDCallback a_hud, UpsellType a_eType,
                                       CTeamData* a_ptrTeam) {
    return createScreen<MOXUpsellLayer>("MOXUpsellLayer", std::move(a_navigation), std::move(a_hud), a_eType,
                                        a_ptrTeam);
}

bool MOXUpsellLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, UpsellType a_eType,
                          CTeamData* a_ptrTeam) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("FAILED to init MOXUpsell Layer");
        return false;
    }
    m_eType = a_eType;
    m_ptrTeam = a_ptrTeam;
    // The balances are taken as the screen opens, so the event logged after a purchase still
    // reports what the player had before it.
    if (const auto* user = loadedUserData()) {
        m_iDollars = user->getUserCurrencyData()->getAvailableZeltoDollars();
        m_iTokens = user->getUserCurrencyData()->getAvailableZeltoTokens();
    }

    setScreenName(e_ScreenName::Upsell);
    bindOfferButton(kBuyButton, &MOXUpsellLayer::buyTokens);
    bindOfferButton(kUpgradeButton, &MOXUpsellLayer::upgrade);
    bindOfferButton(kSignButton, &MOXUpsellLayer::signStarPlayer);
    bindOfferButton("btn_upsell_no_thanks", &MOXUpsellLayer::noThanksPressed);
    buildScreen("upsell_layer");
    // Store prices may arrive after the offer was laid out, so it is laid out again when they do.
    listen(
        EventName::kProductsLoaded, [this] { layOutOffer(); }, kProductsPriority);
    return true;
}

// Takes a member function so that all four buttons, refusal included, go through one check.
void MOXUpsellLayer::bindOfferButton(const char* a_strName, void (MOXUpsellLayer::*a_action)()) {
    // Ignored once the offer is taken or while its purchase runs: a second tap would pay for the offer twice.
    bindButton(a_strName, [this, a_action] {
        if (m_eStage == Stage::Offered && !m_checkout.isUnderWay()) (this->*a_action)();
    });
}

// Has to be called before a button is pressed, since the handlers read the offer without a null
// check.
void MOXUpsellLayer::setUpsellData(MOXUpsellModel* a_ptrOffer) {
    m_ptrOffer = a_ptrOffer;
    layOutOffer();
}

void MOXUpsellLayer::layOutOffer() {
    // The products event can come before there is an offer or after it was taken. Without this
    // check, a late event would hide the success message and bring the offer's elements back.
    if (!m_ptrOffer || m_eType == UpsellType::None || m_eStage != Stage::Offered) return;
    if (getHelpHUD()) getHelpHUD()->setVisible(false);
    setAssetVisibilityForUpsell();
    switch (m_eType) {
        case UpsellType::TokenBundle: return layOutTokenBundle();
        case UpsellType::Staff: return layOutStaff();
        case UpsellType::StarPlayer: return layOutStarPlayer();
        case UpsellType::CaptainSkill: return layOutCaptainSkill();
        case UpsellType::None: return;
    }
}

void MOXUpsellLayer::setAssetVisibilityForUpsell() {
    // Everything is hidden first and the wanted list shown last, because the lists overlap. The
    // panel belongs to three kinds and the upgrade button to two: for a staff offer the token list
    // hides the panel, and the last loop brings it back.
    for (const auto& elements : kOfferElements)
        for (std::string_view name : elements) setElementVisible(name, false);
    // The enum value is the index, so the lists must follow the order of UpsellType. The type None
    // has no list and is turned away in layOutOffer.
    for (std::string_view name : kOfferElements.at(static_cast<std::size_t>(m_eType))) setElementVisible(name, true);
}

// Needs both the bundle, for the contents and picture, and the store offer, for the texts and the
// product to buy.
void MOXUpsellLayer::layOutTokenBundle() {
    const CurrencyBundleData& bundle = *m_ptrOffer->getCurrencyBundleData();
    const MOXIAPUpsellData& offer = *m_ptrOffer->getIAPUpsellData();
    setImage(kPanel, offer.getIAPUpsellPanel());
    setImage("iap_title", offer.getIAPUpsellLabel());
    setImage("iap_image", bundle.getBundleSpriteName());
    setText("iap_panel_label", touppercc(bundle.getBundleLabel()), sizeOf(kPanel).width / 2);
    showPrice(*this, {"iap_currency_val", kTokenIcon}, bundle.getBundleQuantity(), bundle.getCurrencyType());
    setText("iap_upsell_text", offer.getIAPUpsellDescription());
    showDetail("iap_upsell_text");
    // Kept for noThanksPressed, which asks this question before a token offer is declined.
    m_strConfirmTitle = offer.getIAPUpsellConfirmTitle();
    m_strConfirmQuestion = offer.getIAPUpsellConfirmDesc();

    const KZ::Purchases& store = *KZ::Purchases::getInstance();
    // Stays 0 while the store cannot be reached. The value is kept because logUpsellEvent reports
    // it later.
    m_fOfferPrice = isStoreReachable() ? store.getProductPriceInDecimal(offer.getIAPUpsellProductID()) : 0;
    setText("iap_buy_cost_label", getPriceText(offer.getIAPUpsellProductID()), sizeOf(kBuyButton).width * 0.42F);
    // The saving is measured against the bundle's own product, while the player buys the offer's
    // product.
    setText("iap_save_label", getSavingText(m_fOfferPrice, store.getProductPriceInDecimal(bundle.getBundleIAPLink())));
}

void MOXUpsellLayer::layOutStaff() {
    const MOXStaffModel& member = *m_ptrOffer->getMOXStaffModel();
    showStaffOffer(*this, m_ptrTeam, m_ptrOffer->getCurrentStaffMemberLevel(), member);
    // Tags without an offer map to an empty label, for which showDetail shows no text at all.
    showDetail(kStaffDetailLabels[static_cast<std::size_t>(member.getStaffMemberTag())]);
    eventLogger().logStaffUpsellViewed(member.getStaffMemberTag(), member.getLevel());
}

void MOXUpsellLayer::layOutStarPlayer() {
    AllStarPlayerData* star = m_ptrOffer->getStarPlayerData();
    setPlayerCard("star_player_card", star, m_ptrTeam);
    showPrice(*this, {"star_player_cost_label", "star_player_currency_sp"}, star->getSpecialPlayerPrice(),
              currency_type::ZeltoDollars);
    showDetail("star_player_upsell_text");
}

void MOXUpsellLayer::layOutCaptainSkill() {
    const CPlayerData& captain = *m_ptrOffer->getPlayerData();
    const PlayerSkillType skill = m_ptrOffer->getUpgradeSkillType();
    // The card shows the level after the purchase: a skill of 4 is offered as 5.
    showSkillOffer(*this, captain, skill, captain.getSkill(skill) + 1);
    showPrice(*this, {"upgrade_cost_label", "upsell_upgrade_currency_sp"}, m_ptrOffer->getSkillUpgradeCost(),
              currency_type::ZeltoTokens);
    showDetail("skill_upsell_text");
    // Fetched before the purchase raises the skill, because the event is logged only afterwards
    // and should name the point that was on offer.
    m_strSkillReason = getSkillPointReason(captain, skill);
}

// Shows one text and hides the rest. An empty label matches none of them, so all are hidden and no
// text box is set.
void MOXUpsellLayer::showDetail(std::string_view a_strLabel) {
    for (std::string_view name : kDetailLabels) setElementVisible(name, name == a_strLabel);
    if (!a_strLabel.empty()) setBalancedTextBox(a_strLabel, sizeOf(kPanel).scaled(0.65F, 0.15F));
}

void MOXUpsellLayer::buyTokens() {
    // Without loaded products no checkout begins and the stage stays Offered, so the player can
    // tap again.
    if (!KZ::Purchases::getInstance()->productsLoaded()) return showStoreUnreachableMessage();
    const auto onOutcome = [this](const CurrencyBundleData* a_ptrBought) {
        showLoader(false);
        // A null bundle means that nothing was bought. The stage is still Offered, so the buttons
        // work again.
        if (!a_ptrBought) return;
        // Set before the flight starts, so the buttons stay dead while the tokens fly; the end of
        // the flight closes the screen.
        m_eStage = Stage::Taken;
        playCurrencyAnimForIAP();
        logUpsellEvent(true);
    };
    // Shown before the checkout begins: if the outcome came at once, a loader shown afterwards
    // would never be taken away.
    showLoader(true);
    m_checkout.begin(m_ptrOffer->getIAPUpsellData()->getIAPUpsellProductID(), m_ptrOffer->getCurrencyBundleData(),
                     m_buyBundle, onOutcome);
}

void MOXUpsellLayer::playCurrencyAnimForIAP() {
    flyCurrency(*this, currency_type::ZeltoTokens, *nodeNamed(kTokenIcon), kFlight);
}

// One button serves both staff and skill offers, so the type decides what is bought.
void MOXUpsellLayer::upgrade() {
    if (m_eType == UpsellType::Staff)
        upgradeStaff();
    else if (m_eType == UpsellType::CaptainSkill)
        upgradeCaptainSkill();
    else
        finish();
}

void MOXUpsellLayer::upgradeStaff() {
    const MOXStaffModel& member = *m_ptrOffer->getMOXStaffModel();
    const StaffMemberTag role = member.getStaffMemberTag();
    const MOXUserCurrencyData& wallet = *loadedUserData()->getUserCurrencyData();
    // Worked out before the callback runs, because paying may lower the same balances. With 60
    // tokens and a price of 50, a check made after payment would see 10 and take the hiring for a
    // failure.
    const bool canPay =
        checkIfCanBuyStaffUpgrade(&member, wallet.getAvailableZeltoTokens(), wallet.getAvailableZeltoDollars());
    // Called even when the player cannot pay, since the shell is the one that responds to a
    // shortfall.
    m_upgradeStaff(role, member.getCurrencyType(), member.getPrice(), getStaffTypeInString(role, member.getLevel()));
    // The shell has offered to make up the shortfall, and nobody is hired yet.
    if (!canPay) return;
    showSuccessMessage(staffUpgradedMessage(staffRole(role)));
    eventLogger().logStaffUpsellAccepted(role, member.getLevel());
    logUpsellEvent(true);
}

void MOXUpsellLayer::upgradeCaptainSkill() {
    // The point also announces that the captain changed: else the skill bought here would not be saved with him.
    if (!buySkillPoint(*m_ptrOffer->getPlayerData(), m_ptrOffer->getUpgradeSkillType(),
                       m_ptrOffer->getSkillUpgradeCost(), m_deductCurrency, m_achieve))
        return;
    showSuccessMessage("Good decision!\nUpgrading your skills is really going to help us.");
    logUpsellEvent(true);
}

// He is paid for only when he takes somebody's place, on the next screen.
void MOXUpsellLayer::signStarPlayer() {
    const std::string name = m_ptrOffer->getStarPlayerData()->getFullPlayerNameUptoSize(kLongestName);
    showSuccessMessage(engine::format("Good decision!\nSigning %s is really going to help us.", name.c_str()));
}

void MOXUpsellLayer::noThanksPressed() {
    // Only a token offer asks for confirmation; the others have no question stored and close at
    // once. Unless the player confirms, decline does not run and the offer stays open.
    if (m_eType != UpsellType::TokenBundle) return decline();
    askToConfirm(m_strConfirmTitle, m_strConfirmQuestion, [this] {
        engine::log("pressed confirmation yes");
        decline();
    });
}

void MOXUpsellLayer::decline() {
    // Logged before closing, while the offer and its stored price are still at hand.
    logUpsellEvent(false);
    finish();
}

void MOXUpsellLayer::showSuccessMessage(const std::string& a_strText) {
    // Must come first: setHelpHUDVisible ignores a closing help message unless the offer counts as
    // taken.
    m_eStage = Stage::Taken;
    MOXHelpHUD* help = getHelpHUD();
    // With no help to close, nothing would carry the offer on, so the closing step is called
    // directly.
    if (!help) return setHelpHUDVisible(false);
    help->setVisible(true);
    help->setExtendedHelpMessage(a_strText);
    transitionOutAllChildren();
}

// Closing the help message ends a taken offer. A star player leads on to the choice of whom he
// replaces, while the other kinds simply finish. Opening the help, or closing it before the offer
// is taken, changes nothing here.
void MOXUpsellLayer::setHelpHUDVisible(bool a_bOpen) {
    if (a_bOpen || m_eStage != Stage::Taken) return;
    if (m_eType != UpsellType::StarPlayer) return finish();
    // Set before the callback, so that a repeated closing of the help does not ask for the
    // replacement twice, and so that show closes this screen when it appears again.
    m_eStage = Stage::Over;
    m_replaceStar(m_ptrOffer->getStarPlayerData());
}

void MOXUpsellLayer::rewardAnimCompleted(const std::string& a_strKey) {
    if (a_strKey == kFlight) finish();
}

// Under another screen, closing waits until that one has gone.
void MOXUpsellLayer::finish() {
    // Recorded even when the screen is covered and cannot navigate yet; show reads it later and
    // calls finish again.
    m_eStage = Stage::Over;
    if (getShowing()) navigateTo(e_ScreenName::CloseScreen);
}

void MOXUpsellLayer::show() {
    MOXBaseLayer::show();
    // Goes through a timer instead of a direct call, so that the screen does not start closing
    // while it is still being shown.
    if (m_eStage == Stage::Over) timers().once("close", 0, [this] { finish(); });
}

// Reports the player's answer with the balances from the opening of the screen and the currency,
// amount and name that fit the kind of offer. It reads what the layout stored, so it relies on
// layOutOffer having run.
void MOXUpsellLayer::logUpsellEvent(bool a_bAccepted) const {
    const auto report = [&](currency_type a_eCurrency, int a_iAmount, const std::string& a_strKind) {
        eventLogger().logUpsellEvent(m_iDollars, m_iTokens, getStringFromCurrencyType(a_eCurrency), a_iAmount,
                                     a_strKind, a_bAccepted);
    };
    if (m_eType == UpsellType::TokenBundle) {
        // The amount is a whole number, so the store price is rounded up: 4.99 is reported as 5,
        // and an unknown price as 0.
        report(currency_type::RealWorld, static_cast<int>(std::ceil(m_fOfferPrice)),
               m_ptrOffer->getIAPUpsellData()->getIAPUpsellTitle());
    } else if (m_eType == UpsellType::Staff) {
        const MOXStaffModel& member = *m_ptrOffer->getMOXStaffModel();
        report(member.getCurrencyType(), member.getPrice(),
               getStaffTypeInString(member.getStaffMemberTag(), member.getLevel()));
    } else if (m_eType == UpsellType::StarPlayer) {
        report(currency_type::ZeltoDollars, m_ptrOffer->getStarPlayerData()->getSpecialPlayerPrice(), "player_upsell");
    } else if (m_eType == UpsellType::CaptainSkill) {
        // Uses the reason stored at layout, since the captain's skill may have risen by now.
        report(currency_type::ZeltoTokens, m_ptrOffer->getSkillUpgradeCost(), m_strSkillReason);
    }
    // Sent after an acceptance and a refusal alike, but only with a connection; otherwise just a
    // log line is written.
    if (isOnline())
        eventLogger().logEvent("FIAM_SeasonHome");
    else
        engine::log("DEBUG: FIAM_SeasonHome event NOT fired from MOXUpsellLayer - no internet");
}
