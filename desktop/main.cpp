/*
 * Starts the game: options, installation, window, sound, then the application, which runs until
 * the window's loop returns. A step that cannot be done without ends the program with a message
 * and an exit code.
 */
#include <cstdlib>

#include "Installation.h"
#include "app/MOXApplication.h"
#include "engine/Engine.h"
#include "engine/base/Memory.h"
#include "engine/sdl/Window.h"

using namespace engine;

int main(int argc, char** argv) {
    engine::chooseHeap();
    LaunchOptions options;
    const char* summary = "Manage a cricket team up fifteen divisions, and bat its matches ball by ball.";
    // Parsed before anything is opened, so --help or a bad option leaves the save folder
    // untouched.
    if (const auto exitCode = parseCommandLine(argc, argv, summary, options.options())) return *exitCode;
    // Declared before the application so that it is destroyed after it, on early returns too.
    Installation installation;
    if (const auto exitCode = installation.open(options, false)) return *exitCode;

    std::string error;
    Window* window = Window::open({.title = "Sweet Spot", .size = options.size}, error);
    if (!window) return fail("cannot open a window: " + error, EXIT_FAILURE);
    openSoundCard();
    director().setFrameSize(window->intendedSize());

    MOXApplication application;
    if (!director().launch(application)) return fail("the game could not start; see sweetspot.log", EXIT_FAILURE);
    // The icon is optional: if it is missing or cannot be decoded, the window opens without it.
    if (const auto icon = Image::decode(files().readResource("ICON_app.png").value_or(""))) window->setIcon(*icon);
    window->run();
    return EXIT_SUCCESS;
}
