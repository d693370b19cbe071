/*
 * Cuts rectangles, round-ended lines and rounded rectangles into quads when they are added, and
 * keeps those in the node's own coordinates. Curved shapes are first traced as a convex outline of
 * arcs, then sliced into a strip. Each draw transforms and tints copies, so the stored quads stay
 * as they were.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr int kStepsInAQuarter = 8;

// Both ends are included, so two quarters give 17 points.
void appendArc(std::vector<Vec2>& outline, Vec2 centre, float radius, float fromRadians, int quarters) {
    for (int step = 0; step <= quarters * kStepsInAQuarter; ++step) {
        const float angle = fromRadians + kQuarterTurn * static_cast<float>(step) / kStepsInAQuarter;
        outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

} // namespace

void DrawNode::addRect(const Rect& area, Color color) {
    shapes_.emplace_back(cornersOf(area, {}), color);
}

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
    // Equal ends give a heading of 0, and the two half circles close into a full one.
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Vec2> outline;
    appendArc(outline, to, radius, heading - kQuarterTurn, 2);
    appendArc(outline, from, radius, heading + kQuarterTurn, 2);
    addPolygon(outline, color);
}

void DrawNode::addRoundedRect(const Rect& area, float radius, Color color) {
    // An area of 100 by 40 cuts a radius of 30 to 20, so the inner rectangle does not turn
    // negative.
    radius = std::min({radius, area.size.width / 2, area.size.height / 2});
    const Rect inner{area.minX() + radius, area.minY() + radius, area.size.width - 2 * radius,
                     area.size.height - 2 * radius};
    std::vector<Vec2> outline;
    // Starts pointing left, so the corners must come counter-clockwise from the lower left.
    float heading = 2 * kQuarterTurn;
    for (const Vec2 corner : cornersOf(inner, {})) {
        appendArc(outline, corner, radius, heading, 1);
        heading += kQuarterTurn;
    }
    addPolygon(outline, color);
}

// The outline must not be empty, or the size less one wraps round. Four points give one quad; an
// odd count ends in one with two equal corners.
void DrawNode::addPolygon(const std::vector<Vec2>& convexOutline, Color color) {
    // A strip of quads that works inwards from both ends of the outline.
    for (std::size_t low = 0, high = convexOutline.size() - 1; low + 1 < high; ++low, --high)
        shapes_.push_back(
            {{convexOutline[low], convexOutline[low + 1], convexOutline[high - 1], convexOutline[high]}, color});
}

void DrawNode::draw(Renderer& renderer, const Transform& transform) {
    const Color tint = displayedColor();
    for (auto [corners, color] : shapes_) {
        for (Vec2& corner : corners) corner = transform.apply(corner);
        renderer.fillQuad(corners, color * tint);
    }
}

} // namespace engine
