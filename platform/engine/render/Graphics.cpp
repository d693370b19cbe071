#include "engine/render/Graphics.h"

#include "engine/base/Log.h"
#include "engine/sdl/Window.h"

namespace engine {
namespace {

Graphics* openDisplay = nullptr;

} // namespace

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
