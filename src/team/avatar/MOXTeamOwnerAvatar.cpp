/*
 * Assembles a team owner's still portrait from part pictures chosen by the indices in his record.
 * The layers are built once, in init, and nothing here listens for later changes to the record.
 * The node has no picture set here; it takes its size from the neck picture.
 */
#include "team/avatar/MOXTeamOwnerAvatar.h"

#include "data/records/TeamOwnerData.h"
#include "team/avatar/PortraitLayers.h"

using namespace engine;

namespace {

// Serves both as the first layer and as the measure of the node's size, so replacing it can change
// the avatar's size.
constexpr const char* kNeckImage = "owner_neck_1_clr.png";
constexpr const char* kCaller = "MOXTeamOwnerAvatar::init(const TeamOwnerData *a_ptrOwnerData)";

// Beard and moustache share one colour, while the eyebrows have their own instead of following the
// hair. Only the clothes have an extended form: set 3 gives "owner_clothes_3.png" or
// "owner_clothes_3_ext.png".
std::vector<PortraitLayer> layersOf(const TeamOwnerData& a_owner, bool a_bExtended) {
    const std::string& skin = a_owner.getOwnerSkin();
    const std::string& facialHair = a_owner.getOwnerFacialHair();
    return {
        {"neck", kNeckImage, skin},
        {"neck render", "owner_neck_1_render.png"},
        {"clothes",
         format("owner_clothes_%d%s.png", a_owner.getAvatarClothes(), a_bExtended ? "_ext" : ""),
         {},
         portraitBodyHeight(a_bExtended)},
        {"head", format("owner_head_%d_clr.png", a_owner.getAvatarHead()), skin},
        {"head render", format("owner_head_%d_render.png", a_owner.getAvatarHead())},
        {"beard", format("owner_beard_%d_clr.png", a_owner.getAvatarBeard()), facialHair},
        {"beard Render", format("owner_beard_%d_render.png", a_owner.getAvatarBeard())},
        {"mouth", format("owner_mouth_%d.png", a_owner.getAvatarMouth())},
        {"moustache", format("owner_moustache_%d_clr.png", a_owner.getAvatarMoustache()), facialHair},
        {"moustache render", format("owner_moustache_%d_render.png", a_owner.getAvatarMoustache())},
        {"eyes", format("owner_eyes_%d.png", a_owner.getAvatarEyes())},
        {"eyebrows", format("owner_eyebrows_%d_clr.png", a_owner.getAvatarEyebrows()), a_owner.getOwnerEyebrows()},
        {"eyebrows render", format("owner_eyebrows_%d_render.png", a_owner.getAvatarEyebrows())},
        {"nose", format("owner_nose_%d_clr.png", a_owner.getAvatarNose()), skin},
        {"nose render", format("owner_nose_%d_render.png", a_owner.getAvatarNose())},
        {"hair", format("owner_hair_%d_clr.png", a_owner.getAvatarHair()), a_owner.getOwnerHair()},
        {"hair render", format("owner_hair_%d_render.png", a_owner.getAvatarHair())},
        {"accessory", format("owner_accessory_%d.png", a_owner.getAvatarAccessory())},
    };
}

} // namespace

MOXTeamOwnerAvatar* MOXTeamOwnerAvatar::create(const TeamOwnerData* a_ptrOwnerData, bool a_bExtended) {
    return makeInitialised<MOXTeamOwnerAvatar>(a_ptrOwnerData, a_bExtended);
}

bool MOXTeamOwnerAvatar::init(const TeamOwnerData* a_ptrOwnerData, bool a_bExtended) {
    if (!a_ptrOwnerData) {
        engine::log("ERROR : Invalid argument passed to %s", kCaller);
        // Reports success, so a null owner gives an avatar with no layers and no size set.
        return true;
    }
    // The sprite is made only to be measured. If it cannot be created, the size stays unset but
    // the layers are still added.
    if (const Sprite* neck = Sprite::tryCreate(kNeckImage)) setSize(neck->size());
    addPortraitLayers(*this, layersOf(*a_ptrOwnerData, a_bExtended), 1, "", kCaller);
    return true;
}

void MOXTeamOwnerAvatar::setFlippedX(bool a_bFlipped) {
    Sprite::setFlippedX(a_bFlipped);
    // The layers are children with pictures of their own, so they are mirrored separately from the
    // node.
    flipPortraitLayers(*this, a_bFlipped);
}
