#pragma once

#include <string>

#include "data/models/animation_type.h"
#include "engine/Engine.h"
#include "team/avatar/FeatureType.h"

class CPlayerData;
class MOXSkeletonAnimation;

/// A player's animated bust: it idles, reacts to edits and purchases, and shows his mood after a match. It reaches
/// 310 points to either side of the layer's origin, 490 above it, and down to a flat edge 300 below it.
class MOXAvatarAnimationLayer : public engine::Layer {
public:
    /// Null without a player or when the skeleton cannot be loaded.
    static MOXAvatarAnimationLayer* create(const CPlayerData* a_ptrPlayerData);
    bool init(const CPlayerData* a_ptrPlayerData);

    /// The colours show from the next set-up pose on.
    void setSlotColors(const CPlayerData* a_ptrPlayerData);
    void setSlotAttachments(const CPlayerData* a_ptrPlayerData);
    /// An attachment that the skeleton lacks clears the slot.
    void setAttachmentForSingleSlot(const std::string& a_strSlot, const std::string& a_strAttachment);

    /// Dispatches "matchEndAnimationCompleted" shortly after the mood ends.
    void playMatchEndAnimation(animation_type a_eType);
    void playAvatarFeatureChangeAnimation(FeatureType a_eFeature);
    void playCaptainSkillUpgradedAnimation();
    void playNotEnoughCurrencyAnimation();

    /// Paints the whole figure one colour, until `resetColors`.
    void setColor(engine::Color a_colour);
    void resetColors();

private:
    void playReaction(const std::string& a_strNow, const std::string& a_strQueued);

    engine::Ref<const CPlayerData> m_ptrPlayerData;
    MOXSkeletonAnimation* m_ptrSkeleton = nullptr;
    bool m_bReactionBusy = false;
};
