/*
 * Turns touches into button presses. A touch that begins on a pressable button shrinks or grows it
 * by kPressedScale, a sideways move or a lost touch undoes that, and the callback runs when the
 * finger lifts with the press still standing. m_bPressed carries this state from one touch method
 * to the next.
 */
#include "framework/widgets/SpriteButton.h"

#include "framework/widgets/KZMenuItemSprite.h"

using namespace engine;

namespace {

constexpr const char* kDisabledImageName = "disabled_imgSp";
/// A finger that moves further than this to a side is swiping, not tapping.
constexpr float kSidewaysSlack = 5;

} // namespace

SpriteButton* SpriteButton::create(const std::string& a_strImage, Callback a_callback) {
    auto* button = make<SpriteButton>();
    button->m_callback = std::move(a_callback);
    return button->setImage(a_strImage) ? button : nullptr;
}

SpriteButton* SpriteButton::createWithSprite(Node* a_ptrSprite, Callback a_callback) {
    if (!a_ptrSprite) return nullptr;
    auto* button = make<SpriteButton>();
    button->m_callback = std::move(a_callback);
    // The size has to be set first, since addCentred places the child by it.
    button->setSize(a_ptrSprite->size());
    button->addCentred(a_ptrSprite, kSpriteName);
    return button;
}

void SpriteButton::setEnabled(bool a_bEnabled) {
    m_bEnabled = a_bEnabled;
    if (Node* cover = child(kDisabledImageName)) cover->setVisible(!a_bEnabled);
}

void SpriteButton::setDisabledImage(const std::string& a_strImage) {
    Sprite* cover = Sprite::create(a_strImage);
    if (!cover) return;
    // The cover takes on the present state, so it may be given before or after setEnabled.
    cover->setVisible(!m_bEnabled);
    addCentred(cover, kDisabledImageName);
}

bool SpriteButton::onTouchBegan(const Touch& a_touch) {
    if (isPressable() && containsPoint(a_touch.location)) setActived(true);
    return true;
}

void SpriteButton::onTouchMoved(const Touch& a_touch) {
    if (std::abs(a_touch.location.x - a_touch.start.x) > kSidewaysSlack) setActived(false);
}

void SpriteButton::onTouchEnded(const Touch& /*a_touch*/) {
    // Read before setActived clears m_bPressed. A button disabled or hidden during the press does
    // not fire.
    const bool fires = m_bPressed && isPressable();
    setActived(false);
    if (fires && m_callback) m_callback(this);
}

void SpriteButton::onTouchLost() {
    setActived(false);
}

void SpriteButton::addCentred(Node* a_ptrChild, const char* a_strName) {
    a_ptrChild->setName(a_strName);
    a_ptrChild->setAnchor(anchor::kCentre);
    a_ptrChild->setPosition(size().centre());
    addChild(a_ptrChild, 1);
}

void SpriteButton::setActived(bool a_bPressed) {
    // The scale is multiplied, not set, to respect one given from outside. Without this check a
    // repeated call would apply the factor twice.
    if (a_bPressed == m_bPressed) return;
    m_bPressed = a_bPressed;
    const float factor = a_bPressed ? kPressedScale : 1 / kPressedScale;
    setScale(scaleX() * factor, scaleY() * factor);
}
