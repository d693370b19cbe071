/*
 * Checks the wallet, the shop, the staff, match rewards and the offers made to the player. The
 * first fixture joins a wallet, the packaged shop catalogue and a staff record, whose model
 * follows upgrades through an event. The second adds the offer controller, which is built from the
 * same objects and weighs their prices against the wallet. Building a model again from its saved
 * dictionary, or the controller from its save, shows what outlives a restart.
 */
#include "data/economy/MOXCurrencyData.h"
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/economy/MOXUserCurrencyDataEx.h"
#include "data/staff/MOXStaffDataController.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "host/Host.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

Dictionary* json(const std::string& text) {
    return convertJsonStringToDictionary(text);
}

class Money : public EngineTest {
protected:
    // Raises the level in the record before the event goes out, so that a listener finds the new
    // level already there.
    void upgrade(StaffMemberTag tag) {
        hired->upgradeStaffMember(tag);
        events().dispatch(EventName::kStaffMemberUpgraded, Integer::create(static_cast<int>(tag)));
    }

    Ref<MOXUserCurrencyDataEx> wallet =
        MOXUserCurrencyDataEx::create(json(R"({"zelto_tokens": 0, "zelto_dollars": 10000, "energy_drinks": 0})"));
    Ref<MOXCurrencyData> store = MOXCurrencyData::create(parseJSONFileAsDict(FileName::kCurrencyData));
    // The starting levels matter to the tests: the agent stands at 2, the batting coach at 1, and
    // the level 1 assistant is already owned and selected.
    Ref<MOXUserStaffData> hired = MOXUserStaffData::create(
        json(R"({"bat_coach_level": 1, "bowl_coach_level": 0, "field_coach_level": 0, "team_agent_level": 2,
                 "team_doctor_level": 0, "assistants": [{"level": 1, "selected": true}]})"));
    MOXStaffDataController staffController{hired};
    // A plain pointer to the controller's own model, so it has to be declared after the controller
    // and is good only as long as that lives.
    MOXStaffData* staff = staffController.getStaffDataModel();
};

TEST_F(Money, TheWalletIsCappedAndSavedAsText) {
    // The drinks are left out here, and a wallet that lacks one of its amounts is not created at
    // all.
    EXPECT_EQ(MOXUserCurrencyDataEx::create(json(R"({"zelto_tokens": 1, "zelto_dollars": 1})")), nullptr);
    const auto* rich = MOXUserCurrencyDataEx::create(
        json(R"({"zelto_tokens": 5000, "zelto_dollars": 100000001, "energy_drinks": 4})"));
    // Both amounts are over their limits and are cut down on loading: 5000 tokens to 3000, and
    // 100000001 dollars to 100000000.
    const Dictionary* saved = rich->toDictionary();
    const std::map<std::string, std::string> expected{{"zelto_tokens", "3000"},
                                                      {"zelto_dollars", "100000000"},
                                                      {"energy_drinks", "4"},
                                                      {"projected_energy_full_timestamp", "1781524800"},
                                                      {"corresponding_recharge_time", "4294967295"},
                                                      {"video_rewards_left", "4294967295"},
                                                      {"energy_file_version", ""},
                                                      {"is_purchase_made", "false"},
                                                      {"storage_capacity", "4294967295"},
                                                      {"replenish_time", "4294967295"}};
    std::map<std::string, std::string> actual;
    for (const auto& [key, value] : *saved) actual[key] = textOf(value);
    EXPECT_EQ(actual, expected);
    // A number that was never set is written as 4294967295, the largest unsigned 32-bit value.
    // Reading the text back must give kUnset again and not a real count of videos.
    EXPECT_EQ(MOXUserCurrencyDataEx::create(saved)->getVideoRewardsLeft(), MOXUserCurrencyData::kUnset);
}

TEST_F(Money, AShortfallIsSoldInWholeTokens) {
    const int rate = static_cast<int>(store->getZeltoDollarsExchangeRate());
    // The price is the shortfall divided by the rate and rounded up, so one dollar costs a whole
    // token and one dollar beyond two tokens' worth costs a third. The wallet holds 10000 dollars,
    // so the last case asks for 500 less than it has and gets an empty bundle for nothing.
    for (const auto& [missing, tokens] : {std::pair{1, 1}, {2 * rate, 2}, {2 * rate + 1, 3}, {-500, 0}}) {
        const auto* bundle = store->getBundleForRequiredCurrency(currency_type::ZeltoDollars, 10000 + missing, wallet);
        EXPECT_EQ(bundle->getBundleQuantity(), std::max(missing, 0));
        EXPECT_EQ(bundle->getBundlePrice(), tokens);
    }
    // Drinks are not sold by this route, so there is no bundle even though the wallet has none.
    EXPECT_EQ(store->getBundleForRequiredCurrency(currency_type::EnergyDrinks, 1, wallet), nullptr);
}

TEST_F(Money, ABundleNeedsAPriceAndEveryNameButNotTheirText) {
    // Each list mixes entries to keep with entries to drop. An empty label, asset, panel or button
    // is accepted as long as its key is there, while a missing key drops the entry. A token bundle
    // also needs a link that is not empty, and a dollar bundle needs a price and a quantity.
    const auto* catalogue = MOXCurrencyData::create(json(R"({
        "zelto_tokens": {"currency_exchange_rate": "1", "currency_exchange_type": "real_world_currency", "bundles": [
            {"iap": "", "quantity": "5", "label": "a", "asset": "a", "panel": "a", "button": "a"},
            {"iap": "unnamed", "quantity": "5", "label": "", "asset": "", "panel": "", "button": ""},
            {"iap": "no_button", "quantity": "5", "label": "a", "asset": "a", "panel": "a"}]},
        "zelto_dollars": {"currency_exchange_rate": "1000", "currency_exchange_type": "zelto_tokens", "bundles": [
            {"quantity": "5", "label": "a", "asset": "a", "panel": "a", "button": "a"},
            {"price": "-1", "quantity": "5", "label": "a", "asset": "a", "panel": "a", "button": "a"},
            {"price": "3", "quantity": "5", "label": "", "asset": "a", "panel": "a", "button": ""},
            {"price": "-2", "quantity": "5", "label": "a", "asset": "a", "panel": "a", "button": "a"},
            {"price": "3", "label": "a", "asset": "a", "panel": "a", "button": "a"}]},
        "energy_system": {}})"));
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(catalogue->getZeltoTokensBundlesList().size(), 1U);
    EXPECT_EQ(catalogue->getZeltoTokensBundlesList().front()->getBundleIAPLink(), "unnamed");
    // Only the missing price, -1, is no price.
    std::vector<float> prices;
    for (const auto& bundle : catalogue->getZeltoDollarsBundlesList()) prices.push_back(bundle->getBundlePrice());
    EXPECT_THAT(prices, testing::ElementsAre(3, -2));
}

TEST_F(Money, StaffFollowUpgradesToTheTopAndComeBackFromTheSave) {
    // The delegate answers with ten times the level it is asked about, so the result shows which
    // level was used: 30 means level 3, the one after the agent's present 2.
    staffController.setAllStarDataControllerGetPlayersDelegate([](int level) { return 10 * level; });
    EXPECT_EQ(staff->getNextAvailableAllStars(), 30);
    // Level 1 is already owned and level 3 is bought twice, yet only two assistants may count as
    // purchased. The last choice, level 3, stays selected.
    hired->purchaseAndSetAssistant(3);
    hired->purchaseAndSetAssistant(1);
    hired->purchaseAndSetAssistant(3);
    // Three upgrades take the agent from 2 to 5, and the fourth finds nothing higher and changes
    // nothing. At the top the delegate is asked about level 5 itself, which gives 50.
    for (int times = 0; times < 4; ++times) upgrade(StaffMemberTag::Agent);
    EXPECT_EQ(staff->getNextAvailableAllStars(), 50);

    // Loaded from the saved record alone, so the loop below holds the live model and the reloaded
    // one to the same answers.
    const MOXStaffDataController relaunched(MOXUserStaffData::create(hired->toDictionary()));
    for (const MOXStaffData* club : {staff, relaunched.getStaffDataModel()}) {
        EXPECT_EQ(club->getCurrentAgent()->getLevel(), 5);
        EXPECT_EQ(club->getNextAgent(), nullptr);
        EXPECT_EQ(club->getNextBattingCoach()->getLevel(), 2);
        EXPECT_EQ(club->getCurrentAssistant()->getLevel(), 3);
        EXPECT_EQ(std::ranges::count_if(club->getAssistantsList(), &MOXStaffModel::getIsPurchased), 2);
    }
}

TEST_F(Money, AMatchPaysByLevelAgentAndWholeSteps) {
    const auto rules = [](const char* sixesCurrency) {
        return MOXRewardSummaryData::create(json(format(R"({
            "appearance_fee": {"value": 150, "animation": "a", "currency": "zelto_dollars"},
            "win_bonus": {"value": 0, "animation": "a", "currency": "zelto_dollars"},
            "sixes_bonus": {"value": 50, "sixes_hit": 3, "animation": "a", "currency": "%s"},
            "centuries": {"value": 9, "centuries_scored": 0, "animation": "a", "currency": "zelto_tokens"}})",
                                                        sixesCurrency)));
    };
    // One reward in a currency that cannot be paid out rejects the whole set of rules.
    EXPECT_EQ(rules("energy_drinks"), nullptr);

    using Rewards = MOXMatchRewardsPresentationModel;
    const auto* paid = makeInitialised<Rewards>(Rewards::Performance{.divisionLevel = 3, .sixes = 7, .centuries = 2},
                                                rules("zelto_tokens"), staff);
    const auto amounts = [](const Rewards* r) {
        return std::array{r->getMatchFee(), r->getWinBonus(), r->getSixesBonus(), r->getCenturiesBonus()};
    };
    // The fee is 150 times division level 3. Seven sixes hold two whole steps of three, worth 50
    // each, and the odd one pays nothing. A step of 0 centuries pays 0 instead of dividing by
    // zero. The win bonus does not come from the 0 in the rules but depends on the agent: 90 is a
    // fifth of the fee.
    EXPECT_EQ(amounts(paid), (std::array{450, 90, 100, 0}));

    upgrade(StaffMemberTag::Agent);
    // The fee and the sixes bonus come from the saved dictionary, but the win bonus is worked out
    // again from the present staff. With the agent at level 3 it rises from 90 to 135.
    const auto* reloaded = Rewards::create(paid->toDictionary(), staff);
    EXPECT_EQ(amounts(reloaded), (std::array{450, 135, 100, 0}));
    EXPECT_EQ(reloaded->getSixesBonusCurrencyType(), currency_type::ZeltoTokens);
    // Amounts absent from the save count as 0.
    EXPECT_EQ(amounts(Rewards::create(json(R"({"six_bonus": 4})"), staff)), (std::array{0, 0, 4, 0}));
}

class Offers : public Money {
protected:
    struct OnlineHost : host::Host {
        bool isInternetConnected() override { return true; }
    };

    Offers() {
        // The host goes in before the controller is built, so that the controller finds a device
        // that is online from the start.
        host::install(&device);
        launch();
    }
    // Takes the host out before the members are destroyed, since the installed pointer leads to
    // one of them.
    ~Offers() override { host::install(nullptr); }

    // Acts as a restart: the old controller is dropped and a new one takes the wallet and store as
    // they are now, with the staff handed over separately.
    void launch() {
        offers.emplace(wallet, store, parseJSONFileAsDict(FileName::kSkillPoints));
        offers->setStaffData(staff);
    }

    OnlineHost device;
    std::optional<MOXUpsellDataController> offers;
};

TEST_F(Offers, TheCheapestAffordableStaffMemberIsOfferedOnceAndMinutesApart) {
    // The starting 10000 dollars buy no next staff member, so there is nothing to offer.
    EXPECT_FALSE(offers->checkStaffUpsellAvailability(true));
    // Exactly the price of the next batting coach is enough for that coach too, though the cheaper
    // ones are offered first.
    wallet->setZeltoDollars(staff->getNextBattingCoach()->getPrice());
    ASSERT_TRUE(offers->checkStaffUpsellAvailability(true));
    EXPECT_EQ(offers->getUpsellModel()->getCurrentStaffTag(), StaffMemberTag::BowlingCoach);

    // The wait between offers is 300 seconds: at 299 there is still none, and one second later the
    // next member is due.
    engine::clock().advance(299);
    EXPECT_FALSE(offers->checkStaffUpsellAvailability(true));
    engine::clock().advance(1);
    ASSERT_TRUE(offers->checkStaffUpsellAvailability(true));
    EXPECT_EQ(offers->getUpsellModel()->getCurrentStaffTag(), StaffMemberTag::FieldingCoach);

    // A restart ends the wait, as the clock has not moved, but it keeps the record of past offers,
    // so the batting coach is next.
    launch();
    ASSERT_TRUE(offers->checkStaffUpsellAvailability(true));
    EXPECT_EQ(offers->getUpsellModel()->getMOXStaffModel(), staff->getNextBattingCoach());
}

TEST_F(Offers, AMasteredSkillIsPassedOver) {
    auto* captain = CPlayerData::create(json(R"({"skillBat": 10, "skillBowl": 4, "skillField": 9})"));
    // Gives just enough tokens to raise a skill from 4, the captain's bowling. Batting stands at
    // 10 and has nothing left to gain.
    wallet->setZeltoTokens(offers->getSkillUpgradeCost(4));
    ASSERT_TRUE(offers->checkCaptainSkillUpsellAvailability(captain));
    EXPECT_EQ(offers->getUpsellModel()->getUpgradeSkillType(), PlayerSkillType::Bowling);
    // The save names the skill and the level offered, 4 + 1, which is why the restart below does
    // not bring the same offer again.
    EXPECT_THAT(readSave(FileName::kUpsellActiveData),
                testing::AllOf(testing::HasSubstr("bowl_skill"), testing::HasSubstr("\"5\"")));
    launch();
    EXPECT_FALSE(offers->checkCaptainSkillUpsellAvailability(captain));
}

TEST_F(Offers, StarsAreOfferedDearestFirstUntilReset) {
    const auto star = [](const char* id, int price) {
        return AllStarPlayerData::create(json(format(R"({"id": "%s", "special_price": %d})", id, price)));
    };
    // The wallet holds 10000 dollars, so 10001 is out of reach while 10000 is just affordable. The
    // loop ends because a star once offered is not offered again until reset.
    offers->setStarPlayerPoolList({star("cheap", 10), star("too dear", 10001), star("dear", 10000)});
    while (offers->checkStarPlayerUpsellAvailability()) continue;
    EXPECT_THAT(offers->getStarPlayerIDsForEntriesInActiveUpsell(), testing::ElementsAre("dear", "cheap"));
    offers->resetStarPlayerEntriesInActiveUpsellData("cheap");
    ASSERT_TRUE(offers->checkStarPlayerUpsellAvailability());
    EXPECT_EQ(offers->getUpsellModel()->getStarPlayerData()->getPlayerID(), "cheap");
}

TEST_F(Offers, ATokenOfferNeedsItsDivisionAndItsBundle) {
    // Held by a Ref because the launches below destroy the controller whose list it came from.
    const Ref<MOXIAPUpsellData> first = offers->getIAPUpsellsDataList().front();
    EXPECT_FALSE(offers->checkIAPUpsellAvailability(first->getIAPUpsellDivThreshold() + 1));

    // Swaps in a catalogue without bundles and keeps the full one for later. The controller
    // receives its store when it is built, so each swap needs a launch to take effect.
    const Ref<MOXCurrencyData> stocked = std::exchange(
        store, MOXCurrencyData::create(json(R"({"zelto_tokens": {}, "zelto_dollars": {}, "energy_system": {}})")));
    launch();
    EXPECT_FALSE(offers->checkIAPUpsellAvailability(first->getIAPUpsellDivThreshold()));

    store = stocked;
    launch();
    ASSERT_TRUE(offers->checkIAPUpsellAvailability(first->getIAPUpsellDivThreshold()));
    EXPECT_EQ(offers->getUpsellModel()->getCurrencyBundleData()->getBundleIAPLink(),
              offers->getSiblingBundleIDForUpsellID(first->getIAPUpsellProductID()));
}

} // namespace
