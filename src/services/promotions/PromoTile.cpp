/*
 * Builds the button for a promotion from a picture in the writable folder, scaled to the room it
 * is given.
 */
#include "services/promotions/PromoTile.h"

#include "framework/ScreenState.h"
#include "services/host/Helper.h"

using namespace engine;

namespace {

/// A promotion comes in one size only, made for the large pictures.
constexpr float kLowResolutionScale = 0.56F;

void crossPromoBtnCallback(const std::string& a_strLink) {
    KZ::Helper::getInstance()->openURL(a_strLink);
}

} // namespace

Menu* createPromoTile(const std::string& a_strImageFile, const std::string& a_strLink, Vec2 a_anchor, Size a_room) {
    Sprite* picture = Sprite::create(files().writablePath(a_strImageFile).string());
    if (!picture) return nullptr;
    MenuItem* tile = MenuItem::create([a_strLink] { crossPromoBtnCallback(a_strLink); }, picture);
    tile->setName("BTN_cross_promo");
    tile->setAnchor(a_anchor);
    // The smallest factor wins, so the picture keeps its proportions and is never enlarged: 800
    // wide in a room of 400 gives at most 0.5, even with HD assets.
    tile->setScale(std::min({ScreenState::getInstance()->getIsUsingHDAssets() ? 1 : kLowResolutionScale,
                             a_room.width / picture->width(), a_room.height / picture->height()}));
    return Menu::create({tile});
}
