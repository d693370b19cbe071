/*
 * Gives the figures on the field a shared way to load, play, tint and dress one skeleton, and to
 * find out whose looks to use. Animations share one track, so play replaces what is on it and
 * queue waits behind it. Tints and items go through helper objects of the match controller. The
 * lookups ask TManager anew at each call, so a figure takes on a new striker or bowler only when
 * it is coloured or dressed again. A figure is usable only after initSkeleton has succeeded,
 * because the other methods use the skeleton without testing it.
 */
#include "match/actors/Actor.h"

#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "framework/support/Labels.h"
#include "match/MOXMatchController.h"
#include "match/TManager.h"

using namespace engine;

namespace {

// Passes a missing team on as null, so that the lookups at the end can be called between matches.
const CTeamData* recordOf(const Team* a_ptrTeam) {
    return a_ptrTeam ? a_ptrTeam->getTeamDataModel() : nullptr;
}

const CPlayerData* recordOf(const Player* a_ptrPlayer) {
    return a_ptrPlayer ? a_ptrPlayer->getPlayerDataModel() : nullptr;
}

} // namespace

bool Actor::initSkeleton(const std::string& a_strName, float a_fScale) {
    m_ptrSkeleton = MOXSkeletonAnimation::create(a_strName + ".json", a_strName + ".atlas", a_fScale);
    if (!m_ptrSkeleton) return false;
    m_ptrSkeleton->setPosition(size().centre());
    addChild(m_ptrSkeleton);
    return true;
}

void Actor::pause() {
    setTimeScale(0);
    Layer::pause();
}

void Actor::resume() {
    setTimeScale(1);
    Layer::resume();
}

// Drops whatever was queued behind the current animation too; queue lets it finish first.
void Actor::play(const std::string& a_strAnimation, bool a_bLoop) {
    m_ptrSkeleton->setAnimation(kTrack, a_strAnimation, a_bLoop);
}

void Actor::queue(const std::string& a_strAnimation, bool a_bLoop) {
    m_ptrSkeleton->addAnimation(kTrack, a_strAnimation, a_bLoop);
}

void Actor::rewind() {
    // Clearing the tracks alone would leave the limbs where the last frame put them, so the set-up
    // pose is restored as well.
    m_ptrSkeleton->clearTracks();
    m_ptrSkeleton->setToSetupPose();
}

void Actor::tint(e_SkeletonType a_eType, const std::string& a_strPart, const std::string& a_strColour) {
    MOXMatchController::getInstance()->getSpineColouringUtilityObject()->tintPartWithColor(
        m_ptrSkeleton, a_eType, a_strPart, convertToColorFromHEX(a_strColour));
}

void Actor::tintShirtAndTrousers(e_SkeletonType a_eType, const CTeamData& a_team) {
    tint(a_eType, "pants", a_team.getPants());
    tint(a_eType, "pants_side", a_team.getPantsSide());
    tint(a_eType, "torso", a_team.getTorso());
    tint(a_eType, "torso_top", a_team.getTorsoTop());
    tint(a_eType, "torso_side", a_team.getTorsoSide());
    tint(a_eType, "sleeve", a_team.getSleeves());
}

void Actor::tintSkinAndFacialHair(e_SkeletonType a_eType, const CPlayerData& a_player) {
    tint(a_eType, "skin", a_player.getPlayerSkin());
    tint(a_eType, "beard", a_player.getPlayerBeard());
    tint(a_eType, "moustache", a_player.getPlayerMoustache());
}

void Actor::equip(e_SpineType a_eType, const std::string& a_strItem, int a_iIndex) {
    MOXMatchController::getInstance()->getSpineSlotAttachmentsModel()->setItemAttachmentInSpine(a_strItem, a_iIndex,
                                                                                                a_eType, m_ptrSkeleton);
}

void Actor::equip(e_SpineType a_eType, const Items& a_items) {
    for (const auto& [item, index] : a_items) equip(a_eType, item, index);
}

const CTeamData* Actor::battingTeam() {
    return recordOf(TManager::getInstance()->getBattingTeam());
}

const CTeamData* Actor::bowlingTeam() {
    return recordOf(TManager::getInstance()->getBowlingTeam());
}

const CPlayerData* Actor::striker() {
    return recordOf(TManager::getInstance()->getOnStrikeBatsman());
}

const CPlayerData* Actor::currentBowler() {
    return recordOf(TManager::getInstance()->getCurrentBowler());
}
