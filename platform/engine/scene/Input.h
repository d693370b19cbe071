#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Node;

/// A finger, in scene coordinates.
struct Touch {
    Vec2 delta() const { return location - previous; }

    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class Key { Back = 6, Left, Right, Enter, Backspace };

/// Hands touches and keys to the nodes in the scene that asked for them, front-most first. It ignores visibility and
/// bounds: each node judges those itself.
class Input {
public:
    void touchBegan(int id, Vec2 location);
    /// Moves are gathered, and delivered once a frame.
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    /// Ends every touch where it is.
    void cancelTouches();
    void deliverMoves();
    /// Scrolls the list at `location`, unless something in front of it blocks touches.
    void wheelTurned(Vec2 location, float notches);

    void keyPressed(Key key);
    void keyReleased(Key key);
    /// Typed text goes to the edit box that has the focus.
    void typeText(const std::string& text);

    /// Makes every node but `keeper` that claimed this touch let go of it, as when a list starts to scroll.
    void monopolise(const Touch& touch, const Node* keeper);

private:
    struct Finger {
        Touch touch;
        Vec2 latest;
        std::vector<Ref<Node>> claimants;
    };

    void deliverMove(int id);
    void sendKey(Key key, void (Node::*handler)(Key));

    std::map<int, Finger> fingers_;
};

Input& input();

} // namespace engine
