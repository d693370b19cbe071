/*
 * Flies the ball through a delivery and then, if it is struck, through a shot, and fills in a
 * BallOutput on the way. setBallData() comes first, then startBallAnimation(); from there the
 * frame listener drives everything. Frames of the delivery are compared with the timing numbers in
 * BallData, which decides when the ball bounces, reaches the bat, hits the stumps or is missed. A
 * tap, or the result drawn for automatic play, settles runs and stroke while the ball approaches,
 * and reachBat() acts on them. The match hears of each step through events.
 */
#include "match/delivery/Ball.h"

#include "framework/KZSoundManager.h"
#include "match/CurrentMatch.h"
#include "match/MatchEvents.h"
#include "match/delivery/HittingMatrix.h"
#include "match/delivery/ManualPlayManager.h"
#include "match/delivery/ShotSounds.h"
#include "match/delivery/TapTiming.h"
#include "vector_animation/SequenceData.h"
#include "vector_animation/VectorAnimation.h"

using namespace engine;
using namespace CurrentMatch;

namespace {

/// In the order of Ball::Flight.
constexpr std::array kFlightNames{
    "BOWLING_fast",      "BOWLING_medium",      "BOWLING_slow",       "SHOT_RESULTS_ones",
    "SHOT_RESULTS_twos", "SHOT_RESULTS_threes", "SHOT_RESULTS_fours", "SHOT_RESULTS_FLAMING_sixes",
    "SHOT_RESULTS_outs", "SHOT_RESULTS_blows",
};
/// The flights are drawn on a square stage, centred on the field like the players.
constexpr float kStageSize = 2048.0f;

// Codes 2001 to 3000 fly as medium, 3001 and above as fast, and lower ones as slow.
constexpr int kFirstMediumCode = 2001;
constexpr int kFirstFastCode = 3001;
/// With more wickets down than this, the tail is in.
constexpr int kTopOrderWickets = 7;
constexpr float kSecondsUntilRecorded = 0.5f;
/// This much of a special bat's modifier, or any part of it, is worth a point of batting skill.
constexpr int kModifierPerSkillPoint = 30;

// The word ends the name of a shot's sequence, so it must match the names in the flight files.
const char* resultWord(int a_iResult) {
    switch (a_iResult) {
        case 1: return "one";
        case 2: return "two";
        case 3: return "three";
        case 4: return "four";
        case 6: return "six";
        case kWicket: return "out";
        default: return "";
    }
}

const CPlayerData& striker() {
    // Needs a batsman on strike with a player model, as neither pointer is checked.
    return *TManager::getInstance()->getOnStrikeBatsman()->getPlayerDataModel();
}

} // namespace

Ball* Ball::create(const std::string& a_strColour) {
    return makeInitialised<Ball>(a_strColour);
}

std::string Ball::flightFile(std::size_t a_iFlight, const std::string& a_strColour) {
    // Off the bat a red ball flies as the white one does.
    const bool red = a_strColour == "red" && isDelivery(static_cast<Flight>(a_iFlight));
    return format("engine_ball_flights_%s_%s.gaf", kFlightNames[a_iFlight], red ? "red" : "white");
}

void Ball::prefetch(const std::shared_ptr<AssetGroup>& a_group, const std::string& a_strColour) {
    // Uses the same flightFile() as init(), so that what is fetched here is what init() asks for.
    for (std::size_t i = 0; i < kFlightNames.size(); ++i)
        assets().prefetch(a_group, AssetKind::Sequence, flightFile(i, a_strColour));
}

bool Ball::init(const std::string& a_strColour) {
    setName("ball");
    m_ptrOutput = make<BallOutput>();
    m_eBallColor = a_strColour == "red" ? e_BallColor::Red : e_BallColor::White;
    for (std::size_t i = 0; i < m_animations.size(); ++i) {
        const std::string file = flightFile(i, a_strColour);
        auto* flight = VectorAnimation::create(file);
        if (!flight) {
            // A ball that cannot show one flight still plays every other, and its match goes on.
            engine::log("ERROR: Ball::init failed to load %s; its flights are not shown.", file.c_str());
            continue;
        }
        // Shifts by half the stage, 1024 each way: a field centred on (1000, 800) puts the flight
        // at (-24, 1824).
        flight->setPosition(size().centre() + Vec2{-kStageSize / 2, kStageSize / 2});
        flight->setFrameListener([this](VectorAnimation&, int a_iFrame) { onFramePlayed(a_iFrame); });
        flight->setFinishListener(
            [this](VectorAnimation&, const std::string& a_strName) { onFinishSequence(a_strName); });
        addChild(flight);
        m_animations[i] = flight;
    }
    return true;
}

VectorAnimation& Ball::animation(Flight a_eFlight) const {
    // The flight must have loaded. That holds for m_eCurrentFlight, which play() sets after its
    // check for null.
    return *m_animations[static_cast<std::size_t>(a_eFlight)];
}

std::vector<VectorAnimation*> Ball::loadedAnimations() const {
    std::vector<VectorAnimation*> loaded;
    std::ranges::copy_if(m_animations, std::back_inserter(loaded),
                         [](VectorAnimation* a_ptrFlight) { return a_ptrFlight != nullptr; });
    return loaded;
}

void Ball::announce(const char* a_strEvent) const {
    events().dispatch(a_strEvent, m_ptrOutput);
}

void Ball::setBallData(BallData* a_ptrData, int a_iTutorialResult) {
    m_ptrData = a_ptrData;
    m_iTutorialResult = a_iTutorialResult;
    // A result for automatic play belongs to one ball, so it has to be set after this call and
    // before startBallAnimation().
    m_autoPlayResult.reset();
}

void Ball::startBallAnimation() {
    // A new object for each ball: announce() hands out the object itself, and a listener that kept
    // the last one must not see it change.
    m_ptrOutput = make<BallOutput>();
    // With automatic play the runs are known before the ball is bowled; otherwise they stay 0
    // until a tap scores.
    m_ptrOutput->m_iRawRuns = m_ptrOutput->m_iRuns = m_autoPlayResult.value_or(0);
    m_input = {};
    const int code = m_ptrData ? m_ptrData->getBallCode() : 0;
    const Flight pace = code >= kFirstFastCode     ? Flight::Fast
                        : code >= kFirstMediumCode ? Flight::Medium
                                                   : Flight::Slow;
    if (m_ptrData && play(pace, std::to_string(code))) return;

    // Nobody can play a ball that is not shown: it goes by as a dot, or as the result drawn for automatic play.
    engine::log("ERROR: Ball::startBallAnimation has no flight for the delivery %d; it goes by unseen.", code);
    if (m_autoPlayResult && m_ptrData) setBatsmanAndShotAnimations();
    // The events that a flight would have led to are sent at once, so the match does not wait for
    // frames that will not come.
    announce(m_autoPlayResult ? MatchEvent::kShotSelected : MatchEvent::kBallPassedTimingWindow);
    events().dispatch(MatchEvent::kBallReachedBat, Float::create(kSecondsUntilRecorded));
}

bool Ball::play(Flight a_eFlight, const std::string& a_strSequence) {
    // The old flight is cleared even if the new one then cannot be played, so after a false result
    // nothing is current.
    stopCurrentAnimation();
    VectorAnimation* loaded = m_animations[static_cast<std::size_t>(a_eFlight)];
    if (!loaded || !loaded->playSequence(a_strSequence)) return false;
    VectorAnimation& flight = *loaded;
    // These are set before the flight starts, because onFramePlayed() needs them to tell a
    // delivery from a shot and to count frames.
    m_eCurrentFlight = a_eFlight;
    m_iSequenceStart = flight.sequence(a_strSequence)->start;
    m_iSequenceEnd = flight.sequence(a_strSequence)->end;
    flight.start();
    return true;
}

void Ball::stopCurrentAnimation() {
    if (m_eCurrentFlight) animation(*m_eCurrentFlight).clearSequence();
    m_eCurrentFlight.reset();
    m_iCurrentFrame = 0;
    m_bWaitingForTap = false;
}

void Ball::resetAllShotObjects() {
    // A delivery under way is left alone; just a shot off the bat is cleared.
    if (m_eCurrentFlight && !isDelivery(*m_eCurrentFlight)) stopCurrentAnimation();
}

void Ball::changeFrameRateForSpeedFactor(float a_fFactor) {
    for (VectorAnimation* flight : loadedAnimations())
        flight->setFrameRate(VectorAnimation::kNormalFrameRate * a_fFactor);
}

void Ball::pauseAllAnimations() {
    for (VectorAnimation* flight : loadedAnimations()) flight->pause();
}

void Ball::resumeAllAnimations() {
    for (VectorAnimation* flight : loadedAnimations()) flight->resume();
}

void Ball::pause() {
    // The flights are paused by hand as well as the layer, and resume() undoes both.
    pauseAllAnimations();
    Layer::pause();
}

void Ball::resume() {
    resumeAllAnimations();
    Layer::resume();
}

bool Ball::isDeliveryInFlight() const {
    return m_eCurrentFlight && isDelivery(*m_eCurrentFlight);
}

bool Ball::isApproaching() const {
    // The last frame of the window no longer counts as approaching, since reachBat() runs on it. A
    // delivery starts only with ball data set, so the pointer holds unless setBallData() clears it
    // in flight.
    return isDeliveryInFlight() && m_iCurrentFrame < m_ptrData->getTimingWindowEnd();
}

void Ball::onFramePlayed(int a_iFrame) {
    // Counted from the start of the sequence: if that begins at frame 120, frame 135 becomes 15.
    // The numbers in BallData count the same way.
    m_iCurrentFrame = a_iFrame - m_iSequenceStart;
    if (isDeliveryInFlight()) return onDeliveryFrame();
    // Off the bat, frames serve to time the shot's sounds.
    const std::string sound = controller().getShotSoundsInfo().soundAt(m_ptrOutput->m_strBallSequence, m_iCurrentFrame);
    if (!sound.empty()) KZSoundManager::sharedManager()->playSoundEffect(sound);
}

void Ball::onDeliveryFrame() {
    const int frame = m_iCurrentFrame;
    const auto isFrameFor = [&](int a_iResult) {
        // With the sweet spot at frame 40 and a result that lies 3 frames early, the frame is 37.
        return frame == m_ptrData->getSweetSpot() + framesOffForResult(a_iResult);
    };
    // The tutorial stops the ball where a tap would earn the wanted result. Once the tap has named
    // a stroke, the last condition keeps the ball from stopping again.
    if (m_iTutorialResult != 0 && isFrameFor(m_iTutorialResult) && m_ptrOutput->m_strBatsmanShot.empty()) {
        m_bWaitingForTap = true;
        if (m_eCurrentFlight) animation(*m_eCurrentFlight).pauseAnimation();
        events().dispatch(MatchEvent::kBallReachedTutorialFrame);
    }
    // Automatic play taps at the frame where a player would have had to tap for the same result.
    if (m_autoPlayResult && isFrameFor(*m_autoPlayResult)) autoPlayButtonTap();
    if (frame == m_ptrData->getBallBounce()) announce(MatchEvent::kBallBounced);

    if (frame == m_ptrData->getTimingWindowEnd()) {
        // Comes before the two cases below, so on a frame that is both the end of the window and
        // the stumps, the bat goes first.
        reachBat();
    } else if (frame == m_ptrData->getBallToStumps() && m_ptrData->isBallGoingToHitStumps()) {
        m_ptrOutput->m_iRuns = kWicket;
        announce(MatchEvent::kBallHitStumps);
    } else if (frame == m_iSequenceEnd - m_iSequenceStart && !m_ptrData->isBallGoingToHitStumps()) {
        // The sequence has reached its last frame without the stumps being in its path.
        announce(MatchEvent::kBallMissed);
    }
}

void Ball::onFinishSequence(const std::string& a_strSequence) {
    engine::log("onFinishSequence : sequenceName: %s", a_strSequence.c_str());
    // Read before stopCurrentAnimation(), which forgets the flight.
    const bool wasDelivery = isDeliveryInFlight();
    stopCurrentAnimation();
    if (wasDelivery) announce(MatchEvent::kBallDeliveryEnded);
}

void Ball::reachBat() {
    events().dispatch(MatchEvent::kBallReachedBat, Float::create(kSecondsUntilRecorded));
    BallOutput& output = *m_ptrOutput;
    // Runs or a wicket are already settled, by a tap or by automatic play. If no ball sequence was
    // named, as for a batsman left to be bowled, playShotAnimation() does nothing and the delivery
    // flies on to the stumps.
    if (output.m_iRuns != 0) return playShotAnimation(false);

    // For this delivery the blow counts as a wicket at once, and no shot is flown.
    if (m_ptrData->getShotOnRightButton() == BallData::kHeadBlow) {
        output.m_iRuns = kWicket;
        output.m_strBatsmanShot = BallData::kHeadBlow;
        announce(MatchEvent::kBallHitStumps);
        announce(MatchEvent::kBallHitBatsman);
        return;
    }
    const std::string& unplayed = m_ptrData->getBallAnimaitonOnNoButton();
    // A plain miss leaves the delivery flying, and a later frame decides between stumps and
    // missed.
    if (unplayed == BallData::kMiss) return announce(MatchEvent::kBallPassedTimingWindow);

    // The ball strikes the batsman: anything but kNotOut here makes it a wicket.
    output.m_iRuns = m_ptrData->getShotOnWrongButton() == BallData::kNotOut ? 0 : kWicket;
    output.m_strBatsmanShot = output.m_strBallSequence = unplayed;
    playShotAnimation(true);
    announce(MatchEvent::kBallHitBatsman);
}

void Ball::playShotAnimation(bool a_bNotPlayed) {
    if (m_ptrOutput->m_strBallSequence.empty()) return;
    static const std::map<int, Flight> kFlightsOffTheBat{{1, Flight::Ones},   {2, Flight::Twos},
                                                         {3, Flight::Threes}, {4, Flight::Fours},
                                                         {6, Flight::Sixes},  {kWicket, Flight::Outs}};
    // A result that no flight is made for, which only a damaged table can give, flies as a blow.
    const auto flight = kFlightsOffTheBat.find(m_ptrOutput->m_iRuns);
    // A ball that was not played flies as a blow even when it took a wicket, since the runs alone
    // would choose the flight for outs.
    play(a_bNotPlayed || flight == kFlightsOffTheBat.end() ? Flight::Blows : flight->second,
         m_ptrOutput->m_strBallSequence);
    if (m_ptrOutput->m_iRuns == 6) events().dispatch(MatchEvent::kShakeScreenForSix);
}

void Ball::userTappedOnButton(const BallInput& a_input) {
    // Taps before the first frame after the start, or once the delivery is over, are ignored.
    if (m_iCurrentFrame == 0 || !isDeliveryInFlight()) return;
    // Kept for the choice of stroke, which depends on the wickets fallen and the stepping.
    m_input = a_input;
    const bool right = a_input.m_eButton == HitButton::Right;
    if ((right ? m_ptrData->getShotOnRightButton() : m_ptrData->getShotOnLeftButton()) == BallData::kHit) {
        scoreTap();
        // The stroke is scored before the flight resumes, so a ball held for the tutorial goes on
        // with its shot already chosen.
        if (std::exchange(m_bWaitingForTap, false) && m_eCurrentFlight) animation(*m_eCurrentFlight).resumeAnimation();
    } else if (m_iTutorialResult != 0) {
        // In the tutorial a wrong button changes nothing, and a held ball goes on waiting.
        return;
    } else {
        // A wrong button names the stroke and the sequence but leaves the runs as they are;
        // reachBat() settles those.
        m_ptrOutput->m_strBatsmanShot = m_ptrData->getShotOnIncorrectButton();
        m_ptrOutput->m_strBallSequence = m_ptrData->getShotOnWrongButton();
    }
    announce(MatchEvent::kShotSelected);
}

void Ball::scoreTap() {
    BallOutput& output = *m_ptrOutput;
    // The window includes its first frame and excludes its last. A tap outside it shows a badly
    // timed stroke and scores nothing.
    if (m_iCurrentFrame < m_ptrData->getTimingWindowStart() || !isApproaching()) {
        output.m_strBatsmanShot = m_ptrData->getShotOnBadTiming();
        return;
    }
    // Negative is early: a tap at frame 37 with the sweet spot at 40 gives -3.
    const int framesOff = m_iCurrentFrame - m_ptrData->getSweetSpot();
    output.m_iRawRuns = m_iTutorialResult != 0 ? m_iTutorialResult : rawResultForTiming(framesOff);
    output.m_bEarly = framesOff < 0 && output.m_iRawRuns != 0;

    // Rounds up: a modifier of 0 adds nothing, 1 to 30 add one point, and 31 adds two.
    const int batBonus = (striker().getBattingSkillModifier() + kModifierPerSkillPoint - 1) / kModifierPerSkillPoint;
    const int bowlingSkill = TManager::getInstance()->getCurrentBowler()->getPlayerDataModel()->getBowlingSkill();
    // The raw result comes from timing; the skills of both players go into the final one, so
    // m_iRuns may differ from m_iRawRuns.
    output.m_iRuns = controller().getManualPlayManagerObject()->getShotResult(striker().getBattingSkill() + batBonus,
                                                                              bowlingSkill, output.m_iRawRuns);
    setBatsmanAndShotAnimations();
}

void Ball::autoPlayButtonTap() {
    // A wicket on a ball that is going to hit the stumps is shown as bowled: no ball sequence is
    // named, so the delivery is not cut short at the bat.
    const bool leftToBeBowled = m_ptrOutput->m_iRuns == kWicket && m_ptrData->isBallGoingToHitStumps();
    if (leftToBeBowled)
        m_ptrOutput->m_strBatsmanShot = m_ptrData->getShotOnBadTiming();
    else
        setBatsmanAndShotAnimations();
    // No runs means that setBatsmanAndShotAnimations() named no sequence, so the one for an
    // unplayed ball is used.
    if (m_ptrOutput->m_iRuns == 0) m_ptrOutput->m_strBallSequence = m_ptrData->getBallAnimaitonOnNoButton();
    announce(MatchEvent::kShotSelected);
}

void Ball::setBatsmanAndShotAnimations() {
    BallOutput& output = *m_ptrOutput;
    // The tail's stroke applies from the eighth wicket down, whatever the result.
    if (m_input.m_iWicketsFallen > kTopOrderWickets)
        output.m_strBatsmanShot = m_ptrData->getTailEnderShot();
    else if (output.m_iRuns >= 4)
        output.m_strBatsmanShot = chooseBoundaryStroke();
    else if (output.m_iRuns > 0)
        output.m_strBatsmanShot = m_ptrData->getGroundShot();
    else
        output.m_strBatsmanShot = m_ptrData->getShotOnBadTiming();
    // A stroke "drive" with 4 runs gives "drive_four". With 0 runs the sequence is left as it was.
    if (output.m_iRuns != 0) output.m_strBallSequence = output.m_strBatsmanShot + "_" + resultWord(output.m_iRuns);
}

std::string Ball::chooseBoundaryStroke() const {
    const HittingMatrix& matrix = *controller().getHittingMatrixModel();
    const BallData::Names stylish = matrix.getStylishShotsForSkill(
        matrix.getLoftedStylishShotsForBallCode(m_ptrData->getBallCode(), m_input.m_eStepping),
        striker().getBattingSkill(), striker().getBattingSkillModifier() != 0);
    // Half the time a stylish stroke is drawn, if the striker's skill and bat allow one; otherwise
    // it is the delivery's own lofted shot.
    return !stylish.empty() && engine::random().percent(50) ? BallData::draw(stylish) : m_ptrData->getLoftedShot();
}
