#pragma once

#include <vector>

#include "engine/Engine.h"
#include "framework/widgets/DragViewCell.h"
#include "framework/widgets/MOXShakeAnimation.h"

class DragViewDelegate {
public:
    virtual ~DragViewDelegate() = default;
    /// Two cells have exchanged slots; the two numbers are always 0. A drop reports the dropped cell as both.
    virtual void cellPositionUpdated(unsigned, unsigned, DragViewCell* a_ptrFirst, DragViewCell* a_ptrSecond) = 0;
};

/// A grid that the player reorders by dragging. A touch picks a cell up; holding it over another makes the cells
/// between slide along; letting go drops it into the slot that they left. The grid tells its cells of each touch by
/// event, and they answer through its callbacks.
class MOXDragView : public engine::Layer, public MOXShakeAnimation {
public:
    /// A slot is free when the picked cell has left it; the grid marks no slot unavailable or chosen.
    enum class SlotState { Free = 0, Unavailable = 1, Draggable = 2, Chosen = 3 };

    MOXDragView();
    ~MOXDragView() override;
    /// Placed by its anchor point, like a sprite.
    static MOXDragView* createWithDimensions(unsigned a_uRows, unsigned a_uColumns);
    bool init(unsigned a_uRows, unsigned a_uColumns);

    /// Makes a cell for each node, up to the first that is not one; where the nodes stand are the slots.
    void setDragViewData(const engine::Array* a_ptrNodes);
    void setDragViewSize(float a_fWidth, float a_fHeight);
    void setDelegate(DragViewDelegate* a_ptrDelegate) { m_ptrDelegate = a_ptrDelegate; }

    /// The cells' callbacks, given a cell's index; each says whether it acted.
    bool cellSelectedCallback(unsigned a_uCellIndex);
    bool makeFreeSpaceAtCellPosCallback(unsigned a_uCellIndex);
    bool selectedCellDroppedCallback(unsigned a_uCellIndex);

    DragViewState getState() const { return m_eState; }
    const std::vector<SlotState>& getSlotStates() const { return m_slotStates; }

protected:
    bool onTouchBegan(const engine::Touch& a_touch) override;
    void onTouchMoved(const engine::Touch& a_touch) override;
    void onTouchEnded(const engine::Touch& a_touch) override;
    void onTouchLost() override;

private:
    /// The geometry of a slot.
    struct DragViewCellData {
        engine::Rect rect;
        engine::Vec2 position;
        engine::Vec2 anchor;
    };

    void propogateTouchAndStateToCells(TouchEventType a_eType, const engine::Touch& a_touch, DragViewState a_eState);
    void startShakeAnimationWithDelay(float a_fDelay);
    void shiftDataObjToMakeSpace(DragViewCell* a_ptrPicked, DragViewCell* a_ptrTarget);
    void dropSelectedObjToFreeSlot();
    void swapCellPosInList(unsigned a_uFirstSlot, unsigned a_uSecondSlot);
    int getFreeSlotIndex() const;
    void resetDragMatrixStates();
    void slideToSlot(DragViewCell* a_ptrCell, int a_iSlot, engine::Action a_then = {});
    int slotOf(const DragViewCell* a_ptrCell) const;
    void stopShakingCells();

    unsigned m_uRows = 0;
    unsigned m_uColumns = 0;
    DragViewState m_eState = DragViewState::Idle;
    engine::Ref<DragViewCell> m_ptrPickedCell;
    int m_iSelectedIndex = -1;
    bool m_bCellPicked = false;
    bool m_bMakingRoom = false;
    bool m_bDropping = false;
    bool m_bFingerDown = false;
    /// In slot order; the picked cell stands in the free slot.
    std::vector<engine::Ref<DragViewCell>> m_cells;
    /// By cell index: the slot that the cell fills now.
    std::vector<int> m_slotOfCell;
    std::vector<SlotState> m_slotStates;
    std::vector<DragViewCellData> m_slotGeometry;
    DragViewDelegate* m_ptrDelegate = nullptr;
};
