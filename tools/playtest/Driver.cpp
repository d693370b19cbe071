/*
 * Stands in for a person at the window: it steps the game frame by frame, sends touches and keys
 * to the input, and reports what is on show. Points arrive as window pixels and become scene
 * points just before they are sent. Each look() walks the scene and the top layer with a fresh
 * Survey, and a tap by name picks its target from that list. Taps, drags and key presses run
 * frames themselves, so the game moves on during the call.
 */
#include "playtest/Driver.h"

#include <chrono>
#include <ranges>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/SaveQueue.h"
#include "engine/scene/ScenePainter.h"
#include "framework/screens/UIOverlaysManager.h"

using namespace engine;

namespace {

// Every touch goes out under this one id, so a hold must be lifted before the next tap or drag
// begins.
constexpr int kFinger = 0;
constexpr int kFramesOfATap = 2;

Rect window() {
    return {{}, director().frameSize()};
}

Vec2 toScene(Vec2 pixel) {
    return director().sceneToPixels(window()).inverse().apply(pixel);
}

// The search ends at the first overlay manager on a branch; its overlays are named but not
// searched.
void listOverlays(Node& node, std::vector<std::string>& names) {
    if (const auto* stack = cast<UIOverlaysManager>(&node)) {
        for (const auto& overlay : stack->getOverLayArray()) names.push_back(overlay->name());
        return;
    }
    for (const auto& child : node.children()) listOverlays(*child, names);
}

/// The nodes that a touch can get to: all in front of the first one that takes every touch.
std::set<const Node*> reachableByTouch() {
    std::set<const Node*> reachable;
    // Front first: a node in the top layer that takes every touch leaves nothing in the scene
    // reachable, as the return ends both loops.
    for (Node* root : {director().topLayer(), director().scene()}) {
        if (!root) continue;
        for (const auto& node : ScenePainter::frontToBack(*root, &Node::isTouchEnabled)) {
            reachable.insert(node);
            // A screen hidden beneath another keeps its place in front, but lets touches through.
            const auto* overlay = cast<UIOverlay>(node);
            if (overlay && !overlay->getContentNode()->isVisible()) continue;
            // Menus and pressable nodes do not end the walk even if they swallow touches. A node
            // that does end it is already in the set.
            if (node->swallowsTouches() && !cast<Menu>(node) && !node->isPressable() && node->isShown())
                return reachable;
        }
    }
    return reachable;
}

/// The table that has this node as the content of a row, or null.
const Node* tableOfRow(const Node& node) {
    // The levels are content, row, container, table; a node nested deeper in a row does not count
    // as its content.
    const Node* container = node.parent() ? node.parent()->parent() : nullptr;
    return container ? cast<TableView>(container->parent()) : nullptr;
}

class Survey {
public:
    // A node is added before its children. `clip` is a copy, so narrowing it affects this node's
    // subtree and not its siblings; an invisible node hides its whole subtree.
    void visit(Node& node, const Transform& parent, Rect clip) {
        if (!node.isVisible()) return;
        const Transform transform = parent * node.toParent();
        SeenNode entry{.node = &node, .name = node.name(), .box = transform.apply(Rect{{}, node.size()})};
        if (const auto* label = cast<Label>(&node)) {
            entry.text = label->text();
            // A layout's label is named after its first text; its entry has a name that lasts.
            if (const auto* element = cast<Dictionary>(node.userObject())) entry.name = element->text("name");
        }
        if (const auto* sprite = cast<Sprite>(&node)) entry.image = sprite->imageName();

        const bool inMenu = cast<MenuItem>(&node) && cast<Menu>(node.parent());
        if (inMenu && (entry.name.empty() || entry.name == "menuitem" || entry.name == "toggleitem"))
            entry.name = node.parent()->name();
        const Node* table = tableOfRow(node);
        // A table takes the touches for its rows and a menu those for its items, so that node, not
        // this one, must be reachable.
        const Node* toucher = table ? table : inMenu ? node.parent() : &node;
        entry.pressable =
            (table || node.isPressable()) && clip.contains(entry.box.centre()) && reachable_.contains(toucher);
        const bool inView = entry.box.empty() ? clip.contains(entry.box.origin) : clip.intersects(entry.box);
        const bool tellable = entry.pressable || !(entry.name + entry.text + entry.image).empty();
        if (node.clipsChildren()) clip = clip.intersection(entry.box);
        // A menu is as large as the window; its items stand for it.
        if (inView && tellable && !cast<Menu>(&node)) seen.push_back(std::move(entry));
        for (const auto& child : node.children()) visit(*child, transform, clip);
    }

    std::vector<SeenNode> seen;

private:
    std::set<const Node*> reachable_ = reachableByTouch();
};

} // namespace

void Driver::runFrames(int frames) {
    while (frames-- > 0) {
        // A real server answers in real time.
        if (http().busy()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        if ((pacesWaitsForWorkers && isWaitingForWorkers()) || (pacesPrefetching && !assets().isIdle()))
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        if (pacesWaitsForWorkers && saveQueue().isAwaited()) saveQueue().finish();
        // The clock moves before the frame runs, so the frame already sees the new time.
        if (!director().isAnimating()) engine::clock().advance(kFrameSeconds);
        frame();
    }
}

// Rounds to whole frames, so less than half a frame's time runs none.
void Driver::runSeconds(double seconds) {
    runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Driver::tap(Vec2 point) {
    hold(point);
    lift(point);
}

void Driver::hold(Vec2 point) {
    input().touchBegan(kFinger, toScene(point));
    runFrames(kFramesOfATap);
}

void Driver::lift(Vec2 point) {
    input().touchEnded(kFinger, toScene(point));
    runFrames(1);
}

void Driver::tap(const Node& node) {
    tap(director().sceneToPixels(window()).apply(node.toScene(node.size().centre())));
}

bool Driver::tap(const std::string& name) {
    std::optional<Vec2> point;
    bool isButton = false;
    // Later entries are further in front, so each match replaces the one before, but after a
    // button only another pressable node can. A button `ok` with a plain label `ok` drawn over it
    // still gets the tap.
    for (const SeenNode& seen : look()) {
        if (seen.name != name || (isButton && !seen.pressable)) continue;
        // Aims at the part inside the window: a box from x = -80 to 20 has its centre at -30, out
        // of view, while its visible part has it at 10.
        point = (seen.box.empty() ? seen.box : seen.box.intersection(window())).centre();
        isButton = seen.pressable;
    }
    if (point) tap(*point);
    return point.has_value();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one frame, so that a drag of zero seconds still moves and the division below is
    // never by zero.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    input().touchBegan(kFinger, toScene(from));
    for (int done = 1; done <= frames; ++done) {
        // With 4 frames the finger stands at 1/4, 2/4, 3/4 and all of the way, so it reaches `to`
        // before it lifts.
        input().touchMoved(kFinger,
                           toScene(from + (to - from) * (static_cast<float>(done) / static_cast<float>(frames))));
        runFrames(1);
    }
    input().touchEnded(kFinger, toScene(to));
    runFrames(1);
}

void Driver::pressKey(Key key) {
    input().keyPressed(key);
    runFrames(1);
    input().keyReleased(key);
    runFrames(1);
}

std::vector<std::string> Driver::screens() const {
    std::vector<std::string> names;
    if (Node* scene = director().scene()) {
        if (scene->name() == "match") {
            names.emplace_back("match");
        } else {
            listOverlays(*scene, names);
        }
    }
    for (const auto& dialog : director().topLayer()->children()) names.push_back(dialog->name());
    return names;
}

std::string Driver::topScreen() const {
    const auto open = screens();
    return open.empty() ? "" : open.back();
}

std::vector<SeenNode> Driver::look() const {
    Survey survey;
    // The reverse of the order in reachableByTouch(): the top layer comes last here, so that its
    // nodes win in a tap by name.
    for (Node* root : {director().scene(), director().topLayer()})
        if (root) survey.visit(*root, director().sceneToPixels(window()), window());
    return std::move(survey.seen);
}
