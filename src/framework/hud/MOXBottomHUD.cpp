#include "framework/hud/MOXBottomHUD.h"

#include <algorithm>

#include "framework/ScreenState.h"
#include "framework/screens/UIOverlaysManager.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace {

struct Slot {
    const char* button;
    bool isShownWhileRecruiting;
};
constexpr Slot kSlots[] = {{"BTN_team", true}, {"BTN_you", true}, {"BTN_goals", false}, {"BTN_ranks", false}};

} // namespace

MOXBottomHUD* MOXBottomHUD::create(NavigationCallback a_navigation, IndicatorQuery a_isLit) {
    return makeInitialised<MOXBottomHUD>(std::move(a_navigation), std::move(a_isLit));
}

bool MOXBottomHUD::init(NavigationCallback a_navigation, IndicatorQuery a_isLit) {
    if (!MOXBaseLayer::init(std::move(a_navigation), nullptr)) {
        engine::log("MOXBottomHUD failed to initialize");
        return false;
    }
    setScreenName(e_ScreenName::BottomHUD);
    m_isLit = std::move(a_isLit);
    for (const Slot& slot : kSlots) bindNavigationButton(slot.button);
    buildScreen("bottom_hud");
    getContentNode()->setY(-ScreenState::getInstance()->getTallMargin());
    return true;
}

void MOXBottomHUD::showBottomHUD(e_ScreenName a_eScreen) {
    showOn(KZShellController::getInstance()->getUIOverlaysManager()->getUIOverlaysLayer(), a_eScreen);
}

void MOXBottomHUD::showOn(Node* a_ptrLayer, e_ScreenName a_eScreen) {
    if (parent() != a_ptrLayer) a_ptrLayer->addChild(this, ZOrder::kBars);
    setVisible(true);
    checkAndSetIndicators();
    modifyBottomHUDForScreen(a_eScreen);
}

void MOXBottomHUD::checkAndSetIndicators() {
    setElementVisible("ICON_goals_achieved", m_isLit && m_isLit(HUDIndicatorType::GoalsAchieved));
}

void MOXBottomHUD::setHUDSlotVisible(unsigned a_uSlot, bool a_bVisible) {
    const Slot& slot = kSlots[std::min<std::size_t>(a_uSlot, std::size(kSlots) - 1)];
    if (MenuItem* item = buttonNamed(slot.button)) item->setVisible(a_bVisible);
}

void MOXBottomHUD::modifyBottomHUDForScreen(e_ScreenName a_eScreen) {
    for (unsigned index = 0; index < std::size(kSlots); ++index)
        setHUDSlotVisible(index, kSlots[index].isShownWhileRecruiting || a_eScreen != e_ScreenName::RecruitHome);
}
