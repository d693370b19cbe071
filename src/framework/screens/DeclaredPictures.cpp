#include "framework/screens/DeclaredPictures.h"

#include "engine/Engine.h"

using namespace engine;

DeclaredPictures::DeclaredPictures(const std::string& a_strScreen, Pictures a_pictures) {
    Assets::declare(a_strScreen, [pictures = std::move(a_pictures)] {
        std::vector<std::pair<AssetKind, std::string>> declared;
        for (std::string& picture : pictures()) declared.emplace_back(AssetKind::Picture, std::move(picture));
        return declared;
    });
}
