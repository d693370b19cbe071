#include "framework/widgets/MOXDragView.h"

#include "framework/screens/ZOrder.h"
#include "framework/widgets/MOXShakeAnimation.h"

using namespace engine;

namespace {

constexpr int kCellZ = 20;
constexpr float kPickedScale = 1.2F;
constexpr float kShakeDelay = 0.25F;
constexpr float kHoverSeconds = 0.25F;
constexpr float kSlideSeconds = 0.1F;
constexpr float kSlideEasing = 0.1F;
constexpr int kSlideTag = 1;

constexpr const char* kShakeTimer = "shake";
constexpr const char* kHoverTimer = "hover";

} // namespace

MOXDragView::MOXDragView() {
    setTouchEnabled(true);
    engine::log("CONSTRUCTOR finished MOXDragView");
}

MOXDragView::~MOXDragView() {
    engine::log("DESTRUCTOR finished MOXDragView");
}

void MOXDragView::setDragViewData(const std::vector<Node*>& a_nodes) {
    removeAllChildren();
    timers().cancelAll();
    m_cells.clear();
    m_slots.clear();
    m_eState = DragViewState::Idle;
    m_iFreeSlot = m_iHoveredSlot = kNoSlot;

    for (Node* node : a_nodes) {
        auto* cell = make<DragViewCell>(node, static_cast<int>(m_cells.size()) + 1);
        addChild(cell, kCellZ);
        m_cells.emplace_back(cell);
        m_slots.push_back({cell->boundingBox(), cell->position(), cell->anchor()});
    }
}

bool MOXDragView::onTouchBegan(const Touch& a_touch) {
    const int slot = slotAt(a_touch.location);
    if (m_eState != DragViewState::Idle || slot == kNoSlot || !isShown()) return false;

    m_eState = DragViewState::Dragging;
    m_iFreeSlot = slot;
    m_cells[slot]->setZOrder(ZOrder::kAboveSiblings);
    m_cells[slot]->setScale(kPickedScale);
    timers().once(kShakeTimer, kShakeDelay, [this] { MOXShakeAnimation::startShakeAnimation(m_cells, m_iFreeSlot); });
    return true;
}

void MOXDragView::onTouchMoved(const Touch& a_touch) {
    if (m_eState != DragViewState::Dragging) return;
    DragViewCell* picked = m_cells[m_iFreeSlot];
    picked->setPosition(picked->position() + toLocal(a_touch.location) - toLocal(a_touch.previous));
    engine::log("touch moved on index %d X: %f, Y: %f", m_iFreeSlot, picked->position().x, picked->position().y);
    hoverOver(slotAt(a_touch.location));
}

void MOXDragView::onTouchEnded(const Touch& /*a_touch*/) {
    dropSelectedObjToFreeSlot();
}

void MOXDragView::onTouchLost() {
    dropSelectedObjToFreeSlot();
}

int MOXDragView::slotAt(Vec2 a_inScene) const {
    const Vec2 point = toLocal(a_inScene);
    for (int slot = 0; slot < std::ssize(m_slots); ++slot) {
        if (m_slots[slot].rect.contains(point)) return slot;
    }
    return kNoSlot;
}

void MOXDragView::hoverOver(int a_iSlot) {
    if (a_iSlot == m_iHoveredSlot) return;
    m_iHoveredSlot = a_iSlot;
    timers().cancel(kHoverTimer);
    if (a_iSlot != kNoSlot)
        timers().once(kHoverTimer, kHoverSeconds, [this, a_iSlot] { shiftDataObjToMakeSpace(a_iSlot); });
}

void MOXDragView::shiftDataObjToMakeSpace(int a_iTargetSlot) {
    while (m_iFreeSlot != a_iTargetSlot) {
        const int neighbour = m_iFreeSlot + (a_iTargetSlot > m_iFreeSlot ? 1 : -1);
        const int filled = std::exchange(m_iFreeSlot, neighbour);
        swapCellPosInList(neighbour, filled);
        slideToSlot(filled);
    }
}

void MOXDragView::dropSelectedObjToFreeSlot() {
    if (m_eState != DragViewState::Dragging) return;
    m_eState = DragViewState::Dropping;
    hoverOver(kNoSlot);
    timers().cancel(kShakeTimer);
    MOXShakeAnimation::stopShakeAnimation(m_cells);
    for (const auto& cell : m_cells) cell->setRotation(0);

    const int slot = std::exchange(m_iFreeSlot, kNoSlot);
    m_cells[slot]->setScale(1);
    m_cells[slot]->setZOrder(kCellZ);
    slideToSlot(slot);
    timers().after(kSlideSeconds, [this] { m_eState = DragViewState::Idle; });
    swapCellPosInList(slot, slot);
}

void MOXDragView::slideToSlot(int a_iSlot) {
    DragViewCell* cell = m_cells[a_iSlot];
    cell->setAnchor(m_slots[a_iSlot].anchor);
    cell->stopAction(kSlideTag);
    cell->run(act::easeIn(act::moveTo(kSlideSeconds, m_slots[a_iSlot].position), kSlideEasing), kSlideTag);
}

void MOXDragView::swapCellPosInList(int a_iFirstSlot, int a_iSecondSlot) {
    DragViewCell* first = m_cells[a_iFirstSlot];
    DragViewCell* second = m_cells[a_iSecondSlot];
    std::swap(m_cells[a_iFirstSlot], m_cells[a_iSecondSlot]);
    if (m_ptrDelegate) m_ptrDelegate->cellPositionUpdated(first, second);
}
