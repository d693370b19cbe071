/*
 * Runs a bar of four navigation buttons and adapts it to the screen it is shown over. The rows of
 * kSlots number the buttons: init stores each number as a tag, a press is checked against it, and
 * the same rows decide which buttons a screen gets. Showing attaches the bar if need be and then
 * refreshes the light and the buttons. Hiding only makes it invisible, so it stays attached for
 * the next time.
 */
#include "framework/hud/MOXBottomHUD.h"

#include <algorithm>

#include "framework/screens/UIOverlaysManager.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace {

struct Slot {
    const char* button;
    bool isShownWhileRecruiting;
};
// The order is the slot number that callers pass to setHUDSlotVisible.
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
    for (const Slot& slot : kSlots)
        bindButton(slot.button, [this](MenuItem* a_ptrSender) { slotPressedCallback(a_ptrSender); });
    buildScreen("bottom_hud");
    // Tags can be given only after buildScreen, which makes the buttons. A button that the layout
    // lacks is passed over.
    for (int index = 0; index < std::ssize(kSlots); ++index)
        if (MenuItem* item = buttonNamed(kSlots[index].button)) item->setTag(index);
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

void MOXBottomHUD::hideBottomHUD() {
    hideFrom(KZShellController::getInstance()->getUIOverlaysManager()->getUIOverlaysLayer());
}

void MOXBottomHUD::hideFrom(const Node* a_ptrLayer) {
    if (a_ptrLayer && parent() == a_ptrLayer && a_ptrLayer->child(name())) setVisible(false);
}

// Without a query the light is put out. General is asked about too, but setHUDIndicatorVisible
// ignores the answer.
void MOXBottomHUD::checkAndSetIndicators() {
    if (!m_isLit) return setHUDIndicatorVisible(static_cast<unsigned>(HUDIndicatorType::GoalsAchieved), false);
    for (const auto type : {HUDIndicatorType::General, HUDIndicatorType::GoalsAchieved})
        setHUDIndicatorVisible(static_cast<unsigned>(type), m_isLit(type));
}

void MOXBottomHUD::setHUDIndicatorVisible(unsigned a_uIndicator, bool a_bVisible) {
    if (a_uIndicator == static_cast<unsigned>(HUDIndicatorType::GoalsAchieved))
        setElementVisible("ICON_goals_achieved", a_bVisible);
}

// A tag outside 0 to 3 is dropped, a negative one included, before it is turned into an unsigned
// slot.
void MOXBottomHUD::slotPressedCallback(MenuItem* a_ptrSender) {
    if (a_ptrSender && a_ptrSender->tag() >= 0 && a_ptrSender->tag() < std::ssize(kSlots))
        performBtnAction(a_ptrSender, static_cast<unsigned>(a_ptrSender->tag()));
}

void MOXBottomHUD::performBtnAction(Node* a_ptrSender, unsigned /*a_uSlot*/) {
    changeScreenButtonCallback(a_ptrSender);
}

// Slot 7, for example, is cut to 3, the last row.
void MOXBottomHUD::setHUDSlotVisible(unsigned a_uSlot, bool a_bVisible) {
    const Slot& slot = kSlots[std::min<std::size_t>(a_uSlot, std::size(kSlots) - 1)];
    if (MenuItem* item = buttonNamed(slot.button)) item->setVisible(a_bVisible);
}

// Sets all four slots: on RecruitHome slots 2 and 3 go, and any other screen brings every button
// back. A slot that a caller wants hidden must therefore be hidden after the bar is shown, not
// before.
void MOXBottomHUD::modifyBottomHUDForScreen(e_ScreenName a_eScreen) {
    for (unsigned index = 0; index < std::size(kSlots); ++index)
        setHUDSlotVisible(index, kSlots[index].isShownWhileRecruiting || a_eScreen != e_ScreenName::RecruitHome);
}
