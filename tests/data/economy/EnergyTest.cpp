/*
 * Checks how energy drinks are spent, refilled, bought and carried from one division to another.
 * The fixture writes a rule table with four divisions, builds the controller on it and hands it a
 * wallet and a way to pay. The tests then spend drinks or move the engine clock, and read the
 * result from the wallet. Each test starts in "plain" with a full storage of 10 drinks.
 */
#include "data/economy/MOXEnergySystemController.h"
#include "data/economy/MOXUserCurrencyDataEx.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kMinute = 60;

/// Remote configuration never starts here, so the rules are those of the packaged table.
class Energy : public EngineTest {
protected:
    Energy() {
        auto* table = Dictionary::create();
        table->setText("file_version", "7");
        const auto division = [&](const std::string& id, int capacity, int minutes, int cost, const char* when) {
            // Every rule is stored as text under a joined key, so the capacity of "plain" is "10"
            // under energy_plain_storageCapacity. The first pair fixes the type that the bare
            // braces after it take.
            for (const auto& [rule, value] : {std::pair{"_storageCapacity", capacity},
                                              {"_replenishTime", minutes},
                                              {"_matchCost", cost},
                                              {"_refillCost", 5},
                                              {"_videoReward", 3},
                                              {"_videoRewardCap", 2}})
                table->setText("energy_" + id + rule, std::to_string(value));
            table->setText("energy_" + id + "_playAgainWhen", when);
        };
        division("plain", 10, 6, 2, "available");
        division("strict", 10, 12, 10, "FULL");
        division("small", 3, 6, 4, "available");
        division("instant", 10, 0, 2, "available");
        writeSave(FileName::kDivisionEnergySystemData,
                  R"({"division_energy_data": )" + getStyledJsonStringForData(table) + "}");
        // Resources are now looked up in the save folder, where the table was just written, so
        // this must come before the controller is built.
        files().setResourceRoot(saveFolder.path());

        energy.emplace(
            wallet, std::bind_front(&MOXUserCurrencyDataEx::setEnergyDrinks, wallet.get()),
            [this](currency_type, int price, auto&&...) {
                // A refused payment leaves the tokens untouched, and the result tells the
                // controller whether it may hand over the drinks.
                if (price > tokens) return false;
                tokens -= price;
                return true;
            },
            std::vector<std::string>{"plain", "strict", "small", "instant"});
        enter("plain");
    }

    void enter(const std::string& division) {
        // The switch comes first, because the next line reads the replenish time of the division
        // that is now current.
        energy->setEnergyControllerForDivision(division);
        wallet->setCurrentEnergyReplenishTime(energy->getEnergyDataForCurrentDivision()->getStorageReplenishTime());
        wallet->setEnergyFileVersion(energy->getEnergySystemData()->getEnergyFileVersion());
    }

    // A failed assertion leaves only this helper, not the test that called it.
    void playMatches(int count) {
        while (count-- > 0) ASSERT_TRUE(energy->deductEnergyDrinksForMatch());
    }

    int drinksAfter(double seconds) {
        engine::clock().advance(seconds);
        // The short run gives scheduled work its turn, so that the wallet is up to date when it is
        // read.
        runSeconds(1.1);
        return wallet->getAvailableEnergyDrinks();
    }

    std::int64_t secondsToFull() const { return wallet->getProjectedEnergyFullTimestamp() - engine::clock().seconds(); }

    Ref<MOXUserCurrencyDataEx> wallet = MOXUserCurrencyDataEx::create(
        convertJsonStringToDictionary(R"({"zelto_tokens": 0, "zelto_dollars": 0, "energy_drinks": 1})"));
    int tokens = 25;
    // Declared last and so destroyed first, because its callbacks use the wallet and the tokens.
    std::optional<MOXEnergySystemController> energy;
};

TEST_F(Energy, DrinksComeBackOneByOneAcrossMidnight) {
    EXPECT_EQ(drinksAfter(12 * 60 * kMinute - 8 * kMinute), 10) << "new rules fill the storage";
    // Three matches at 2 drinks leave 4. One drink returns every 6 minutes, so 5 minutes bring
    // none and the sixth brings the fifth drink.
    playMatches(3);
    EXPECT_EQ(drinksAfter(5 * kMinute), 4);
    EXPECT_EQ(drinksAfter(kMinute), 5);
    EXPECT_EQ(drinksAfter(6 * kMinute), 6);
}

TEST_F(Energy, ALongAbsenceFillsTheStorageAndRenewsTheVideos) {
    playMatches(5);
    EXPECT_FALSE(energy->deductEnergyDrinksForMatch());
    energy->collectVideoReward();
    EXPECT_EQ(drinksAfter(0), 3);
    EXPECT_EQ(wallet->getVideoRewardsLeft(), 1);
    EXPECT_EQ(drinksAfter(400 * 24 * 60 * kMinute), 10);
    EXPECT_EQ(wallet->getVideoRewardsLeft(), 2);
}

TEST_F(Energy, AClockSetBackDelaysTheRefillAndTakesNoDrinkHeld) {
    playMatches(1);
    EXPECT_EQ(drinksAfter(-190), 8);
    EXPECT_EQ(drinksAfter(-3 * 60 * kMinute), 8);
    // Cancels both steps back and ends 5 minutes after the match, one minute short of the next
    // drink.
    EXPECT_EQ(drinksAfter(3 * 60 * kMinute + 190 + 5 * kMinute), 8);
    EXPECT_EQ(drinksAfter(kMinute), 9);
    EXPECT_EQ(drinksAfter(25 * 60 * kMinute), 10);
}

TEST_F(Energy, TheStrictRuleGivesNothingBackUntilFull) {
    enter("strict");
    playMatches(1);
    // All 10 drinks are missing at 12 minutes each, so nothing returns before minute 120.
    EXPECT_EQ(drinksAfter(119 * kMinute), 0);
    EXPECT_EQ(drinksAfter(kMinute), 10);
}

TEST_F(Energy, BuyingNeedsTheTokensForEveryMissingDrink) {
    playMatches(3);
    // Six missing drinks cost 30 of the 25 tokens. The video's 3 drinks leave three to buy, for
    // 15.
    EXPECT_FALSE(energy->buyMissingDrinks());
    EXPECT_EQ(drinksAfter(0), 4);
    energy->collectVideoReward();
    EXPECT_TRUE(energy->buyMissingDrinks());
    EXPECT_EQ(tokens, 10);
    EXPECT_EQ(drinksAfter(0), 10);
}

TEST_F(Energy, AChangeOfDivisionRescalesTheWaitAndRespectsTheNewStorage) {
    playMatches(2);
    enter("strict");
    // Four drinks are missing, and their 24 minutes at the old pace become 48 at 12 minutes each.
    EXPECT_EQ(secondsToFull(), 48 * kMinute);
    EXPECT_EQ(drinksAfter(0), 6);

    enter("small");
    EXPECT_EQ(wallet->getAvailableStorageCapacity(), 3);
    EXPECT_EQ(drinksAfter(0), 3);
    EXPECT_TRUE(energy->isRequiredEnergyAvailable()) << "a cost above the capacity is waived";

    enter("instant");
    playMatches(1);
    EXPECT_EQ(drinksAfter(0), 10);
}

} // namespace
