/*
 * Plays fielding animations once each and falls back to the idle one when they complete. The
 * listener set in init does this, so callers need not reset him.
 */
#include "match/actors/Fielder.h"

#include "data/records/CTeamData.h"

using namespace engine;

namespace {

constexpr auto kColours = e_SkeletonType::Fielder;
constexpr const char* kIdle = "idle";

} // namespace

Fielder* Fielder::create(float a_fScale) {
    return makeInitialised<Fielder>(a_fScale);
}

bool Fielder::init(float a_fScale) {
    if (!initSkeleton("fielder", a_fScale)) return false;
    getSkeleton()->setSkin("Fielder_Male");
    getSkeleton()->setCompleteListener([this](int) {
        // Idle completes too, as it is not looped; without this test its end would start it again
        // each time.
        if (getSkeleton()->currentAnimation(kTrack) != kIdle) setToDefaultPose();
    });
    return true;
}

void Fielder::setToDefaultPose() {
    // Drops an appeal still waiting on its delay, so that it cannot break into the idle animation
    // later.
    timers().cancelAll();
    rewind();
    play(kIdle);
}

void Fielder::playFielderAnimation(const std::string& a_strAnimation) {
    queue(a_strAnimation);
}

void Fielder::playAppealAnimation(float a_fDelay) {
    timers().after(a_fDelay, [this] { play("Out_Appeal"); });
}

void Fielder::colorFielder() {
    if (const CTeamData* team = bowlingTeam()) {
        tintShirtAndTrousers(kColours, *team);
        tint(kColours, "cap", team->getCap());
        // Skin and hair come from the team's record, as no single player is looked up for a
        // fielder.
        tint(kColours, "skin", team->getSkin());
        tint(kColours, "hair", team->getHair());
    }
    getSkeleton()->setToSetupPose();
}
