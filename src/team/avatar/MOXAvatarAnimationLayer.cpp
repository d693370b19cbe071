/*
 * Drives a skeleton that shows a player's face, colours and moods. Colours and part pictures come
 * from the player record, which is read again on each avatar update. Two animation tracks are
 * used: the body track holds the idle loop or a mood, and the reaction track holds short clips
 * that play alongside it. Resetting the look also restarts the idle loop, so it replaces a mood
 * still playing on the body track.
 */
#include "team/avatar/MOXAvatarAnimationLayer.h"

#include "data/records/CPlayerData.h"
#include "framework/EventNames.h"
#include "framework/support/Labels.h"
#include "framework/widgets/MOXSkeletonAnimation.h"

using namespace engine;

namespace {

constexpr int kBodyTrack = 0;
// Separate from the body track, so that starting a reaction does not replace the idle loop or
// mood.
constexpr int kReactionTrack = 1;
constexpr float kCompletionDelay = 0.2f;
constexpr const char* kAnimationStart = "animation_start";
constexpr const char* kAnimationEnd = "animation_end";

constexpr std::pair<animation_type, const char*> kMoods[] = {
    {animation_type::LostFinal, "annoyed"},
    {animation_type::LostSemiFinal, "disappointed"},
    {animation_type::LostPoolMatch, "not_pleased"},
    {animation_type::LostRelegationMatch, "sad"},
    {animation_type::WonFinal, "ecstatic"},
    {animation_type::WonMatch, "pleased"},
    {animation_type::WonRelegationMatch, "relieved"},
    {animation_type::WonLeague, "win_division1"},
    {animation_type::Tied, "tied"},
};

// Pairs a slot with the getter of its hex colour. Several slots share a getter: the eyebrows
// follow the hair, and the nose, neck, chest and eyelids follow the skin. The "_render" slots are
// not listed, so they get no colour from this table.
constexpr std::pair<const char*, const std::string& (CPlayerData::*)() const> kSlotColours[] = {
    {"avatar_clothes_torso", &CPlayerData::getTorsoTop},   {"avatar_clothes_sleeves", &CPlayerData::getSleeves},
    {"avatar_neck", &CPlayerData::getPlayerSkin},          {"avatar_chest", &CPlayerData::getPlayerSkin},
    {"avatar_head", &CPlayerData::getPlayerSkin},          {"avatar_hair", &CPlayerData::getPlayerHair},
    {"avatar_beard", &CPlayerData::getPlayerBeard},        {"avatar_eyebrow_left", &CPlayerData::getPlayerHair},
    {"avatar_eyebrow_right", &CPlayerData::getPlayerHair}, {"avatar_moustache", &CPlayerData::getPlayerMoustache},
    {"avatar_nose", &CPlayerData::getPlayerSkin},          {"avatar_eyes_closed", &CPlayerData::getPlayerSkin},
    {"avatar_eyes_skin", &CPlayerData::getPlayerSkin},
};

} // namespace

MOXAvatarAnimationLayer* MOXAvatarAnimationLayer::create(const CPlayerData* a_ptrPlayerData) {
    return makeInitialised<MOXAvatarAnimationLayer>(a_ptrPlayerData);
}

bool MOXAvatarAnimationLayer::init(const CPlayerData* a_ptrPlayerData) {
    if (!a_ptrPlayerData) return false;
    m_ptrSkeleton = MOXSkeletonAnimation::create("ani_avatarSpine.json", "ani_avatarSpine.atlas", 1.0f);
    if (!m_ptrSkeleton) return false;
    // Kept because later updates read the same record again; resetColors uses it and the skeleton
    // without a null check, so both must be set before the first call.
    m_ptrPlayerData = a_ptrPlayerData;
    setAnchor({0, 0});
    setPlacedByAnchor(true);
    addChild(m_ptrSkeleton);
    resetColors();
    listenInScene(EventName::kPlayerAvatarFeatureUpdated, [this] { resetColors(); });
    return true;
}

void MOXAvatarAnimationLayer::setSlotColors(const CPlayerData* a_ptrPlayerData) {
    for (const auto& [slot, colour] : kSlotColours)
        m_ptrSkeleton->setSlotSetupColor(slot, convertToColorFromHEX((a_ptrPlayerData->*colour)()));
}

void MOXAvatarAnimationLayer::setSlotAttachments(const CPlayerData* a_ptrPlayerData) {
    const std::pair<std::string, int> shadedParts[] = {
        {"avatar_hair", a_ptrPlayerData->getAvatarHair()},
        {"avatar_beard", a_ptrPlayerData->getAvatarBeard()},
        {"avatar_moustache", a_ptrPlayerData->getAvatarMoustache()},
        {"avatar_nose", a_ptrPlayerData->getAvatarNose()},
    };
    // Each of these parts fills two slots from one index. Hair 3 puts "avatar_hair_3_clr" in
    // "avatar_hair" and "avatar_hair_3_render" in "avatar_hair_render".
    for (const auto& [slot, index] : shadedParts) {
        setAttachmentForSingleSlot(slot, format("%s_%d_clr", slot.c_str(), index));
        setAttachmentForSingleSlot(slot + "_render", format("%s_%d_render", slot.c_str(), index));
    }
    // The eyes don't follow that pattern: the base is the same for every player, while the skin
    // and outline share the player's index.
    const int eyes = a_ptrPlayerData->getAvatarEyes();
    setAttachmentForSingleSlot("avatar_eyes_base", "avatar_eyes_base_1");
    setAttachmentForSingleSlot("avatar_eyes_skin", format("avatar_eyes_skin_%d_clr", eyes));
    setAttachmentForSingleSlot("avatar_eyes_outline", format("avatar_eyes_outline_%d", eyes));
    setAttachmentForSingleSlot("avatar_accessory",
                               format("avatar_accessory_%d", a_ptrPlayerData->getAvatarAccessory()));
}

void MOXAvatarAnimationLayer::setAttachmentForSingleSlot(const std::string& a_strSlot,
                                                         const std::string& a_strAttachment) {
    m_ptrSkeleton->setAttachment(a_strSlot, a_strAttachment);
}

void MOXAvatarAnimationLayer::playMatchEndAnimation(animation_type a_eType) {
    const auto* mood = std::ranges::find(kMoods, a_eType, [](const auto& a_mood) { return a_mood.first; });
    // A type missing from the table leaves the current animation running and sets up no completion
    // event.
    if (mood == std::end(kMoods)) return;
    m_ptrSkeleton->setAnimation(kBodyTrack, mood->second, false);
    // Completion hangs on the "animation_end" event inside the clip, so a mood clip without that
    // event would never report that it has finished.
    m_ptrSkeleton->setCustomEventListener([this](int, const SkeletonEvent& a_event) {
        if (a_event.name != kAnimationEnd) return;
        timers().once("completed", kCompletionDelay, [] { events().dispatch(EventName::kMatchEndAnimationCompleted); });
    });
}

void MOXAvatarAnimationLayer::playAvatarFeatureChangeAnimation(FeatureType a_eFeature) {
    // Restarts the idle loop for every feature. Eyes, Accessory and Invalid get nothing more,
    // which lets resetColors pass Invalid just to idle.
    m_ptrSkeleton->setAnimation(kBodyTrack, "idle", true);
    if (a_eFeature == FeatureType::Hair)
        playReaction("look_up", "look_down");
    else if (a_eFeature == FeatureType::Nose || a_eFeature == FeatureType::Moustache ||
             a_eFeature == FeatureType::Beard)
        playReaction("look_down", "look_down");
}

void MOXAvatarAnimationLayer::playCaptainSkillUpgradedAnimation() {
    playReaction("upgraded", "upgraded");
}

void MOXAvatarAnimationLayer::playNotEnoughCurrencyAnimation() {
    playReaction("no_currency", "no_currency");
}

// Plays the first clip at once if the reaction track is free; otherwise the second waits for an
// event of the running clip. Two quick hair changes thus play "look_up" and then "look_down".
void MOXAvatarAnimationLayer::playReaction(const std::string& a_strNow, const std::string& a_strQueued) {
    TrackEntry* running = m_ptrSkeleton->current(kReactionTrack);
    if (!running) {
        // A queued reaction has no hook of its own to clear the flag when it ends.
        m_bReactionBusy = false;
        m_ptrSkeleton->setAnimation(kReactionTrack, a_strNow, false);
        return;
    }
    // Assigning the hook replaces the previous one, so only the latest request made during a clip
    // is kept. The name is captured by value because the hook runs after this call has returned.
    running->onEvent = [this, a_strQueued](int, const SkeletonEvent& a_event) {
        if (a_event.name == kAnimationEnd) {
            m_bReactionBusy = false;
        } else if (a_event.name == kAnimationStart && !m_bReactionBusy) {
            // Set before the new clip starts, so that further start events cannot launch it again
            // until an end event clears the flag.
            m_bReactionBusy = true;
            m_ptrSkeleton->setAnimation(kReactionTrack, a_strQueued, false);
        }
    };
}

void MOXAvatarAnimationLayer::setColor(Color a_colour) {
    m_ptrSkeleton->tintSlots(a_colour);
}

void MOXAvatarAnimationLayer::resetColors() {
    // The order matters: slot colours take effect with the set-up pose, and that pose also resets
    // the attachments, so the player's parts must be put on after it.
    setSlotColors(m_ptrPlayerData);
    m_ptrSkeleton->setToSetupPose();
    setSlotAttachments(m_ptrPlayerData);
    playAvatarFeatureChangeAnimation(FeatureType::Invalid);
}
