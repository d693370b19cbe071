/*
 * Checks the rules behind the captain's name and face without opening a screen. Names are tested
 * both as typed and as repaired, and each option of the catalogue is followed from its index to
 * its pictures. The face tests draw random looks, first from the full catalogue and then from
 * default-constructed data.
 */
#include <set>

#include "data/appearance/MOXAppearanceData.h"
#include "data/appearance/MOXAppearanceDataController.h"
#include "support/EngineTest.h"
#include "support/GameData.h"
#include "team/captain/AppearanceRules.h"
#include "team/captain/NameRules.h"

using namespace engine;

class CaptainRules : public EngineTest {};

TEST_F(CaptainRules, ANameIsLettersHyphensAndSingleSpaces) {
    struct Case {
        const char* typed;
        bool valid;
        const char* repaired;
    };
    for (const Case& name : {Case{"Jean-Luc", true, "Jean-Luc"},
                             {"  van   der  Berg ", true, "van der Berg"},
                             {"   ", true, ""},
                             {"", false, ""},
                             {"R2 D2", false, "R D"},
                             {"%s \" O'Neil", false, "s ONeil"},
                             {"A\tB", false, "AB"},
                             {"Zo\xC3\xAB \xF0\x9F\x8F\x8F", false, "Zo"}}) {
        EXPECT_EQ(isValidNameStr(name.typed), name.valid) << name.typed;
        // Characters are dropped first and spaces collapsed after, because dropping can leave new
        // double spaces: the O'Neil case loses its percent sign and quotes, becomes "s  ONeil"
        // with two spaces, and only then "s ONeil".
        EXPECT_EQ(getStrCopyWithExtraSpacesRemoved(reformatNameToAcceptableState(name.typed)), name.repaired);
    }
}

TEST_F(CaptainRules, EveryOptionOfTheCatalogueHasItsPictures) {
    MOXAppearanceDataController catalogue;
    for (FeatureType feature : kFeatures) {
        for (const auto& option : getFeatureOptions(*catalogue.getAppearanceData(), feature)) {
            // The index taken from an option has to lead back to that same option's picture.
            EXPECT_EQ(getAssetImageForFeature(getOptionIndex(*option), feature), option->getAssetValue());
            const std::string shading = getRenderImageForFeature(getOptionIndex(*option), feature);
            EXPECT_TRUE(shading.empty() || Sprite::create(shading)) << shading;
        }
    }
}

TEST_F(CaptainRules, ARandomFaceHasOneHairColourThatSuitsItsSkin) {
    MOXAppearanceDataController catalogue;
    const Ref<CPlayerData> player = makePlayer("a");
    std::map<std::string, std::set<std::string>> hairBySkin;
    // The counts below are exact, so the draws must be enough for the rarest hair colour of each
    // skin to turn up at least once. A skin that was never drawn would count 0.
    for (int face = 0; face < 1000; ++face) {
        randomiseAppearance(*player, *catalogue.getAppearanceData());
        ASSERT_EQ(player->getPlayerMoustache(), player->getPlayerHair());
        ASSERT_EQ(player->getPlayerBeard(), player->getPlayerHair());
        hairBySkin[player->getPlayerSkin()].insert(player->getPlayerHair());
    }
    EXPECT_EQ(hairBySkin["4D2B1C"].size(), 2U);
    EXPECT_EQ(hairBySkin["915639"].size(), 3U);
    EXPECT_EQ(hairBySkin["FFDBB8"].size(), 8U);
}

TEST_F(CaptainRules, ADrawThatNoBandCoversKeepsTheColours) {
    const Ref<CPlayerData> player = makePlayer("a");
    player->setSkinColor("915639");
    player->setBeardColor("8D929E");
    // With nothing to draw from, the colours set above must survive and the beard option must read
    // 0.
    randomiseAppearance(*player, *make<MOXAppearanceData>());
    EXPECT_EQ(player->getPlayerSkin(), "915639");
    EXPECT_EQ(player->getPlayerBeard(), "8D929E");
    EXPECT_EQ(player->getAvatarBeard(), 0);
}
