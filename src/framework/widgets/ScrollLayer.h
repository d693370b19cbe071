#pragma once

#include <vector>

#include "engine/Engine.h"

class ScrollLayerDelegate {
public:
    virtual ~ScrollLayerDelegate() = default;
    /// Counted from 0.
    virtual void movedToNewPage(int /*a_iPageIndex*/) {}
};

/// A row of pages that the player swipes through and that wraps around, with dots for the current page. Pages are
/// counted from 1.
class ScrollLayer : public engine::Layer {
public:
    /// Wider than any screen, so that a waiting page is out of sight.
    static constexpr int kPageWidth = 2048;

    static ScrollLayer* layerWithLayers(const std::vector<engine::Node*>& a_pages, int a_iStartPage,
                                        bool a_bWithPageDots, int a_iPageWidth = kPageWidth);
    void setDelegate(ScrollLayerDelegate* a_ptrDelegate) { m_ptrDelegate = a_ptrDelegate; }

    int getCurrentPageNo() const { return m_iCurrent + 1; }
    /// Both are ignored while the pages are moving.
    void moveToNextPage(float a_fSeconds) { turnPage(1, a_fSeconds); }
    void moveToPreviousPage(float a_fSeconds) { turnPage(-1, a_fSeconds); }
    /// Without animation.
    void moveToPage(int a_iPage);

    bool getIsScrollEnabled() const { return m_bScrollEnabled; }
    void setIsScrollEnabled(bool a_bEnabled) { m_bScrollEnabled = a_bEnabled; }
    /// Ends swiping for good.
    void unregisterTouchListener() { setTouchEnabled(false); }

    /// Makes the dots, if the pager has any. With a layout entry, the screen's transition places them.
    void initializePageIndicator(engine::Dictionary* a_ptrEntry, bool a_bFromIndicatorsFolder);
    void addPageIndicatorsToParent(engine::Node* a_ptrParent);
    void setPageIndicatorsVisibility(bool a_bVisible);
    /// Null without dots.
    engine::Node* getPageIndicatorLayer() const { return m_ptrDots; }

protected:
    bool onTouchBegan(const engine::Touch& a_touch) override;
    void onTouchMoved(const engine::Touch& a_touch) override;
    void onTouchEnded(const engine::Touch& a_touch) override;
    void onTouchLost() override;

private:
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    float restingX() const { return static_cast<float>(-m_iTurns * m_iPageWidth); }
    void initWithLayers(const std::vector<engine::Node*>& a_pages, int a_iStartPage);
    /// Puts the given page in view, with no animation and nobody told.
    void JumpToPage(int a_iPage);
    void arrangePages(int a_iWaitingSide);
    /// After a turn to the next page the page before it waits on the left; after a turn back, on the right.
    void repositionForLeftSwiple();
    void repositionForRightSwipe();
    void turnPage(int a_iDirection, float a_fSeconds);
    void slideToRest(float a_fSeconds);
    void announcePage();
    void updatePageIndicator();

    std::vector<engine::Ref<engine::Node>> m_pages;
    engine::Ref<engine::Node> m_ptrDots;
    ScrollLayerDelegate* m_ptrDelegate = nullptr;
    int m_iPageWidth = kPageWidth;
    int m_iCurrent = 0;
    /// Page turns forwards less turns back: the current page stands this many page widths along the row.
    int m_iTurns = 0;
    int m_iMoveCount = 0;
    float m_fSideMargin = 0;
    bool m_bWithPageDots = false;
    bool m_bDotsFromIndicatorsFolder = false;
    bool m_bScrollEnabled = true;
    bool m_bTouchActive = false;
    bool m_bScrolling = false;
};
