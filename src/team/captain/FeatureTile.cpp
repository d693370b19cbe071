#include "team/captain/FeatureTile.h"

#include "framework/KZSoundManager.h"
#include "framework/support/Labels.h"
#include "team/captain/AppearanceRules.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
// Fractions of the panel.
constexpr float kGridLeft = 0.096F;
constexpr float kGridWidth = 0.81F;
constexpr float kRowBottoms[] = {0.58F, 0.32F};

Vec2 centreOfPlace(int a_iPlace, Size a_panel, Size a_tile) {
    const int row = a_iPlace < kColumns ? 0 : 1;
    const auto column = static_cast<float>(a_iPlace - row * kColumns);
    const float gap = (a_panel.width * kGridWidth - kColumns * a_tile.width) / (kColumns + 1);
    return a_panel.at(kGridLeft, kRowBottoms[row]) + Vec2{gap + column * (a_tile.width + gap), 0} + a_tile.centre();
}

} // namespace

FeatureTile::FeatureTile(Node& a_panel, int a_iPlace, std::function<void()> a_onPress)
    : m_ptrButton(SpriteButton::create("PANEL_avatar_features_base_clr.png", [onPress = std::move(a_onPress)] {
          KZSoundManager::sharedManager()->playSoundEffect("button_standard");
          onPress();
      })) {
    if (!m_ptrButton) m_ptrButton = make<SpriteButton>();
    m_ptrItem = addLayer("colorisable_item");
    m_ptrShading = addLayer("render");
    addLayer("outline")->setImage("PANEL_avatar_features_outline.png");
    m_ptrButton->setDisabledImage("PANEL_avatar_features_highlight.png");
    m_ptrButton->setPosition(centreOfPlace(a_iPlace, a_panel.size(), m_ptrButton->size()));
    a_panel.addChild(m_ptrButton, 1);
}

void FeatureTile::showOption(FeatureType a_eFeature, int a_iIndex) {
    m_ptrItem->setImage(getAssetImageForFeature(a_iIndex, a_eFeature));
    const std::string shading = getRenderImageForFeature(a_iIndex, a_eFeature);
    m_ptrShading->setVisible(!shading.empty() && m_ptrShading->setImage(shading));
}

void FeatureTile::setSkinColor(const std::string& a_strColor) {
    m_ptrButton->setColor(convertToColorFromHEX(a_strColor));
}

void FeatureTile::setItemColor(const std::string& a_strColor) {
    m_ptrItem->setColor(convertToColorFromHEX(a_strColor));
}

void FeatureTile::addTitle(const std::string& a_strTitle) {
    constexpr float kTitleHeight = 0.15F;
    constexpr float kTitleWidth = 0.88F;
    Sprite* plate = addLayer("title");
    plate->setImage("PANEL_avatar_features_label.png");
    Label* title = createLabel(a_strTitle, FontSize::Title4, FontStyle::Italic, kBlack);
    setLabelSizeToFitWidth(title, plate->width() * kTitleWidth);
    title->setPosition(plate->size().at(0.5F, kTitleHeight));
    plate->addChild(title);
}

Sprite* FeatureTile::addLayer(const char* a_strName) {
    auto* layer = make<Sprite>();
    layer->setName(a_strName);
    layer->setPosition(m_ptrButton->size().centre());
    m_ptrButton->addChild(layer, 0);
    return layer;
}
