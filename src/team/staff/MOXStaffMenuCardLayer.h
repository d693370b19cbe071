#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXStaffModel;

/// One staff member's card on the staff menu, which opens his page.
class MOXStaffMenuCardLayer : public MOXBaseLayer {
public:
    static MOXStaffMenuCardLayer* create(bool a_bAssistant);
    bool init(bool a_bAssistant);

    void setupMenuCardView(MOXStaffModel* a_ptrMember, NavigationCallback a_navigation);
    /// The assistant's card has no such mark.
    void setUpgradeIndicatorVisible(bool a_bVisible);

private:
    NavigationCallback m_menuNavigation;
    engine::Ref<MOXStaffModel> m_ptrMember;
    engine::Ref<engine::MenuItem> m_ptrItem;
};
