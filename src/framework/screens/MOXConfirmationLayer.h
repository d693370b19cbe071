#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// The yes-or-no popup. A screen adds one above its own elements, hides it, and shows it when it has a question.
class MOXConfirmationLayer : public MOXBaseLayer {
public:
    static MOXConfirmationLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    void setConfirmationYesCallback(engine::MenuCallback a_callback) { m_onYes = std::move(a_callback); }
    /// The back key answers "no" too, even while the popup is hidden.
    void setCOnfirmationNoCallback(engine::MenuCallback a_callback) { m_onNo = std::move(a_callback); }
    void setConfirmationTitleLabel(const std::string& a_strTitle);
    void setConfirmationDescLabel(const std::string& a_strDescription);
    /// While it shows, no touch reaches what lies below.
    void displayConfirmationLayer(bool a_bShow);

protected:
    void onKeyReleased(engine::Key a_eKey) override;

private:
    engine::MenuCallback m_onYes;
    engine::MenuCallback m_onNo;
};
