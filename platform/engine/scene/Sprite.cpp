/*
 * Draws images tinted with the node's displayed colour, either whole or cut into nine parts.
 * Setting a frame also resets the node's size to the frame's, so a chosen size has to be set
 * afterwards, as NineSlice::create does.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& image) {
    auto* sprite = make<Sprite>();
    return sprite->setImage(image) ? sprite : nullptr;
}

Sprite* Sprite::tryCreate(const std::string& image) {
    return textures().tryLoad(image) ? create(image) : nullptr;
}

Sprite* Sprite::create(Frame frame) {
    if (!frame) return nullptr;
    auto* sprite = make<Sprite>();
    sprite->setFrame(std::move(frame));
    return sprite;
}

bool Sprite::setImage(const std::string& image) {
    Texture* texture = textures().load(image);
    if (!texture) return false;
    std::string name = image; // `image` may be this sprite's own name, which setFrame clears.
    setFrame(texture);
    imageName_ = std::move(name);
    return true;
}

void Sprite::setFrame(Frame frame) {
    frame_ = std::move(frame);
    imageName_.clear();
    setSize(frame_.size());
}

void Sprite::draw(Renderer& renderer, const Transform& transform) {
    // A flipped sprite starts at its right edge and runs backwards: at 40 wide, x is 40 and the
    // width -40.
    const Rect area{flippedX_ ? width() : 0, 0, flippedX_ ? -width() : width(), height()};
    renderer.drawFrame(frame_, area, transform, displayedColor());
}

NineSlice* NineSlice::create(const std::string& image, Size size) {
    auto* sprite = make<NineSlice>();
    if (!sprite->setImage(image)) return nullptr;
    sprite->setSize(size);
    return sprite;
}

void NineSlice::draw(Renderer& renderer, const Transform& transform) {
    if (!frame()) return;
    const Rect& pixels = frame().pixels;
    const Size third = pixels.size * (1.0F / 3);
    // Corners keep a third of the frame's size until the node gets too small. A frame 30 wide has
    // corners of 10, so a width of 100 gives 0, 10, 90, 100; a width of 12 halves to 0, 6, 6, 12
    // with an empty middle.
    const Size corner{std::min(frame().size().width / 3, width() / 2),
                      std::min(frame().size().height / 3, height() / 2)};
    const float xs[] = {0, corner.width, width() - corner.width, width()};
    const float ys[] = {0, corner.height, height() - corner.height, height()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Frame part{
                frame().texture,
                {pixels.origin + third.at(static_cast<float>(column), static_cast<float>(2 - row)), third}};
            const Rect area{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            renderer.drawQuad(part, cornersOf(area, transform), displayedColor());
        }
    }
}

} // namespace engine
