#include "engine/scene/Director.h"
#include "engine/assets/Assets.h"

#include <algorithm>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Clock.h"
#include "engine/base/Containers.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/base/SaveQueue.h"
#include "engine/base/Scheduler.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ScenePainter.h"

namespace engine {
namespace {

constexpr float kBackgroundSaveSeconds = 0.25F;

/// From `area`, whose y runs up, onto `pixels`, whose y runs down.
Transform mapping(const Rect& area, const Rect& pixels) {
    const Vec2 scale{pixels.size.width / area.size.width, -pixels.size.height / area.size.height};
    return Transform::from({pixels.minX() - area.minX() * scale.x, pixels.maxY() - area.minY() * scale.y}, 0, scale);
}

/// The old scene has gone with the frame that replaced it, and the new one has drawn its pictures by now, in a frame
/// that has time to spare.
constexpr long kMemoryReturnDelay = kFramesPerSecond;

} // namespace

Director::Director() : topLayer_(Node::create()) {
    topLayer_->enter();
}

void Director::setFrameSize(Size pixels) {
    frameSize_ = winSize_ = pixels;
    visible_ = {{}, pixels};
}

void Director::setDesignResolution(Size size, FitPolicy policy) {
    const float widthScale = frameSize_.width / size.width;
    const float scale =
        policy == FitPolicy::NoBorder ? std::max(widthScale, frameSize_.height / size.height) : widthScale;
    const Size visible = frameSize_ * (1 / scale);
    winSize_ = policy == FitPolicy::NoBorder ? size : Size{size.width, visible.height};
    visible_ = {winSize_.centre() - visible.centre(), visible};
}

Transform Director::sceneToPixels(const Rect& viewport) const {
    return mapping(visible_, viewport);
}

bool Director::launch(Application& application) {
    application_ = &application;
    return application.launch();
}

void Director::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    input().cancelTouches();
    if (application_) application_->enterBackground();
    settings().flushChanges();
    // What the game has saved is on the disk before the device may end the process.
    saveQueue().finish();
    freeAllWaiting();
    flushLog();
    returnFreedMemory();
}

void Director::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) application_->enterForeground();
}

void Director::step() {
    if (!animating_) return;
    // What the logic hands to the workers starts once it is done, so that they do not compete with it for the heap.
    const WorkersHold held;
    ++frameCount_;
    engine::clock().advance(1.0 / kFramesPerSecond);
    saveQueue().deliver();
    const bool switching = nextScene_ != nullptr;
    if (switching) {
        switchScene();
        memoryReturnFrame_ = frameCount_ + kMemoryReturnDelay;
    }
    input().deliverMoves();
    scheduler().step();
    // A frame that switches scenes already opens the new one: the old scene, and whatever the touch that asked for
    // the switch left behind, are freed in the next frame instead.
    if (!switching) {
        drainReleasePool();
        freeSomeWaiting();
    }
    assets().upload();
    textures().trim();
    settings().flushChanges();
    if (frameCount_ == memoryReturnFrame_) returnFreedMemory();
}

void Director::switchScene() {
    if (const Ref<Node> old = std::exchange(scene_, nullptr)) {
        keepUntilFrameEnd(old);
        old->exit();
        old->stopActivity();
    }
    scene_ = std::exchange(nextScene_, nullptr);
    if (scene_) scene_->enter();
}

int Director::draw(Graphics& graphics, const Rect& viewport, bool isCapture) {
    Renderer renderer(graphics, isCapture);
    if (scene_) ScenePainter::paint(*scene_, sceneToPixels(viewport), viewport, renderer);
    ScenePainter::paint(*topLayer_, sceneToPixels(viewport), viewport, renderer);
    renderer.flush();
    return renderer.drawCalls();
}

std::optional<Image> Director::screenshot() {
    Graphics* target = graphicsForCapture();
    if (!target) return std::nullopt;
    return target->drawToImage(static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height), kBlack, [&] {
        draw(*target, {{}, frameSize_}, true);
    });
}

void Director::clear() {
    input().cancelTouches();
    nextScene_ = nullptr;
    switchScene();
    topLayer_->removeAllChildren();
    drainReleasePool();
    freeAllWaiting();
    application_ = nullptr;
    inBackground_ = quitRequested_ = false;
    animating_ = true;
}

Director& director() {
    static auto* instance = new Director;
    return *instance;
}

namespace {

/// Null when nothing can be drawn.
std::optional<Image> capture(Node& node, const Rect& area) {
    Graphics* target = graphicsForCapture();
    const Size size = area.size * director().contentScale();
    const Rect pixels{0, 0, std::round(size.width), std::round(size.height)};
    if (!target || pixels.empty()) return std::nullopt;
    const auto paint = [&] {
        Renderer renderer(*target, true);
        ScenePainter::paint(node, mapping(area, pixels), pixels, renderer);
    };
    Image image = target->drawToImage(static_cast<int>(pixels.size.width), static_cast<int>(pixels.size.height),
                                      kBlack.withAlpha(0), paint);
    if (image.pixels.empty()) return std::nullopt;
    return image;
}

} // namespace

bool captureToPng(Node& node, const Rect& area, const std::filesystem::path& file) {
    const std::optional<Image> image = capture(node, area);
    return image && image->savePng(file);
}

bool captureToPngInBackground(Node& node, const Rect& area, const std::filesystem::path& file,
                              std::function<void(bool)> saved) {
    auto image = capture(node, area);
    if (!image) return false;
    auto writing = std::make_shared<BackgroundWork<bool>>(
        [image = std::make_shared<const Image>(std::move(*image)), file] { return image->savePng(file); });
    // Taken a fixed time later, long after a worker is done, so that what follows comes at the same moment of the
    // game on any machine and however fast its clock runs.
    static Timers timers;
    timers.after(kBackgroundSaveSeconds, [writing, saved = std::move(saved)] {
        const bool written = writing->take();
        if (saved) saved(written);
    });
    return true;
}

} // namespace engine
