/*
 * Keeps the running total of the row heights and, whenever the offset changes, builds the cells
 * that came into view and drops those that left. Reloading empties the cells and then sets the
 * offset, which fills the window again. A row touched at the start of a touch stays remembered
 * until a drag, a lost touch or the release clears it.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView* TableView::create(Size viewSize, Source source) {
    auto* table = make<TableView>(viewSize, std::move(source));
    // The constructor loads nothing; without this the table stays empty until someone reloads it.
    table->reload();
    return table;
}

void TableView::reload() {
    const float scrolled = offset() - topOffset();
    container()->removeAllChildren();
    cells_.clear();
    tops_ = {0};
    const int count = source_.rowCount();
    // Heights of 100, 0 and 50 give tops of 0, 100, 100 and 150. Negative heights count as 0, so
    // the tops never decrease.
    for (int row = 0; row < count; ++row) tops_.push_back(tops_.back() + std::max(source_.rowHeight(row), 0.0F));
    // Not `setContentHeight`, which would jump to the top and stop the glide.
    container()->setSize({width(), tops_.back()});
    setOffset(std::clamp(topOffset() + scrolled, topOffset(), std::max(topOffset(), 0.0F)));
}

Node* TableView::rowContent(int row) const {
    const auto cell = cells_.find(row);
    return cell == cells_.end() || cell->second->children().empty() ? nullptr : cell->second->children().front().get();
}

void TableView::onScrolled() {
    const float viewTop = offset() - topOffset();
    for (int row = 0; row + 1 < static_cast<int>(tops_.size()); ++row) {
        const float top = tops_[row];
        const float bottom = tops_[row + 1];
        // With a window of 600 scrolled by 250 and rows of 100, rows 2 to 8 are in view. A row of
        // height 0 never is.
        const bool inView = bottom > top && bottom > viewTop && top < viewTop + height();
        if (inView == cells_.contains(row)) continue;
        if (!inView) {
            // The extracted entry holds its reference until the statement ends, so the cell
            // outlives its removal from the container.
            cells_.extract(row).mapped()->removeFromParent();
            continue;
        }
        Node* cell = cells_[row] = Node::create();
        cell->setSize({width(), bottom - top});
        // Tops are measured downwards but y grows upwards, hence the subtraction.
        cell->setPosition(0, contentHeight() - bottom);
        cell->addChild(source_.makeRow(row));
        letCellButtonsShareTouches(*cell);
        container()->addChild(cell, row);
    }
}

// Runs once, when a cell is built; nodes added to the row later keep their own setting.
void TableView::letCellButtonsShareTouches(Node& node) {
    node.setSwallowsTouches(false);
    for (const auto& child : node.children()) letCellButtonsShareTouches(*child);
}

int TableView::rowAt(Vec2 inScene) const {
    const auto cell =
        std::ranges::find_if(cells_, [&](const auto& entry) { return entry.second->containsPoint(inScene); });
    return cell == cells_.end() ? -1 : cell->first;
}

void TableView::highlight(int row) {
    const int previous = std::exchange(touchedRow_, row);
    if (!source_.rowHighlighted) return;
    if (cells_.contains(previous)) source_.rowHighlighted(previous, false);
    if (row >= 0) source_.rowHighlighted(row, true);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    highlight(rowAt(touch.location));
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Forgetting the row here keeps the end of a drag from counting as a touch on it.
    if (isDragging()) highlight(-1);
}

void TableView::onTouchEnded(const Touch& touch) {
    // Read first, because losing the touch resets it to -1. The row is reported only if the finger
    // is still over it, and after its highlight is gone.
    const int row = touchedRow_;
    TableView::onTouchLost();
    if (row >= 0 && row == rowAt(touch.location) && source_.rowTouched) source_.rowTouched(row);
}

void TableView::onTouchLost() {
    ScrollView::onTouchLost();
    highlight(-1);
}

} // namespace engine
