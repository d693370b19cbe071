#pragma once

#include "team/staff/MOXStaffMemberLayer.h"

/// The assistants' page: the one at work, and the four to choose from.
class MOXStaffAssistantLayer : public MOXStaffMemberLayer {
public:
    static MOXStaffAssistantLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    void setPurchaseAssistantCallback(PurchaseAssistantCallback a_callback) { m_purchase = std::move(a_callback); }
    void setCurrentAssistantAndList(MOXStaffModel* a_ptrCurrent, const StaffList& a_assistants);

private:
    /// Centred on the head's picture, just above it.
    static void addHighlight(engine::MenuItem& a_head);
    void headPressed(engine::MenuItem* a_ptrSender, int a_iLevel);

    StaffList m_assistants;
    PurchaseAssistantCallback m_purchase;
};
