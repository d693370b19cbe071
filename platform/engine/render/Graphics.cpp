#include "engine/render/Graphics.h"

#include "engine/base/Log.h"
#include "engine/sdl/Window.h"

namespace engine {
namespace {

Graphics* openDisplay = nullptr;

} // namespace

std::unique_ptr<GpuTexture> Graphics::upload(const Image& image) {
    auto texture = create(image.width, image.height);
    if (texture) uploadRows(*texture, image, 0, image.height);
    return texture;
}

Graphics* graphics() {
    return openDisplay;
}

void setGraphics(Graphics* graphics) {
    openDisplay = graphics;
}

Graphics* graphicsForCapture() {
    if (std::string error; !openDisplay && !Window::open({.size = Size{16, 16}, .offscreen = true}, error))
        log("ERROR: nothing can be drawn: %s", error.c_str());
    return openDisplay;
}

} // namespace engine
