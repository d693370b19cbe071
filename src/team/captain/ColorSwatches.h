#pragma once

#include "data/appearance/MOXAppearanceModel.h"
#include "framework/widgets/SpriteButton.h"

/// A choice of colours in the avatar editor. The chosen swatch is lit and cannot be pressed.
class ColorSwatches : public engine::Node {
public:
    using Callback = std::function<void(const std::string& a_strColor)>;

    /// The swatches run down one column and back up another. Lengths are fractions of the layout box.
    struct Columns {
        int length;
        float firstX;
        float secondX;
        float step;
    };

    ColorSwatches(const AppearanceList& a_colours, const Columns& a_columns, const Callback& a_onChosen);
    void select(const std::string& a_strColor);
};
