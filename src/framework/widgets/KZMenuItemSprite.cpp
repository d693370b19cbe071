/*
 * Builds menu buttons from images and gives them feedback when pressed. One create function makes
 * the normal look from a file and adds the pressed and disabled images it finds; it relies on the
 * other, which takes a ready node. While pressed, an item without a pressed image is shrunk
 * instead, and setShrunk keeps track of that so that the scale comes back exactly once.
 */
#include "framework/widgets/KZMenuItemSprite.h"

#include "framework/screens/KZScreensManager.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

KZMenuItemSprite* KZMenuItemSprite::create(MenuCallback a_callback, const std::string& a_strImage) {
    KZMenuItemSprite* item = create(std::move(a_callback), Sprite::create(a_strImage));
    if (!item) return nullptr;

    const std::string stem = removeExtension(a_strImage);
    // The name is built from the normal image's: "play.png" looks for "play_pressed.png". Where
    // there is none, no pressed image is set, and selected shrinks the item instead.
    if (Sprite* pressed = Sprite::tryCreate(stem + "_pressed.png")) item->setPressedImage(pressed);
    if (Sprite* disabled = Sprite::tryCreate(stem + "_disabled.png")) item->setDisabledImage(disabled);
    return item;
}

KZMenuItemSprite* KZMenuItemSprite::create(MenuCallback a_callback, Node* a_ptrLook) {
    if (!a_ptrLook) return nullptr;
    auto* item = make<KZMenuItemSprite>();
    item->setCallback(std::move(a_callback));
    item->setNormalImage(a_ptrLook);
    return item;
}

void KZMenuItemSprite::activate() {
    // Checked here as well, so that a disabled item makes no sound.
    if (!isEnabled()) return;
    KZScreensManager::sharedManager()->playSoundEffect(this);
    MenuItem::activate();
}

void KZMenuItemSprite::selected() {
    setShrunk(!pressedImage());
    MenuItem::selected();
}

void KZMenuItemSprite::unselected() {
    setShrunk(false);
    MenuItem::unselected();
}

void KZMenuItemSprite::setShrunk(bool a_bShrunk) {
    // The scale is multiplied, not set, so a repeated call would shrink the item again or enlarge
    // it beyond its size.
    if (a_bShrunk == m_bShrunk) return;
    m_bShrunk = a_bShrunk;

    // Keeps whatever scale the node had: 2 becomes 1.8 under the finger, and dividing by 0.9
    // brings it back to 2.
    const float factor = a_bShrunk ? kPressedScale : 1 / kPressedScale;
    const auto rescale = [factor](Node& a_node) {
        a_node.setScale(a_node.scaleX() * factor, a_node.scaleY() * factor);
    };
    if (anchor() == anchor::kCentre) return rescale(*this);
    // Scaling the item itself would pull it towards its corner.
    for (const auto& part : children()) rescale(*part);
}

namespace {

/// The item centres both images, so the pressed one shows shrunk on the normal one.
void applyScaleOnPressedImg(Sprite* a_ptrPressed, float a_fScale) {
    a_ptrPressed->setScale(a_fScale);
}

} // namespace

MenuItem* createMenuItemSpriteWithScaling(const std::string& a_strNormalImage, const std::string& a_strPressedImage,
                                          float a_fScale) {
    Sprite* normal = Sprite::create(a_strNormalImage);
    Sprite* pressed = Sprite::create(a_strPressedImage);
    // Has to come before the scaling, which uses the pressed sprite unchecked.
    if (!normal || !pressed) return nullptr;
    applyScaleOnPressedImg(pressed, a_fScale);
    return MenuItem::create(nullptr, normal, pressed);
}
