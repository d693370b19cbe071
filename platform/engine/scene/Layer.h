#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node, placed by its corner and scaled about its centre. Serves as a scene's root too.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& transform) override;
};

} // namespace engine
