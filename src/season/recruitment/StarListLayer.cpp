/*
 * Places a table of fixed height on the screen and lays a fade sprite over its foot. addTableView
 * must run before reloadTable, which uses the table without a check; both end by deciding again
 * whether the fade shows.
 */
#include "season/recruitment/StarListLayer.h"

#include "framework/ScreenState.h"

using namespace engine;

namespace {
constexpr float kTableHeight = 1500;
constexpr float kTableTop = 1800;
constexpr const char* kListFade = "FADE_star_list.png";
} // namespace

void StarListLayer::addTableView(float a_fWidth, float a_fScrollbarOffset, TableView::Source a_source) {
    const ScreenState& screen = *ScreenState::getInstance();
    m_ptrTable = TableView::create({a_fWidth, kTableHeight}, std::move(a_source));
    m_ptrTable->setName("star_table");
    const Vec2 top{screen.getVisibleCenter().x, screen.getVisibleOrigin().y + kTableTop};
    addScrollingTable(m_ptrTable, top, a_fScrollbarOffset);

    m_ptrFade = Sprite::create(kListFade);
    // Without the image the list still works, as showFadeIfListOverflows skips a null fade.
    if (!m_ptrFade) return;
    m_ptrFade->setAnchor(anchor::kBottom);
    // The table's foot: 1800 - 1500 = 300 above the visible origin.
    m_ptrFade->setPosition(top - Vec2{0, kTableHeight});
    getContentNode()->addChild(m_ptrFade, ZOrder::kElement + 1);
    showFadeIfListOverflows();
}

void StarListLayer::reloadTable() {
    m_ptrTable->reload();
    showFadeIfListOverflows();
}

void StarListLayer::showFadeIfListOverflows() {
    if (m_ptrFade) m_ptrFade->setVisible(m_ptrTable->contentHeight() > m_ptrTable->height());
}
