/*
 * Builds a still portrait as a stack of part pictures on a base sprite. One function lists the
 * layers for a player, and both the drawing and the picture lists use it, so what is read ahead
 * matches what is drawn. Any avatar update rebuilds the whole stack from the stored player.
 * Headwear and cropped hair are not part of that list, so they are put back after a rebuild.
 */
#include "team/avatar/MOXPlayerNode.h"

#include "data/records/CPlayerData.h"
#include "framework/EventNames.h"
#include "team/avatar/PortraitLayers.h"

using namespace engine;

namespace {

// Prefix for the large part pictures. A non-empty prefix also makes the set-up scale each layer:
// at a content scale of 2, a 300-pixel picture would measure 150 points, and the scale brings it
// back to 300.
constexpr const char* kHighResolutionFolder = "EngineResources/hdr/PlayerComposite/";
constexpr const char* kHairName = "avatar_hair";
constexpr const char* kHairRenderName = "avatar_hair_render";
// Hair indices up to this one stay as they are under headwear; from 3 on, the two crop pictures
// below replace them.
constexpr int kTallestHairUnderHeadwear = 2;
constexpr const char* kHairUnderHeadwear = "avatar_hair_2_clr.png";
constexpr const char* kHairRenderUnderHeadwear = "avatar_hair_2_render_clr.png";
// The layer list has 22 entries without the arms, the accessory being the last. Check this value
// again when layers are added or removed.
constexpr int kHeadwearZ = 22;
constexpr int kListenerPriority = 1;

// Pictures ending in "_clr" take a tint, while the render pictures carry none. The extended form
// changes only the clothes and arms: the torso becomes "avatar_clothes_torso_ext_clr.png". The
// hair layers are named so that they can be found later and swapped.
std::vector<PortraitLayer> layersOf(const CPlayerData& a_player, bool a_bExtended) {
    const char* extended = a_bExtended ? "_ext" : "";
    const float body = portraitBodyHeight(a_bExtended);
    const std::string& skin = a_player.getPlayerSkin();
    const std::string& hair = a_player.getPlayerHair();
    std::vector<PortraitLayer> layers{
        {"sleeves", format("avatar_clothes_sleeves%s_clr.png", extended), a_player.getSleeves(), body},
        {"torso", format("avatar_clothes_torso%s_clr.png", extended), a_player.getTorsoTop(), body},
        {"chest", "avatar_chest_clr.png", skin},
        {"chest", "avatar_chest_render.png"},
        {"clothes", format("avatar_clothes_render%s.png", extended), {}, body},
        {.part = "neck", .image = "avatar_neck_clr.png", .tint = skin, .name = "avatar_neck"},
        {"neck render", "avatar_neck_render.png"},
        {"head", "avatar_head_clr.png", skin},
        {"head render", "avatar_head_render.png"},
        {"beard", format("avatar_beard_%d_clr.png", a_player.getAvatarBeard()), a_player.getPlayerBeard()},
        {"beard render", format("avatar_beard_%d_render.png", a_player.getAvatarBeard())},
        {"mouth", "avatar_mouth_1.png"},
        {"moustache", format("avatar_moustache_%d_clr.png", a_player.getAvatarMoustache()),
         a_player.getPlayerMoustache()},
        {"moustache render", format("avatar_moustache_%d_render.png", a_player.getAvatarMoustache())},
        {"eyes", format("avatar_eyes_%d.png", a_player.getAvatarEyes())},
        {"eyebrows", format("avatar_eyebrows_%d_clr.png", a_player.getAvatarEyebrows()), hair},
        {"eyebrows render", format("avatar_eyebrows_%d_render.png", a_player.getAvatarEyebrows())},
        {"nose", format("avatar_nose_%d_clr.png", a_player.getAvatarNose()), skin},
        {"nose render", format("avatar_nose_%d_render.png", a_player.getAvatarNose())},
        {.part = "hair",
         .image = format("avatar_hair_%d_clr.png", a_player.getAvatarHair()),
         .tint = hair,
         .name = kHairName},
        {.part = "hair render",
         .image = format("avatar_hair_%d_render.png", a_player.getAvatarHair()),
         .name = kHairRenderName},
        {"accessory", format("avatar_accessory_%d.png", a_player.getAvatarAccessory())},
    };
    // Goes in at the front, so the other layers keep their order.
    if (a_bExtended) layers.insert(layers.begin(), {"arms", "avatar_arms_ext_clr.png", skin, body});
    return layers;
}

} // namespace

MOXPlayerNode* MOXPlayerNode::create(bool a_bExtended) {
    return create(nullptr, a_bExtended, false);
}

MOXPlayerNode* MOXPlayerNode::create(const CPlayerData* a_ptrPlayerData, bool a_bExtended, bool a_bHighResolution) {
    return makeInitialised<MOXPlayerNode>(a_ptrPlayerData, a_bExtended, a_bHighResolution);
}

void MOXPlayerNode::readPicturesAhead(const CPlayerData& a_player, bool a_bExtended, bool a_bHighResolution) {
    for (const std::string& picture : picturesDrawn(a_player, a_bExtended, a_bHighResolution))
        assets().prefetch(nullptr, AssetKind::Picture, picture);
}

std::vector<std::string> MOXPlayerNode::picturesDrawn(const CPlayerData& a_player, bool a_bExtended,
                                                      bool a_bHighResolution) {
    const std::string folder = a_bHighResolution ? kHighResolutionFolder : "";
    // The base has no folder prefix, as init loads it from the normal set in either resolution.
    std::vector<std::string> pictures{"avatar_base.png"};
    for (const PortraitLayer& layer : layersOf(a_player, a_bExtended)) pictures.push_back(folder + layer.image);
    return pictures;
}

std::vector<std::string> MOXPlayerNode::picturesDrawnUnderHeadwear(const CPlayerData& a_player, bool a_bExtended,
                                                                   bool a_bHighResolution) {
    std::vector<std::string> pictures = picturesDrawn(a_player, a_bExtended, a_bHighResolution);
    // Adds the crops without removing the full hair, because the set-up draws the full hair first
    // and the swap comes afterwards.
    if (a_player.getAvatarHair() > kTallestHairUnderHeadwear) {
        const std::string folder = a_bHighResolution ? kHighResolutionFolder : "";
        pictures.push_back(folder + kHairUnderHeadwear);
        pictures.push_back(folder + kHairRenderUnderHeadwear);
    }
    return pictures;
}

bool MOXPlayerNode::init(const CPlayerData* a_ptrPlayerData, bool a_bExtended, bool a_bHighResolution) {
    if (!setImage("avatar_base.png")) return false;
    // Both settings must be stored before the set-up below, which reads them to pick its layers
    // and folder.
    m_bExtended = a_bExtended;
    m_strImageFolder = a_bHighResolution ? kHighResolutionFolder : "";
    if (a_ptrPlayerData) setupPlayerNodeForPlayer(a_ptrPlayerData);
    listen(
        EventName::kPlayerAvatarFeatureUpdated, [this] { redraw(); }, kListenerPriority);
    return true;
}

bool MOXPlayerNode::setupPlayerNodeForPlayer(const CPlayerData* a_ptrPlayerData) {
    if (!a_ptrPlayerData) {
        // The stored player decides only which message is logged; the portrait stays as it was.
        if (m_ptrPlayerData)
            engine::log(
                "Invalid call to MOXPlayerNode::setupPlayerNodeForPlayer, This avatar is already created for a "
                "player.");
        else
            engine::log("FATAL ERROR: Invalid argument passed to MOXPlayerNode::setupPlayerNodeForPlayer.");
        return false;
    }
    m_ptrPlayerData = a_ptrPlayerData;
    // Takes any headwear off the node as well. The member reference keeps that sprite alive, so
    // redraw can add it again.
    removeAllChildren();
    addPortraitLayers(*this, layersOf(*a_ptrPlayerData, m_bExtended), m_bExtended ? 0 : 1, m_strImageFolder,
                      "MOXPlayerNode::setupPlayerNodeForPlayer(const CPlayerData *a_ptrPlayerData)");
    // The large pictures have one pixel for each point, whichever set the screen uses.
    if (!m_strImageFolder.empty())
        for (const auto& layer : children()) layer->setScale(director().contentScale());
    return true;
}

void MOXPlayerNode::setAvatarHairWithHeadwear(bool a_bFullHair) {
    m_bFullHair = a_bFullHair;
    // The flag is stored before this check, so redraw respects it even when there is no player yet
    // or the hair is short. The argument does not prevent the swap: true also crops tall hair now,
    // but redraw will not repeat it.
    if (!m_ptrPlayerData || m_ptrPlayerData->getAvatarHair() <= kTallestHairUnderHeadwear) return;
    if (auto* hair = child<Sprite>(kHairName)) hair->setImage(m_strImageFolder + kHairUnderHeadwear);
    if (auto* render = child<Sprite>(kHairRenderName)) render->setImage(m_strImageFolder + kHairRenderUnderHeadwear);
}

void MOXPlayerNode::setAvatarHeadwear(Sprite* a_ptrHeadwear) {
    // Runs even for null headwear, which therefore crops the hair and leaves any current headwear
    // in place.
    setAvatarHairWithHeadwear(false);
    if (!a_ptrHeadwear) return;
    // Detaches the old sprite first, so the node wears one piece at a time. On a redraw, old and
    // new are the same sprite.
    if (m_ptrHeadwear) m_ptrHeadwear->removeFromParent();
    m_ptrHeadwear = a_ptrHeadwear;
    addChild(a_ptrHeadwear, kHeadwearZ);
}

void MOXPlayerNode::setFlippedX(bool a_bFlipped) {
    Sprite::setFlippedX(a_bFlipped);
    flipPortraitLayers(*this, a_bFlipped);
}

void MOXPlayerNode::redraw() {
    // Set-up must come first, since it clears the children and brings back the full hair. If it
    // fails, the headwear step is skipped.
    if (setupPlayerNodeForPlayer(m_ptrPlayerData) && !m_bFullHair) setAvatarHeadwear(m_ptrHeadwear);
}
