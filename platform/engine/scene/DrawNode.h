#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Plain shapes, drawn in the order they were added.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void addRect(const Rect& area, Color color);
    /// A line with round ends, `radius` thick to each side.
    void addSegment(Vec2 from, Vec2 to, float radius, Color color);
    void addRoundedRect(const Rect& area, float radius, Color color);
    void clear() { shapes_.clear(); }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    void addPolygon(const std::vector<Vec2>& convexOutline, Color color);

    std::vector<std::pair<std::array<Vec2, 4>, Color>> shapes_;
};

} // namespace engine
