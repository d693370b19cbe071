/*
 * Lays out draggable cells in fixed slots and reorders them while one is dragged. Touches go out
 * to the cells as events, and the cells answer through callbacks that pick a cell, make room or
 * drop it. A cell's index never changes while its slot does: m_cells leads from slot to cell and
 * m_slotOfCell from cell index to slot, and both must change together. From pick to drop exactly
 * one slot is free, the one that the picked cell holds in the lists. The state runs from Idle to
 * Dragging to Dropping, and back to Idle when the last slide ends.
 */
#include "framework/widgets/MOXDragView.h"

#include "framework/screens/ZOrder.h"

using namespace engine;

namespace {

constexpr int kCellZ = 20;
constexpr float kShakeDelay = 0.25F;
constexpr float kSlideSeconds = 0.1F;
constexpr float kSlideEasing = 0.1F;
constexpr int kSlideTag = 1;

constexpr const char* kShakeTimer = "shake";

} // namespace

MOXDragView::MOXDragView() {
    engine::log("CONSTRUCTOR finished MOXDragView");
}

MOXDragView::~MOXDragView() {
    // A cell kept alive elsewhere must not call back into a grid that is gone.
    for (const auto& cell : m_cells) {
        cell->setCellSelectedCallBack(nullptr);
        cell->setMakeSpaceAtIdxCallBack(nullptr);
        cell->setSelectedCellDroppedCallback(nullptr);
    }
    engine::log("DESTRUCTOR finished MOXDragView");
}

MOXDragView* MOXDragView::createWithDimensions(unsigned a_uRows, unsigned a_uColumns) {
    return makeInitialised<MOXDragView>(a_uRows, a_uColumns);
}

bool MOXDragView::init(unsigned a_uRows, unsigned a_uColumns) {
    m_uRows = a_uRows;
    m_uColumns = a_uColumns;
    m_eState = DragViewState::Idle;
    setTouchEnabled(true);
    setPlacedByAnchor(true);
    return true;
}

void MOXDragView::setDragViewSize(float a_fWidth, float a_fHeight) {
    setSize({a_fWidth, a_fHeight});
}

// Starts over from nothing, even in the middle of a drag; null leaves an empty grid.
void MOXDragView::setDragViewData(const Array* a_ptrNodes) {
    for (const auto& cell : m_cells) removeChild(cell);
    // A shake still waiting from the last touch would otherwise start on the new cells.
    timers().cancelAll();
    m_cells.clear();
    m_slotOfCell.clear();
    m_slotStates.clear();
    m_slotGeometry.clear();
    m_eState = DragViewState::Idle;
    m_ptrPickedCell = nullptr;
    m_iSelectedIndex = -1;
    m_bCellPicked = m_bMakingRoom = m_bDropping = false;
    if (!a_ptrNodes) return;

    for (int slot = 0; slot < a_ptrNodes->size(); ++slot) {
        Node* node = a_ptrNodes->get<Node>(slot);
        if (!node) break;
        DragViewCell* cell = DragViewCell::createWithSize(node->width(), node->height());
        // The node's anchor and position are read before setCellChild replaces them with the
        // centre of the cell.
        cell->setAnchor(node->anchor());
        cell->setPosition(node->position());
        // At first a cell's index is its slot. After a reorder cell 2 may fill slot 0: then
        // m_slotOfCell[2] is 0 and m_cells[0] is cell 2.
        cell->setCellIdx(static_cast<unsigned>(slot));
        cell->setCellSelectedCallBack([this](unsigned a_uCell) { return cellSelectedCallback(a_uCell); });
        cell->setMakeSpaceAtIdxCallBack([this](unsigned a_uCell) { return makeFreeSpaceAtCellPosCallback(a_uCell); });
        cell->setSelectedCellDroppedCallback([this](unsigned a_uCell) { return selectedCellDroppedCallback(a_uCell); });
        cell->setCellChild(node);
        cell->setDataInCellDict(kBatOrderKey, Integer::create(slot + 1));

        addChild(cell, kCellZ);
        // The four lists grow together, so that a slot number or cell index valid in one is valid
        // in all.
        m_cells.emplace_back(cell);
        m_slotOfCell.push_back(slot);
        m_slotGeometry.push_back({cell->boundingBox(), cell->position(), cell->anchor()});
        m_slotStates.push_back(SlotState::Draggable);
    }
}

bool MOXDragView::onTouchBegan(const Touch& a_touch) {
    // Under another screen the grid is hidden, and must not be reordered unseen.
    if (!isShown()) return false;
    m_bFingerDown = true;
    // While a dropped cell is still sliding, the state is not Idle and a new touch picks nothing.
    if (m_eState == DragViewState::Idle && !m_bCellPicked)
        propogateTouchAndStateToCells(TouchEventType::Began, a_touch, m_eState);
    // The delay separates a hold from a tap: the callback checks that the finger is still down and
    // a cell is picked.
    timers().once(kShakeTimer, kShakeDelay, [this](float a_fDelay) { startShakeAnimationWithDelay(a_fDelay); });
    return true;
}

void MOXDragView::onTouchMoved(const Touch& a_touch) {
    if (m_eState == DragViewState::Dropping || !m_bCellPicked) return;
    propogateTouchAndStateToCells(TouchEventType::Moved, a_touch, m_eState);
}

void MOXDragView::onTouchEnded(const Touch& a_touch) {
    m_bFingerDown = false;
    if (m_bCellPicked) propogateTouchAndStateToCells(TouchEventType::Ended, a_touch, m_eState);
    stopShakingCells();
}

// An empty touch will do, because the cells do not read the touch when it ends.
void MOXDragView::onTouchLost() {
    // The finger will not be lifted here, so the picked cell is dropped where it is.
    onTouchEnded({});
}

void MOXDragView::propogateTouchAndStateToCells(TouchEventType a_eType, const Touch& a_touch, DragViewState a_eState) {
    auto* report = Dictionary::create();
    report->set(DragViewEvent::kTouchKey, Boxed<Touch>::create(a_touch));
    report->set(DragViewEvent::kStateKey, Integer::create(static_cast<int>(a_eState)));
    if (a_eType != TouchEventType::Began)
        report->set(DragViewEvent::kSelectedIndexKey, Integer::create(m_iSelectedIndex));
    // Holds the grid until the dispatch is over, even if a listener or the delegate lets go of it
    // meanwhile.
    const Ref<MOXDragView> keep = this;
    switch (a_eType) {
        case TouchEventType::Began: return events().dispatch(DragViewEvent::kTouchBegan, report);
        case TouchEventType::Moved: return events().dispatch(DragViewEvent::kTouchMoved, report);
        case TouchEventType::Ended: return events().dispatch(DragViewEvent::kTouchEnded, report);
    }
}

bool MOXDragView::cellSelectedCallback(unsigned a_uCellIndex) {
    // The first cell to ask is picked; another one under the same touch is refused here.
    if (m_bCellPicked || a_uCellIndex >= m_slotOfCell.size()) return false;
    m_bCellPicked = true;
    m_eState = DragViewState::Dragging;
    m_iSelectedIndex = static_cast<int>(a_uCellIndex);
    const int slot = m_slotOfCell[a_uCellIndex];
    m_ptrPickedCell = m_cells[slot];
    m_ptrPickedCell->setZOrder(ZOrder::kAboveSiblings);
    // All marks are cleared first, so that the picked cell's slot is the only free one.
    resetDragMatrixStates();
    m_slotStates[slot] = SlotState::Free;
    return true;
}

void MOXDragView::startShakeAnimationWithDelay(float /*a_fDelay*/) {
    if (!m_bFingerDown || !m_bCellPicked) return;
    auto* still = Dictionary::create();
    // The key is the slot the picked cell holds now, which is also its place in the list of cells
    // passed along.
    still->set(slotOf(m_ptrPickedCell), Bool::create(true));
    startShakeAnimation(listOf(m_cells), still);
}

void MOXDragView::stopShakingCells() {
    stopShakeAnimation(listOf(m_cells));
}

bool MOXDragView::makeFreeSpaceAtCellPosCallback(unsigned a_uCellIndex) {
    // Besides a drag in progress, this asks that no shift is running: the delegate is called
    // during one, and a request from there would change the lists half way.
    if (m_bMakingRoom || !m_bCellPicked || m_eState != DragViewState::Dragging || a_uCellIndex >= m_slotOfCell.size())
        return false;
    m_bMakingRoom = true;
    shiftDataObjToMakeSpace(m_ptrPickedCell, m_cells[m_slotOfCell[a_uCellIndex]]);
    m_bMakingRoom = false;
    return true;
}

// Moves the free slot to the target one step at a time, carrying the picked cell with it in the
// lists but not on screen. With A B C D and A picked, room at D gives B A C D, then B C A D, then
// B C D A, and slot 3 ends up free.
void MOXDragView::shiftDataObjToMakeSpace(DragViewCell* a_ptrPicked, DragViewCell* a_ptrTarget) {
    // Read once, before the swaps: the target cell itself moves in the last step, and its slot
    // would change under the loop.
    const int target = slotOf(a_ptrTarget);
    const int firstFree = getFreeSlotIndex();
    if (!a_ptrPicked || target < 0 || firstFree < 0) return;
    // Each cell between the free slot and the target moves one slot towards the free one.
    for (int slot = firstFree; slot != target;) {
        const int free = getFreeSlotIndex();
        // The direction comes from where the free slot was at first, so it stays the same for the
        // whole loop.
        slot += firstFree > target ? -1 : 1;
        // The slide comes before the swap, while the neighbour is still found at this slot.
        slideToSlot(m_cells[slot], free);
        swapCellPosInList(slot, free);
        resetDragMatrixStates();
        m_slotStates[slot] = SlotState::Free;
    }
    resetDragMatrixStates();
    m_slotStates[target] = SlotState::Free;
}

bool MOXDragView::selectedCellDroppedCallback(unsigned /*a_uCellIndex*/) {
    if (m_bDropping || !m_bCellPicked) return false;
    m_bDropping = true;
    // Set before the drop, which puts the state back to Idle itself when there is nothing to
    // slide. Set afterwards, it would stay at Dropping and block later touches.
    m_eState = DragViewState::Dropping;
    dropSelectedObjToFreeSlot();
    m_bCellPicked = false;
    if (m_ptrPickedCell) m_ptrPickedCell->setZOrder(kCellZ);
    // Let go only now, since the drop above still needs the picked cell.
    m_ptrPickedCell = nullptr;
    m_bDropping = false;
    return true;
}

void MOXDragView::dropSelectedObjToFreeSlot() {
    const int free = getFreeSlotIndex();
    if (!m_ptrPickedCell || free < 0) {
        m_eState = DragViewState::Idle;
        return;
    }
    const Ref<DragViewCell> picked = m_ptrPickedCell;
    // The picked cell already stands in the free slot, so the lists stay as they are; the call is
    // made because it tells the delegate of the drop.
    swapCellPosInList(slotOf(picked), free);
    slideToSlot(picked, free, act::call([this] {
                    m_eState = DragViewState::Idle;
                    m_iSelectedIndex = -1;
                    resetDragMatrixStates();
                }));
}

void MOXDragView::slideToSlot(DragViewCell* a_ptrCell, int a_iSlot, Action a_then) {
    const DragViewCellData& slot = m_slotGeometry[a_iSlot];
    // The slot's position holds for the slot's own anchor, and the cell may come from a slot with
    // another one.
    a_ptrCell->setAnchor(slot.anchor);
    // A cell can be sent on before its last slide is over; only the newest may run, or two would
    // pull at it.
    a_ptrCell->stopAction(kSlideTag);
    Action slide = act::easeIn(act::moveTo(kSlideSeconds, slot.position), kSlideEasing);
    // An action without a start is the empty default, and then the slide runs alone.
    a_ptrCell->run(a_then.start ? act::sequence({std::move(slide), std::move(a_then)}) : std::move(slide), kSlideTag);
}

void MOXDragView::swapCellPosInList(unsigned a_uFirstSlot, unsigned a_uSecondSlot) {
    // Both cells are held by reference before the lists change, as their old slots no longer lead
    // to them afterwards and the delegate still gets them.
    const Ref<DragViewCell> first = m_cells[a_uFirstSlot];
    const Ref<DragViewCell> second = m_cells[a_uSecondSlot];
    std::swap(m_cells[a_uFirstSlot], m_cells[a_uSecondSlot]);
    m_slotOfCell[first->getCellIdx()] = static_cast<int>(a_uSecondSlot);
    m_slotOfCell[second->getCellIdx()] = static_cast<int>(a_uFirstSlot);
    if (m_ptrDelegate) m_ptrDelegate->cellPositionUpdated(0, 0, first, second);
}

int MOXDragView::getFreeSlotIndex() const {
    const auto free = std::ranges::find(m_slotStates, SlotState::Free);
    return free != m_slotStates.end() ? static_cast<int>(free - m_slotStates.begin()) : -1;
}

void MOXDragView::resetDragMatrixStates() {
    std::ranges::fill(m_slotStates, SlotState::Draggable);
}

// Gives -1 for no cell, or for an index beyond the present data.
int MOXDragView::slotOf(const DragViewCell* a_ptrCell) const {
    if (!a_ptrCell || a_ptrCell->getCellIdx() >= m_slotOfCell.size()) return -1;
    return m_slotOfCell[a_ptrCell->getCellIdx()];
}
