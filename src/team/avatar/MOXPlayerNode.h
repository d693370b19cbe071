#pragma once

#include <string>

#include "engine/Engine.h"

class CPlayerData;

/// A player's still portrait, layered from part pictures and tinted with his colours. It redraws itself whenever an
/// avatar feature changes. An extended portrait's body goes on below the node's lower edge.
class MOXPlayerNode : public engine::Sprite {
public:
    /// An empty portrait, for `setupPlayerNodeForPlayer` to fill. Null when the base picture is missing.
    static MOXPlayerNode* create(bool a_bExtended);
    /// `a_bHighResolution` takes the large part pictures whatever the screen.
    static MOXPlayerNode* create(const CPlayerData* a_ptrPlayerData, bool a_bExtended, bool a_bHighResolution);
    bool init(const CPlayerData* a_ptrPlayerData, bool a_bExtended, bool a_bHighResolution);
    /// Has the part pictures of such a portrait decoded ahead, so that building it soon costs little.
    static void readPicturesAhead(const CPlayerData& a_player, bool a_bExtended, bool a_bHighResolution);
    /// The part pictures of such a portrait.
    static std::vector<std::string> picturesDrawn(const CPlayerData& a_player, bool a_bExtended,
                                                  bool a_bHighResolution);
    /// The same for a portrait that wears headwear (`setAvatarHeadwear`), whose big hair is swapped for a crop.
    static std::vector<std::string> picturesDrawnUnderHeadwear(const CPlayerData& a_player, bool a_bExtended,
                                                               bool a_bHighResolution);

    /// Builds all layers afresh. False, changing nothing, for a null player.
    bool setupPlayerNodeForPlayer(const CPlayerData* a_ptrPlayerData);
    /// Swaps big hair for the crop that fits under headwear. With `a_bFullHair` false it stays so when redrawn.
    void setAvatarHairWithHeadwear(bool a_bFullHair);
    void setAvatarHeadwear(engine::Sprite* a_ptrHeadwear);
    /// Mirrors the layers too.
    void setFlippedX(bool a_bFlipped) override;

private:
    void redraw();

    engine::Ref<const CPlayerData> m_ptrPlayerData;
    engine::Ref<engine::Sprite> m_ptrHeadwear;
    std::string m_strImageFolder;
    bool m_bExtended = false;
    bool m_bFullHair = true;
};
