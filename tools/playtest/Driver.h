#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// A node as someone looking at the window would find it.
struct SeenNode {
    engine::Ref<engine::Node> node;
    /// A button without a name of its own goes by its menu's.
    std::string name;
    std::string text;
    std::string image;
    /// Window pixels from the top left.
    engine::Rect box;
    /// A button that is enabled, in the window, and not behind something that takes every touch.
    bool pressable = false;
};

/// Eyes and a finger for the running game: it steps frames, looks at the scene, and touches it through the dispatcher.
/// Points are window pixels from the top left.
class Driver {
public:
    void runFrames(int frames);
    void runSeconds(double seconds);

    void tap(engine::Vec2 point);
    void tap(const engine::Node& node);
    /// Taps the front-most visible node of that name, a button before anything else. False when there is none.
    bool tap(const std::string& name);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// The two halves of a tap, for doing something in between.
    void hold(engine::Vec2 point);
    void lift(engine::Vec2 point);
    void pressKey(engine::Key key);

    /// The open screens by layout name, bottom first; "match" for the match; the device's dialogs last.
    std::vector<std::string> screens() const;
    std::string topScreen() const;
    /// The visible nodes in the window that have a name, a text or a picture, in drawing order.
    std::vector<SeenNode> look() const;

    /// While the game waits on its worker threads, frames come at the game's own rate, as in play, so that the wait
    /// ends at the same moment of the game's time in every run; and while it waits on the writer, which in play is done
    /// within a frame, the next frame waits for it.
    bool pacesWaitsForWorkers = true;
    /// While the workers prefetch, frames come at the game's own rate, as in play, so that a screen opened on a busy
    /// machine finds what it would find in play; what the game shows at each frame stays the same.
    bool pacesPrefetching = false;
    /// Runs one frame. The default only steps; a benchmark also draws and times it.
    std::function<void()> frame = [] { engine::director().step(); };
};
