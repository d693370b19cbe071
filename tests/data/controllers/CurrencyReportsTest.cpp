/*
 * Checks which payments in and out of the purse reach the analytics and which change only the
 * balance or nothing at all.
 */
#include "data/economy/CurrencyType.h"
#include "services/LoadedGameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using enum currency_type;

using CurrencyReports = LoadedGameTest;

TEST_F(CurrencyReports, LeaveOutStorePurchasesEmptyPaymentsAndRefusals) {
    loadGame();
    MOXUserDataController& purse = *KZShellController::getInstance()->getUserDataControllerObject();
    const int before = tokens();

    EXPECT_TRUE(purse.addCurrency(ZeltoTokens, 50, "IAP"));
    EXPECT_FALSE(purse.addCurrency(EnergyDrinks, 1, "promotion"));
    EXPECT_TRUE(purse.addCurrency(ZeltoTokens, 5, "goal"));
    // The 50 bought in the store get no entry of their own but count in the balance reported with
    // the 5: before + 55.
    EXPECT_THAT(analyticsOf("earn"),
                ElementsAre(HasSubstr(R"("zelto_tokens","virtualCurrencyAmount":5,"earnType":"goal",)"
                                      R"("virtualCurrencyBalance":)" +
                                      std::to_string(before + 55))));

    EXPECT_TRUE(purse.deductCurrency(ZeltoTokens, 0, "free"));
    // One token more than the purse holds: refused, and not reported.
    EXPECT_FALSE(purse.deductCurrency(ZeltoTokens, tokens() + 1, "too dear"));
    EXPECT_TRUE(purse.deductCurrency(ZeltoTokens, 2, "skill"));
    // The last argument changes the reported type: shortfall is sent instead of bundle.
    EXPECT_TRUE(purse.deductCurrency(ZeltoTokens, 3, "bundle", true));
    EXPECT_THAT(analyticsOf("burn"),
                ElementsAre(HasSubstr(R"(:2,"burnType":"skill")"), HasSubstr(R"(:3,"burnType":"shortfall")")));
}
