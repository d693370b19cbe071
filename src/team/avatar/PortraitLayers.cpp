#include "team/avatar/PortraitLayers.h"

#include "framework/support/Labels.h"

using namespace engine;

void addPortraitLayers(Sprite& a_portrait, const std::vector<PortraitLayer>& a_layers, int a_iFirstZ,
                       const std::string& a_strFolder, const char* a_strCaller) {
    int z = a_iFirstZ;
    for (const PortraitLayer& layer : a_layers) {
        if (Sprite* sprite = Sprite::create(a_strFolder + layer.image)) {
            if (!layer.tint.empty()) sprite->setColor(convertToColorFromHEX(layer.tint));
            sprite->setName(layer.name);
            sprite->setPosition(a_portrait.width() / 2, a_portrait.height() * layer.height);
            sprite->setFlippedX(a_portrait.isFlippedX());
            a_portrait.addChild(sprite, z);
        } else {
            engine::log("ERROR : Could not find required asset for avatar %s in %s", layer.part, a_strCaller);
        }
        ++z;
    }
}

void flipPortraitLayers(Sprite& a_portrait, bool a_bFlipped) {
    for (const auto& child : a_portrait.children())
        if (auto* layer = cast<Sprite>(child)) layer->setFlippedX(a_bFlipped);
}
