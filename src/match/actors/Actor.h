#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "framework/widgets/MOXSkeletonAnimation.h"
#include "match/actors/SpineSlotAttachments.h"
#include "match/actors/SpineSlotColoring.h"

class CPlayerData;
class CTeamData;

/// Someone or something on the field: a window-sized layer with one skeleton, which starts at the layer's centre.
class Actor : public engine::Layer {
public:
    /// Numbered items by name, as `SpineSlotAttachments` puts them on.
    using Items = std::vector<std::pair<std::string, int>>;

    MOXSkeletonAnimation* getSkeleton() const { return m_ptrSkeleton; }
    void setTimeScale(float a_fScale) { m_ptrSkeleton->setTimeScale(a_fScale); }

    /// Freezes the skeleton too. Resuming puts it back to normal speed.
    void pause() override;
    void resume() override;

protected:
    static constexpr int kTrack = 0;

    /// Loads the skeleton whose two files have this name.
    bool initSkeleton(const std::string& a_strName, float a_fScale = 1);
    void play(const std::string& a_strAnimation, bool a_bLoop = false);
    void queue(const std::string& a_strAnimation, bool a_bLoop = false);
    /// Stops every animation and shows the set-up pose.
    void rewind();

    /// Tints take hexadecimal text, and show at the next return to the set-up pose.
    void tint(e_SkeletonType a_eType, const std::string& a_strPart, const std::string& a_strColour);
    void tintShirtAndTrousers(e_SkeletonType a_eType, const CTeamData& a_team);
    void tintSkinAndFacialHair(e_SkeletonType a_eType, const CPlayerData& a_player);
    void equip(e_SpineType a_eType, const std::string& a_strItem, int a_iIndex);
    void equip(e_SpineType a_eType, const Items& a_items);

    /// Null between matches.
    static const CTeamData* battingTeam();
    static const CTeamData* bowlingTeam();
    static const CPlayerData* striker();
    static const CPlayerData* currentBowler();

private:
    MOXSkeletonAnimation* m_ptrSkeleton = nullptr;
};
