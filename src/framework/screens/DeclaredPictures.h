#pragma once

#include <functional>
#include <string>
#include <vector>

/// Declares, beside a screen's drawing code, the pictures that it draws from the game's data, which no manifest
/// recorded from one game can hold: a man's face, the bundles on sale. They are computed by the function that the
/// drawing uses, from the models as the screen reads them when it is built, and prefetched wherever the screen's
/// manifest is, as when a screen that may open it is built. Made at the scope of the screen's file, under its manifest
/// name:
///
///     const DeclaredPictures kDeclared{"share_profile_popup", [] { ... }};
class DeclaredPictures {
public:
    using Pictures = std::function<std::vector<std::string>()>;
    using ScreensPictures = std::function<std::vector<std::string>(const std::string& a_strScreen)>;

    DeclaredPictures(const std::string& a_strScreen, Pictures a_pictures);
    /// For what every screen may draw, such as the speaker of its help.
    explicit DeclaredPictures(ScreensPictures a_pictures);
};
