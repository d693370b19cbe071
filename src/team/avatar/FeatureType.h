#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// A part of the face that the avatar editor can change, in the order of the editor's pages.
enum class FeatureType { Hair, Nose, Eyes, Moustache, Beard, Accessory, Invalid };

/// The name of each feature's button, by `FeatureType`.
inline constexpr std::array<std::string_view, 6> kFeatureNames{
    "feature_hair_style", "feature_nose", "feature_eyes", "feature_moustache", "feature_beard", "feature_accessory"};

/// `Invalid` for an unknown name.
constexpr FeatureType featureTypeForName(std::string_view a_strName) {
    return static_cast<FeatureType>(std::ranges::find(kFeatureNames, a_strName) - kFeatureNames.begin());
}
