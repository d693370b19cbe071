#include "framework/widgets/ScrollLayer.h"

#include "framework/ScreenState.h"
#include "framework/screens/ZOrder.h"

using namespace engine;

namespace {

/// Swipes begin between these heights, which leaves the upper part of the screen to other widgets.
constexpr float kLowestTouch = -182;
constexpr float kHighestTouch = 1199;
constexpr float kDragSpeed = 0.5F;
/// A swipe of at most this many moves is a flick, and needs only a fraction of the page width.
constexpr int kFlickMoves = 29;
constexpr int kFlickFraction = 8;
constexpr float kSlideSeconds = 0.2F;
constexpr int kFirstDotTag = 35;

constexpr int kLeft = -1;
constexpr int kRight = 1;

} // namespace

ScrollLayer* ScrollLayer::layerWithLayers(const std::vector<Node*>& a_pages, int a_iStartPage, bool a_bWithPageDots,
                                          int a_iPageWidth) {
    auto* pager = make<ScrollLayer>();
    pager->m_iPageWidth = a_iPageWidth;
    pager->m_bWithPageDots = a_bWithPageDots;
    pager->initWithLayers(a_pages, a_iStartPage);
    return pager;
}

void ScrollLayer::initWithLayers(const std::vector<Node*>& a_pages, int a_iStartPage) {
    // A page that is a screen adds the margin itself, on top of that of the screen which holds the pager.
    const ScreenState* screen = ScreenState::getInstance();
    m_fSideMargin = screen->getIsMatchInProgress() ? 0 : screen->getSideMargin();

    for (Node* page : a_pages) {
        if (!page) continue;
        m_pages.emplace_back(page);
        page->setTag(pageCount());
        page->setAnchor(anchor::kBottomLeft);
        addChild(page);
    }
    arrangePages(kLeft);
    moveToPage(a_iStartPage);
    setTouchEnabled(true);
}

void ScrollLayer::moveToPage(int a_iPage) {
    if (a_iPage < 1 || a_iPage > pageCount()) return;
    JumpToPage(a_iPage);
    announcePage();
}

/// Of two pages, a jump to the second leaves the first waiting on its right.
void ScrollLayer::JumpToPage(int a_iPage) {
    // Any page, not only those after the first: a jump back to the first would leave the pager where it was.
    m_iCurrent = a_iPage - 1;
    m_iTurns = 0;
    stopAllActions();
    setPosition({});
    arrangePages(a_iPage > 1 ? kRight : kLeft);
}

/// The pages follow the current one to the right, but for the one before it, which waits on the left. Of two pages the
/// other is both before and after, and waits on the side given.
void ScrollLayer::arrangePages(int a_iWaitingSide) {
    for (int index = 0; index < pageCount(); ++index) {
        // A single page stays in view: as the last page it would wait off screen on the left, leaving the pager empty.
        int place = (index - m_iCurrent + pageCount()) % pageCount();
        if (place > 0 && place == pageCount() - 1) place = pageCount() == 2 ? a_iWaitingSide : kLeft;
        m_pages[index]->setPosition(static_cast<float>((m_iTurns + place) * m_iPageWidth) - m_fSideMargin, 0);
    }
}

void ScrollLayer::repositionForLeftSwiple() {
    arrangePages(kLeft);
}

void ScrollLayer::repositionForRightSwipe() {
    // Of two pages, the one turned from waits on the right: taken to the left end, it would vanish as the turn began.
    arrangePages(kRight);
}

void ScrollLayer::turnPage(int a_iDirection, float a_fSeconds) {
    if (m_bScrolling) return;
    if (pageCount() < 2) return slideToRest(a_fSeconds);

    m_iCurrent = (m_iCurrent + a_iDirection + pageCount()) % pageCount();
    m_iTurns += a_iDirection;
    m_bScrolling = true;
    if (a_iDirection > 0)
        repositionForLeftSwiple();
    else
        repositionForRightSwipe();
    slideToRest(a_fSeconds);
    announcePage();
}

void ScrollLayer::slideToRest(float a_fSeconds) {
    stopAllActions();
    run(act::moveTo(a_fSeconds, {restingX(), 0}));
    timers().once("settle", kSlideSeconds, [this] { m_bScrolling = false; });
}

void ScrollLayer::announcePage() {
    updatePageIndicator();
    if (m_ptrDelegate) m_ptrDelegate->movedToNewPage(m_iCurrent);
}

bool ScrollLayer::onTouchBegan(const Touch& a_touch) {
    if (m_bTouchActive || m_bScrolling || !m_bScrollEnabled || !isShown()) return false;
    m_bTouchActive = a_touch.location.y > kLowestTouch && a_touch.location.y < kHighestTouch;
    m_iMoveCount = 0;
    return m_bTouchActive;
}

void ScrollLayer::onTouchMoved(const Touch& a_touch) {
    const float distance = a_touch.location.x - a_touch.start.x;
    m_bScrolling = true;
    ++m_iMoveCount;
    stopAllActions();
    setPosition(restingX() + distance * kDragSpeed, 0);
}

void ScrollLayer::onTouchEnded(const Touch& a_touch) {
    m_bTouchActive = m_bScrolling = false;
    const float distance = a_touch.location.x - a_touch.start.x;
    const int threshold = m_iMoveCount > kFlickMoves ? m_iPageWidth : m_iPageWidth / kFlickFraction;
    if (std::abs(distance) > static_cast<float>(threshold))
        turnPage(distance < 0 ? 1 : -1, kSlideSeconds);
    else
        slideToRest(kSlideSeconds);
}

void ScrollLayer::onTouchLost() {
    m_bTouchActive = m_bScrolling = false;
    slideToRest(kSlideSeconds);
}

void ScrollLayer::initializePageIndicator(Dictionary* a_ptrEntry, bool a_bFromIndicatorsFolder) {
    if (!m_bWithPageDots) return;
    m_bDotsFromIndicatorsFolder = a_bFromIndicatorsFolder;
    m_ptrDots = Layer::create();
    m_ptrDots->setUserObject(a_ptrEntry);
    updatePageIndicator();
}

void ScrollLayer::addPageIndicatorsToParent(Node* a_ptrParent) {
    a_ptrParent->addChild(m_ptrDots, ZOrder::kAboveSiblings);
}

void ScrollLayer::setPageIndicatorsVisibility(bool a_bVisible) {
    if (m_ptrDots) m_ptrDots->setVisible(a_bVisible);
}

void ScrollLayer::updatePageIndicator() {
    if (!m_ptrDots) return;
    m_ptrDots->removeAllChildren();
    const std::string folder = m_bDotsFromIndicatorsFolder ? "Indicators/" : "";
    for (int index = 0; index < pageCount(); ++index) {
        Sprite* dot =
            Sprite::create(folder + (index == m_iCurrent ? "pagedot_selected.png" : "pagedot_unselected.png"));
        if (!dot) return;
        const int placesFromMiddle = index - pageCount() / 2;
        dot->setX(static_cast<float>(2 * placesFromMiddle) * dot->width());
        dot->setTag(kFirstDotTag + index);
        m_ptrDots->addChild(dot, index);
    }
}
