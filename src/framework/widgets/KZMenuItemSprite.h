#pragma once

#include <string>

#include "engine/Engine.h"

/// How far a button shrinks under the finger.
inline constexpr float kPressedScale = 0.9F;

/// A button made from one image. It uses the "_pressed" and "_disabled" images beside that one where they exist,
/// shrinks when it has no pressed image, and plays the sound of its layout entry.
class KZMenuItemSprite : public engine::MenuItem {
public:
    /// Null when the image is missing.
    static KZMenuItemSprite* create(engine::MenuCallback a_callback, const std::string& a_strImage);
    static KZMenuItemSprite* create(engine::MenuCallback a_callback, engine::Node* a_ptrLook);

    void activate() override;
    void selected() override;
    void unselected() override;

private:
    void setShrunk(bool a_bShrunk);

    bool m_bShrunk = false;
};

/// A button without a callback that shows the second image, scaled, while pressed. Null when either is missing.
engine::MenuItem* createMenuItemSpriteWithScaling(const std::string& a_strNormalImage,
                                                  const std::string& a_strPressedImage, float a_fScale = kPressedScale);
