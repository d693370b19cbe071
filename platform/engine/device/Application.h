#pragma once

namespace engine {

/// What the device tells a game about its life. A foreground always follows a background.
class Application {
public:
    virtual ~Application() = default;

    /// The frame size is known by now. False ends the program.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
