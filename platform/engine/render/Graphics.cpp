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
    // One hidden window serves every capture of the process: a caller that put its own display back and asks
    // again is given the same window, never a second one.
    static Graphics* hidden = nullptr;
    if (!openDisplay) openDisplay = hidden;
    if (std::string error; !openDisplay) {
        if (Window::open({.size = Size{16, 16}, .offscreen = true}, error))
            hidden = openDisplay;
        else
            log("ERROR: nothing can be drawn: %s", error.c_str());
    }
    return openDisplay;
}

} // namespace engine
