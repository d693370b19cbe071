#include "team/staff/MOXStaffAssistantLayer.h"

#include <algorithm>

#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

constexpr int kAssistants = 4;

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
    return MOXStaffMemberLayer::init(StaffMemberTag::Assistant, std::move(a_navigation), std::move(a_hud));
}

void MOXStaffAssistantLayer::setCurrentAssistantAndList(MOXStaffModel* a_ptrCurrent, const StaffList& a_assistants) {
    m_assistants = a_assistants;
    showCurrentMember(a_ptrCurrent);
    if (!a_ptrCurrent) return;

    setText("staff_asst_name", touppercc(a_ptrCurrent->getLabel()));
    setImage(staffRole(StaffMemberTag::Assistant).avatarElement, a_ptrCurrent->getImage());
    for (const auto& assistant : a_assistants) {
        const std::string head = headName(assistant->getLevel());
        const bool isAtWork = assistant->getLevel() == a_ptrCurrent->getLevel();
        setButtonEnabled(head, !isAtWork);
        setElementVisible(head + "_highlight", isAtWork);
        setElementVisible(head + "_lock", !assistant->getIsPurchased());
        setText(head + "_name", touppercc(assistant->getLabel()));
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
