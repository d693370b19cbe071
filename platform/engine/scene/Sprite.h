#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and stretched to the node's size, which is the picture's until changed.
class Sprite : public Node {
public:
    Sprite() { setAnchor(anchor::kCentre); }
    /// Null for a missing image, which counts as a problem.
    static Sprite* create(const std::string& image);
    /// Null, quietly, for a missing image: for variants that are found by trying.
    static Sprite* tryCreate(const std::string& image);
    static Sprite* create(Frame frame);

    /// Shows another picture and takes its size. False, changing nothing, when it is missing.
    bool setImage(const std::string& image);
    virtual void setFrame(Frame frame);
    const Frame& frame() const { return frame_; }
    /// Empty for a picture that was not given by name.
    const std::string& imageName() const { return imageName_; }

    /// Mirrors the picture only, not the children.
    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    Frame frame_;
    std::string imageName_;
    bool flippedX_ = false;
};

/// A sprite whose corners, a third of the picture each way, keep their size when the node is resized.
class NineSlice : public Sprite {
public:
    static NineSlice* create(const std::string& image, Size size);

protected:
    void draw(Renderer& renderer, const Transform& transform) override;
};

} // namespace engine
