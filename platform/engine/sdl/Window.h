#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Graphics.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlGraphics;

/// The desktop window as the device's screen: the mouse is the finger, minimising is the background. It stays open
/// until the program ends.
class Window {
public:
    struct Options {
        std::string title;
        /// In the desktop's units. None fits a 9:16 window to the screen.
        std::optional<Size> size;
        /// Draws with no display at all.
        bool offscreen = false;
    };

    /// Makes it the display that everything draws on. Null on failure, with `error` saying why.
    static Window* open(const Options& options, std::string& error);

    /// The size that was asked for, in pixels. A window manager may have given another.
    Size intendedSize() const { return intendedSize_; }
    void setIcon(const Image& icon);
    /// Draws and shows the scene; returns the number of draw calls.
    int drawFrame();
    /// The two halves of `drawFrame`: the first is the engine's work, the second the display's.
    int draw();
    void show();
    /// Waits until the display has really drawn what it was given, for measuring.
    void finishDrawing();
    /// Runs frames until the window is closed, a signal arrives or the game quits; then goes to the background.
    void run();

private:
    Window(SDL_Window* window, std::unique_ptr<SdlGraphics> graphics, Size desktopSize);
    ~Window();

    /// In pixels.
    Size size() const;
    float pixelsPerDesktopUnit() const;
    /// The largest area of the frame's shape that fits the window.
    Rect viewport() const;
    Vec2 toScene(int x, int y) const;
    void handle(const SDL_Event& event);
    void handleInput(const SDL_Event& event);

    SDL_Window* window_;
    std::unique_ptr<SdlGraphics> graphics_;
    Size intendedSize_;
};

/// Gives `audio()` the sound card. Without one the game is silent.
void openSoundCard();

} // namespace engine
