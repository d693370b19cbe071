#include "team/captain/AppearanceRules.h"

#include "data/appearance/MOXAppearanceData.h"
#include "data/records/CPlayerData.h"

namespace {

using Player = CPlayerData;
using Catalogue = MOXAppearanceData;

constexpr const char* kNoFeatureImage = "IMAGE_avatar_feature_none.png";
constexpr int kFullRange = 100;

struct Feature {
    const char* title;
    const char* imageStem;
    const AppearanceList& (Catalogue::*options)() const;
    int (Player::*index)() const;
    bool (Player::*setIndex)(int);
    const std::string& (Player::*color)() const = nullptr;
    bool (Player::*setColor)(const std::string&) = nullptr;
};

constexpr std::array<Feature, kFeatures.size()> kFeatureTable{{
    {"HAIR STYLE", "hair", &Catalogue::getHairStylesList, &Player::getAvatarHair, &Player::setAvatarHair,
     &Player::getPlayerHair, &Player::setHairColor},
    {"NOSE", "nose", &Catalogue::getNosesList, &Player::getAvatarNose, &Player::setAvatarNose},
    {"EYES", "eyes", &Catalogue::getEyesList, &Player::getAvatarEyes, &Player::setAvatarEyes},
    {"MOUSTACHE", "moustache", &Catalogue::getMoustachesList, &Player::getAvatarMoustache, &Player::setAvatarMoustache,
     &Player::getPlayerMoustache, &Player::setMoustacheColor},
    {"BEARD", "beard", &Catalogue::getBeardsList, &Player::getAvatarBeard, &Player::setAvatarBeard,
     &Player::getPlayerBeard, &Player::setBeardColor},
    {"ACCESSORIES", "accessory", &Catalogue::getAccessoriesList, &Player::getAvatarAccessory,
     &Player::setAvatarAccessory},
}};

const Feature& describe(FeatureType a_eFeature) {
    return kFeatureTable.at(static_cast<std::size_t>(a_eFeature));
}

std::string featureImage(int a_iIndex, FeatureType a_eFeature, const char* a_strSuffix) {
    return engine::format("IMAGE_avatar_feature_%s_%d%s.png", describe(a_eFeature).imageStem, a_iIndex, a_strSuffix);
}

/// The hair colours are listed darkest first, and darker skins draw from only the start of the list.
int hairColorRangeForSkin(const std::string& a_strSkin) {
    static constexpr std::pair<const char*, int> kRanges[] = {
        {"4D2B1C", 25}, {"753E24", 45}, {"915639", 45}, {"CC8D66", 45}};
    constexpr int kLightSkinRange = 90;
    for (const auto& [skin, range] : kRanges) {
        if (a_strSkin == skin) return range;
    }
    return kLightSkinRange;
}

const MOXAppearanceModel* drawFrom(const AppearanceList& a_options, int a_iRange) {
    const int draw = engine::random().below(a_iRange);
    for (const auto& option : a_options) {
        engine::log("RAND: %d LOW: %d HIGH: %d", draw, option->getRandRangeLow(), option->getRandRangeHigh());
        if (option->getRandRangeLow() <= draw && draw <= option->getRandRangeHigh()) return option;
    }
    return nullptr;
}

} // namespace

std::string getAssetImageForFeature(int a_iIndex, FeatureType a_eFeature) {
    if (a_iIndex == 0) return kNoFeatureImage;
    if (a_eFeature >= FeatureType::Invalid) return "";
    return featureImage(a_iIndex, a_eFeature, hasOwnColor(a_eFeature) ? "_clr" : "");
}

std::string getRenderImageForFeature(int a_iIndex, FeatureType a_eFeature) {
    if (a_iIndex == 0) return kNoFeatureImage;
    if (a_eFeature >= FeatureType::Invalid || !hasOwnColor(a_eFeature)) return "";
    return featureImage(a_iIndex, a_eFeature, "_render");
}

std::string getFeatureTitle(FeatureType a_eFeature) {
    return describe(a_eFeature).title;
}

const AppearanceList& getFeatureOptions(const MOXAppearanceData& a_appearance, FeatureType a_eFeature) {
    return (a_appearance.*describe(a_eFeature).options)();
}

int getFeatureIndex(const CPlayerData& a_player, FeatureType a_eFeature) {
    return (a_player.*describe(a_eFeature).index)();
}

void setFeatureIndex(CPlayerData& a_player, FeatureType a_eFeature, int a_iIndex) {
    (a_player.*describe(a_eFeature).setIndex)(a_iIndex);
}

bool hasOwnColor(FeatureType a_eFeature) {
    return describe(a_eFeature).color != nullptr;
}

std::string getFeatureColor(const CPlayerData& a_player, FeatureType a_eFeature) {
    return hasOwnColor(a_eFeature) ? (a_player.*describe(a_eFeature).color)() : "ffffff";
}

void setFeatureColor(CPlayerData& a_player, FeatureType a_eFeature, const std::string& a_strColor) {
    if (hasOwnColor(a_eFeature)) (a_player.*describe(a_eFeature).setColor)(a_strColor);
}

int getOptionIndex(const MOXAppearanceModel& a_option) {
    return std::atoi(a_option.getID().c_str());
}

std::string getRandomColorHEXFromList(const AppearanceList& a_colours, int a_iRange) {
    const MOXAppearanceModel* colour = drawFrom(a_colours, a_iRange);
    if (!colour) return "";
    engine::log("HEX: %s (%s)", colour->getAssetValue().c_str(), colour->getID().c_str());
    return colour->getAssetValue();
}

int getRandomAssetForFeatureType(const MOXAppearanceData& a_appearance, FeatureType a_eFeature) {
    const MOXAppearanceModel* option = drawFrom(getFeatureOptions(a_appearance, a_eFeature), kFullRange);
    return option ? getOptionIndex(*option) : 0;
}

void randomiseAppearance(CPlayerData& a_player, const MOXAppearanceData& a_appearance) {
    const std::string skin = getRandomColorHEXFromList(a_appearance.getSkinTonesList(), kFullRange);
    if (!skin.empty()) a_player.setSkinColor(skin);

    const std::string hair =
        getRandomColorHEXFromList(a_appearance.getColorOPtionsList(), hairColorRangeForSkin(a_player.getPlayerSkin()));
    for (FeatureType feature : kFeatures) {
        setFeatureIndex(a_player, feature, getRandomAssetForFeatureType(a_appearance, feature));
        if (!hair.empty()) setFeatureColor(a_player, feature, hair);
    }
}
