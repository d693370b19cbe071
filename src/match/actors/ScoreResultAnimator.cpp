/*
 * Plays the animation that shows a ball's result or a milestone, and lets the rest of the match
 * keep step with it. Events in the skeleton's animation are sent on as match events that carry the
 * number of the animation last asked for. A running flag goes up when a known animation starts and
 * comes down when the track ends or stop is called.
 */
#include "match/actors/ScoreResultAnimator.h"

#include "framework/KZSoundManager.h"
#include "match/MOXMatchController.h"
#include "match/MatchEvents.h"

using namespace engine;

ScoreResultAnimator* ScoreResultAnimator::create() {
    return makeInitialised<ScoreResultAnimator>();
}

bool ScoreResultAnimator::init() {
    if (!initSkeleton("shotScore_ani")) return false;
    getSkeleton()->setCustomEventListener([this](int, const SkeletonEvent& a_event) { announce(a_event.name); });
    getSkeleton()->setEndListener([this](int) { m_bAnimationRunning = false; });
    return true;
}

void ScoreResultAnimator::playHUDScoreAnimation(e_HUD_Spine_Animation a_eAnimation) {
    // The enumerator's value is the index, so this list must keep the order of
    // e_HUD_Spine_Animation: value 0 plays HUD_score_1 and value 4 plays HUD_score_6.
    static constexpr std::array kAnimations{"HUD_score_1",    "HUD_score_2",        "HUD_score_3",    "HUD_score_4",
                                            "HUD_score_6",    "HUD_Perfect_Over",   "HUD_Hit",        "HUD_Miss",
                                            "HUD_Hat_Trick",  "HUD_Game_Over",      "HUD_Out_Bowled", "HUD_Out_LBW",
                                            "HUD_Out_Caught", "HUD_Out_Hit_Wicket", "HUD_Out_minus_5"};
    const auto index = static_cast<std::size_t>(a_eAnimation);
    m_eAnimation = a_eAnimation;
    // A value beyond the list plays nothing and counts as not running. A negative one is caught as
    // well, since the cast to an unsigned type makes it huge.
    m_bAnimationRunning = index < kAnimations.size();
    if (!m_bAnimationRunning) return;
    play(kAnimations[index]);

    const MatchStartData* match = MOXMatchController::getInstance()->getMatchStartData();
    if (a_eAnimation == e_HUD_Spine_Animation::Caught && match)
        KZSoundManager::sharedManager()->playSoundEffect(match->getCheerSoundEffect());
}

void ScoreResultAnimator::stop() {
    getSkeleton()->clearTracks();
    stopAllActions();
    m_bAnimationRunning = false;
}

void ScoreResultAnimator::announce(const std::string& a_strEvent) const {
    // In a simulated innings the animation may play, but no listener hears of it.
    if (MOXMatchController::getInstance()->getInningsType() == innings_type::Simulated) return;
    auto* animation = Integer::create(static_cast<int>(m_eAnimation));
    if (a_strEvent == "update_hud") events().dispatch(MatchEvent::kScoreAnimationUpdateHUD, animation);
    if (a_strEvent == "ani_completed") events().dispatch(MatchEvent::kScoreAnimationCompleted, animation);
}
