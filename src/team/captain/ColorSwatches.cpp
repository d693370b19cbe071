#include "team/captain/ColorSwatches.h"

#include "framework/KZSoundManager.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/Labels.h"

using namespace engine;

namespace {

constexpr float kLowestSwatch = 0.63F;

Vec2 positionOfSwatch(int a_iPlace, const ColorSwatches::Columns& a_columns) {
    const bool inFirst = a_iPlace < a_columns.length;
    const int row = inFirst ? a_columns.length - 1 - a_iPlace : a_iPlace - a_columns.length;
    return KZLayoutManager::getInstance()->getPosition(inFirst ? a_columns.firstX : a_columns.secondX,
                                                       kLowestSwatch + static_cast<float>(row) * a_columns.step);
}

} // namespace

ColorSwatches::ColorSwatches(const AppearanceList& a_colours, const Columns& a_columns, const Callback& a_onChosen) {
    int place = 0;
    for (const auto& option : a_colours) {
        const std::string& colour = option->getAssetValue();
        auto* swatch = SpriteButton::create("ICON_colour_swatch_base_clr.png", [this, colour, a_onChosen] {
            KZSoundManager::sharedManager()->playSoundEffect("button_standard");
            select(colour);
            a_onChosen(colour);
        });
        Sprite* outline = Sprite::create("ICON_colour_swatch_outline.png");
        if (!swatch || !outline) return;
        outline->setPosition(swatch->size().centre());
        swatch->addChild(outline, 1);
        swatch->setDisabledImage("ICON_colour_swatch_highlight.png");
        swatch->setName(colour);
        swatch->setColor(convertToColorFromHEX(colour));
        swatch->setPosition(positionOfSwatch(place++, a_columns));
        addChild(swatch);
    }
}

void ColorSwatches::select(const std::string& a_strColor) {
    for (const auto& swatch : children()) cast<SpriteButton>(swatch)->setEnabled(swatch->name() != a_strColor);
}
