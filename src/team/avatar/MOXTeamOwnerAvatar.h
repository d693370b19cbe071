#pragma once

#include "engine/Engine.h"

class TeamOwnerData;

/// The team owner's still portrait, layered like a player's and built once.
class MOXTeamOwnerAvatar : public engine::Sprite {
public:
    /// A null owner gives an empty portrait.
    static MOXTeamOwnerAvatar* create(const TeamOwnerData* a_ptrOwnerData, bool a_bExtended);
    bool init(const TeamOwnerData* a_ptrOwnerData, bool a_bExtended);

    /// Mirrors the layers too.
    void setFlippedX(bool a_bFlipped) override;
};
