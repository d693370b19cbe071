#include "season/recruitment/StarListLayer.h"

#include "framework/ScreenState.h"
#include "framework/screens/MOXConfirmationLayer.h"
#include "framework/widgets/VerticalScrollbar.h"

using namespace engine;

namespace {
constexpr float kTableHeight = 1500;
constexpr float kTableTop = 1800;
constexpr int kScrollbarZ = 1000;
} // namespace

void StarListLayer::addTableView(float a_fWidth, float a_fScrollbarOffset, TableView::Source a_source) {
    const ScreenState& screen = *ScreenState::getInstance();
    m_ptrTable = TableView::create({a_fWidth, kTableHeight}, std::move(a_source));
    m_ptrTable->setName("star_table");
    m_ptrTable->setPlacedByAnchor(true);
    m_ptrTable->setAnchor(anchor::kTop);
    m_ptrTable->setPosition(screen.getVisibleCenter().x, screen.getVisibleOrigin().y + kTableTop);
    getContentNode()->addChild(m_ptrTable, ZOrder::kElement);
    getContentNode()->addChild(VerticalScrollbar::create(m_ptrTable, a_fScrollbarOffset), kScrollbarZ);
}

void StarListLayer::askToFinish(const std::string& a_strQuestion, std::function<void()> a_onYes) {
    auto* popup = MOXConfirmationLayer::create(getNavigationCallback(), getHUDCallback());
    if (!popup) return;
    popup->setConfirmationTitleLabel("");
    popup->setConfirmationDescLabel(a_strQuestion);
    popup->setCOnfirmationNoCallback([this, popup] {
        popup->removeFromParent();
        checkAndDisplayHUDs();
    });
    popup->setConfirmationYesCallback([popup, onYes = std::move(a_onYes)] {
        popup->removeFromParent();
        onYes();
    });
    addChild(popup, ZOrder::kTopmost);
    popup->displayConfirmationLayer(true);
}
