/*
 * Turns touches into button presses. `Menu` looks up the item under the finger, keeps it in
 * `selected_` as the finger moves, and activates it on release or, if so set, on touch. Items pick
 * the look to show from their enabled and selected state. A `ToggleItem` uses the current one of
 * its choices as its normal look, and passes both states on to them.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>
#include <ranges>

namespace engine {

MenuItem* MenuItem::create(MenuCallback callback, Node* normal, Node* pressed, Node* disabled) {
    if (!normal) return nullptr;
    auto* item = make<MenuItem>();
    item->setCallback(std::move(callback));
    item->setNormalImage(normal);
    item->setPressedImage(pressed);
    item->setDisabledImage(disabled);
    return item;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showLook();
}

bool MenuItem::isPressable() const {
    // An item whose parent is no `Menu`, such as a choice within a `ToggleItem`, cannot be pressed
    // by itself.
    const auto* menu = cast<Menu>(parent());
    return enabled_ && menu && menu->isEnabled() && menu->isTouchEnabled() && isShown();
}

void MenuItem::setNormalImage(Node* look) {
    // Before `setLook`, which centres the new look by this size. The other looks are centred again
    // below, since the size may have changed.
    if (look) setSize(look->size());
    setCascadesColor(true);
    setCascadesOpacity(true);
    setLook(normal_, look);
    for (Node* other : {pressed_.get(), disabled_.get()})
        if (other) other->setPosition(size().centre());
}

void MenuItem::setLook(Ref<Node>& slot, Node* look) {
    removeChild(slot);
    slot = look;
    if (look) {
        look->setAnchor(anchor::kCentre);
        look->setPlacedByAnchor(true);
        look->setPosition(size().centre());
        addChild(look, -1);
    }
    showLook();
}

void MenuItem::showLook() {
    // Disabled outranks pressed. A missing look leaves null here, and the normal one stands in.
    Node* wanted = !enabled_ ? disabled_.get() : selected_ ? pressed_.get() : nullptr;
    if (!wanted) wanted = normal_;
    for (Node* look : {normal_.get(), pressed_.get(), disabled_.get()})
        if (look) look->setVisible(look == wanted);
}

void MenuItem::selected() {
    selected_ = true;
    showLook();
}

void MenuItem::unselected() {
    selected_ = false;
    showLook();
}

void MenuItem::activate() {
    // A copy, since the callback may replace itself.
    if (const MenuCallback callback = callback_; enabled_ && callback) callback(this);
}

ToggleItem* ToggleItem::create(MenuCallback callback, const std::vector<MenuItem*>& choices) {
    // The other methods index `choices_` and use the result unchecked, so there must be at least
    // one choice and no null.
    if (choices.empty() || std::ranges::count(choices, nullptr) > 0) return nullptr;
    auto* toggle = make<ToggleItem>();
    toggle->setCallback(std::move(callback));
    toggle->choices_.assign(choices.begin(), choices.end());
    toggle->setSelectedIndex(0);
    return toggle;
}

void ToggleItem::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    index_ = index;
    // Takes the previous choice out of the children; `choices_` still holds it for its next turn.
    setNormalImage(choices_[index]);
}

void ToggleItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Every choice, not just the one shown, so that a later switch finds the right state.
    for (const auto& choice : choices_) choice->setEnabled(enabled);
}

void ToggleItem::selected() {
    MenuItem::selected();
    choices_[index_]->selected();
}

void ToggleItem::unselected() {
    MenuItem::unselected();
    choices_[index_]->unselected();
}

void ToggleItem::activate() {
    // Wraps round: with three choices, index 2 goes to (2 + 1) % 3 = 0.
    if (isEnabled()) setSelectedIndex((index_ + 1) % static_cast<int>(choices_.size()));
    MenuItem::activate();
}

Menu::Menu() {
    blockTouches();
    setCascadesColor(true);
    setCascadesOpacity(true);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

void Menu::alignItemsHorizontally(float padding) {
    const auto pitchOf = [&](const Node& item) { return item.boundingBox().size.width + padding; };
    float left = 0;
    // Starts half the total pitch to the left. Widths 100 and 60 with padding 20 have pitches 120
    // and 80, so `left` starts at -100 and the centres fall at -40 and 60.
    for (const auto& item : children()) left -= pitchOf(*item) / 2;
    for (const auto& item : children()) {
        item->setPosition(left + pitchOf(*item) / 2, 0);
        left += pitchOf(*item);
    }
}

MenuItem* Menu::itemAt(Vec2 inScene) const {
    // Backwards, so that of overlapping items the last child wins.
    for (const auto& child : children() | std::views::reverse) {
        auto* item = cast<MenuItem>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsPoint(inScene)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // A finger moving within one item changes nothing and sends no repeated calls.
    if (item == selected_) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while one is tracked. The `Ref` keeps the item alive through
    // `activate`, whose callback may remove it.
    const Ref<MenuItem> item = tracking_ || !enabled_ || !isShown() ? nullptr : itemAt(touch.location);
    if (!item) return false;
    tracking_ = true;
    select(item);
    if (activatesOnTouchDown_) item->activate();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Sliding off an item deselects it, and sliding onto another selects that one instead.
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // Held here because the next call clears `selected_`. The item is thus back to its normal
    // look, and the menu ready for a new touch, before the callback runs.
    const Ref<MenuItem> item = selected_;
    Menu::onTouchLost();
    // The screen may have changed under a finger that stayed down.
    if (item && !activatesOnTouchDown_ && item->isPressable()) item->activate();
}

void Menu::onTouchLost() {
    select(nullptr);
    tracking_ = false;
}

} // namespace engine
