#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

/// What a `MOXDragView` tells its cells of a touch. The cells hear it as an event, whose data is a dictionary with
/// the keys below.
enum class TouchEventType { Began, Moved, Ended };

namespace DragViewEvent {

inline constexpr const char* kTouchBegan = "touch_began";
inline constexpr const char* kTouchMoved = "touch_moved"; ///< With the selected index
inline constexpr const char* kTouchEnded = "touch_ended"; ///< With the selected index

inline constexpr const char* kTouchKey = "key_touch";                ///< Boxed<Touch>
inline constexpr const char* kStateKey = "key_state";                ///< Integer: the grid's DragViewState
inline constexpr const char* kSelectedIndexKey = "key_selected_idx"; ///< Integer: the picked cell's index, or -1

} // namespace DragViewEvent

/// In a cell's dictionary: its place in the batting order, counted from 1.
inline constexpr const char* kBatOrderKey = "key_bat_order";

/// Idle, a cell picked up, or the picked cell on its way into its slot.
enum class DragViewState { Idle = 1, Dragging = 2, Dropping = 5 };

/// One slot's cell of a `MOXDragView`: it carries a node, and acts on the grid's touches through the grid's callbacks.
class DragViewCell : public engine::Node {
public:
    /// Given the cell's index; says whether the grid acted.
    using CellCallback = std::function<bool(unsigned)>;
    /// How long the finger must stay over a cell before it makes room.
    static constexpr float kHoverSeconds = 0.25F;

    DragViewCell();
    ~DragViewCell() override;
    static DragViewCell* createWithSize(float a_fWidth, float a_fHeight);
    bool init(float a_fWidth, float a_fHeight);

    /// Centred in the cell.
    void setCellChild(engine::Node* a_ptrChild);
    engine::Node* getCellChild() const { return m_ptrChild; }
    /// The slot it filled first, which stays its name.
    void setCellIdx(unsigned a_uIndex) { m_uCellIdx = a_uIndex; }
    virtual unsigned getCellIdx() const { return m_uCellIdx; }
    /// Free for the grid's user.
    void setDataInCellDict(const std::string& a_strKey, engine::Object* a_ptrValue);
    engine::Object* getDataForKeyInCellDict(const std::string& a_strKey) const;

    void setCellSelectedCallBack(CellCallback a_callback) { m_onSelected = std::move(a_callback); }
    void setMakeSpaceAtIdxCallBack(CellCallback a_callback) { m_onMakeSpace = std::move(a_callback); }
    void setSelectedCellDroppedCallback(CellCallback a_callback) { m_onDropped = std::move(a_callback); }

    /// Whether the touch lies within the cell, as it stands in the grid.
    bool isTouchInNode(const engine::Touch& a_touch) const;

protected:
    /// Counts the time that the finger stays over the cell.
    void update(float a_fSeconds) override;

private:
    void touchBeganEventListener(engine::Object* a_ptrData);
    void touchMovedEventListener(engine::Object* a_ptrData);
    void touchEndedEventListener(engine::Object* a_ptrData);
    void onTouchBeganInParentView(const engine::Touch& a_touch, DragViewState a_eState);
    void onTouchMoveInParentView(const engine::Touch& a_touch, DragViewState a_eState, int a_iSelectedIndex);
    void onTouchEndedInParentView(const engine::Touch& a_touch, DragViewState a_eState, int a_iSelectedIndex);
    void stopHovering();

    engine::Ref<engine::Dictionary> m_ptrCellDict;
    engine::Ref<engine::Node> m_ptrChild;
    unsigned m_uCellIdx = 0;
    bool m_bIsPicked = false;
    bool m_bHovering = false;
    float m_fHoverTime = 0;
    CellCallback m_onSelected;
    CellCallback m_onMakeSpace;
    CellCallback m_onDropped;
};
