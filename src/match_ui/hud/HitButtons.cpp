/*
 * Builds the two-button hitting menu and lays it out for the chosen control scheme. The table in
 * placementsFor is the one source of pictures, corners and offsets: picturesFor turns it into file
 * names, and applyControlScheme into looks and positions. Its rows and m_buttons share one order,
 * left then right, so an index means the same button in both.
 */
#include "match_ui/hud/HitButtons.h"

#include "framework/ScreenState.h"

using namespace engine;

namespace {

constexpr int kSlideTag = 999;

struct Placement {
    const char* m_strImage;
    bool m_bMirrored;
    /// The bottom corner of the screen that the button keeps to, and is anchored by.
    Vec2 m_corner;
    /// From that corner, in button sizes.
    Vec2 m_offset;
};

/// The left button, then the right.
std::array<Placement, 2> placementsFor(controlsType a_eControls) {
    switch (a_eControls) {
        case controlsType::Left:
            return {
                {{"_Thumb_R", true, anchor::kBottomLeft, {1, 1}}, {"_Thumb_L", true, anchor::kBottomLeft, {2, 0.4}}}};
        // An offset runs from the screen's corner to the same corner of the button. With buttons
        // 100 wide and the screen's right edge at 1000, the left button's right edge lands at 800
        // and the right one's at 900, so they meet at 800 without overlapping.
        case controlsType::Right:
            return {{{"_Thumb_L", false, anchor::kBottomRight, {-2, 0.4}},
                     {"_Thumb_R", false, anchor::kBottomRight, {-1, 1}}}};
        default:
            return {{{"_Classic_L", false, anchor::kBottomLeft, {}}, {"_Classic_R", false, anchor::kBottomRight, {}}}};
    }
}

Sprite* createLook(const std::string& a_strImage, bool a_bMirrored) {
    Sprite* look = Sprite::create(a_strImage);
    if (look) look->setFlippedX(a_bMirrored);
    return look;
}

} // namespace

HitButtons* HitButtons::create(const std::string& a_strLevelButton, const MenuCallback& a_callback) {
    auto* left = make<MenuItem>();
    auto* right = make<MenuItem>();
    auto* menu = createWithItems<HitButtons>(left, right);
    menu->m_buttons = {left, right};
    menu->m_strImageBase = "IngameTapButtons/" + a_strLevelButton;
    for (MenuItem* button : menu->m_buttons) button->setCallback(a_callback);
    menu->getLeft()->setName(kLeftName);
    menu->getRight()->setName(kRightName);
    menu->applyControlScheme(0);
    return menu;
}

std::vector<std::string> HitButtons::picturesFor(const std::string& a_strLevelButton) {
    std::vector<std::string> pictures;
    for (const Placement& placement : placementsFor(ScreenState::getInstance()->getControlsType()))
        for (const char* look : {".png", "_Pressed.png"})
            pictures.push_back("IngameTapButtons/" + a_strLevelButton + placement.m_strImage + look);
    return pictures;
}

MenuItem* HitButtons::buttonForKey(Key a_eKey) const {
    return a_eKey == Key::Left ? getLeft() : a_eKey == Key::Right ? getRight() : nullptr;
}

void HitButtons::applyControlScheme(float a_fSeconds) {
    const Rect screen = director().visibleRect();
    const auto placements = placementsFor(ScreenState::getInstance()->getControlsType());
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const auto& [image, mirrored, corner, offset] = placements[i];
        MenuItem* button = m_buttons[i];
        // A slide from an earlier call would go on pulling the button to its old place.
        button->stopAction(kSlideTag);
        button->setNormalImage(createLook(m_strImageBase + image + ".png", mirrored));
        button->setPressedImage(createLook(m_strImageBase + image + "_Pressed.png", mirrored));
        // Changing the anchor alone would make the button jump, so x is shifted to match. A button
        // 100 wide at x 0, anchored on its left, gets x 100 when anchored on its right and still
        // covers 0 to 100.
        button->setX(button->position().x + (corner.x - button->anchor().x) * button->width());
        button->setAnchor(corner);

        const Vec2 place = screen.origin + screen.size.at(corner.x, corner.y) + button->size().at(offset.x, offset.y);
        if (a_fSeconds > 0)
            button->run(act::moveTo(a_fSeconds, place), kSlideTag);
        else
            button->setPosition(place);
    }
}
