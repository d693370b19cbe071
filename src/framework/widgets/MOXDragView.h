#pragma once

#include <vector>

#include "engine/Engine.h"
#include "framework/widgets/DragViewCell.h"

class DragViewDelegate {
public:
    virtual ~DragViewDelegate() = default;
    /// Two cells have exchanged slots. A drop reports the dropped cell as both.
    virtual void cellPositionUpdated(DragViewCell* a_ptrFirst, DragViewCell* a_ptrSecond) = 0;
};

enum class DragViewState { Idle, Dragging, Dropping };

/// A grid that the player reorders by dragging. A touch picks a cell up; holding it over another makes the cells
/// between slide along; letting go drops it into the slot that they left.
class MOXDragView : public engine::Layer {
public:
    MOXDragView();
    ~MOXDragView() override;
    static MOXDragView* create() { return engine::make<MOXDragView>(); }

    /// Makes a cell for each node; where the nodes stand are the slots.
    void setDragViewData(const std::vector<engine::Node*>& a_nodes);
    void setDelegate(DragViewDelegate* a_ptrDelegate) { m_ptrDelegate = a_ptrDelegate; }

protected:
    bool onTouchBegan(const engine::Touch& a_touch) override;
    void onTouchMoved(const engine::Touch& a_touch) override;
    void onTouchEnded(const engine::Touch& a_touch) override;
    void onTouchLost() override;

private:
    static constexpr int kNoSlot = -1;

    /// The geometry of a slot.
    struct DragViewCellData {
        engine::Rect rect;
        engine::Vec2 position;
        engine::Vec2 anchor;
    };

    int slotAt(engine::Vec2 a_inScene) const;
    void hoverOver(int a_iSlot);
    void shiftDataObjToMakeSpace(int a_iTargetSlot);
    void dropSelectedObjToFreeSlot();
    void slideToSlot(int a_iSlot);
    void swapCellPosInList(int a_iFirstSlot, int a_iSecondSlot);

    /// In slot order. The picked cell counts as being in the free slot.
    std::vector<engine::Ref<DragViewCell>> m_cells;
    std::vector<DragViewCellData> m_slots;
    DragViewDelegate* m_ptrDelegate = nullptr;
    DragViewState m_eState = DragViewState::Idle;
    int m_iFreeSlot = kNoSlot;
    int m_iHoveredSlot = kNoSlot;
};
