#pragma once

#include "data/records/CPlayerData.h"
#include "shell/ShellCallbacks.h"

/// The navigation payload for a player who wants a place in the eleven. A special player has yet to be paid for.
inline engine::Dictionary* incomingPlayerPayload(CPlayerData* a_ptrPlayer, bool a_bSpecial) {
    auto* payload = engine::Dictionary::create();
    payload->set(PayloadKey::kReplacePlayer, a_ptrPlayer);
    payload->set(PayloadKey::kReplacePlayerSpecial, engine::Bool::create(a_bSpecial));
    return payload;
}
