#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXStaffModel;

/// Asks whether to hire an assistant.
class MOXBuyAssistantPopup : public MOXBaseLayer {
public:
    static MOXBuyAssistantPopup* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                        MOXStaffModel* a_ptrAssistant);

    void setPurchaseAssistantCallback(PurchaseAssistantCallback a_callback);
};
