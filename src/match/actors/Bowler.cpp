/*
 * Plays the bowler's wait, delivery and appeal, and turns events set in the skeleton's animations
 * into match events. Style names are reduced to an action, which chooses both the delivery and the
 * wait before it. Kit and looks are coloured by separate calls, so a change of bowler needs only
 * colorBowlerSkin. Both end by returning to the set-up pose, since the new tints do not show until
 * then.
 */
#include "match/actors/Bowler.h"

#include "data/records/CPlayerData.h"
#include "match/MatchEvents.h"

using namespace engine;

namespace {

constexpr auto kColours = e_SkeletonType::Bowler;
constexpr auto kItems = e_SpineType::Bowler;
constexpr float kAsideOffset = -293;
constexpr const char* kAppeal = "Out_Appeal";

/// All the fast bowlers share one action.
std::string actionFor(const std::string& a_strStyle) {
    return a_strStyle == "FastSwing" || a_strStyle == "FastReverseSwing" ? "Fast" : a_strStyle;
}

void announce(int /*a_iTrack*/, const SkeletonEvent& a_event) {
    constexpr std::string_view kCrouch = "react_crouch_";
    const std::string& name = a_event.name;
    if (name == "ballThrow")
        events().dispatch(MatchEvent::kBowlerThrownBall);
    else if (name == "batsmanStance")
        events().dispatch(MatchEvent::kBatsmanStance);
    else if (name.size() > kCrouch.size() && name.starts_with(kCrouch))
        events().dispatch(MatchEvent::kFielderCrouch, String::create(name));
}

} // namespace

Bowler* Bowler::create() {
    return makeInitialised<Bowler>();
}

bool Bowler::init() {
    if (!initSkeleton("bowler")) return false;
    getSkeleton()->setSkin("Bowler_Male");
    getSkeleton()->setCustomEventListener(announce);
    playWaitAnimation();
    return true;
}

void Bowler::playWaitAnimation() {
    const CPlayerData* player = currentBowler();
    const std::string action = player ? actionFor(player->getBowlerAnimationName()) : "";
    // FastSwing has become Fast by now and waits in Fast_wait. An action not listed here, or no
    // bowler at all, falls back to Medium_wait.
    const bool hasOwnWait = action == "Fast" || action == "Slow" || action == "FingerSpin" || action == "WristSpin";
    play((hasOwnWait ? action : "Medium") + "_wait");
}

void Bowler::playBowlerAnimation(const std::string& a_strStyle, const std::string& a_strBallColour) {
    // Only red is tinted here; another colour name leaves the ball as it is. The pose is reset
    // before the action starts, or the red would not show yet.
    if (a_strBallColour == "red") {
        tint(kColours, "ball", "B50000");
        getSkeleton()->setToSetupPose();
    }
    play(actionFor(a_strStyle));
}

void Bowler::playAppealAnimation(float a_fDelay) {
    timers().after(a_fDelay, [this] { play(kAppeal); });
}

void Bowler::resetBowlerAnimation() {
    engine::log("+++++++++reset BowlerAnimation called for bowler++++++++++++");
    getSkeleton()->setToSetupPose();
    playWaitAnimation();
}

void Bowler::setBowlerPosition(bool a_bAside) {
    // Set from the centre, so a second call with the same value does not move him further.
    getSkeleton()->setPosition(size().centre() + Vec2{a_bAside ? kAsideOffset : 0, 0});
}

void Bowler::colorBowler() {
    if (const CTeamData* team = bowlingTeam()) tintShirtAndTrousers(kColours, *team);
    getSkeleton()->setToSetupPose();
}

Actor::Items Bowler::itemsOf(const CPlayerData& a_player) {
    return {{"Bowler_Beard", a_player.getAvatarBeard()},
            {"Bowler_Moustache", a_player.getAvatarMoustache()},
            {"Bowler_Hair", a_player.getAvatarHair()}};
}

void Bowler::colorBowlerSkin() {
    if (const CPlayerData* player = currentBowler()) {
        equip(kItems, itemsOf(*player));
        tintSkinAndFacialHair(kColours, *player);
        // Tinted whatever the hair number, where the batsman leaves out a bald man.
        tint(kColours, "hair", player->getPlayerHair());
    }
    getSkeleton()->setToSetupPose();
}
