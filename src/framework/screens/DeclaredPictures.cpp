/*
 * Registers functions that name a screen's pictures with Assets, wrapping their plain file names
 * as picture assets.
 */
#include "framework/screens/DeclaredPictures.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

std::vector<std::pair<AssetKind, std::string>> asPictures(std::vector<std::string> a_pictures) {
    std::vector<std::pair<AssetKind, std::string>> declared;
    for (std::string& picture : a_pictures) declared.emplace_back(AssetKind::Picture, std::move(picture));
    return declared;
}

} // namespace

// Assets receives the function, not its result, so the list follows the game's data at the time of
// each call.
DeclaredPictures::DeclaredPictures(const std::string& a_strScreen, Pictures a_pictures) {
    Assets::declare(a_strScreen, [pictures = std::move(a_pictures)] { return asPictures(pictures()); });
}

DeclaredPictures::DeclaredPictures(ScreensPictures a_pictures) {
    Assets::declareForEveryScreen([pictures = std::move(a_pictures)](const std::string& a_strScreen) {
        return asPictures(pictures(a_strScreen));
    });
}
