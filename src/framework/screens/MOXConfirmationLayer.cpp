/*
 * Puts a yes-or-no question over a screen and passes the answer to callbacks that the owner sets.
 * `init` binds both buttons before it builds the layout, which leaves out unbound ones, and sizes
 * the texts after it, when the panel can be measured.
 */
#include "framework/screens/MOXConfirmationLayer.h"

#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

constexpr const char* kTitle = "confirmation_title_label";
constexpr const char* kDescription = "confirmation_desc_label";
constexpr const char* kNoButton = "BTN_no";

} // namespace

MOXConfirmationLayer* MOXConfirmationLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<MOXConfirmationLayer>("MOXConfirmationLayer", std::move(a_navigation), std::move(a_hud));
}

bool MOXConfirmationLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("FAILED to init MOXConfirmationLayer");
        return false;
    }
    // The member is read at the time of the press, so the owner may set it after creation. A press
    // does not hide the popup; that is left to the callback.
    bindButton("BTN_yes", [this](MenuItem* a_ptrSender) {
        if (m_onYes) m_onYes(a_ptrSender);
    });
    bindButton(kNoButton, [this](MenuItem* a_ptrSender) {
        if (m_onNo) m_onNo(a_ptrSender);
    });
    buildScreen("confirmation_layer");

    const Size panel = sizeOf("PANEL_confirmation");
    // Shares of the panel: one of 600 by 400 gives the title 510 by 120 and the description 510 by
    // 140.
    setTextBox(kTitle, panel.scaled(0.85F, 0.3F));
    setTextBox(kDescription, panel.scaled(0.85F, 0.35F));
    return true;
}

void MOXConfirmationLayer::setConfirmationTitleLabel(const std::string& a_strTitle) {
    setText(kTitle, touppercc(a_strTitle));
}

void MOXConfirmationLayer::setConfirmationDescLabel(const std::string& a_strDescription) {
    setText(kDescription, touppercc(a_strDescription));
}

void MOXConfirmationLayer::displayConfirmationLayer(bool a_bShow) {
    setVisible(a_bShow);
    blockTouchesToLowerLayers(a_bShow);
}

void MOXConfirmationLayer::onKeyReleased(Key a_eKey) {
    if (a_eKey == Key::Back) pressForBackKey(kNoButton);
}
