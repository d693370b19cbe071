/*
 * Gives the special bat popups common element names and helpers for building, fitting and filling
 * their layouts, plus a shared answer to the back key.
 */
#pragma once

#include <string>

#include "framework/screens/MOXBaseLayer.h"

// Declared without its values, which is enough to pass a result on; code that names a result needs
// the full definition.
enum class e_SpeciBatCheckResult;

/// What the special bat's two popups share: their panel, their title and the back key.
class SpecialBatPopup : public MOXBaseLayer {
protected:
    static constexpr const char* kOkayButton = "BTN_okay";
    static constexpr const char* kTitle = "blockchain_bat_popup_title_label";
    static constexpr const char* kBatPlaceholder = "blockchain_bat_image_placeholder";

    static void logCheckAction(e_SpeciBatCheckResult a_eResult);

    void buildPopup(const std::string& a_strLayout, e_ScreenName a_eScreen);
    void fitTitle(const char* a_strLabel);
    void setTitle(const char* a_strLabel, const std::string& a_strText);
    void fitDescription(const char* a_strLabel, float a_fShareOfWidth);
    void showBat(const std::string& a_strBatId);

    void onKeyReleased(engine::Key a_eKey) override;
};
