/*
 * Takes the striker through each ball and tells the scene how far he has got. playStanceAnimation
 * opens a ball: it picks his step and lets the stance sequence be used again. The stroke is then
 * played from the stepped position, and playStanceSequence puts him back in the middle. Walks and
 * celebrations raise a running flag at once; the end of an awaited animation, or the stance
 * sequence, lowers it. His first look comes from the items selected for the match, and
 * updateBatsmanColorAndItems later puts on those of the man on strike.
 */
#include "match/actors/Batsman.h"

#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "match/MOXMatchController.h"
#include "match/MatchEvents.h"

using namespace engine;

namespace {

constexpr auto kColours = e_SkeletonType::Batsman;
constexpr auto kItems = e_SpineType::Batsman;
// A man with this hair number gets hair item 0 and no hair tint of his own; other numbers get item
// 1.
constexpr int kBaldHair = 1;
constexpr float kLeftStep = -78;
constexpr float kRightStep = 179;
constexpr double kBallFrame = 0.0333;

/// The animations that keep the next ball waiting.
constexpr std::array<std::string_view, 6> kAwaitedAnimations{"celebration",       "celebration_small",
                                                             "celebration_alt",   "celebration_fifty_alt",
                                                             "celebration_fifty", "stance_taking_guard"};

bool coinFlip() {
    return engine::random().below(2) == 1;
}

/// An outfit or head-wear of his own takes the place of the team's.
bool wearsOutfit() {
    const MatchStartData* match = MOXMatchController::getInstance()->getMatchStartData();
    // Id 0 counts as nothing chosen, and so does the lack of match data; the team's colours are
    // used in both cases.
    return match && match->getSelectedKitOutfitId() != 0;
}

bool wearsHeadWear() {
    const MatchStartData* match = MOXMatchController::getInstance()->getMatchStartData();
    return match && match->getSelectedHeadWearId() != 0;
}

} // namespace

Batsman* Batsman::create(e_BatsmanType a_eType) {
    return makeInitialised<Batsman>(a_eType);
}

bool Batsman::init(e_BatsmanType /*a_eType*/) {
    if (!initSkeleton("batsman")) return false;
    // The suffixes have a fixed order: with both chosen the skin is batter_male_outfit_headwear.
    getSkeleton()->setSkin(std::string("batter_male") + (wearsOutfit() ? "_outfit" : "") +
                           (wearsHeadWear() ? "_headwear" : ""));
    equipSelectedItems();
    // Fallback colours, laid down first so that the striker's own can replace them. With no
    // striker both remain, and a bald striker keeps this hair tint.
    tint(kColours, "skin", "F9BA7F");
    tint(kColours, "hair", "F7B053");
    colorBatsman();
    colorBatsmanKit();
    play("stance_idle", true);

    listen(
        MatchEvent::kBatsmanScoredCentury, [this] { celebrate("celebration", "celebration_alt"); }, 1);
    listen(
        MatchEvent::kBatsmanScoredFifty, [this] { celebrate("celebration_fifty", "celebration_fifty_alt"); }, 2);
    getSkeleton()->setEndListener([this](int) { onTrackEnd(); });
    getSkeleton()->setCustomEventListener([](int, const SkeletonEvent& a_event) {
        if (a_event.name == "shot_completed") events().dispatch(MatchEvent::kBatsmanCompletedShot);
        if (a_event.name == "walk_off_completed") events().dispatch(MatchEvent::kBatsmanWalkedOff);
    });
    return true;
}

Actor::Items Batsman::selectedItems() {
    const MatchStartData* match = MOXMatchController::getInstance()->getMatchStartData();
    if (!match) return {};
    return {{"Bat", match->getSelectedBatId()},
            {"Gloves", match->getSelectedGlovesId()},
            {"Shoes", match->getSelectedShoesId()},
            {"Outfit", match->getSelectedKitOutfitId()}};
}

// Beard and moustache keep their numbers, but hair is reduced to none or some: hair 1 becomes item
// 0, while hair 4 becomes item 1.
Actor::Items Batsman::itemsOf(const CPlayerData& a_player) {
    return {{"Bat", a_player.getBatId()},
            {"Gloves", a_player.getGlovesId()},
            {"Shoes", a_player.getShoesId()},
            {"Batsman_Beard", a_player.getAvatarBeard()},
            {"Batsman_Moustache", a_player.getAvatarMoustache()},
            {"Batsman_Hair", a_player.getAvatarHair() == kBaldHair ? 0 : 1}};
}

void Batsman::equipSelectedItems() {
    // Logs and carries on: selectedItems then gives an empty list, so nothing is put on.
    if (!MOXMatchController::getInstance()->getMatchStartData())
        engine::log(
            "ERROR: Batsman::equipItemWithId failed get the MatchStartData object from the MatchController class.");
    equip(kItems, selectedItems());
}

void Batsman::updateBatsmanColorAndItems() {
    const CPlayerData* player = striker();
    if (!player) return;
    equip(kItems, itemsOf(*player));
    colorBatsman();
}

void Batsman::colorBatsman() {
    if (const CPlayerData* player = striker()) {
        tintSkinAndFacialHair(kColours, *player);
        if (player->getAvatarHair() != kBaldHair) tint(kColours, "hair", player->getPlayerHair());
    }
    // Only the slots go back, which brings out the tints but leaves the bones in their present
    // pose, so a running animation is not disturbed.
    getSkeleton()->setSlotsToSetupPose();
}

void Batsman::colorBatsmanKit() {
    if (const CTeamData* team = battingTeam()) {
        // A chosen outfit or head-wear keeps its own colours; the pads take the team's either way.
        if (!wearsOutfit()) tintShirtAndTrousers(kColours, *team);
        if (!wearsHeadWear()) tint(kColours, "cap", team->getCap());
        tint(kColours, "pads", team->getPads());
    }
    getSkeleton()->setToSetupPose();
}

void Batsman::moveTo(e_BatsmanStepped a_eStep) {
    const float step = a_eStep == e_BatsmanStepped::Left    ? kLeftStep
                       : a_eStep == e_BatsmanStepped::Right ? kRightStep
                                                            : 0;
    // Counted from the centre and not from where he stands, so repeated calls do not add up.
    getSkeleton()->setPosition(size().centre() + Vec2{step, 0});
}

void Batsman::playStanceAnimation(bool a_bFlairAllowed) {
    m_bStanceSequenceStarted = false;
    // The first flip decides whether he steps and the second which way, so with flair he stays put
    // about half the time and goes to each side about a quarter of the time. The step is only
    // noted here; startShot moves him by it.
    if (!a_bFlairAllowed || !coinFlip()) {
        m_eStepping = e_BatsmanStepped::None;
        play("stance_brace");
    } else if (coinFlip()) {
        m_eStepping = e_BatsmanStepped::Left;
        play("flair_step_left");
    } else {
        m_eStepping = e_BatsmanStepped::Right;
        play("flair_step_right");
    }
}

void Batsman::playStanceSequence() {
    // Lowered before the early return, so the next ball is released even when the sequence has
    // already been started.
    m_bAnimationRunning = false;
    if (m_bStanceSequenceStarted) return;
    m_bStanceSequenceStarted = true;
    moveTo(e_BatsmanStepped::None);
    getSkeleton()->setToSetupPose();
    play("stance");
    queue("stance_idle", true);
}

void Batsman::addStanceSequence() {
    if (m_bStanceSequenceStarted) return;
    getSkeleton()->setToSetupPose();
    queue("stance");
    queue("stance_idle", true);
}

void Batsman::playShotAnimation(const std::string& a_strShot, int a_iFrames, bool a_bEarly) {
    TrackEntry* stroke = startShot(a_strShot, false);
    constexpr int kPerfect = 6;
    // A perfect stroke needs no shift, and without a track entry there is nothing to shift.
    if (!stroke || a_iFrames == kPerfect) return;

    constexpr int kWorstTiming = 5;
    // The further the result is below 5, the larger the shift: 5 gives 0 s, 4 gives 0.0333 s and 0
    // gives 0.1665 s; a negative result counts as 0. After an early tap the shift goes on the
    // delay, so the stroke starts later; after a late one it goes on the time, so the stroke
    // starts part-way through.
    const double secondsOff = (kWorstTiming - std::max(a_iFrames, 0)) * kBallFrame;
    (a_bEarly ? stroke->delay : stroke->time) += secondsOff;
}

void Batsman::playShotAnimation(const std::string& a_strShot, bool a_bLoop) {
    startShot(a_strShot, a_bLoop);
}

TrackEntry* Batsman::startShot(const std::string& a_strShot, bool a_bLoop) {
    // Calls off a walk still waiting on its delay, which would otherwise be queued behind this
    // stroke.
    timers().cancelAll();
    moveTo(m_eStepping);
    return getSkeleton()->setAnimation(kTrack, a_strShot, a_bLoop);
}

void Batsman::playGotOutAnimation(float a_fDelay) {
    // Raised now and not when the delay is over, so the next ball waits through the delay as well.
    // It comes down when stance_taking_guard, the last animation queued here, ends.
    m_bAnimationRunning = true;
    timers().after(a_fDelay, [this] {
        queue("out_walk_off");
        playWalkOnAnimation();
    });
}

void Batsman::playWalkOffAnimation(float a_fDelay) {
    m_bAnimationRunning = true;
    timers().after(a_fDelay, [this] {
        moveTo(e_BatsmanStepped::None);
        // This is not an awaited animation, so its end leaves the flag up; a walk on that is
        // played out, or the stance sequence, lowers it.
        queue("out_walk_off");
    });
}

void Batsman::playWalkOnAnimation() {
    m_bAnimationRunning = true;
    moveTo(e_BatsmanStepped::None);
    queue("walk_on");
    queue("stance_taking_guard");
}

void Batsman::setBatsmanToDefaultPose() {
    moveTo(e_BatsmanStepped::None);
    rewind();
    play("stance_idle", true);
}

void Batsman::resetBatsmanAnimation() {
    getSkeleton()->setToSetupPose();
}

void Batsman::celebrate(const char* a_strUsual, const char* a_strAlternative) {
    m_bAnimationRunning = true;
    getSkeleton()->setToSetupPose();
    // Queued, so that the stroke being played is seen to its end first.
    queue(coinFlip() ? a_strAlternative : a_strUsual);
}

void Batsman::onTrackEnd() {
    if (std::ranges::count(kAwaitedAnimations, getSkeleton()->currentAnimation(kTrack)) == 0) return;
    m_bAnimationRunning = false;
    events().dispatch(MatchEvent::kBatsmanCompletedAnimation);
}
