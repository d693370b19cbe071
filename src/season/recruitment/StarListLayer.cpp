#include "season/recruitment/StarListLayer.h"

#include "framework/ScreenState.h"

using namespace engine;

namespace {
constexpr float kTableHeight = 1500;
constexpr float kTableTop = 1800;
} // namespace

void StarListLayer::addTableView(float a_fWidth, float a_fScrollbarOffset, TableView::Source a_source) {
    const ScreenState& screen = *ScreenState::getInstance();
    m_ptrTable = TableView::create({a_fWidth, kTableHeight}, std::move(a_source));
    m_ptrTable->setName("star_table");
    addScrollingTable(m_ptrTable, {screen.getVisibleCenter().x, screen.getVisibleOrigin().y + kTableTop},
                      a_fScrollbarOffset);
}
