#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// Text in the node's colour, anchored at its centre. Its size is right as soon as anything is set.
class Label : public Node {
public:
    Label(std::string text, std::string fontFile, float fontSize);
    static Label* create(std::string text, std::string fontFile, float fontSize) {
        return make<Label>(std::move(text), std::move(fontFile), fontSize);
    }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    /// A box for the text; 0 leaves that side to follow the text. Lines wrap at spaces, and text that would overflow
    /// the box is set smaller until it fits.
    void setDimensions(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// Wrapped lines as even in length as they can be, so that no word is left on a line by itself.
    void setBalanced(bool balanced);
    /// A copy of the text behind it, `offset` away and softened over `blur` points.
    void setShadow(Color color, Vec2 offset, float blur = 0);
    void setOutline(Color color, float width);
    int lineCount() const { return static_cast<int>(lines_.size()); }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    void layOut();
    void rasterise(float pixelsPerPoint, Color ink);
    bool hasEffects() const { return shadowOffset_ != Vec2{} || outlineWidth_ > 0; }

    std::string text_;
    std::string fontFile_;
    float fontSize_;
    Size box_;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Top;
    Color shadowColor_;
    Vec2 shadowOffset_;
    float shadowBlur_ = 0;
    Color outlineColor_;
    float outlineWidth_ = 0;
    bool balanced_ = false;

    std::vector<std::string> lines_;
    float fittedFontSize_ = 0;
    Ref<Texture> texture_;
    /// Where the texture lies, in the label's own coordinates.
    Rect textureArea_;
    Color textureInk_;
    float lastMagnification_ = 0;
};

} // namespace engine
