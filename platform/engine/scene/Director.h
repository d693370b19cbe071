#pragma once

#include <functional>

#include <filesystem>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Application;

enum class FitPolicy {
    /// The design area fills the frame, and its longer side is cropped.
    NoBorder,
    /// The design width is kept, and the height follows the frame.
    FixedWidth
};

/// Runs the application and its scene, frame by frame, and knows how scene points map to the device's frame.
class Director {
public:
    Director();

    /// The device's screen in pixels. Set before the launch, and never changed: a resized window is scaled.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    void setDesignResolution(Size size, FitPolicy policy);
    /// The design area, which is the size of a layer.
    Size winSize() const { return winSize_; }
    /// The part of the design area that is on screen.
    Rect visibleRect() const { return visible_; }
    Vec2 visibleOrigin() const { return visible_.origin; }
    Size visibleSize() const { return visible_.size; }
    Vec2 visibleCentre() const { return visible_.centre(); }
    /// Picture pixels for each point.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }
    /// From scene points to the pixels of `viewport`, whose y runs down.
    Transform sceneToPixels(const Rect& viewport) const;

    /// Null until the frame after the first `replaceScene`.
    Node* scene() const { return scene_; }
    /// Takes effect at the start of the next frame.
    void replaceScene(Node* scene) { nextScene_ = scene; }
    /// Drawn and touched above every scene: for message boxes and the device's own dialogs. While it has a child, keys
    /// go only to its last child and that child's descendants.
    Node* topLayer() const { return topLayer_; }

    bool launch(Application& application);
    Application* application() const { return application_; }
    /// Each does nothing when the game is already there.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }
    /// While false, frames do nothing.
    void setAnimating(bool animating) { animating_ = animating; }
    bool isAnimating() const { return animating_; }
    /// Asks the launcher to end the program after this frame.
    void quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    /// One frame of logic: 1/60 s.
    void step();
    long frameCount() const { return frameCount_; }
    /// Draws the scene into `viewport`; returns the number of draw calls.
    int draw(Graphics& graphics, const Rect& viewport, bool isCapture = false);
    /// The frame as it would be shown now.
    std::optional<Image> screenshot();
    /// Ends the scene, empties the top layer and forgets the application, in the foreground: as before the launch.
    void clear();

private:
    void switchScene();

    Size frameSize_;
    Size winSize_;
    Rect visible_;
    float contentScale_ = 1;
    Ref<Node> scene_;
    Ref<Node> nextScene_;
    Ref<Node> topLayer_;
    Application* application_ = nullptr;
    long frameCount_ = 0;
    /// The frame that hands back what the last change of scene freed.
    long memoryReturnFrame_ = 0;
    bool inBackground_ = false;
    bool animating_ = true;
    bool quitRequested_ = false;
};

Director& director();

/// Draws a node, in the scene or not, with its descendants. `area` is the part to take, in the coordinates of the
/// node's parent; the picture has the content scale. False when nothing can be drawn or written.
bool captureToPng(Node& node, const Rect& area, const std::filesystem::path& file);
/// The same, but only the drawing is done at once: the picture is encoded and written on a worker thread, and a
/// quarter of a second later `saved` runs on the main thread with whether that worked. False, with no call of
/// `saved`, when nothing was drawn.
bool captureToPngInBackground(Node& node, const Rect& area, const std::filesystem::path& file,
                              std::function<void(bool)> saved);

} // namespace engine
