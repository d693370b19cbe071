#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Input.h"

namespace engine {

class Renderer;

inline constexpr int kNoTag = -1;

/// A thing in the scene graph. y runs up, and children are placed from their parent's lower left corner. Any node can
/// be the root of a scene.
class Node : public Object {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;
    static Node* create() { return make<Node>(); }

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Object* userData() const { return userData_; }
    void setUserData(Object* data) { userData_ = data; }
    Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before adding or removing children in a loop over it.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// Null is ignored, and a child of another node moves here. Negative z draws behind this node, equal z in order of
    /// arrival.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// A removed node's actions and timers stop, and those of its descendants. It lives to the end of the frame.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    /// The first direct child with this name or tag; null when there is none or it is not a `T`.
    template <class T = Node>
    T* child(std::string_view name) const {
        return cast<T>(childNamed(name));
    }
    template <class T = Node>
    T* childByTag(int tag) const {
        return cast<T>(childTagged(tag));
    }
    /// The first descendant with this name, depth first.
    Node* findDescendant(std::string_view name) const;
    int zOrder() const { return z_; }
    void setZOrder(int z);
    /// Not inherited. Overrides tree order for drawing and for touch.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// The content size, before scaling.
    Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The fractions of the size about which the node scales and turns, and which `position` places.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// False, as for layers and menus, makes `position` place the lower left corner whatever the anchor.
    void setPlacedByAnchor(bool byAnchor) { placedByAnchor_ = byAnchor; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParent() const;
    Transform toScene() const;
    Vec2 toScene(Vec2 local) const { return toScene().apply(local); }
    Vec2 toLocal(Vec2 inScene) const { return toScene().inverse().apply(inScene); }
    /// In the parent's coordinates.
    Rect boundingBox() const { return toParent().apply(Rect{{}, size_}); }
    /// Whether a point of the scene lies on this node and no ancestor clips it away.
    bool containsPoint(Vec2 inScene) const;

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// The tint; its alpha is the opacity, which `setColor` leaves alone.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// Whether children take on this node's tint or opacity.
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// Tint and opacity with what cascades from the ancestors.
    Color displayedColor() const;
    /// Cuts off the descendants at this node's edges.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    bool clipsChildren() const { return clipsChildren_; }

    /// Actions and timers wait while the node is out of the scene or paused. Being hidden does not stop them.
    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    int runningActions() const;
    Timers& timers();
    /// Whether `update` is called each frame. Unlike a timer, this outlasts being removed and added again.
    void setUpdating(bool updating);
    /// Holds this node's actions, timers and updates; not its children's, and not its events or touches.
    virtual void pause();
    virtual void resume();

    /// Hears an event for as long as the node lives, in the scene or not.
    void listen(std::string_view event, EventHandler handler, int priority = 0);
    /// Hears an event only while the node is in the scene.
    void listenInScene(std::string_view event, EventHandler handler, int priority = 0);
    void stopListening() { subscriptions_.clear(); }

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Whether a touch that this node claims is kept from the nodes behind it.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    /// Claims and swallows every touch.
    void blockTouches() { touchEnabled_ = swallowsTouches_ = true; }
    bool areKeysEnabled() const { return keysEnabled_; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    /// Whether this is a button that would answer a tap now. Automated play looks for these.
    virtual bool isPressable() const { return false; }

    bool isInScene() const { return inScene_; }

protected:
    /// The node and all its descendants have entered the scene. Overrides need not call the base.
    virtual void onEnter() {}
    /// Runs only after `onEnter`, children first.
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    /// Draws the node itself. `transform` leads from its own coordinates to pixels.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/) {}

    /// True claims the touch: its moves and its end then come here.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// The claimed touch will not end here: a list has begun to scroll with it, or this node has left the scene.
    virtual void onTouchLost() {}
    /// The mouse wheel has turned, away from the player for positive `notches`. True keeps it from the nodes behind, as
    /// a node that blocks every touch does by default.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) {
        return swallowsTouches_ && isShown() && !isPressable();
    }
    virtual void onKeyPressed(Key /*key*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

private:
    friend class Director;
    friend class Input;
    friend class ScenePainter;
    struct Activity;

    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    void insertChild(Node* child);
    void enter();
    void exit();
    void stopActivity();
    Activity& activity();
    void refreshActivity();
    void tick();

    std::string name_;
    Ref<Object> userData_;
    Ref<Object> userObject_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Activity> activity_;
    std::vector<Subscription> subscriptions_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    Color color_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    bool placedByAnchor_ = true;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = false;
    bool keysEnabled_ = false;
    bool paused_ = false;
    bool inScene_ = false;
    bool entered_ = false;
};

} // namespace engine
