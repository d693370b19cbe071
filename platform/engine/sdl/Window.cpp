/*
 * Runs the game in an SDL window. `open` sets up the video driver, window and renderer and makes
 * the result the engine's graphics; `run` then takes events, steps and draws until the director is
 * asked to quit. Mouse positions go back through the same viewport that `draw` uses, so that a tap
 * lands on what is shown there. Window events move the director between foreground and background,
 * and input passes only in the foreground.
 */
#include "engine/sdl/Window.h"

#include <chrono>

#include "engine/base/FramePacer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlGraphics.h"

namespace engine {
namespace {

// One number for press, move and release, so that they belong to the same finger.
constexpr int kMouseFinger = 0;
constexpr float kShareOfScreenHeight = 0.9F;
constexpr Color kBarColor{6, 11, 33};

// A usable height of 1080 gives 972 after the share, 60 whole units of 16, and so 540 x 960. At
// least one unit is kept, so the size is never zero.
Size portraitSizeForScreen() {
    SDL_Rect usable{0, 0, 1920, 1080};
    // The result goes unchecked: if SDL cannot tell, the 1920 x 1080 above stands.
    SDL_GetDisplayUsableBounds(0, &usable);
    // Whole multiples of 9 x 16, so that the shape is exact.
    const int unit = std::max(1, static_cast<int>(static_cast<float>(usable.h) * kShareOfScreenHeight) / 16);
    return {9 * unit, 16 * unit};
}

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const auto key = keyFor(event.keysym.sym);
    // A held key counts once, except Backspace, whose repeats go on erasing.
    if (!key || (event.repeat && key != Key::Backspace)) return;
    if (event.state == SDL_PRESSED)
        input().keyPressed(*key);
    else
        input().keyReleased(*key);
}

} // namespace

Window::Window(SDL_Window* window, std::unique_ptr<SdlGraphics> graphics, Size desktopSize)
    : window_(window), graphics_(std::move(graphics)) {
    // Asks the window and the renderer for their sizes, so both members must be set by now. At two
    // pixels per unit, 540 x 960 becomes 1080 x 1920.
    const Size pixels = desktopSize * pixelsPerDesktopUnit();
    intendedSize_ = {std::round(pixels.width), std::round(pixels.height)};
}

Window::~Window() = default;

Window* Window::open(const Options& options, std::string& error) {
    const auto failed = [&] {
        error = SDL_GetError();
        return nullptr;
    };
    if (options.offscreen) {
        // Must precede the start of the video subsystem, which picks the driver. The override
        // priority wins over an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt or terminate signal into a quit event; offscreen,
        // signals keep their usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failed();
    // SDL falls back on an invisible display by itself; a player is better told.
    if (!options.offscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
        SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        error = "there is no display";
        return nullptr;
    }

    // Everything is drawn in order, back to front: a depth buffer would only be kept up, and looked up as it draws.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Size size = options.size.value_or(portraitSizeForScreen());
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Presenting waits for the screen's refresh, except offscreen, where frames may follow each
    // other at full speed.
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return failed();

    // Never closed: textures are held by singletons that live as long as the process.
    static Window* opened = nullptr;
    opened = new Window(window, std::make_unique<SdlGraphics>(renderer), size);
    setGraphics(opened->graphics_.get());
    return opened;
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    // The renderer's output is in pixels, while the window's own size is in desktop units; they
    // differ on a high-density screen.
    SDL_GetRendererOutputSize(graphics_->renderer(), &width, &height);
    return {width, height};
}

void Window::setIcon(const Image& icon) {
    // The surface below borrows these pixels without copying them, so they must outlive it. Being
    // declared first, they are destroyed last.
    std::vector<Color> straight;
    std::ranges::transform(icon.pixels, std::back_inserter(straight), unpremultiplied);
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), icon.width, icon.height, 32,
                                                                icon.width * static_cast<int>(sizeof(Color)),
                                                                SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window_, surface.get());
}

Rect Window::viewport() const {
    const Size window = size();
    const Size frame = director().frameSize();
    // The smaller ratio lets both sides fit. A 720 x 1280 frame in a 1920 x 1080 window scales by
    // 0.84375 to 607.5 x 1080, which rounds to 608 wide with its corner at x = 656, leaving bars
    // left and right.
    const Size fitted = frame * std::min(window.width / frame.width, window.height / frame.height);
    const Vec2 corner = window.centre() - fitted.centre();
    return {std::round(corner.x), std::round(corner.y), std::round(fitted.width), std::round(fitted.height)};
}

float Window::pixelsPerDesktopUnit() const {
    int width = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    // A window 960 units wide with 1920 pixels of output gives 2. The floor of 1 keeps a zero
    // width from dividing.
    return size().width / static_cast<float>(std::max(width, 1));
}

Vec2 Window::toScene(int x, int y) const {
    // SDL reports the mouse in desktop units, so it is scaled to pixels first, then taken back
    // through the transform from scene to pixels.
    return director().sceneToPixels(viewport()).inverse().apply(Vec2{x, y} * pixelsPerDesktopUnit());
}

int Window::drawFrame() {
    const int drawCalls = draw();
    show();
    return drawCalls;
}

int Window::draw() {
    graphics_->clear(kBarColor);
    return director().draw(*graphics_, viewport());
}

void Window::show() {
    SDL_RenderPresent(graphics_->renderer());
}

void Window::finishDrawing() {
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    // Reading a pixel back makes the renderer carry out its queued commands and wait for the
    // result. The pixel itself is thrown away.
    SDL_RenderReadPixels(graphics_->renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) director().quit();
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: director().enterBackground(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: director().enterForeground(); break;
            default: break;
        }
    }
    // Asked after the window event has been acted on, so that it goes by the state which this
    // event may just have changed.
    if (!director().isInBackground()) handleInput(event);
}

void Window::handleInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // The scene goes on beneath the bars, where buttons wait out of sight.
            const Vec2 location = toScene(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT && director().visibleRect().contains(location))
                input().touchBegan(kMouseFinger, location);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            // Unlike a press, a release counts outside the visible area too, so that a drag ending
            // on the bars still lifts the finger.
            if (event.button.button == SDL_BUTTON_LEFT)
                input().touchEnded(kMouseFinger, toScene(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input().touchMoved(kMouseFinger, toScene(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input().wheelTurned(toScene(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: input().typeText(event.text.text); break;
        default: break;
    }
}

void Window::run() {
    using Stopwatch = std::chrono::steady_clock;
    FramePacer pacer;
    auto last = Stopwatch::now();
    while (!director().isQuitRequested()) {
        SDL_Event event;
        if (director().isInBackground()) {
            // Sleeps until something happens, so that a minimised game takes no processor time.
            if (SDL_WaitEvent(&event)) handle(event);
            // Time spent in the background must not count as time to catch up on with steps.
            last = Stopwatch::now();
            continue;
        }
        // Input comes before the steps, so that a tap meets the frame that the player saw.
        while (SDL_PollEvent(&event)) handle(event);
        // One of the events just handled may have sent the game to the background.
        if (director().isInBackground()) continue;
        const auto now = Stopwatch::now();
        // `exchange` stores the new time and hands back the old one, so that each span is counted
        // once.
        const int steps = pacer.stepsFor(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        for (int step = 0; step < steps && !director().isQuitRequested(); ++step) director().step();
        if (steps > 0) {
            drawFrame();
            flushLog();
        } else {
            // The cast rounds down: 0.0065 seconds waits 6 ms, and 0.0004 would wait none, so at
            // least 1 ms is kept to stop the loop from spinning.
            SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>(pacer.secondsToNextStep() * 1000)));
        }
    }
    director().enterBackground();
}

} // namespace engine
