#include "team/captain/MOXShareProfilePopup.h"

#include "data/goals/GoalIds.h"
#include "framework/support/GoalEvents.h"
#include "services/analytics/KZEventLogger.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

/// Like the portrait's parts it is taken in the large size, so that the picture is the same on every screen.
constexpr const char* kBackground = "EngineResources/hdr/PlayerComposite/avatar_bg.png";
constexpr float kPreviewWidth = 640;
constexpr float kShareDelay = 1;
constexpr float kCloseDelay = 0.05F;
constexpr int kListenerPriority = 1;

} // namespace

MOXShareProfilePopup* MOXShareProfilePopup::create(NavigationCallback a_navigation, CPlayerData* a_ptrCaptain) {
    return createScreen<MOXShareProfilePopup>("MOXShareProfilePopup", std::move(a_navigation), a_ptrCaptain);
}

bool MOXShareProfilePopup::init(NavigationCallback a_navigation, CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain || !MOXBaseLayer::init(std::move(a_navigation), {})) return false;
    setScreenName(e_ScreenName::ShareProfilePopup);
    m_ptrCaptain = a_ptrCaptain;
    buildScreen("share_profile_popup");
    blockTouchesToLowerLayers(true);
    addPreview();

    listen(
        EventName::kLayerShared, [this](Object* a_ptrResult) { shareFinished(textOf(a_ptrResult) != "false"); },
        kListenerPriority);
    timers().once("share", kShareDelay, [this] {
        const auto notSaved = [popup = Ref<MOXShareProfilePopup>(this)] {
            if (popup->isInScene()) popup->shareFinished(false);
        };
        if (!m_share || !m_share(createPlayerAvatarForSharing(), notSaved)) shareFinished(false);
    });
    return true;
}

void MOXShareProfilePopup::readPicturesAhead(const CPlayerData& a_captain) {
    textures().readAhead(kBackground);
    MOXPlayerNode::readPicturesAhead(a_captain, false, true);
}

Node* MOXShareProfilePopup::createPlayerAvatarForSharing() const {
    Sprite* picture = Sprite::create(kBackground);
    MOXPlayerNode* portrait = MOXPlayerNode::create(m_ptrCaptain, false, true);
    if (!picture || !portrait) return nullptr;
    picture->setAnchor({0, 0});
    // As large as the background, so that the shared picture has all the pixels of both.
    portrait->setScale(1 / director().contentScale());
    portrait->setPosition(picture->size().centre());
    picture->addChild(portrait, 0);
    return picture;
}

void MOXShareProfilePopup::addPreview() {
    Node* picture = createPlayerAvatarForSharing();
    if (!picture) return;
    picture->setScale(kPreviewWidth / picture->width());
    nodeNamed("picture_corner")->addChild(picture);
}

void MOXShareProfilePopup::shareFinished(bool a_bShared) {
    stopListening();
    timers().cancel("share");
    if (a_bShared) {
        dispatchGoalEvents(GoalId::kAvatarShared, EventName::kOwnerGoal);
        eventLogger().logProfileSharedEvent();
    }
    timers().once("close", kCloseDelay, [this] { reportDone(); });
}
