#pragma once

#include "framework/widgets/SpriteButton.h"
#include "team/avatar/FeatureType.h"

/// A button of the avatar editor: one option of a feature, on a tile the colour of the skin.
class FeatureTile {
public:
    /// Takes place `a_iPlace` of the panel's two rows of three. The tile is lit while its button is disabled.
    FeatureTile(engine::Node& a_panel, int a_iPlace, std::function<void()> a_onPress);

    SpriteButton& button() const { return *m_ptrButton; }
    void showOption(FeatureType a_eFeature, int a_iIndex);
    void setSkinColor(const std::string& a_strColor);
    void setItemColor(const std::string& a_strColor);
    void addTitle(const std::string& a_strTitle);

private:
    engine::Sprite* addLayer(const char* a_strName);

    engine::Ref<SpriteButton> m_ptrButton;
    engine::Sprite* m_ptrItem = nullptr;
    engine::Sprite* m_ptrShading = nullptr;
};
