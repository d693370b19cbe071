/*
 * Drives the event logger with fixed calls and compares the JSON text recorded under each event
 * name. The comparisons are of whole strings, so the order of the fields and whether a value is
 * text or a number matter as much as the values. Events that may go out only once are tried with
 * several loggers in turn, because what was already sent has to outlive the logger that sent it.
 */
#include "services/analytics/Analytics.h"

#include "data/staff/StaffMemberTag.h"
#include "framework/SettingKeys.h"
#include "services/LoadedGameTest.h"
#include "services/analytics/KZEventLogger.h"

using namespace testing;

namespace {

using Analytics = LoadedGameTest;

TEST_F(Analytics, EventsCarryTheContextInTheirOwnTypesAndOrder) {
    eventLogger().logEarnEvent("zelto_tokens", 5, "goal", 30);
    eventLogger().logUserSignedInEvent("me");
    // With no game loaded the earn event is dropped, while the sign-in event still goes out with
    // an empty division and -1 for its numbers.
    EXPECT_THAT(analyticsOf("earn"), IsEmpty());
    EXPECT_THAT(analyticsOf("User_Signed_In"),
                ElementsAre(R"({"division":"","season":-1,"matchNumber":-1,"platformID":"me"})"));

    loadGame();
    eventLogger().logEarnEvent("zelto_tokens", 5, "goal", 30);
    eventLogger().logCoinTossResult(true, 3);
    eventLogger().logRestoreFinishedEvent("me", false);
    eventLogger().logEndSeasonEvent({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, "promoted");
    // The season is the text "1" here but the number 1 in the coin toss, and it stays empty in the
    // restore event even with a game loaded.
    EXPECT_THAT(analyticsOf("earn"),
                ElementsAre(R"({"season":"1","division":"15","virtualCurrencyName":"zelto_tokens",)"
                            R"("virtualCurrencyAmount":5,"earnType":"goal","virtualCurrencyBalance":30})"));
    EXPECT_THAT(analyticsOf("Coin_Toss_Result"),
                ElementsAre(R"({"division":"15","season":1,"matchNumber":3,"cointTossResult":"won"})"));
    EXPECT_THAT(analyticsOf("Data_Restore_Finished"), ElementsAre(R"({"season":"","userID":"me","success":"No"})"));
    EXPECT_THAT(analyticsOf("endOfSeason"),
                ElementsAre(HasSubstr(R"("seasonResult":"promoted","zeltoDollars":1,"zeltoTokens":2,"battingSkill":3,)"
                                      R"("bowlingSkill":4,"fieldingSkill":5,"battingCoach":6,"bowlingCoach":7,)"
                                      R"("fieldingCoach":8,"agent":9,"starPlayers":10,"captainBattingSkill":11)")));
}

TEST_F(Analytics, OneTimeEventsAreNotRepeatedByALaterLaunch) {
    loadGame();
    for (int launch = 0; launch < 2; ++launch) {
        KZEventLogger logger;
        // 29 reports nothing, the first 45 reports level 30 and 75 reports level 60. The second
        // 45, the 90 and the whole second launch add nothing.
        for (const int minutes : {29, 45, 45, 75, 90}) logger.logUserProgressEvent(minutes);
        for (const int level : {2, 3, 3}) logger.logReachedDivEvent(level, 50);
        logger.logFirstRunProcessEvents("firstrun_intro");
    }
    EXPECT_THAT(analyticsOf("Interval"),
                ElementsAre(R"({"highest_level_30":"division15"})", R"({"highest_level_60":"division15"})",
                            R"({"division3_reached":"50"})"));
    EXPECT_THAT(analyticsOf("firstrun_intro"), SizeIs(1));
}

TEST_F(Analytics, TheFirstPurchaseIsTimedToAQuarterOfAnHour) {
    loadGame();
    for (const auto& [seconds, text] : {std::pair{0, "0"}, {61, "15"}, {901, "30"}, {7200, "120"}, {7201, "120+"}}) {
        // Forgetting the flags lets each round report again. The second call in a round must stay
        // silent, which is why five rounds leave five events.
        engine::settings().remove(SettingKey::kFlurryEventFlags);
        KZEventLogger logger;
        // Times are rounded up to the next quarter: 61 seconds gives 15 minutes, 901 gives 30, and
        // one second beyond 7200 gives "120+".
        user().setGamePlayTimer(seconds);
        logger.logIAPFirstPurchaseTimeEvent();
        logger.logIAPFirstPurchaseTimeEvent();
        EXPECT_EQ(analyticsOf("IAP").back(), engine::format(R"({"first_purchase_time":"%s"})", text));
    }
    EXPECT_THAT(analyticsOf("IAP"), SizeIs(5));
}

TEST_F(Analytics, PlainEventsUseTheCataloguesTexts) {
    eventLogger().logStaffUpgradedEvent(StaffMemberTag::BattingCoach, 10);
    eventLogger().logViewedScreenEvent("settings_screen_Android");
    eventLogger().logViewedSocialEvent(static_cast<EventSocialType>(2));
    // Of the three entries only the first object is reported, and the one that is not an object
    // does no harm.
    writeSave(FileName::kMusicStacktrace, R"([{"line": "7"}, "not an object", {"line": "9"}])");
    eventLogger().logMusicCrashHandledEvent();
    EXPECT_THAT(analyticsOf("Staff"), ElementsAre(R"({"upgrade":"batting_coach_level_010"})"));
    EXPECT_THAT(analyticsOf("Viewed"), ElementsAre(R"({"screen":"settings"})"));
    EXPECT_THAT(analyticsOf("exception_handled"), ElementsAre(R"({"line":"7"})"));
}

} // namespace
