#include "team/staff/MOXStaffAssistantLayer.h"

#include <algorithm>

#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

constexpr int kAssistants = 4;
constexpr const char* kHighlight = "highlight_assistant.png";

std::string headName(int a_iLevel) {
    return engine::format("BTN_assistant_%02d", a_iLevel);
}

} // namespace

MOXStaffAssistantLayer* MOXStaffAssistantLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<MOXStaffAssistantLayer>("MOXStaffAssistantLayer", std::move(a_navigation), std::move(a_hud));
}

bool MOXStaffAssistantLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    for (int level = 1; level <= kAssistants; ++level)
        bindButton(
            headName(level), [this, level](MenuItem* a_ptrSender) { headPressed(a_ptrSender, level); },
            ZOrder::kAboveSiblings);
    if (!MOXStaffMemberLayer::init(StaffMemberTag::Assistant, std::move(a_navigation), std::move(a_hud))) return false;
    for (int level = 1; level <= kAssistants; ++level) addHighlight(*buttonNamed(headName(level)));
    return true;
}

void MOXStaffAssistantLayer::addHighlight(MenuItem& a_head) {
    Sprite* highlight = Sprite::create(kHighlight);
    if (!highlight) return;
    const Node* look = a_head.normalImage();
    highlight->setPosition(look ? look->position() : a_head.size().centre());
    a_head.addChild(highlight, look ? look->zOrder() + 1 : 0);
}

void MOXStaffAssistantLayer::setCurrentAssistantAndList(MOXStaffModel* a_ptrCurrent, const StaffList& a_assistants) {
    m_assistants = a_assistants;
    showCurrentMember(a_ptrCurrent);
    if (!a_ptrCurrent) return;

    setText("staff_asst_name", touppercc(a_ptrCurrent->getLabel()));
    setImage(staffRole(StaffMemberTag::Assistant).avatarElement, a_ptrCurrent->getImage());
    for (const auto& assistant : a_assistants) {
        const std::string head = headName(assistant->getLevel());
        setButtonEnabled(head, assistant->getLevel() != a_ptrCurrent->getLevel());
    }
}

void MOXStaffAssistantLayer::headPressed(MenuItem* a_ptrSender, int a_iLevel) {
    engine::log("me tapped!");
    const auto found = std::ranges::find(m_assistants, a_iLevel, &MOXStaffModel::getLevel);
    if (found == m_assistants.end()) return;
    MOXStaffModel* assistant = *found;
    if (!assistant->getIsPurchased())
        changeScreenButtonCallback(a_ptrSender, assistant);
    else if (m_purchase)
        m_purchase(a_iLevel, assistant->getCurrencyType(), kAssistantAlreadyOwned);
}
