#include "team/captain/CaptainScreen.h"

#include "framework/EventNames.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/TextUtils.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"

using namespace engine;

namespace {

constexpr float kAvatarScale = 0.75F;
constexpr float kAvatarHeight = 0.685F;
constexpr int kLongestName = 16;
constexpr float kNameWidth = 580;
constexpr int kNameListenerPriority = 30;

} // namespace

void CaptainScreen::addAvatar() {
    nodeNamed("captain_spotlight")->setZOrder(-1);
    m_ptrAvatar = MOXAvatarAnimationLayer::create(m_ptrCaptain);
    if (!m_ptrAvatar) return;
    m_ptrAvatar->setScale(kAvatarScale);
    m_ptrAvatar->setPosition(KZLayoutManager::getInstance()->getPosition(0.5F, kAvatarHeight));
    getContentNode()->addChild(m_ptrAvatar, 0);
}

void CaptainScreen::showCaptainName(const std::string& a_strLabel, const std::string& a_strStar) {
    const auto refresh = [this, a_strLabel, a_strStar] {
        setText(a_strLabel, touppercc(m_ptrCaptain->getFullPlayerNameUptoSize(kLongestName)), kNameWidth);
        placeBeforeLabel(a_strStar, a_strLabel);
    };
    refresh();
    listen(EventName::kPlayerAvatarNameUpdated, refresh, kNameListenerPriority);
}

void CaptainScreen::showLogoInPlaceOfBars() {
    setElementVisible(kLogo, true);
    m_bars.currency = m_bars.bottom = false;
    checkAndDisplayHUDs();
}
