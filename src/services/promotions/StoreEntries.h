#pragma once

#include "engine/Engine.h"

/// The remote lists have an entry for each store; true for the one that this build is sold in.
inline bool isForOurStore(const engine::Dictionary* a_ptrEntry) {
    return a_ptrEntry->text("store") == "google";
}
