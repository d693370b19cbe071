#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scrolling list, filled from the top, that builds only the rows in view. A row's touch is reported after the
/// callback of any button in it.
class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> rowCount{};
        /// May be 0.
        std::function<float(int row)> rowHeight{};
        /// The row's content, placed from the row's lower left corner; may be null.
        std::function<Node*(int row)> makeRow{};
        std::function<void(int row)> rowTouched{};
        std::function<void(int row, bool highlighted)> rowHighlighted{};
    };

    TableView(Size viewSize, Source source) : ScrollView(viewSize), source_(std::move(source)) {}
    /// With its rows loaded.
    static TableView* create(Size viewSize, Source source);

    /// Builds the rows afresh, keeping the distance scrolled from the top. Safe inside a touch.
    void reload();
    /// What `makeRow` gave, while that row is in view; else null.
    Node* rowContent(int row) const;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchLost() override;
    void onScrolled() override;

private:
    int rowAt(Vec2 inScene) const;
    void highlight(int row);
    void letCellButtonsShareTouches(Node& node);

    Source source_;
    /// The distance of each row's top from the top of the content, and the total last.
    std::vector<float> tops_{0};
    std::map<int, Ref<Node>> cells_;
    int touchedRow_ = -1;
};

} // namespace engine
