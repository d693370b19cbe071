#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A clipped window, the node's size, onto taller content that the finger or the wheel moves up and down, with momentum
/// and springy ends. Placed by its corner until `setPlacedByAnchor(true)`.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize);
    static ScrollView* create(Size viewSize) { return make<ScrollView>(viewSize); }

    /// What scrolls: add the content to this.
    Node* container() const { return container_; }
    float contentHeight() const { return container_->height(); }
    /// Also scrolls to the top.
    void setContentHeight(float height);
    /// The container's y: `topOffset()` with the top showing, 0 with the bottom showing.
    float offset() const { return container_->position().y; }
    void setOffset(float offset);
    float topOffset() const { return height() - contentHeight(); }
    /// Keeps the top of the content where it is.
    void setSize(Size viewSize) override;
    bool isDragging() const { return dragging_; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchLost() override;
    bool onWheel(Vec2 location, float notches) override;
    void update(float seconds) override;
    virtual void onScrolled() {}

private:
    float clampedOffset(float offset) const;

    Ref<Node> container_;
    float speed_ = 0;
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace engine
