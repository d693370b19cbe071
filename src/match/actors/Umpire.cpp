/*
 * Sets up the umpire's skeleton and its return to rest after a signal.
 */
#include "match/actors/Umpire.h"

using namespace engine;

Umpire* Umpire::create(const std::string& a_strBallColour) {
    return makeInitialised<Umpire>(a_strBallColour);
}

bool Umpire::init(const std::string& a_strBallColour) {
    if (!initSkeleton("umpire")) return false;
    getSkeleton()->setSkin(a_strBallColour == "red" ? "Umpire_red" : "Umpire_white");
    // The wait is divided by the time scale, so at double speed the pose is held half as long.
    getSkeleton()->setCompleteListener(
        [this](int) { timers().after(1 / getSkeleton()->timeScale(), [this] { getSkeleton()->setToSetupPose(); }); });
    return true;
}
