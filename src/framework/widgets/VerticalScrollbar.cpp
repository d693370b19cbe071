/*
 * Redraws a bar beside a scroll view on each update, from the view's offset and content height.
 * The bar's length is the visible share of the content, and it shortens while the view is pulled
 * past an end.
 */
#include "framework/widgets/VerticalScrollbar.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kBarColor = kWhite.withAlpha(150);
constexpr float kBarWidth = 20;

} // namespace

VerticalScrollbar* VerticalScrollbar::create(ScrollView* a_ptrView, float a_fOffsetX) {
    return makeInitialised<VerticalScrollbar>(a_ptrView, a_fOffsetX);
}

bool VerticalScrollbar::init(ScrollView* a_ptrView, float a_fOffsetX) {
    if (!a_ptrView) return false;
    m_ptrView = a_ptrView;
    m_fOffsetX = a_fOffsetX;
    m_ptrBar = ColorLayer::create(kBarColor);
    m_ptrBar->setPlacedByAnchor(true);
    m_ptrBar->setAnchor(anchor::kBottomRight);
    addChild(m_ptrBar);
    update(0);
    setUpdating(true);
    return true;
}

void VerticalScrollbar::update(float /*a_fSeconds*/) {
    const Rect view = m_ptrView->boundingBox();
    const float hiddenHeight = m_ptrView->contentHeight() - m_ptrView->height();
    // Content that fits needs no bar, and must not reach the division below.
    if (hiddenHeight <= 0) return m_ptrBar->setSize({kBarWidth, 0});

    // 0 at the bottom of the list and 1 at its top; beyond those the view is being pulled past an end.
    const float progress = std::clamp(-m_ptrView->offset() / hiddenHeight, -1.0F, 2.0F);
    const float withinList = std::clamp(progress, 0.0F, 1.0F);
    // With 600 hidden, an offset of 150 gives progress -0.25, withinList 0 and squeeze 0.75: the
    // bar rests at the bottom at three quarters of its length.
    const float squeeze = 1 - std::abs(progress - withinList);
    const float length = view.size.height * m_ptrView->height() / m_ptrView->contentHeight() * squeeze;

    m_ptrBar->setSize({kBarWidth, length});
    m_ptrBar->setPosition(view.maxX() + m_fOffsetX, view.minY() + withinList * (view.size.height - length));
}
