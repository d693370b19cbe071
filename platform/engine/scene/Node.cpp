/*
 * Keeps a tree in which parents own their children and children point back with a bare pointer.
 * Adding a child to a node in the scene passes enter down its subtree, and removal passes exit
 * down it, which frees or holds actions and timers. Actions and updates share one tick per node,
 * scheduled only when needed. Callbacks may change the tree midway, so enter, exit and tick walk
 * copies and check the state again before going on.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Clock.h"
#include "engine/base/MainThread.h"

namespace engine {
namespace {

constexpr std::string_view kTick = "tick";

struct RunningAction {
    RunningAction(Node& node, Action what, int actionTag) : run{node}, action(std::move(what)), tag(actionTag) {}

    void advance() {
        // Keeps a length that is a whole number of frames from taking one more through rounding.
        constexpr double kSlack = 1e-4;
        if (!step) step = action.start(run);
        elapsed += 1.0 / kFramesPerSecond;
        // A duration of zero never reaches the division; it gets step(1) on its first tick.
        if (elapsed < action.duration - kSlack) return step(static_cast<float>(elapsed / action.duration));
        // Clearing step first makes a loop call action.start afresh for its next round.
        std::exchange(step, nullptr)(1);
        // Carries the overshoot into the next round: with frames of 1/60 s, a loop of 0.04 s ends
        // on its third frame at 0.05 and keeps 0.01. The clamp drops a remainder just below zero,
        // and stops a loop shorter than a frame from piling up time.
        elapsed = std::clamp(elapsed - action.duration, 0.0, 1.0 / kFramesPerSecond);
        // An action that runs its course is marked without stop(), so its onStop is not called,
        // and a later stop() returns at once.
        if (!action.loops) run.stopped = true;
    }

    void stop() {
        if (std::exchange(run.stopped, true)) return;
        if (const std::function<void()> onStop = std::exchange(run.onStop, nullptr)) onStop();
    }

    Action::Run run;
    Action action;
    int tag;
    Action::Step step;
    double elapsed = 0;
};

} // namespace

/// What a node does over time. Most nodes do nothing, and have none.
struct Node::Activity {
    Timers timers;
    // Apart from timers, which callers can reach and cancel, so that the tick is not lost with
    // them.
    Timers ticker;
    // Shared, so that the copy tick walks keeps an action alive while its own step empties this
    // list.
    std::vector<std::shared_ptr<RunningAction>> actions;
    bool updating = false;
};

Node::Node() = default;

Node::~Node() {
    // A child with another owner outlives this node and must not keep a dangling parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_);
}

// A move is a full removal first, even within the same parent: the child's actions and timers
// stop, and its onExit runs if it had entered.
void Node::addChild(Node* child, int z) {
    if (!child) return;
    if (inScene_ || child->inScene_) expectMainThread("a node of the scene changed");
    const Ref<Node> held = child;
    child->removeFromParent();
    child->z_ = z;
    child->parent_ = this;
    insertChild(child);
    if (inScene_) child->enter();
}

void Node::insertChild(Node* child) {
    // Keeps children_ sorted by z: a new 0 among 0, 0, 5 goes third, after its equals.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& other) { return other->z_; });
    children_.emplace(place, child);
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    if (inScene_) expectMainThread("a node of the scene changed");
    // Must come before exit, whose callbacks may drop the child's other owners while it is still
    // used below.
    keepUntilFrameEnd(child);
    child->exit();
    // Its exit callback may have removed it already, or moved it elsewhere.
    if (child->parent_ != this) return;
    // After exit, so that whatever onExit started is stopped too.
    child->stopActivity();
    child->parent_ = nullptr;
    children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children_)) removeChild(child);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(
        children_, name, [](const auto& child) -> auto& { return child->name_; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// wins over a second child of that name.
Node* Node::findDescendant(std::string_view name) const {
    for (const auto& child : children_)
        if (Node* found = child->name_ == name ? child.get() : child->findDescendant(name)) return found;
    return nullptr;
}

void Node::setZOrder(int z) {
    if (inScene_) expectMainThread("a node of the scene changed");
    // Setting the same z keeps the node's place; a real change puts it after siblings of equal z.
    if (std::exchange(z_, z) == z || !parent_) return;
    // The erase drops the parent's reference, perhaps the last, before insertChild takes a new
    // one.
    const Ref<Node> held = this;
    parent_->children_.erase(std::ranges::find(parent_->children_, this, &Ref<Node>::get));
    parent_->insertChild(this);
}

// Puts the pivot in place, then moves the origin to the lower left corner. Size 100 by 50, centre
// anchor, position (200, 100) and scale 2 give a pivot of (50, 25) and a corner at (100, 50).
Transform Node::toParent() const {
    const Vec2 pivot = size_.at(anchor_.x, anchor_.y);
    Transform transform = Transform::from(placedByAnchor_ ? position_ : position_ + pivot, rotation_, scale_);
    const Vec2 corner = transform.apply(-pivot);
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

bool Node::containsPoint(Vec2 inScene) const {
    const auto covers = [&](const Node* node) { return Rect{{}, node->size_}.contains(node->toLocal(inScene)); };
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        if (ancestor->clipsChildren_ && !covers(ancestor)) return false;
    return covers(this);
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    if (inScene_) expectMainThread("a node of the scene changed");
    color_ = color_.withAlpha(std::clamp(opacity, 0, 255));
}

Color Node::displayedColor() const {
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) return color_;
    const Color above = parent_->displayedColor();
    // What does not cascade is replaced by white, or by 255 for alpha, so only the other part of
    // the parent's colour has an effect.
    return color_ * (parent_->cascadesColor_ ? above : kWhite).withAlpha(parent_->cascadesOpacity_ ? above.a : 255);
}

void Node::run(Action action, int tag) {
    if (!action.start) return;
    if (inScene_) expectMainThread("a node of the scene changed");
    // Only queued: action.start waits for the first tick, so a node outside the scene can be given
    // actions beforehand.
    activity().actions.push_back(std::make_shared<RunningAction>(*this, std::move(action), tag));
    refreshActivity();
}

void Node::stopAction(int tag) {
    if (!activity_) return;
    // Only marks the actions; tick takes them off the list.
    for (const auto& running : activity_->actions)
        if (running->tag == tag) running->stop();
}

void Node::stopAllActions() {
    if (!activity_) return;
    // Empties the list first, so an action that an onStop starts is not stopped with the rest.
    for (const auto& running : std::exchange(activity_->actions, {})) running->stop();
}

int Node::runningActions() const {
    if (!activity_) return 0;
    return static_cast<int>(
        std::ranges::count_if(activity_->actions, [](const auto& each) { return !each->run.stopped; }));
}

Timers& Node::timers() {
    return activity().timers;
}

void Node::setUpdating(bool updating) {
    activity().updating = updating;
    refreshActivity();
}

void Node::pause() {
    paused_ = true;
    refreshActivity();
}

void Node::resume() {
    paused_ = false;
    refreshActivity();
}

void Node::listen(std::string_view event, EventHandler handler, int priority) {
    // The destructors of a node and of its members may send the very event; the handler may drop the node's last owner.
    const auto whileWhole = [this, handler = std::move(handler)](Object* data) {
        if (isDying()) return;
        const Ref<Node> held = isOwned() ? this : nullptr;
        handler(data);
    };
    subscriptions_.push_back(events().listen(event, whileWhole, priority));
}

void Node::listenInScene(std::string_view event, EventHandler handler, int priority) {
    const auto whileInScene = [this, handler = std::move(handler)](Object* data) {
        if (inScene_) handler(data);
    };
    listen(event, whileInScene, priority);
}

void Node::enter() {
    const Ref<Node> held = this;
    inScene_ = true;
    refreshActivity();
    for (const auto& child : std::vector(children_))
        if (inScene_ && child->parent_ == this && !child->inScene_) child->enter();
    // Children come first, and one of them may have taken this node out again. entered_ then stays
    // false, and exit calls no onExit without its onEnter.
    if (inScene_ && !std::exchange(entered_, true)) onEnter();
}

void Node::exit() {
    if (!std::exchange(inScene_, false)) return;
    refreshActivity();
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this) child->exit();
    if (std::exchange(entered_, false)) onExit();
}

void Node::stopActivity() {
    stopAllActions();
    if (activity_) activity_->timers.cancelAll();
    for (const auto& child : children_) child->stopActivity();
}

Node::Activity& Node::activity() {
    if (!activity_) {
        activity_ = std::make_unique<Activity>();
        // timers() does no refresh itself, so new timers must learn here whether the node is held.
        refreshActivity();
    }
    return *activity_;
}

void Node::refreshActivity() {
    if (!activity_) return;
    const bool held = paused_ || !inScene_;
    activity_->timers.setPaused(held);
    activity_->ticker.setPaused(held);
    // Pausing only holds the tick, while leaving the scene cancels it; entering again schedules it
    // anew if there is still work.
    if (!inScene_ || (!activity_->updating && activity_->actions.empty()))
        activity_->ticker.cancel(kTick);
    else if (!activity_->ticker.isScheduled(kTick))
        activity_->ticker.eachFrame(kTick, [this] { tick(); });
}

void Node::tick() {
    const Ref<Node> held = this;
    if (auto& actions = activity_->actions; !actions.empty()) {
        // Actions added by a step wait for the next tick, and those stopped by an earlier one are
        // skipped.
        for (const auto& running : std::vector(actions))
            if (!running->run.stopped) running->advance();
        std::erase_if(actions, [](const auto& running) { return running->run.stopped; });
        if (actions.empty()) refreshActivity();
    }
    // Checked after the actions, since one may have paused or removed the node.
    if (activity_->updating && inScene_ && !paused_) update(kFrameSeconds);
}

} // namespace engine
