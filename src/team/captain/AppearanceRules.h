#pragma once

#include <array>
#include <string>

#include "data/appearance/MOXAppearanceModel.h"
#include "team/avatar/FeatureType.h"

class CPlayerData;
class MOXAppearanceData;

inline constexpr std::array kFeatures{FeatureType::Hair,      FeatureType::Nose,  FeatureType::Eyes,
                                      FeatureType::Moustache, FeatureType::Beard, FeatureType::Accessory};

/// An option's picture in the editor, and the shading over it. Empty where there is no such picture.
std::string getAssetImageForFeature(int a_iIndex, FeatureType a_eFeature);
std::string getRenderImageForFeature(int a_iIndex, FeatureType a_eFeature);

// These take any feature but `Invalid`.
std::string getFeatureTitle(FeatureType a_eFeature);
const AppearanceList& getFeatureOptions(const MOXAppearanceData& a_appearance, FeatureType a_eFeature);
int getFeatureIndex(const CPlayerData& a_player, FeatureType a_eFeature);
void setFeatureIndex(CPlayerData& a_player, FeatureType a_eFeature, int a_iIndex);
bool hasOwnColor(FeatureType a_eFeature);
/// A feature without a colour of its own reads as white, and ignores a new one.
std::string getFeatureColor(const CPlayerData& a_player, FeatureType a_eFeature);
void setFeatureColor(CPlayerData& a_player, FeatureType a_eFeature, const std::string& a_strColor);

int getOptionIndex(const MOXAppearanceModel& a_option);

/// The choice whose band holds a draw below `a_iRange`; empty, or 0, when none does.
std::string getRandomColorHEXFromList(const AppearanceList& a_colours, int a_iRange);
int getRandomAssetForFeatureType(const MOXAppearanceData& a_appearance, FeatureType a_eFeature);
/// Draws a whole new face. A colour that cannot be drawn stays as it was.
void randomiseAppearance(CPlayerData& a_player, const MOXAppearanceData& a_appearance);
