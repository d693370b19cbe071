#include "team/captain/MOXCaptainHomeLayer.h"

#include "services/analytics/KZEventLogger.h"

using namespace engine;

MOXCaptainHomeLayer* MOXCaptainHomeLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 CPlayerData* a_ptrCaptain) {
    return createScreen<MOXCaptainHomeLayer>("MOXCaptainHomeLayer", std::move(a_navigation), std::move(a_hud),
                                             a_ptrCaptain);
}

bool MOXCaptainHomeLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrCaptain = a_ptrCaptain;
    for (const char* button : {"BTN_edit_name", "BTN_skills", "BTN_edit_style", "BTN_edit_appearance", "BTN_stats"})
        bindNavigationButton(button);
    bindButton("BTN_share_avatar", [this](MenuItem* a_ptrSender) {
        engine::log("share profile Btn pressed");
        eventLogger().logViewedSocialEvent(EventSocialType::Facebook);
        changeScreenButtonCallback(a_ptrSender);
    });
    buildScreen("captain_home_layer");
    addAvatar();
    showCaptainName("skill_captain_name", "StarIcon");
    blockTouchesToLowerLayers(true);
    return true;
}
