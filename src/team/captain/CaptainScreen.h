#pragma once

#include "data/records/CPlayerData.h"
#include "framework/screens/MOXBaseLayer.h"

class MOXAvatarAnimationLayer;

/// What the screens about the captain have in common: his avatar over a panel, his name on it, and a way back.
class CaptainScreen : public MOXBaseLayer {
protected:
    /// Stands the avatar in front of the layout's "captain_spotlight".
    void addAvatar();
    /// Shows his name in the label, with the star at its left end, now and whenever it changes.
    void showCaptainName(const std::string& a_strLabel, const std::string& a_strStar);
    /// While a new player makes his captain, the game's logo takes the place of the bars.
    void showLogoInPlaceOfBars();

    static constexpr const char* kLogo = "LOGO_MOX2_horizontal_full";

    engine::Ref<CPlayerData> m_ptrCaptain;
    MOXAvatarAnimationLayer* m_ptrAvatar = nullptr;
};
