#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXStaffModel;

/// Asks whether to hire an assistant. It closes on a yes, whether or not the player could pay.
class MOXBuyAssistantPopup : public MOXBaseLayer {
public:
    static MOXBuyAssistantPopup* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                        MOXStaffModel* a_ptrAssistant);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffModel* a_ptrAssistant);

    void setPurchaseAssistantCallback(PurchaseAssistantCallback a_callback) { m_purchase = std::move(a_callback); }

private:
    void confirmPressed(engine::MenuItem* a_ptrSender);

    engine::Ref<MOXStaffModel> m_ptrAssistant;
    PurchaseAssistantCallback m_purchase;
};
