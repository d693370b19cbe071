/*
 * Handles the shell's purchases and rewards, along with the store and the popup for a user who is
 * short of currency. Star, special-player and staff purchases first make sure of the price through
 * isCurrencyDeductionPossible(), which can open the shortfall popup itself, so they simply stop on
 * false. After that the user data is changed and goals, events and logs are sent. Purchases of
 * several steps hold a SaveTransaction for the rest of their block, and an early return leaves
 * that block too.
 */
#include "shell/KZShellController.h"

#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/CurrencyBundleData.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/goals/GoalIds.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXUserData.h"
#include "data/records/PlayerSkillType.h"
#include "data/staff/StaffMemberTag.h"
#include "economy/rewards/BonusPopup.h"
#include "economy/rewards/SpinWheelRewardType.h"
#include "economy/store/MOXBuyCurrencyLayer.h"
#include "economy/store/MOXNotEnoughCurrencyLayer.h"
#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "framework/hud/MOXCurrencyHUDController.h"
#include "framework/screens/UIOverlaysManager.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/SaveTransaction.h"
#include "season/MOXAllStarDataController.h"
#include "services/analytics/KZEventLogger.h"
#include "services/social/AchievementsManager.h"
#include "shell/DailyReward.h"
#include "shell/PromptRules.h"
#include "shell/ScreenPresenter.h"
#include "shell/ShellGameData.h"
#include "shell/ShellState.h"
#include "team/squad/MOXReplacePlayerLayer.h"

using namespace engine;

namespace {

// Logged as the offer kind when a player is re-signed, and compared in buyStarPlayerToUserTeam(),
// so both places must use the same text.
constexpr const char* kReSignedOffer = "re-signed";

void reportOwnerGoal(const char* a_strGoalId) {
    dispatchGoalEvents(a_strGoalId, EventName::kOwnerGoal);
}

// Null means that no goal belongs to the tag, and the caller has to test for it. The assistant has
// no case here because purchaseAssistant() reports that goal itself.
const char* goalForUpgrading(StaffMemberTag a_eTag) {
    switch (a_eTag) {
        case StaffMemberTag::Agent: return GoalId::kAgentUpgraded;
        case StaffMemberTag::BattingCoach: return GoalId::kBattingCoachUpgraded;
        case StaffMemberTag::BowlingCoach: return GoalId::kBowlingCoachUpgraded;
        case StaffMemberTag::FieldingCoach: return GoalId::kFieldingCoachUpgraded;
        default: return nullptr;
    }
}

void logRecruitment(const ShellGameData& a_data, const AllStarPlayerData& a_star, int a_iPrice,
                    const std::string& a_strOfferKind) {
    eventLogger().logRecruitmentEvent(a_star.getPlayerID(), a_star.getPlayerLabel(),
                                      getStringFromCurrencyType(currency_type::ZeltoDollars), a_iPrice,
                                      a_data.agentLevel(), a_strOfferKind);
}

/// Takes the star off the market. The team gets a copy, so that his season does not show in the market's record.
AllStarPlayerData* takeOffMarket(AllStarPlayerData& a_star, const CTeamData* a_ptrTeam) {
    // The market's record is changed first and the copy is made from it afterwards, so the copy
    // starts out with the new state. Callers must put the returned object in the team, not a_star.
    a_star.addPlayerToUserTeam(a_ptrTeam);
    return AllStarPlayerData::create(a_star.toDictionary());
}

// Only builds the popup. isCurrencyDeductionPossible() shows it as an overlay, while
// addEngineNotEnoughCurrency() adds it to a node of the match. Both must be ready for null.
MOXNotEnoughCurrencyLayer* createShortfallPopup(const ShellState& a_state, currency_type a_eCurrency, int a_iAmount,
                                                CurrencyTransactionType a_eTransaction) {
    const ScreenPresenter& screens = a_state.screens;
    auto* popup = MOXNotEnoughCurrencyLayer::create(a_eCurrency, a_iAmount, screens.nav, screens.hud,
                                                    a_state.data.user->getUserCurrencyData(), a_state.data.currency,
                                                    a_eTransaction);
    if (!popup) return nullptr;
    popup->setUserCaptainData(a_state.data.captain());
    popup->setBuyBundleCallback(screens.buyBundle);
    popup->setLoaderScreenCallback(screens.loader);
    return popup;
}

// Builds the store for two callers: displayCurrencyBuyScreen() passes false for a_bFromMatch and
// addEngineBuyCurrency() passes true. Null is returned when the layer cannot be created.
MOXBuyCurrencyLayer* createStore(const ShellState& a_state, bool a_bFromMatch) {
    const ScreenPresenter& screens = a_state.screens;
    auto* store = MOXBuyCurrencyLayer::create(screens.nav, screens.hud, a_state.data.user->getUserCurrencyData(),
                                              a_state.data.currency, a_bFromMatch);
    if (!store) return nullptr;
    store->setLoaderScreenCallback(screens.loader);
    store->setBuyBundleCallback(screens.buyBundle);
    // Holds a reference to the game data and not a copy, so the upsells controller is looked up
    // when the store asks for it and may be missing by then. The shell state must outlive the
    // store.
    store->setGetSiblingBundleIDCallback([&data = a_state.data](const std::string& a_strId) {
        return data.upsells ? data.upsells->getSiblingBundleIDForUpsellID(a_strId) : std::string();
    });
    return store;
}

} // namespace

bool KZShellController::isCurrencyDeductionPossible(currency_type a_eCurrency, int a_iAmount, bool a_bShowPopup,
                                                    const std::string& a_strMessage,
                                                    CurrencyTransactionType a_eTransaction) {
    // A deduction is asked about as a negative transaction: a price of 50 becomes -50. This only
    // asks; on true nothing has been taken yet, and the caller still has to deduct.
    if (data().user->isCurrencyTransactionPossible(a_eCurrency, -a_iAmount)) return true;
    if (!a_bShowPopup) return false;
    auto* popup = createShortfallPopup(state(), a_eCurrency, a_iAmount, a_eTransaction);
    screens().show(popup, Display::Full);
    // The popup can be null when its creation failed, and an empty message leaves its own text in
    // place. The answer is false in either case, because the currency is still short.
    if (popup && !a_strMessage.empty()) popup->setPopupMessageText(a_strMessage);
    return false;
}

bool KZShellController::deductCurrencyFromUserData(currency_type a_eCurrency, int a_iAmount,
                                                   const std::string& a_strReason,
                                                   CurrencyTransactionType a_eTransaction) {
    // The popup is asked for here, so callers need not explain a shortfall themselves. The &&
    // keeps deductCurrency() from running when the check fails, and true means that the deduction
    // itself succeeded.
    return isCurrencyDeductionPossible(a_eCurrency, a_iAmount, true, "", a_eTransaction) &&
           data().user->deductCurrency(a_eCurrency, a_iAmount, a_strReason);
}

bool KZShellController::buyCurrencyBundle(const CurrencyBundleData* a_ptrBundle, bool a_bForShortfall) {
    if (!a_ptrBundle) return false;
    {
        // Lives in a block of its own, so the transaction object is gone before kBundleBought is
        // sent and the listeners run outside it.
        SaveTransaction transaction;
        if (!data().user->buyCurrencyBundle(a_ptrBundle, a_bForShortfall)) {
            showMessageBox("You don't have enough tokens to buy this pack.", "Not Enough Tokens");
            return false;
        }
        // Only bundles of tokens count as in-app purchases. Other packs are themselves paid for
        // with tokens, as the message above tells the user.
        if (a_ptrBundle->getCurrencyType() == currency_type::ZeltoTokens) data().user->inAppPurchaseMade();
    }
    // Event data cannot be const; the listeners only read it.
    events().dispatch(EventName::kBundleBought, const_cast<CurrencyBundleData*>(a_ptrBundle));
    return true;
}

// Signs a star in a fixed order: ask about the price, report, take him off the market, add him to
// the team, deduct, save. A missing player, a missing team or too few dollars ends the call before
// anything has changed.
bool KZShellController::buyStarPlayerToUserTeam(AllStarPlayerData* a_ptrPlayer, int a_iPrice,
                                                CurrencyTransactionType a_eTransaction,
                                                const std::string& a_strOfferKind) {
    // The price is only checked here and taken further down, after the player has joined, so no
    // step in between may spend dollars.
    if (!a_ptrPlayer || !data().userTeam() ||
        !isCurrencyDeductionPossible(currency_type::ZeltoDollars, a_iPrice, true, "", a_eTransaction))
        return false;

    SaveTransaction transaction;
    screens().trackAchievement(AchievementEvent::kSigning);
    // Free signings stay out of the recruitment log, and so do re-signings, because
    // reSignPlayerForNextDivision() writes its own entry.
    if (a_iPrice != 0 && a_strOfferKind != kReSignedOffer)
        logRecruitment(data(), *a_ptrPlayer, a_iPrice, a_strOfferKind);
    reportOwnerGoal(GoalId::kStarPlayerSigned);

    // From here on the copy is used and no longer a_ptrPlayer. The same object is handed to the
    // user data, the pool of the active game and the listeners of the hiring event.
    AllStarPlayerData* signing = takeOffMarket(*a_ptrPlayer, data().userTeam());
    data().user->addStarPlayerToUserTeam(signing, a_iPrice);
    data().activeGame->addPlayerToAllPlayersPool(signing);
    events().dispatch(EventName::kNewPlayerHired, signing);
    data().user->deductCurrency(currency_type::ZeltoDollars, a_iPrice, "recruitment");
    eventLogger().logPlayerSignedEvent(signing->getPlayerID(), false);
    // Passing true sends the user data to be saved along with the season, so that the new player
    // and the money paid for him are stored together.
    saveActiveData(true);
    return true;
}

bool KZShellController::buyLifeTimeStarPlayerToUserData(AllStarPlayerData*) {
    return false;
}

bool KZShellController::reSignPlayerForNextDivision(AllStarPlayerData* a_ptrPlayer) {
    SaveTransaction transaction;
    const int price = a_ptrPlayer->getPointPrice();
    // Takes the price at once, unlike buyStarPlayerToUserTeam(), so on a refusal the player is not
    // re-signed and nothing is logged.
    if (!deductCurrencyFromUserData(currency_type::ZeltoDollars, price, "resign_player",
                                    CurrencyTransactionType::ReSign))
        return false;
    logRecruitment(data(), *a_ptrPlayer, price, kReSignedOffer);
    data().user->reSignPlayerForNextDivision(a_ptrPlayer);
    return true;
}

AllStarPlayerData* KZShellController::addSpecialPlayerToUserTeam(AllStarPlayerData* a_ptrPlayer) {
    if (!a_ptrPlayer) {
        engine::log("ERROR: Invalid argument passed to KZShellController::addSpecialPlayerToUserTeam");
        return nullptr;
    }
    SaveTransaction transaction;
    // The price is taken first: the other way round, a player whom the club cannot pay for joined for nothing.
    if (!deductCurrencyFromUserData(currency_type::ZeltoDollars, a_ptrPlayer->getSpecialPlayerPrice(),
                                    "special_player_actually_added", CurrencyTransactionType::PlainDeduction))
        return nullptr;
    AllStarPlayerData* signing = takeOffMarket(*a_ptrPlayer, data().userTeam());
    data().user->addSpecialPlayerToUserTeam(signing);
    // takeOffMarket() has changed the market's record, so that record is written here as well as
    // the user data being changed.
    data().stars->saveAllStarPlayersData();
    reportOwnerGoal(GoalId::kSpecialPlayerAdded);
    // The caller gets the team's copy, not the object it passed in, and should go on with this
    // one. Null means that the player did not join.
    return signing;
}

void KZShellController::replaceStarPlayerFromUpsell(AllStarPlayerData* a_ptrPlayer) {
    if (!a_ptrPlayer) return;
    // The offer that called back is expected to be the top overlay still. It is closed first, so
    // that the replace screen does not open over it.
    screens().stack()->closeOverlay(screens().top());
    auto* screen = MOXReplacePlayerLayer::create(screens().nav, screens().hud, data().userTeam(), a_ptrPlayer, true);
    if (!screen) return;
    const MOXUserCurrencyData& wallet = *data().user->getUserCurrencyData();
    screen->setAddSpecialPlayerCallback(screens().addSpecialPlayer);
    screen->setBackButtonVisible(false);
    screen->setReturnScreenType(e_ScreenName::PreMatch, e_ScreenName::Upsell);
    screen->setUserAvailableDollarsAndTokens(wallet.getAvailableZeltoDollars(), wallet.getAvailableZeltoTokens());
    screens().show(screen, Display::Full);
}

void KZShellController::upgradeStaffMember(StaffMemberTag a_eTag, currency_type a_eCurrency, int a_iCost,
                                           const std::string& a_strReason) {
    SaveTransaction transaction;
    // On a failed payment the staff level stays as it is; the shortfall popup has been dealt with
    // inside the call.
    if (!deductCurrencyFromUserData(a_eCurrency, a_iCost, a_strReason, CurrencyTransactionType::StaffUpgrade)) return;
    data().user->upgradeStaffMember(a_eTag);
    // A tag without a goal gives null and is passed over, while the upgrade itself stands.
    if (const char* goal = goalForUpgrading(a_eTag)) reportOwnerGoal(goal);
}

void KZShellController::purchaseAssistant(int a_iAssistantLevel, currency_type a_eCurrency, int a_iCost) {
    // This cost is a marker and not a price: an assistant whom the user already owns is simply set
    // again, with no deduction, no log entry and no goal.
    if (a_iCost == kAssistantAlreadyOwned) return data().user->purchaseAndSetAssistant(a_iAssistantLevel);
    SaveTransaction transaction;
    // Deducts directly from the user data, without deductCurrencyFromUserData(), so no shortfall
    // popup is opened from here when it fails.
    if (!data().user->deductCurrency(a_eCurrency, a_iCost, "assistant")) return;
    data().user->purchaseAndSetAssistant(a_iAssistantLevel);
    eventLogger().logStaffUpgradedEvent(StaffMemberTag::Assistant, a_iAssistantLevel);
    reportOwnerGoal(GoalId::kAssistantBought);
}

void KZShellController::spinWheelUIFlowCallback(SpinWheelRewardType a_eReward, currency_type, int) {
    // Relies on the order of the enumerators. Rewards below Mystery share their numbers with
    // PlayerSkillType, so reward 2 is cast to skill 2, and a change to either enum must keep them
    // in step. Values above Mystery open nothing.
    if (a_eReward == SpinWheelRewardType::Mystery)
        displayRecruitmentHomeLayer();
    else if (a_eReward < SpinWheelRewardType::Mystery)
        displayCaptainSkillLayer(true, static_cast<PlayerSkillType>(a_eReward));
}

void KZShellController::collectDailyRewardCallback(BonusType a_eType, const std::string&) {
    // Reads the paid flag and clears it in one step. A reward that was already recorded is not
    // recorded twice, and because the flag is now false, the next reward is recorded as usual.
    if (!std::exchange(state().dailyRewardPaid, false)) recordDailyReward(state(), a_eType);
    if (a_eType != BonusType::Invalid) {
        // Another popup may have opened over it while its coins flew. The missed bonus has no screen name of its own.
        const auto& open = screens().stack()->getOverLayArray();
        const auto popup =
            std::ranges::find_if(open, [](const auto& a_ptrOverlay) { return cast<BonusPopup>(a_ptrOverlay.get()); });
        // Finding no popup is a normal outcome, in which case the stack is left as it is.
        if (popup != open.end()) screens().stack()->closeOverlay(popup->get());
    }
    // Reached for Invalid too, where no popup is looked for. It comes after the closing, so that
    // the reward popup no longer covers the season home.
    announceIdleSeasonHome("collectDailyRewardCallback");
}

void KZShellController::displayCurrencyBuyScreen() {
    screens().open(createStore(state(), false), Display::Full);
}

void KZShellController::addEngineBuyCurrency(Node* a_ptrNode) {
    auto* store = createStore(state(), true);
    if (!store) return;
    // The store becomes a child of the given node and does not go on the overlay stack, so the
    // layer offset is taken off before it is added.
    store->removeLayerOffset();
    a_ptrNode->addChild(store, a_ptrNode->zOrder() + 1);
    screens().showHelp(store);
    if (state().currencyHUD) state().currencyHUD->hideCurrencyHUD();
}

void KZShellController::addEngineNotEnoughCurrency(Node* a_ptrNode, currency_type a_eCurrency, int a_iAmount) {
    auto* popup = createShortfallPopup(state(), a_eCurrency, a_iAmount, CurrencyTransactionType::PlainDeduction);
    if (!popup) return;
    const bool wide = ScreenState::getInstance()->isSafeAreaEnabled();
    popup->setPlacedByAnchor(true);
    // Anchored at the centre, so the position set below is the middle of the popup and not one of
    // its corners.
    popup->setAnchor(anchor::kCentre);
    popup->removeLayerOffset();
    // With the safe area enabled, the middle is taken from the visible width, otherwise from the
    // node: a visible width of 2000 gives x = 1000, a node 1600 wide gives 800. The height comes
    // from the node in both cases.
    popup->setPosition((wide ? director().visibleSize().width : a_ptrNode->width()) / 2, a_ptrNode->height() / 2);
    a_ptrNode->addChild(popup, a_ptrNode->zOrder() + 1);
}
