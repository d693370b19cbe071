#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Corners in the order bottom left, bottom right, top right, top left.
using Quad = std::array<Vec2, 4>;

enum class Blend { Normal, Additive };

/// Gathers quads and hands them to the display in one call for each run of the same texture. Positions are target
/// pixels, which is where the transform given to `Node::draw` leads.
class Renderer {
public:
    /// A capture is drawn once, and so waits for the halved copies of pictures that the display does without for a
    /// frame or two.
    explicit Renderer(Graphics& graphics, bool isCapture = false) : graphics_(graphics), isCapture_(isCapture) {}
    ~Renderer();

    /// Stretches `frame` over `area`, which `transform` places. Skips transparent margins, and filters well when
    /// drawn small.
    void drawFrame(const Frame& frame, const Rect& area, const Transform& transform, Color color);
    /// Draws `frame` exactly as it is on any four corners: frames of one sheet always share a draw call.
    void drawQuad(const Frame& frame, const Quad& corners, Color color, Blend blend = Blend::Normal);
    void fillQuad(const Quad& corners, Color color);
    void fillRect(const Rect& area, const Transform& transform, Color color);

    /// Whether any of `area` falls inside the clip.
    bool canShow(const Rect& area, const Transform& transform) const;
    void setClip(const std::optional<Rect>& pixels);
    void flush();
    int drawCalls() const { return drawCalls_; }

private:
    void add(GpuTexture* texture, bool blended, const Quad& corners, const Rect& uv, Color premultiplied);

    Graphics& graphics_;
    bool isCapture_ = false;
    GpuTexture* texture_ = nullptr;
    bool blended_ = true;
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

/// The corners of `area` under `transform`.
Quad cornersOf(const Rect& area, const Transform& transform);

} // namespace engine
