#pragma once

#include <string>

#include "match/MatchTypes.h"
#include "match/actors/Actor.h"

enum class e_BatsmanType { Match = 1 };

/// The striker, in his own looks and his side's kit: stance, strokes, walking off and on, and celebrations.
class Batsman : public Actor {
public:
    static Batsman* create(e_BatsmanType a_eType = e_BatsmanType::Match);
    bool init(e_BatsmanType a_eType);

    /// Lifts the bat as the bowler gathers; with flair he may step across his stumps.
    void playStanceAnimation(bool a_bFlairAllowed);
    /// Settles into his stance, once for each ball: at once, or after what he is doing.
    void playStanceSequence();
    void addStanceSequence();
    /// Starts a stroke so that the bat arrives with the ball. `a_iFrames` is the result that the tap's timing earned,
    /// which tells how far it was from the sweet spot.
    void playShotAnimation(const std::string& a_strShot, int a_iFrames, bool a_bEarly);
    void playShotAnimation(const std::string& a_strShot, bool a_bLoop);
    /// Walks off, and the next man walks on.
    void playGotOutAnimation(float a_fDelay);
    void playWalkOffAnimation(float a_fDelay);
    void playWalkOnAnimation();
    void setBatsmanToDefaultPose();
    void resetBatsmanAnimation();

    /// What `a_player` wears at the crease.
    static Items itemsOf(const CPlayerData& a_player);
    /// What the player chose for the match, which every batsman wears from the start; nothing between matches.
    static Items selectedItems();

    void updateBatsmanColorAndItems();
    void colorBatsmanKit();

    /// Whether he is walking or celebrating, so that the next ball must wait.
    bool getIsAnimationRunning() const { return m_bAnimationRunning; }
    e_BatsmanStepped getBatsmanStepping() const { return m_eStepping; }

private:
    void equipSelectedItems();
    void colorBatsman();
    engine::TrackEntry* startShot(const std::string& a_strShot, bool a_bLoop);
    void celebrate(const char* a_strUsual, const char* a_strAlternative);
    void moveTo(e_BatsmanStepped a_eStep);
    void onTrackEnd();

    bool m_bAnimationRunning = false;
    bool m_bStanceSequenceStarted = false;
    e_BatsmanStepped m_eStepping = e_BatsmanStepped::None;
};
