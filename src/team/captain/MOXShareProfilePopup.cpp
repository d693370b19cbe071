/*
 * Builds a framed print of the captain, puts it on screen, and a second later hands a separately
 * built copy to the share callback. The outcome comes back by one of three routes: the
 * kLayerShared event, the callback's failure function, or the callback returning false. They all
 * meet in shareFinished, which records a successful share and then closes the popup after a short
 * delay. The callback is set after creation, so it has to be in place before the "share" timer
 * fires.
 */
#include "team/captain/MOXShareProfilePopup.h"

#include "data/goals/GoalIds.h"
#include "framework/ScreenState.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/GoalEvents.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/ShellGameData.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "share_profile_popup";
/// Like the portrait's parts it is taken in the large size, so that the picture is the same on every screen.
constexpr const char* kBackground = "EngineResources/hdr/PlayerComposite/avatar_bg.png";
constexpr float kShareDelay = 1;
/// Frames this tall take the large pictures, whose portrait fills the background from its corner.
constexpr float kTallFrame = 1920;
/// The white frame round the preview: wider at the foot, like a print.
constexpr float kFrameSide = 30;
constexpr float kFrameFoot = 110;
constexpr float kPreviewHeight = 0.685F;
constexpr float kPreviewScale = 0.9F;
constexpr float kLargePicturesScale = 1.78F;
constexpr float kCloseDelay = 0.05F;
constexpr int kListenerPriority = 1;
constexpr bool kExtended = false;
constexpr bool kHighResolution = true;

/// The captain's portrait, whose parts follow his looks.
std::vector<std::string> drawnFromData() {
    // Without a loaded game or a captain the list is empty. The two flags must match those given
    // to MOXPlayerNode::create below, or the pictures declared would differ from those drawn.
    const ShellGameData* game = loadedGame();
    const CPlayerData* captain = game ? game->captain() : nullptr;
    return captain ? MOXPlayerNode::picturesDrawn(*captain, kExtended, kHighResolution) : std::vector<std::string>{};
}
// Takes the function and not its result, since no captain has been loaded when statics are
// initialised.
const DeclaredPictures kDeclared{kLayout, drawnFromData};

} // namespace

MOXShareProfilePopup* MOXShareProfilePopup::create(NavigationCallback a_navigation, CPlayerData* a_ptrCaptain) {
    return createScreen<MOXShareProfilePopup>("MOXShareProfilePopup", std::move(a_navigation), a_ptrCaptain);
}

bool MOXShareProfilePopup::init(NavigationCallback a_navigation, CPlayerData* a_ptrCaptain) {
    // A null captain is refused before the base is set up, so the methods below use m_ptrCaptain
    // unchecked.
    if (!a_ptrCaptain || !MOXBaseLayer::init(std::move(a_navigation), {})) return false;
    setScreenName(e_ScreenName::ShareProfilePopup);
    m_ptrCaptain = a_ptrCaptain;
    buildScreen(kLayout);
    blockTouchesToLowerLayers(true);
    // Has to follow buildScreen, because it moves the layout's "sharing_plate".
    addPreview();

    // Any answer text other than "false" counts as shared.
    listen(
        EventName::kLayerShared, [this](Object* a_ptrResult) { shareFinished(textOf(a_ptrResult) != "false"); },
        kListenerPriority);
    timers().once("share", kShareDelay, [this] {
        // The Ref keeps the popup alive until the sharer drops this function, which may be after
        // the popup has left the scene. The scene check then makes a late failure do nothing.
        const auto notSaved = [popup = Ref<MOXShareProfilePopup>(this)] {
            if (popup->isInScene()) popup->shareFinished(false);
        };
        if (!m_share || !m_share(createPlayerAvatarForSharing(), notSaved)) shareFinished(false);
    });
    return true;
}

// Makes new nodes on every call, so the preview and the shared picture each have their own. Null
// when either the background or the portrait cannot be made.
Node* MOXShareProfilePopup::createPlayerAvatarForSharing() const {
    Sprite* picture = Sprite::create(kBackground);
    MOXPlayerNode* portrait = MOXPlayerNode::create(m_ptrCaptain, kExtended, kHighResolution);
    if (!picture || !portrait) return nullptr;
    picture->setAnchor({0, 0});
    // As large as the background, so that the shared picture has all the pixels of both.
    portrait->setScale(1 / director().contentScale());
    // A frame 1919 high centres the portrait on the background; one of exactly 1920 already lines
    // up the corners.
    if (director().frameSize().height < kTallFrame) {
        portrait->setAnchor(anchor::kCentre);
        portrait->setPosition(picture->size().centre());
    } else {
        portrait->setAnchor({0, 0});
        portrait->setPosition(0, 0);
    }
    picture->addChild(portrait, 0);
    return picture;
}

// The picture sits at the holder's origin and the white frame reaches out round it. A 400 by 600
// picture gets a frame of 460 by 740, which shows 30 at the sides and top and 110 at the foot. If
// there is no picture, the plate stays where the layout put it.
void MOXShareProfilePopup::addPreview() {
    Node* picture = createPlayerAvatarForSharing();
    if (!picture) return;
    const Size size = picture->size();
    auto* frame = DrawNode::create();
    frame->addRect({0, 0, size.width + 2 * kFrameSide, size.height + kFrameSide + kFrameFoot}, kWhite);
    frame->setPosition(-kFrameSide, -kFrameFoot);
    Node* holder = Node::create();
    holder->setName("picture_holder");
    holder->addChild(frame, 2);
    holder->addChild(picture, 3);

    const ScreenState* screen = ScreenState::getInstance();
    const bool large = screen->getIsUsingHDAssets();
    // 0.9 for the ordinary pictures, 0.9 * 1.78 = 1.602 for the large ones.
    const float scale = large ? kPreviewScale * kLargePicturesScale : kPreviewScale;
    const Vec2 centre = screen->getVisibleOrigin() + screen->getVisibleSize().at(0.5F, kPreviewHeight);
    holder->setScale(scale);
    // Centres the picture and not the frame: at scale 0.9 a 400 by 600 picture puts the holder 180
    // left of and 270 below the centre.
    holder->setPosition(centre - Vec2{size.width, size.height} * (scale / 2));
    getContentNode()->addChild(holder, INT_MAX - 1);
    // Just below the print.
    nodeNamed("sharing_plate")->setPosition(centre - Vec2{0, scale * (size.height / 2 + kFrameFoot + 2 * kFrameSide)});
}

// Listening and the "share" timer stop first, so that an answer which comes before the timer does
// not start a share afterwards, and a second event is not counted as another share.
void MOXShareProfilePopup::shareFinished(bool a_bShared) {
    stopListening();
    timers().cancel("share");
    if (a_bShared) {
        dispatchGoalEvents(GoalId::kAvatarShared, EventName::kOwnerGoal);
        eventLogger().logProfileSharedEvent();
    }
    timers().once("close", kCloseDelay, [this] { reportDone(); });
}
