/*
 * Routes each finger to the nodes that accepted it when it came down. Later moves are only stored,
 * and Director::step has them delivered once a frame, before the scheduler runs. Handlers may
 * remove nodes, end touches or take one over, so the loops run over lists of their own that keep
 * the nodes alive. Keys go to the focused edit box, or else to the nodes under the front dialog or
 * the scene.
 */
#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/ScenePainter.h"
#include "engine/widgets/EditBox.h"

namespace engine {
namespace {

/// Front-most first.
std::vector<Ref<Node>> touchListeners() {
    auto nodes = ScenePainter::frontToBack(*director().topLayer(), &Node::isTouchEnabled);
    if (Node* scene = director().scene())
        std::ranges::move(ScenePainter::frontToBack(*scene, &Node::isTouchEnabled), std::back_inserter(nodes));
    return nodes;
}

} // namespace

void Input::touchBegan(int id, Vec2 location) {
    // An id that comes down again ends its old touch first, so that the earlier claimants are
    // told.
    if (const auto stale = fingers_.find(id); stale != fingers_.end()) touchEnded(id, stale->second.latest);
    if (EditBox* box = EditBox::focused(); box && !box->containsPoint(location)) box->commit();

    Finger finger{{id, location, location, location}, location, {}};
    // The finger is stored only after this loop, so `monopolise` has no effect from within
    // `onTouchBegan`.
    for (const auto& node : touchListeners()) {
        if (!node->isInScene() || !node->isTouchEnabled() || !node->onTouchBegan(finger.touch)) continue;
        finger.claimants.push_back(node);
        if (node->swallowsTouches()) break;
    }
    fingers_[id] = std::move(finger);
}

void Input::touchMoved(int id, Vec2 location) {
    if (const auto finger = fingers_.find(id); finger != fingers_.end()) finger->second.latest = location;
}

void Input::deliverMoves() {
    // The ids are copied because a handler may end touches, which erases them from the map.
    std::vector<int> ids;
    ids.reserve(fingers_.size());
    for (const auto& [id, finger] : fingers_) ids.push_back(id);
    for (const int id : ids) deliverMove(id);
}

void Input::deliverMove(int id) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end() || found->second.latest == found->second.touch.location) return;
    // Moves from x = 0 to 3 and then 5 within a frame arrive as one, with previous 0 and location
    // 5.
    found->second.touch.previous = std::exchange(found->second.touch.location, found->second.latest);

    const Finger finger = found->second;
    for (const auto& node : finger.claimants) {
        const auto current = fingers_.find(id);
        if (current == fingers_.end()) return;
        // An earlier handler may have called `monopolise`, which strikes nodes off the live list
        // but not off this copy.
        const bool stillClaims = std::ranges::count(current->second.claimants, node.get(), &Ref<Node>::get) > 0;
        if (stillClaims && node->isInScene() && node->isTouchEnabled()) node->onTouchMoved(finger.touch);
    }
}

void Input::touchEnded(int id, Vec2 location) {
    // Taken out before any handler runs, so none can end this touch twice, and the loop in
    // `cancelTouches` moves on. A move not yet delivered is folded into the end.
    auto entry = fingers_.extract(id);
    if (!entry) return;
    Finger& finger = entry.mapped();
    finger.touch.previous = std::exchange(finger.touch.location, location);
    for (const auto& node : finger.claimants) {
        if (node->isInScene() && node->isTouchEnabled())
            node->onTouchEnded(finger.touch);
        else
            node->onTouchLost();
    }
}

void Input::cancelTouches() {
    while (!fingers_.empty()) touchEnded(fingers_.begin()->first, fingers_.begin()->second.latest);
}

void Input::wheelTurned(Vec2 location, float notches) {
    if (!fingers_.empty()) return;
    for (const auto& node : touchListeners())
        if (node->onWheel(location, notches)) return;
}

void Input::monopolise(const Touch& touch, const Node* keeper) {
    const auto finger = fingers_.find(touch.id);
    if (finger == fingers_.end()) return;
    const auto claimants = finger->second.claimants;
    // Struck off before they are told, so the others get `onTouchLost` once and no `onTouchEnded`
    // later.
    std::erase_if(finger->second.claimants, [&](const auto& node) { return node.get() != keeper; });
    for (const auto& node : claimants)
        if (node.get() != keeper) node->onTouchLost();
}

void Input::keyPressed(Key key) {
    EditBox* box = EditBox::focused();
    // While a box has the focus, nodes see no keys, and those not handled here are dropped.
    if (!box) return sendKey(key, &Node::onKeyPressed);
    if (key == Key::Backspace) box->eraseLast();
    if (key == Key::Enter) box->commit();
}

void Input::keyReleased(Key key) {
    EditBox* box = EditBox::focused();
    if (!box) return sendKey(key, &Node::onKeyReleased);
    if (key == Key::Back) box->commit();
}

void Input::typeText(const std::string& text) {
    if (EditBox* box = EditBox::focused()) box->insert(text);
}

void Input::sendKey(Key key, void (Node::*handler)(Key)) {
    const auto& dialogs = director().topLayer()->children();
    Node* root = dialogs.empty() ? director().scene() : dialogs.back().get();
    if (!root) return;
    // Nothing swallows a key: each listed node still in the scene and enabled gets it.
    for (const auto& node : ScenePainter::frontToBack(*root, &Node::areKeysEnabled))
        if (node->isInScene() && node->areKeysEnabled()) (node.get()->*handler)(key);
}

Input& input() {
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static auto* instance = new Input;
    return *instance;
}

} // namespace engine
