/*
 * Parses settings from text and from files, and checks the values, the defaults and the exact
 * wording of the errors.
 */
#include "host/Config.h"

#include <gmock/gmock.h>

#include "support/DesktopTest.h"

using host::Config;

TEST(Config, TakesSectionsCommentsAndDefaults) {
    std::string error;
    const auto config =
        Config::parse("# mine\r\n[web]\r\nservice_host = api.example.test\n\n[prices]\n tokens_50=2.50 \n", "f", error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->address("web.service_host"), "https://api.example.test");
    EXPECT_EQ(config->address("web.static_data_host"), "");
    EXPECT_EQ(config->number("prices.tokens_50"), 2.5);
    EXPECT_TRUE(config->flag("device.online"));
}

TEST(Config, SaysWhatIsWrongAndWhereWithoutQuotingASecret) {
    for (const auto& [text, expected] : {
             std::pair{"[web]\nsigning_key = secret!", "my.conf:2: 'web.signing_key' must be 20 letters and digits"},
             {"[store]\n\nanwser = buy", "my.conf:3: there is no setting 'store.anwser'"},
             {"[pages]\ntwitter = file:///etc/passwd", "my.conf:2: 'pages.twitter' must be an http or https address"},
             {"[account]\nname = ../me", "my.conf:2: 'account.name' must be letters, digits, '-' and '_'"},
             {"{\"json\": 1}", "my.conf:1: expected '[section]' or 'name = value'"},
         }) {
        std::string error;
        EXPECT_FALSE(Config::parse(text, "my.conf", error));
        EXPECT_EQ(error, expected);
    }
    std::string error;
    EXPECT_FALSE(Config::load("/no/such.conf", error));
    EXPECT_THAT(error, testing::StartsWith("/no/such.conf: "));
}

// Changing a default means changing the documented file as well; a file that fails to load is
// unequal too.
TEST(Config, TheDocumentedFileHoldsTheDefaults) {
    std::string error;
    EXPECT_EQ(Config::load(sourceFolder() / "docs/sweetspot.conf", error), Config()) << error;
}
