#include "team/staff/MOXBuyAssistantPopup.h"

#include "data/staff/MOXStaffModel.h"
#include "economy/PriceTag.h"
#include "framework/support/TextUtils.h"

using namespace engine;

MOXBuyAssistantPopup* MOXBuyAssistantPopup::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   MOXStaffModel* a_ptrAssistant) {
    return createScreen<MOXBuyAssistantPopup>("MOXBuyAssistantPopup", std::move(a_navigation), std::move(a_hud),
                                              a_ptrAssistant);
}

bool MOXBuyAssistantPopup::init(NavigationCallback a_navigation, HUDCallback a_hud, MOXStaffModel* a_ptrAssistant) {
    if (!a_ptrAssistant || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrAssistant = a_ptrAssistant;
    setScreenName(e_ScreenName::BuyAssistantPopup);
    blockTouchesToLowerLayers(true);
    bindButton("BTN_confirm_buy", [this](MenuItem* a_ptrSender) { confirmPressed(a_ptrSender); });
    buildScreen("buy_assistant_popup");

    setImage("assistant_image", a_ptrAssistant->getImage());
    setText("assistant_name_label", touppercc(a_ptrAssistant->getLabel()));
    setBalancedTextBox("assistant_skills_pitch_label", sizeOf("PANEL_confirmation").scaled(0.8F, 0.8F));

    showPrice(*this, {"assistant_cost_val_label", "assistant_cost_sp"}, a_ptrAssistant->getPrice(),
              a_ptrAssistant->getCurrencyType());
    return true;
}

void MOXBuyAssistantPopup::confirmPressed(MenuItem* a_ptrSender) {
    if (m_purchase)
        m_purchase(m_ptrAssistant->getLevel(), m_ptrAssistant->getCurrencyType(), m_ptrAssistant->getPrice());
    changeScreenButtonCallback(a_ptrSender);
}
