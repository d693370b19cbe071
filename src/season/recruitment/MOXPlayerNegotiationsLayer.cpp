/*
 * Runs the talks over a star's price. Arrows and drags move an offer within a range, and every
 * change is redrawn on a panel beside the bar. The star's answer to an offer then narrows the
 * range, ends the talks or leads to payment, after which he is signed at once or when the currency
 * transaction completes. Nothing can be offered until the opening slide of the panel has ended.
 */
#include "season/recruitment/MOXPlayerNegotiationsLayer.h"

#include "data/goals/GoalIds.h"
#include "framework/ScreenState.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/TextUtils.h"
#include "framework/widgets/MOXSkeletonAnimation.h"
#include "framework/widgets/PlayerTexts.h"
#include "season/recruitment/MOXRecruitmentHomeLayer.h"
#include "services/social/AchievementsManager.h"

using namespace engine;

namespace {

constexpr const char* kEndButton = "BTN_end";
constexpr const char* kOfferButton = "BTN_make_offer";
constexpr const char* kRaiseButton = "BTN_arrow_increase_offer";
constexpr const char* kLowerButton = "BTN_arrow_decrease_offer";
constexpr const char* kOfferPanel = "PANEL_your_offer_small";

constexpr int kNameLength = 14;
constexpr float kNameWidth = 560;
constexpr float kIntroSeconds = 1;
// How far the finger must be past the panel's edge before the offer follows it.
constexpr float kDragSlack = 25;

// The bar: where nothing is offered, its length up to the asking price, and the length of as much again above that.
constexpr float kBarFoot = 50;
constexpr float kBarLength = 880;
constexpr float kBarOvershoot = 70;

/// The star is the one whose card was opened from a row of the market, and his portrait the one of his row.
const DeclaredPictures kDeclared{"player_negotiations_screen", MOXRecruitmentHomeLayer::picturesDrawn};

} // namespace

MOXPlayerNegotiationsLayer* MOXPlayerNegotiationsLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                               AllStarPlayerData* a_ptrStar) {
    return createScreen<MOXPlayerNegotiationsLayer>("MOXPlayerNegotiationsLayer", std::move(a_navigation),
                                                    std::move(a_hud), a_ptrStar);
}

bool MOXPlayerNegotiationsLayer::init(NavigationCallback a_navigation, HUDCallback a_hud,
                                      AllStarPlayerData* a_ptrStar) {
    if (!StarDealLayer::init(std::move(a_navigation), std::move(a_hud), a_ptrStar, kEndButton)) return false;
    // Needs m_ptrStar from the base init, and must come before loadScreenAssets, which already
    // shows the offer.
    m_range = OfferRange(m_ptrStar->getPlayerPrice(), m_ptrStar->getOfferStep());
    setScreenName(e_ScreenName::PlayerNegotiations);
    bindNavigationButton(kEndButton);
    bindButton(kOfferButton, [this] { makeOfferBtnCallback(); });
    bindButton(kRaiseButton, [this] { increaseOfferCallback(); });
    bindButton(kLowerButton, [this] { decreaseOfferCallback(); });
    buildScreen("player_negotiations_screen");
    loadScreenAssets();
    m_ptrStar->startNegotiation();
    setTouchEnabled(true);
    return true;
}

void MOXPlayerNegotiationsLayer::loadScreenAssets() {
    setPortrait("player_negotiation_avatar", m_ptrStar);
    setText("negotiations_player_name", touppercc(m_ptrStar->getFullPlayerNameUptoSize(kNameLength)), kNameWidth);
    setText("batting_rank", std::to_string(m_ptrStar->getBattingSkill()));
    setText("bowling_rank", std::to_string(m_ptrStar->getBowlingSkill()));
    setText("fielding_rank", std::to_string(m_ptrStar->getFieldingSkill()));
    setText("bat_skill_type_label", touppercc(m_ptrStar->getBatHand()));
    setText("bowl_skill_type_label", touppercc(getBowlStyleString(m_ptrStar->getBowlStyle())));
    setElementVisible("ICON_star_player_black", m_ptrStar->getIsAllStarPlayer());
    setText("negotiations_asking_price_value", formatNumberByAddingCommas(m_ptrStar->getPlayerPrice()));

    // The bar is decoration: without its animation the talks go on, and sign() checks for it
    // before hiding it.
    if (auto* bar = MOXSkeletonAnimation::create("negotiation_bar.json", "negotiation_bar.atlas")) {
        bar->setPosition(ScreenState::getInstance()->getVisibleCenter());
        bar->setAnimation(0, "animation", true);
        getContentNode()->addChild(bar, ZOrder::kElement);
        m_ptrBarAnimation = bar;
    }
    // Fills in the figures, but as m_bReady isn't set yet the buttons stay disabled and the panel
    // stays where it is.
    updateOfferValue();
}

// Slides the panel to the height of the first offer and only then sets m_bReady. Set earlier,
// updateOfferValue would move the panel against the running slide.
void MOXPlayerNegotiationsLayer::transitionInComplete() {
    Node* panel = nodeNamed(kOfferPanel);
    const auto begin = [this] {
        m_bReady = true;
        updateOfferValue();
    };
    panel->run(act::sequence({act::moveTo(kIntroSeconds, {panel->position().x, barPosition()}), act::call(begin)}));
}

// For a price of 1000, an offer of 500 stands at 50 + 440 = 490, one of 1000 at 930, and one of
// 1500 at 930 + 35 = 965. Above the price the scale is much shorter. The divisor is at least 1, so
// a price of 0 doesn't divide by zero.
float MOXPlayerNegotiationsLayer::barPosition() const {
    const float share =
        static_cast<float>(m_range.offer()) / static_cast<float>(std::max(m_ptrStar->getPlayerPrice(), 1));
    return kBarFoot + kBarLength * std::min(share, 1.0F) + kBarOvershoot * std::max(share - 1, 0.0F);
}

// Drags come here without asking canRaise, so the limit rests on m_range and not on the disabled
// arrow.
void MOXPlayerNegotiationsLayer::increaseOfferCallback() {
    m_range.move(1);
    updateOfferValue();
}

void MOXPlayerNegotiationsLayer::decreaseOfferCallback() {
    m_range.move(-1);
    updateOfferValue();
}

// Brings the labels, panel and buttons into line with m_range, and so has to follow each change to
// it.
void MOXPlayerNegotiationsLayer::updateOfferValue() {
    for (const char* label : {"panel_your_offer_value", "panel_offer_price_value"})
        setText(label, formatNumberByAddingCommas(m_range.offer()));
    if (m_bReady) nodeNamed(kOfferPanel)->setY(barPosition());
    setButtonEnabled(kOfferButton, m_bReady);
    setButtonEnabled(kRaiseButton, m_bReady && m_range.canRaise());
    setButtonEnabled(kLowerButton, m_bReady && m_range.canLower());
}

bool MOXPlayerNegotiationsLayer::onTouchBegan(const Touch& a_touch) {
    const Node* panel = nodeNamed(kOfferPanel);
    return m_bReady && panel->isShown() && panel->containsPoint(a_touch.location);
}

void MOXPlayerNegotiationsLayer::onTouchMoved(const Touch& a_touch) {
    // Measured from the panel, which moves with the offer. If it is 100 tall, a finger moving up
    // raises the offer by one step per touch event above 125, and one moving down lowers it below
    // -25; in between nothing happens.
    const Node* panel = nodeNamed(kOfferPanel);
    const float y = panel->toLocal(a_touch.location).y;
    // A step may be longer than the panel is tall: without the finger's direction the offer would jump to and fro.
    if (y > panel->height() + kDragSlack && a_touch.delta().y > 0) increaseOfferCallback();
    if (y < -kDragSlack && a_touch.delta().y < 0) decreaseOfferCallback();
}

void MOXPlayerNegotiationsLayer::onKeyReleased(Key a_eKey) {
    if (isBackKeyForMe(a_eKey)) pressForBackKey(kEndButton);
}

void MOXPlayerNegotiationsLayer::makeOfferBtnCallback() {
    if (isSettled()) return;
    // Answers that leave the talks open break, so that the changed range is drawn at the end.
    // Those that lead to payment or end the talks return at once.
    switch (m_ptrStar->makeOffer(m_range.offer())) {
        case OfferResult::Accepted: return offerAccepted();
        case OfferResult::Rejected:
            switchHelp("player_negotiations_screen_offer_rejected", {m_ptrStar->getFullName()});
            m_range.refused();
            break;
        case OfferResult::Offended: playerOffended(); break;
        case OfferResult::WalkedOff:
            // Told before the screen settles on its closing message.
            if (m_onWalkedOff) m_onWalkedOff(m_ptrStar);
            return settle("player_negotiations_screen_player_walked_off", m_ptrStar->getFullName());
        case OfferResult::RivalBid: rivalOffered(); break;
        case OfferResult::NoMoreOffers: return endNegotiationsBtnCallback();
    }
    updateOfferValue();
}

// If the money is there he is signed at once. If not, m_canPay has the message about the
// shortfall, and signing waits for completeCurrencyTransaction.
void MOXPlayerNegotiationsLayer::offerAccepted() {
    const std::string shortfall = m_ptrStar->getFullName() + " has accepted your offer but you need more cash";
    if (m_canPay &&
        m_canPay(currency_type::ZeltoDollars, m_range.offer(), true, shortfall, CurrencyTransactionType::Negotiation))
        sign();
}

// Costs the same as a plain refusal in the range, and also counts towards goals and an
// achievement. A missing achievement callback is logged and doesn't keep the range from changing.
void MOXPlayerNegotiationsLayer::playerOffended() {
    switchHelp("player_negotiations_screen_player_offended", {m_ptrStar->getFullName()});
    dispatchGoalEvents(GoalId::kStarPlayerOffended, EventName::kOwnerGoal);
    if (m_trackAchievement)
        m_trackAchievement(AchievementEvent::kSadStar);
    else
        engine::log(
            "FATAL ERROR: m_funcTrackAchievementCallback is NULL in MOXPlayerNegotiationsLayer::makeOfferBtnCallback");
    m_range.refused();
}

// Ties the offer to the rival's price; makeOfferBtnCallback then redraws the figures, the panel
// and the arrows.
void MOXPlayerNegotiationsLayer::rivalOffered() {
    const int price = m_ptrStar->getRivalOfferedPrice();
    switchHelp("player_negotiations_screen_offer_rivaled",
               {m_ptrStar->getFullName(), formatNumberByAddingCommas(price)});
    setImage(kOfferPanel, "PANEL_rival_offer.png");
    m_range.fixAt(price);
}

void MOXPlayerNegotiationsLayer::completeCurrencyTransaction(CurrencyTransactionType a_eType) {
    // The same type that offerAccepted hands to m_canPay, so other purchases don't sign the star.
    if (a_eType == CurrencyTransactionType::Negotiation) sign();
}

// Pays whatever the range holds now, so the offer must not change between the star's yes and this
// call. The settled check keeps a second call from paying again, and a failed payment leaves the
// talks open.
void MOXPlayerNegotiationsLayer::sign() {
    if (isSettled() || !m_buy) return;
    if (!m_buy(m_ptrStar, m_range.offer(), CurrencyTransactionType::PlainDeduction, "negotiation")) return;
    if (m_ptrBarAnimation) m_ptrBarAnimation->setVisible(false);
    closeDeal(m_ptrStar->getFullName());
}
