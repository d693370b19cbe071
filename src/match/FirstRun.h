#pragma once

#include "data/controllers/MOXFirstRunProcessController.h"
#include "framework/KZCommonController.h"

/// The first matches of a new player are partly scripted, and are neither saved nor counted for goals.
inline FirstRunState currentFirstRunState() {
    return KZCommonController::getInstance()->getFirstRunProcessController()->getFirstRunState();
}

inline bool isFirstRunOver() {
    return currentFirstRunState() == FirstRunState::Ended;
}
