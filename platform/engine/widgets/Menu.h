#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

/// What a button does; it may take the button.
using MenuCallback = Callback<MenuItem*>;

/// A button, anchored at its centre and worked by the `Menu` that it is a child of. It shows one of up to three looks.
class MenuItem : public Node {
public:
    MenuItem() { setAnchor(anchor::kCentre); }
    /// Null without a normal look.
    static MenuItem* create(MenuCallback callback, Node* normal, Node* pressed = nullptr, Node* disabled = nullptr);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isPressable() const override;

    /// Each look becomes a child, centred behind the other children. The normal one gives the item its size and stands
    /// in for a look that is missing.
    void setNormalImage(Node* look);
    void setPressedImage(Node* look) { setLook(pressed_, look); }
    void setDisabledImage(Node* look) { setLook(disabled_, look); }
    Node* normalImage() const { return normal_; }
    Node* pressedImage() const { return pressed_; }

    /// A finger has come onto the item, or left it.
    virtual void selected();
    virtual void unselected();
    /// Runs the callback, if enabled.
    virtual void activate();

private:
    void setLook(Ref<Node>& slot, Node* look);
    void showLook();

    MenuCallback callback_;
    Ref<Node> normal_;
    Ref<Node> pressed_;
    Ref<Node> disabled_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button that shows one of several items, and advances to the next before its callback.
class ToggleItem : public MenuItem {
public:
    static ToggleItem* create(MenuCallback callback, const std::vector<MenuItem*>& choices);

    int selectedIndex() const { return index_; }
    void setSelectedIndex(int index);
    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    std::vector<Ref<MenuItem>> choices_;
    int index_ = 0;
};

/// A layer at (0, 0) that works the items among its children: it claims and swallows a touch on one, and activates
/// the item under the finger when that lifts. It heeds its own and its ancestors' visibility, not opacity.
class Menu : public Layer {
public:
    Menu();
    static Menu* create(const std::vector<MenuItem*>& items = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Makes items act when touched instead of when let go.
    void setActivatesOnTouchDown(bool onTouchDown) { activatesOnTouchDown_ = onTouchDown; }
    /// Lays the items out in a row, centred on the menu's position.
    void alignItemsHorizontally(float padding);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchLost() override;
    bool onWheel(Vec2 /*location*/, float /*notches*/) override { return false; }

private:
    MenuItem* itemAt(Vec2 inScene) const;
    void select(MenuItem* item);

    Ref<MenuItem> selected_;
    bool enabled_ = true;
    bool tracking_ = false;
    bool activatesOnTouchDown_ = false;
};

} // namespace engine
