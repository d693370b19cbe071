#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Puts a tree of nodes into back-to-front order, for drawing and for touches.
class ScenePainter {
public:
    /// Draws the visible nodes under `root`. `parentToPixels` places the root's parent, `bounds` are the pixels to
    /// fill.
    static void paint(Node& root, const Transform& parentToPixels, const Rect& bounds, Renderer& renderer);
    /// The nodes under `root` that `wanted` picks, visible or not, front-most first.
    static std::vector<Ref<Node>> frontToBack(Node& root, bool (Node::*wanted)() const);

private:
    struct Item {
        Node* node;
        Transform transform;
        Rect clip;
    };

    static void gather(Node& node, const Transform& parent, const Rect& clip, std::vector<Item>& items);
};

} // namespace engine
