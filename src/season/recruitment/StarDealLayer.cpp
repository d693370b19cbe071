#include "season/recruitment/StarDealLayer.h"

#include "framework/KZSoundManager.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/Placement.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {
constexpr float kPopDelay = 0.2F;
constexpr float kPopSeconds = 0.35F;
constexpr float kPortraitScale = 1.4F;
} // namespace

bool StarDealLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar,
                         std::string a_strExitButton) {
    m_ptrStar = a_ptrStar;
    m_strExitButton = std::move(a_strExitButton);
    return a_ptrStar && MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud));
}

void StarDealLayer::settle(const std::string& a_strHelpKey, const std::string& a_strName) {
    m_bSettled = true;
    switchHelp(a_strHelpKey, {a_strName});
    if (!getHelpHUD()) leave();
}

void StarDealLayer::celebrateSigning(const std::string& a_strName) {
    transitionOutAllChildren();
    Sprite* rays = spriteOf("IMAGE_star_signed_rays.png");
    placeIn(rays, MOXPlayerNode::create(m_ptrStar, false, false), {0.5, 0.22}, anchor::kBottom, kPortraitScale);
    placeIn(rays, spriteOf("TITLE_star_signed.png"), {0.5, 0.16});
    rays->setPosition(KZLayoutManager::getInstance()->getPosition(0.5F, 0.66F));
    rays->setScale(0);
    rays->run(act::sequence({act::delay(kPopDelay), act::easeBackOut(act::scaleTo(kPopSeconds, 1))}));
    getContentNode()->addChild(rays, ZOrder::kElement);
    KZSoundManager::sharedManager()->playSoundEffect("fanfare");
    settle("player_negotiations_screen_offer_accepted", a_strName);
}

void StarDealLayer::setHelpHUDVisible(bool a_bOpen) {
    if (m_bSettled && !a_bOpen) return leave();
    MOXBaseLayer::setHelpHUDVisible(a_bOpen);
}
