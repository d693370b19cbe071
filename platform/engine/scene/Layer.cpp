/*
 * Sets up nodes that start at the window's size, and fills one kind with its displayed colour.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setSize(director().winSize());
    setAnchor(anchor::kCentre);
    setPlacedByAnchor(false);
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // setColor keeps the alpha the node already has, so the colour's own must be set apart.
    setOpacity(color.a);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = create(color);
    layer->setSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform) {
    renderer.fillRect({{}, size()}, transform, displayedColor());
}

} // namespace engine
