/*
 * Shows what a match earned and, on a tap, pays it out one reward at a time. The panel enum, the
 * table of rewards and the array of amounts share one order, which is also the order of payment,
 * so they must change together. Building the screen copies the amounts out of the model, which is
 * not kept. A tap on either button launches the first flight; its landing comes back with the
 * flight's tag and launches the next, until no positive amount is left and the layer ends the
 * claim and moves on.
 */
#include "shell/screens/post_match/MOXRewardSummaryLayer.h"

#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/goals/GoalIds.h"
#include "data/staff/MOXStaffModel.h"
#include "economy/CurrencyFlight.h"
#include "economy/PriceTag.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

using Model = MOXMatchRewardsPresentationModel;

struct Reward {
    const char* panel;
    const char* label;
    const char* icon;
    /// Where the amount ends, in shares of the panel.
    Vec2 place;
    int (Model::*amount)() const;
    // Chooses the icon on the panel and nothing else; the payout and the running totals go by
    // `paidCurrency`.
    currency_type (Model::*shownCurrency)() const;
    currency_type paidCurrency;
    const char* source;
    // Handed to the flight and compared when one lands, so each reward needs a tag of its own.
    const char* flight;
    const char* help;
    const char* helpLog;
};

/// By `RewardPanelType`.
// clang-format off
constexpr Reward kRewards[] = {
    {"PANEL_reward_match_fee", "reward_screen_match_fee_value", "HUD_cash_1", {0.88F, 0.28F},
     &Model::getMatchFee, &Model::getAppearanceFeeCurrencyType, currency_type::ZeltoDollars,
     "match_reward", "match_fee_anim", "reward_summary_match_fee", "MATCH FEE HELP!"},
    {"PANEL_win_bonus", "reward_screen_win_bonus_value", "HUD_cash_2", {0.88F, 0.55F},
     &Model::getWinBonus, &Model::getWinBonusCurrencyType, currency_type::ZeltoDollars,
     "reward_summary", "win_bonus_anim", "reward_summary_bonus", "WIN BONUS HELP!"},
    {"PANEL_sixes_bonus", "reward_screen_sixes_bonus_value", "sixes_bonus", {0.81F, 0.55F},
     &Model::getSixesBonus, &Model::getSixesBonusCurrencyType, currency_type::ZeltoTokens,
     "reward_summary", "sixes_bonus_anim", "reward_summary_sixes", "SIX BONUS HELP!"},
    {"PANEL_centuries_bonus", "reward_screen_centuries_bonus_value", "centuries_bonus", {0.81F, 0.55F},
     &Model::getCenturiesBonus, &Model::getCenturiesBonusCurrencyType, currency_type::ZeltoTokens,
     "reward_summary", "centuries_bonus_anim", "reward_summary_centuries", "CENTURIES BONUS HELP!"},
};
// clang-format on

constexpr const char* kLayout = "reward_summary";
constexpr const char* kCollectButton = "BTN_collect";
constexpr int kMostSixesFlownSingly = 6;

// Must not be given None, whose value lies one past the last row.
const Reward& rewardOf(RewardPanelType a_ePanel) {
    return kRewards[static_cast<std::size_t>(a_ePanel)];
}

// Centuries fly one icon each whatever their number, sixes only up to the limit: 6 sixes send six
// icons, 7 send the standard `kIconsPerFlight`, as money does.
int iconsFor(RewardPanelType a_ePanel, int a_iAmount) {
    const bool oneEach = a_ePanel == RewardPanelType::CenturiesBonus ||
                         (a_ePanel == RewardPanelType::SixesBonus && a_iAmount <= kMostSixesFlownSingly);
    return oneEach ? a_iAmount : kIconsPerFlight;
}

} // namespace

RewardPanelType convertStrToPanelType(std::string_view a_strName) {
    // Without a match `find` returns the end, whose offset of 4 is the value of None, so None has
    // to stay directly behind the last reward. "PANEL_sixes_bonus" is found at offset 2,
    // SixesBonus.
    const auto* found = std::ranges::find(kRewards, a_strName, &Reward::panel);
    return static_cast<RewardPanelType>(found - std::begin(kRewards));
}

bool getIsRewardPanelAsset(std::string_view a_strName) {
    return convertStrToPanelType(a_strName) != RewardPanelType::None;
}

MOXRewardSummaryLayer* MOXRewardSummaryLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                     CollectCurrencyCallback a_fnCollect, const Model* a_ptrModel) {
    return createScreen<MOXRewardSummaryLayer>("MOXRewardSummaryLayer", std::move(a_navigation), std::move(a_hud),
                                               std::move(a_fnCollect), a_ptrModel);
}

// The buttons are bound before the layout is built, and the amounts are read before `hasRewards`
// decides which button to hide.
bool MOXRewardSummaryLayer::initializeRewardSummaryLayer(NavigationCallback a_navigation, HUDCallback a_hud,
                                                         CollectCurrencyCallback a_fnCollect, const Model* a_ptrModel) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::RewardSummary);
    m_fnCollect = std::move(a_fnCollect);
    const auto collect = [this](MenuItem* a_ptrSender) { collectBtnCallback(a_ptrSender); };
    bindButton(kCollectButton, collect);
    bindButton(kNextButton, collect, ZOrder::kAboveSiblings);
    buildScreen(kLayout);
    loadScreenAssets(a_ptrModel);
    // One button remains: collect when there is something to pay, next when there is not. Both run
    // the same callback, which goes straight on if all amounts are zero.
    setElementVisible(hasRewards() ? kNextButton : kCollectButton, false);
    return true;
}

/// Each reward's panel is a button that explains the reward.
void MOXRewardSummaryLayer::addElement(Dictionary* a_ptrEntry, Node* a_ptrParent) {
    const std::string name = a_ptrEntry->text("name");
    if (getIsRewardPanelAsset(name)) {
        const RewardPanelType panel = convertStrToPanelType(name);
        // Level with the help overlay, which comes later and so lies above them.
        bindButton(
            name, [this, panel] { panelHelpPressedCallback(panel); }, ZOrder::kHelp);
    }
    MOXBaseLayer::addElement(a_ptrEntry, a_ptrParent);
}

// Without a model the amounts keep their initial zeros, so the labels are still filled in and the
// screen counts as having no rewards.
void MOXRewardSummaryLayer::loadScreenAssets(const Model* a_ptrModel) {
    for (std::size_t index = 0; index < m_amounts.size(); ++index) {
        const Reward& reward = kRewards[index];
        if (a_ptrModel) {
            m_amounts[index] = std::invoke(reward.amount, a_ptrModel);
            const std::string icon = getCurrencyImageForCurrencyType(std::invoke(reward.shownCurrency, a_ptrModel));
            // With no image for the currency, the icon from the layout stays.
            if (!icon.empty()) setImage(reward.icon, icon);
        }
        // The text has to be set before the next step, which measures the label to place the icon
        // beside it.
        setText(reward.label, formatNumberByAddingCommas(m_amounts[index]));
        Node* amount = getCurrencyLabelAndRewardNode(nodeNamed(reward.icon), nodeNamed(reward.label));
        // Anchored on the right, the amount grows leftwards: a longer number keeps its right end
        // at the same place in the panel.
        amount->setAnchor(anchor::kRight);
        amount->setPosition(sizeOf(reward.panel).at(reward.place.x, reward.place.y));
        KZLayoutManager::placedNode(nodeNamed(reward.panel))->addChild(amount);
    }
    if (const MOXStaffModel* agent = a_ptrModel ? a_ptrModel->getCurrentAgentModel() : nullptr)
        setImage("agent_avatar_sp", agent->getSmallImage());
}

// Takes both nodes away from their present parents. With an icon 40 wide and a label 100 wide, the
// new node is 140 wide, the label's right end lies at 140 and the icon's at 40, where the label
// begins.
Node* MOXRewardSummaryLayer::getCurrencyLabelAndRewardNode(Node* a_ptrIcon, Node* a_ptrLabel) const {
    const Size icon = a_ptrIcon->boundingBox().size;
    const Size label = a_ptrLabel->boundingBox().size;
    auto* node = make<Node>();
    node->setSize({icon.width + label.width, icon.height});
    for (Node* part : {a_ptrIcon, a_ptrLabel}) {
        // Holds a reference while the part has no parent, since removal could otherwise release
        // its last one.
        const Ref<Node> kept(part);
        part->removeFromParent();
        part->setAnchor(anchor::kRight);
        node->addChild(part);
    }
    a_ptrLabel->setPosition(node->size().at(1, 0.5));
    a_ptrIcon->setPosition({a_ptrLabel->position().x - label.width, node->size().height / 2});
    return node;
}

bool MOXRewardSummaryLayer::hasRewards() const {
    return std::ranges::any_of(m_amounts, [](int a_iAmount) { return a_iAmount > 0; });
}

void MOXRewardSummaryLayer::onEnter() {
    if (!hasRewards()) showLoader(false);
}

// The pressed button doubles as the mark that the payout has begun. It is not reset, so further
// taps cannot start a second payout.
void MOXRewardSummaryLayer::collectBtnCallback(MenuItem* a_ptrSender) {
    if (m_ptrPressedButton) return;
    m_ptrPressedButton = a_ptrSender;
    // Stays set until `goToNextScreen` clears it, so every way through the payout has to end
    // there.
    KZCommonController::getInstance()->setDoNotSaveUserDataFlag(true);
    m_bars.storeButton = m_bars.settingsButton = false;
    checkAndDisplayHUDs();
    setElementVisible(kCollectButton, false);
    payNextReward();
}

void MOXRewardSummaryLayer::rewardAnimCompleted(const std::string& a_strKey) {
    // The step already points past the reward in flight, hence the one before it. Landings with
    // another tag are ignored.
    if (m_iStep > 0 && a_strKey == kRewards[m_iStep - 1].flight) payNextReward();
}

// Adds up the rewards before the current step by the currency paid. With a fee of 5000 and a win
// bonus of 2000, dollars show 5000 during the first flight and 7000 during the second, while
// tokens stay at zero.
void MOXRewardSummaryLayer::showTakings() {
    for (const auto& [currency, label] :
         {std::pair{currency_type::ZeltoDollars, "dollars_taken"}, {currency_type::ZeltoTokens, "tokens_taken"}}) {
        int total = 0;
        for (std::size_t index = 0; index < m_iStep; ++index)
            if (kRewards[index].paidCurrency == currency) total += m_amounts[index];
        setText(label, "+" + formatNumberByAddingCommas(total));
    }
}

// Rewards of zero or less are passed over without a flight. Amounts of 5000, 0, 3 and 0 pay the
// fee, then on its landing the sixes with three icons, and on the next landing find the end and
// leave.
void MOXRewardSummaryLayer::payNextReward() {
    while (m_iStep < m_amounts.size() && m_amounts[m_iStep] <= 0) ++m_iStep;
    if (m_iStep == m_amounts.size()) return goToNextScreen();

    const auto panel = static_cast<RewardPanelType>(m_iStep);
    const Reward& reward = rewardOf(panel);
    // Moves the step on before the flight starts, because both the landing check and the totals
    // expect it to be past this reward.
    const int amount = m_amounts[m_iStep++];
    startCurrencyFlight(*this, {.currency = reward.paidCurrency,
                                .from = positionInContent(reward.icon),
                                .to = getDestinationPosForCurrencyType(reward.paidCurrency, getScreenName()),
                                .tag = reward.flight,
                                .icons = iconsFor(panel, amount),
                                .anchor = nodeNamed(reward.icon)->anchor()});
    // The amount is credited at launch, not on landing.
    m_fnCollect(reward.paidCurrency, amount, reward.source);
    showTakings();
}

void MOXRewardSummaryLayer::goToNextScreen() {
    // The money and the end of the claim on it are saved together, before the next screen starts a backup.
    SaveTransaction transaction;
    // Cleared inside the transaction and before the currency event, so that listeners to it no
    // longer find saving switched off.
    KZCommonController::getInstance()->setDoNotSaveUserDataFlag(false);
    events().dispatch(EventName::kCurrencyUpdated);
    if (doesFileExist(FileName::kMatchRewards, true, true)) deleteFileAtWritablePath(FileName::kMatchRewards, true);
    transaction.end();
    // Navigation receives the button that was pressed at the start, not whatever set off the last
    // flight.
    changeScreenButtonCallback(m_ptrPressedButton);
}

void MOXRewardSummaryLayer::panelHelpPressedCallback(RewardPanelType a_ePanel) {
    // The text is exchanged before the help opens, so that it opens on the right reward.
    populateHelpDataForPanel(a_ePanel);
    engine::log("%s", rewardOf(a_ePanel).helpLog);
    if (getHelpHUD()) getHelpHUD()->expandHUD();
    if (a_ePanel == RewardPanelType::MatchFee) dispatchGoalEvents(GoalId::kMatchFeeHelpOpened, EventName::kOwnerGoal);
}

void MOXRewardSummaryLayer::populateHelpDataForPanel(RewardPanelType a_ePanel) {
    // None stands for the screen's general help and must be caught here, as it has no row in the
    // table.
    populateHelpData(a_ePanel == RewardPanelType::None ? kLayout : rewardOf(a_ePanel).help);
    if (getHelpHUD() && getHelpEntry()) getHelpHUD()->updateHelpHUD(getHelpEntry());
}

void MOXRewardSummaryLayer::setHelpHUDVisible(bool a_bOpen) {
    // With rewards the next button stays hidden throughout; without them it is the only way on,
    // and gives way while the help is open.
    if (!hasRewards()) setElementVisible(kNextButton, !a_bOpen);
    // Closing puts the general help back, so a panel's text does not linger for the next opening.
    if (!a_bOpen) populateHelpDataForPanel(RewardPanelType::None);
}
