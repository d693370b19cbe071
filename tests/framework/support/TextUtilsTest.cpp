/*
 * Checks the small text helpers for grouping digits, filling placeholders, splitting, rounding and
 * colours, and the labels that show such texts. Each test passes fixed input and compares the
 * exact result.
 */
#include "framework/support/TextUtils.h"

#include "framework/FrameworkTest.h"
#include "framework/support/Labels.h"

using namespace engine;
using Texts = FrameworkTest;

TEST_F(Texts, NumbersAreGroupedInThrees) {
    // The sign is no digit: -100 must not become "-,100".
    for (auto [number, text] : {std::pair{7, "7"},
                                {999, "999"},
                                {1000, "1,000"},
                                {100000, "100,000"},
                                {1234567, "1,234,567"},
                                {-100, "-100"}})
        EXPECT_EQ(formatNumberByAddingCommas(number), text);
}

TEST_F(Texts, PlaceholdersAreFilledLiterally) {
    // A value put in is not searched again, so the "%s" inside the first value stays and Kites
    // goes to the next mark. The last mark has no value left and is kept as it is.
    EXPECT_EQ(fillPlaceholders("%s beat %s, 100%n %s", {"%s%d", "Kites"}), "%s%d beat Kites, 100%n %s");
    EXPECT_EQ(fillPlaceholders("No marks", {"spare"}), "No marks");
}

TEST_F(Texts, SmallConversions) {
    EXPECT_THAT(split("a,,b,", ','), testing::ElementsAre("a", "", "b"));
    EXPECT_EQ(formatStringToCapitalFirstAlpha("mcDONALD"), "Mcdonald");
    EXPECT_EQ(roundOf(17, 5), 15);
    // 17.5 / 5 is 3.5, and the half goes up to 4, which gives 20, while 17 / 5 is 3.4 and gives
    // 15.
    EXPECT_EQ(roundOf(17.5, 5), 20);
    EXPECT_EQ(today_ymd(), "2026-06-15");
    EXPECT_EQ(convertToColorFromHEX("1a2B3c"), Color(0x1A, 0x2B, 0x3C));
}

TEST_F(Texts, TitlesAreInCapitalsAndLabelsOnlyShrinkToFit) {
    EXPECT_EQ(createLabel("Six", FontSize::Title3, FontStyle::Plain, kWhite)->text(), "SIX");
    Label* body = createLabel("Six", FontSize::Body3, FontStyle::Plain, kWhite);
    EXPECT_EQ(body->text(), "Six");

    setLabelTextToFitWidth(body, "A rather long name", 150);
    EXPECT_NEAR(body->boundingBox().size.width, 150, 0.01);
    setLabelTextToFitWidth(body, "Jo", 150);
    // The short text must return to full scale. The factor left from the long name may not stay,
    // and the label is not stretched to 150.
    EXPECT_EQ(body->scaleX(), 1);
}
