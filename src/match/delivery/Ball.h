#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"
#include "match/delivery/BallData.h"
#include "match/delivery/BallOutput.h"

namespace engine {
class VectorAnimation;
}

enum class e_BallColor { White = 0, Red = 1 };

/// A hit button as the batsman sees it: for a left-hander the screen's two are the other way round.
enum class HitButton { Left = 0, Right = 1 };

/// One tap of the player.
struct BallInput {
    int m_iWicketsFallen = 0;
    HitButton m_eButton = HitButton::Left;
    e_BatsmanStepped m_eStepping = e_BatsmanStepped::None;
};

/// The ball on screen, and the referee of every delivery. It judges a tap against the frame it is showing, chooses
/// the stroke and its own flight off the bat, and tells the scene through the ball events of MatchEvents.h.
class Ball : public engine::Layer {
public:
    /// Loads every flight. Null when one is missing.
    static Ball* create(const std::string& a_strColour);
    /// Prefetches every flight in `a_group`, so that `create` holds up no frame.
    static void prefetch(const std::shared_ptr<engine::AssetGroup>& a_group, const std::string& a_strColour);
    bool init(const std::string& a_strColour);

    /// `a_iTutorialResult` is 4 or 6 for a tutorial ball, which stops to wait for the tap that scores it; else 0.
    void setBallData(BallData* a_ptrData, int a_iTutorialResult);
    BallData* getBallData() const { return m_ptrData; }
    /// For automatic play: the next delivery taps by itself so as to give this result.
    void setAutoPlayFrameForRuns(int a_iResult) { m_autoPlayResult = a_iResult; }
    void startBallAnimation();
    void userTappedOnButton(const BallInput& a_input);

    /// Whether the delivery is on its way, and has not yet reached the bat.
    bool isApproaching() const;
    /// Counted from the first frame of the running sequence.
    int getCurrentFrame() const { return m_iCurrentFrame; }
    bool isWaitingForTutorialTap() const { return m_bWaitingForTap; }

    void stopCurrentAnimation();
    void resetAllShotObjects();
    void changeFrameRateForSpeedFactor(float a_fFactor);
    void pause() override;
    void resume() override;

private:
    /// One animation file each: the three deliveries, then the flights after the bat.
    enum class Flight { Fast, Medium, Slow, Ones, Twos, Threes, Fours, Sixes, Outs, Blows, Count };

    static bool isDelivery(Flight a_eFlight) { return a_eFlight <= Flight::Slow; }
    static std::string flightFile(std::size_t a_iFlight, const std::string& a_strColour);
    bool isDeliveryInFlight() const;
    /// Only for a flight that has been played.
    engine::VectorAnimation& animation(Flight a_eFlight) const;
    std::vector<engine::VectorAnimation*> loadedAnimations() const;
    /// False when the flight or its sequence is missing.
    bool play(Flight a_eFlight, const std::string& a_strSequence);
    void pauseAllAnimations();
    void resumeAllAnimations();
    void onFramePlayed(int a_iFrame);
    void onDeliveryFrame();
    void onFinishSequence(const std::string& a_strSequence);
    void reachBat();
    void playShotAnimation(bool a_bNotPlayed);
    void scoreTap();
    void autoPlayButtonTap();
    void setBatsmanAndShotAnimations();
    std::string chooseBoundaryStroke() const;
    void announce(const char* a_strEvent) const;

    /// Null where the file is missing.
    std::array<engine::VectorAnimation*, static_cast<std::size_t>(Flight::Count)> m_animations{};
    std::optional<Flight> m_eCurrentFlight;
    int m_iCurrentFrame = 0;
    int m_iSequenceStart = 0;
    int m_iSequenceEnd = 0;
    e_BallColor m_eBallColor = e_BallColor::White;
    engine::Ref<BallData> m_ptrData;
    engine::Ref<BallOutput> m_ptrOutput;
    BallInput m_input;
    int m_iTutorialResult = 0;
    bool m_bWaitingForTap = false;
    std::optional<int> m_autoPlayResult;
};
