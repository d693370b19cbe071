/*
 * Turns the touch events of a grid into the behaviour of one cell: being picked up, following the
 * finger, asking for room and being dropped. Each event's dictionary is unpacked by a listener,
 * which ignores a report without a touch and passes the rest to the matching handler. Every cell
 * hears the same events, so a handler first checks whether the touch concerns this cell. The cell
 * changes only itself; the order of the cells is left to the grid, which it asks through three
 * callbacks. The hover time is started by a move but counted in update.
 */
#include "framework/widgets/DragViewCell.h"

using namespace engine;

namespace {

constexpr int kListenerPriority = 3;
constexpr float kPickedScale = 1.2F;

/// What the grid sent with a touch; null when the data is not the grid's.
struct TouchReport {
    const Touch* touch = nullptr;
    DragViewState state = DragViewState::Idle;
    int selectedIndex = -1;
};

TouchReport unpack(Object* a_ptrData) {
    const auto* report = cast<Dictionary>(a_ptrData);
    if (!report) return {};
    const auto* touch = cast<Boxed<Touch>>(report->find(DragViewEvent::kTouchKey));
    // The touch is a pointer into the boxed value, so it is good only while the event's dictionary
    // lives. A report without a selected index, as when a touch begins, gives -1.
    return {touch ? &touch->value() : nullptr,
            static_cast<DragViewState>(unbox<int>(report->find(DragViewEvent::kStateKey))),
            unbox<int>(report->find(DragViewEvent::kSelectedIndexKey), -1)};
}

} // namespace

DragViewCell::DragViewCell() {
    engine::log("CONSTRUCTOR finished DragViewCell");
}

DragViewCell::~DragViewCell() {
    engine::log("DESTRUCTOR finished DragViewCell");
}

DragViewCell* DragViewCell::createWithSize(float a_fWidth, float a_fHeight) {
    return makeInitialised<DragViewCell>(a_fWidth, a_fHeight);
}

bool DragViewCell::init(float a_fWidth, float a_fHeight) {
    setSize({a_fWidth, a_fHeight});
    m_ptrCellDict = Dictionary::create();
    listen(
        DragViewEvent::kTouchBegan, [this](Object* a_ptrData) { touchBeganEventListener(a_ptrData); },
        kListenerPriority);
    listen(
        DragViewEvent::kTouchMoved, [this](Object* a_ptrData) { touchMovedEventListener(a_ptrData); },
        kListenerPriority);
    listen(
        DragViewEvent::kTouchEnded, [this](Object* a_ptrData) { touchEndedEventListener(a_ptrData); },
        kListenerPriority);
    setUpdating(true);
    return true;
}

void DragViewCell::setCellChild(Node* a_ptrChild) {
    // The old child has to go before the member is overwritten, since nothing else here remembers
    // it.
    if (m_ptrChild) removeChild(m_ptrChild);
    m_ptrChild = a_ptrChild;
    if (!a_ptrChild) return;
    a_ptrChild->setAnchor(anchor::kCentre);
    a_ptrChild->setPosition(size().centre());
    addChild(a_ptrChild);
}

void DragViewCell::setDataInCellDict(const std::string& a_strKey, Object* a_ptrValue) {
    m_ptrCellDict->set(a_strKey, a_ptrValue);
}

Object* DragViewCell::getDataForKeyInCellDict(const std::string& a_strKey) const {
    return m_ptrCellDict->find(a_strKey);
}

bool DragViewCell::isTouchInNode(const Touch& a_touch) const {
    // The bounding box is in the parent's coordinates, so the touch is converted to those too. A
    // cell outside a grid is never hit.
    return parent() && boundingBox().contains(parent()->toLocal(a_touch.location));
}

void DragViewCell::touchBeganEventListener(Object* a_ptrData) {
    if (const TouchReport report = unpack(a_ptrData); report.touch)
        onTouchBeganInParentView(*report.touch, report.state);
}

void DragViewCell::touchMovedEventListener(Object* a_ptrData) {
    if (const TouchReport report = unpack(a_ptrData); report.touch)
        onTouchMoveInParentView(*report.touch, report.state, report.selectedIndex);
}

void DragViewCell::touchEndedEventListener(Object* a_ptrData) {
    if (const TouchReport report = unpack(a_ptrData); report.touch)
        onTouchEndedInParentView(*report.touch, report.state, report.selectedIndex);
}

void DragViewCell::onTouchBeganInParentView(const Touch& a_touch, DragViewState a_eState) {
    if (a_eState != DragViewState::Idle || !isTouchInNode(a_touch)) return;
    // The reported state was taken before any cell was picked, so two overlapping cells can both
    // get this far. The grid's answer decides: it refuses a second pick, and that cell does not
    // follow the finger.
    m_bIsPicked = m_onSelected && m_onSelected(m_uCellIdx);
    setScale(kPickedScale);
}

void DragViewCell::onTouchMoveInParentView(const Touch& a_touch, DragViewState a_eState, int /*a_iSelectedIndex*/) {
    if (a_eState != DragViewState::Dragging) return;
    if (!isTouchInNode(a_touch)) {
        // Leaving early starts the count afresh: two visits of 0.2 seconds do not add up to the
        // 0.25 needed.
        if (m_fHoverTime < kHoverSeconds) stopHovering();
        return;
    }
    if (!m_bIsPicked) {
        // Only marks the hover; update does the counting, so a finger that rests without moving
        // still counts.
        m_bHovering = true;
        return;
    }
    // The card follows the finger only while the finger is on it.
    setPosition(position() + parent()->toLocal(a_touch.location) - parent()->toLocal(a_touch.previous));
    engine::log("touch moved on index %d X: %f, Y: %f", static_cast<int>(m_uCellIdx), position().x, position().y);
}

void DragViewCell::onTouchEndedInParentView(const Touch& /*a_touch*/, DragViewState /*a_eState*/,
                                            int /*a_iSelectedIndex*/) {
    // Runs in every cell, wherever the finger was lifted, so that each one loses its hover and its
    // scale. Each also reports a drop, of which the grid acts on the first and refuses the others.
    m_bIsPicked = false;
    if (m_fHoverTime < kHoverSeconds) stopHovering();
    setScale(1);
    if (m_onDropped) m_onDropped(m_uCellIdx);
}

void DragViewCell::update(float a_fSeconds) {
    if (!m_bHovering) return;
    m_fHoverTime += a_fSeconds;
    if (m_fHoverTime < kHoverSeconds) return;
    // Cleared before the grid is asked, so one hover asks once; another count needs a new move
    // over the cell. With frames of 0.1 seconds the request comes on the third, at 0.3.
    stopHovering();
    if (m_onMakeSpace) m_onMakeSpace(m_uCellIdx);
}

void DragViewCell::stopHovering() {
    m_bHovering = false;
    m_fHoverTime = 0;
}
