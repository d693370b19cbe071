/*
 * Makes the choices of the ordinary match and its tutorial: which delivery is bowled, what the
 * actors and the score show, and which state follows. It keeps no state of its own but reads and
 * writes the scene's. As the ball flies, a dismissal stores its animation in m_eScoreAnimation;
 * playBallScoreAnimation fills it in for runs and plays it. The methods for a completed ball then
 * move m_eState on, with the end of an over or of the innings taking precedence.
 */
#include "match/scene/MOXGameType.h"

#include "framework/EventNames.h"
#include "match/delivery/HittingMatrix.h"
#include "match/scene/GamePlayInternals.h"

using namespace engine;
using namespace MatchScene;

namespace {

/// The tutorial's two balls: the first teaches a four, the second a six.
struct TutorialBall {
    int m_iBallNumber;
    int m_iCode;
    int m_iResult;
};
// Chosen by the controller's ball number: 4 bowls code 1222 with result 4, and 5 bowls code 1232
// with result 6. With any other number the tutorial falls through to the ordinary draw.
constexpr TutorialBall kTutorialBalls[] = {{4, 1222, 4}, {5, 1232, 6}};
/// For a bowler whose style the tables do not know.
constexpr const char* kFallbackStyle = "Medium_T20";

constexpr float kAppealAfterBowledSeconds = 0.2f;
constexpr float kBowlerAppealSeconds = 0.6f;
// In the order of the scene's fielders: mid off after 0.2 seconds, mid on after 0.4 and long on at
// once, so that they do not move as one.
constexpr std::array kFielderAppealSeconds{0.2f, 0.4f, 0.0f};
constexpr float kDotBallSeconds = 2.5f;
constexpr float kNextBatsmanSeconds = 0.15f;

// Needs a man on strike with a data record; neither is checked. The same goes for the bowler
// below.
const CPlayerData& striker() {
    return *people().getOnStrikeBatsman()->getPlayerDataModel();
}

const CPlayerData& bowler() {
    return *people().getCurrentBowler()->getPlayerDataModel();
}

BallData* drawDelivery(const std::string& a_strStyle, e_BatsmanStepped a_eStepping) {
    const HittingMatrix& matrix = *controller().getHittingMatrixModel();
    // May give null when the tables hold nothing for the style and footwork, so the caller has to
    // check.
    return isAutoPlay() ? matrix.getRandomBallDataObjectForAutoPlayZero(a_strStyle, a_eStepping)
                        : matrix.getRandomBallDataObjectForBowlerType(a_strStyle, a_eStepping);
}

} // namespace

void MOXGameType::bowl(GamePlay& a_scene) {
    const HittingMatrix& matrix = *controller().getHittingMatrixModel();
    Ball& ball = *a_scene.m_ptrBall;
    // Puts the ball back at its usual depth among the actors before each delivery.
    ball.setZOrder(FieldZ::kBall);
    if (controller().getIsTutorialMode())
        for (const auto& [number, code, result] : kTutorialBalls)
            if (number == controller().getBallNumber())
                return ball.setBallData(matrix.getBallDataObjectForBowlCode(code), result);

    std::string style = bowler().getBowlStyle();
    // The tables are read as if both men used the same hand, so a bowler of the other hand needs
    // the style that matches his angle.
    if (striker().getBatHand() != bowler().getBowlHand()) style = matrix.getBowlingStyleForOppositeHand(style);
    BallData* delivery = drawDelivery(style, a_scene.m_ptrBatsman->getBatsmanStepping());
    // The second try drops the batsman's footwork as well as the style, since either may be what
    // the tables lack.
    if (!delivery) delivery = drawDelivery(kFallbackStyle, e_BatsmanStepped::None);
    // The ball then goes by unseen, so that the match goes on.
    if (!delivery)
        engine::log("ERROR: MOXGameType::bowl found no delivery for %s, nor for %s.", style.c_str(), kFallbackStyle);
    ball.setBallData(delivery, 0);
    // On automatic play nobody taps, so the result is drawn here, before the ball is on its way.
    // The tutorial's balls have returned above and do not reach this.
    if (isAutoPlay()) a_scene.m_iBallResult = controller().drawAutomaticResult();
}

void MOXGameType::ballSelectedShotEvent(GamePlay& a_scene, const BallOutput& a_output) {
    // A shot that will get the batsman out takes the controls away at once, without waiting for
    // the catch or the stumps.
    if (a_output.m_iRuns == kWicket) a_scene.hideBattingControls();
}

void MOXGameType::ballHitBatsmanEvent(GamePlay& a_scene, const BallOutput& a_output) {
    if (a_output.m_iRuns != kWicket) return;
    a_scene.hideBattingControls();
    // A blow to the head counts as hit wicket, and any other dismissal off the body as leg before.
    const bool fellOnWicket = a_output.m_strBatsmanShot == BallData::kHeadBlow;
    a_scene.m_eScoreAnimation = fellOnWicket ? e_HUD_Spine_Animation::HitWicket : e_HUD_Spine_Animation::LBW;
    a_scene.playCheer();
}

void MOXGameType::ballHitStumpsEvent(GamePlay& a_scene) {
    a_scene.hideBattingControls();
    // Kept until playBallScoreAnimation, whose switch has no case for a wicket and so leaves this
    // value alone.
    a_scene.m_eScoreAnimation = e_HUD_Spine_Animation::Bowled;
}

void MOXGameType::bowled(GamePlay& a_scene) {
    // The delivery is passed along so that the stumps can fall to suit it.
    a_scene.m_ptrStumps->playStumpsAnimation(a_scene.m_ptrBall->getBallData());
    sounds().playSoundEffect("stumps");
    a_scene.later(kAppealAfterBowledSeconds, [&a_scene] {
        a_scene.playAppeal();
        a_scene.playCheer();
    });
}

void MOXGameType::playUmpireAndFielderAnimationWithRuns(int a_iRuns, GamePlay& a_scene) {
    if (a_iRuns != kWicket) return;
    // He leaves at once only if the over and the innings both go on. The ball number is 0 after an
    // over's last ball, and then the change of over takes its course instead.
    if (controller().getBallNumber() != 0 && !controller().isInningsCompleted()) {
        // The user picks his next batsman from a menu; the computer's walks straight on.
        if (controller().isUserBatting())
            a_scene.m_ptrBatsman->playWalkOffAnimation(0);
        else
            a_scene.m_ptrBatsman->playGotOutAnimation(0);
    }
    // Comes while the man who is out still counts as the striker, whose score it reads.
    a_scene.checkDuck();
    a_scene.m_ptrBowler->playAppealAnimation(atPlaySpeed(kBowlerAppealSeconds));
    for (std::size_t i = 0; i < a_scene.m_fielders.size(); ++i)
        a_scene.m_fielders[i]->playAppealAnimation(atPlaySpeed(kFielderAppealSeconds[i]));
}

void MOXGameType::playBallScoreAnimation(GamePlay& a_scene) {
    using enum e_HUD_Spine_Animation;
    auto& animation = a_scene.m_eScoreAnimation;
    switch (a_scene.m_iBallResult) {
        case 1: animation = One; break;
        case 2: animation = Two; break;
        case 3: animation = Three; break;
        case 4: animation = Four; break;
        // The flag is cleared as it is read, so a perfect over is announced once and the next six
        // shows as a plain six.
        case 6: animation = std::exchange(a_scene.m_bPerfectOver, false) ? PerfectOver : Six; break;
        default: break; // A dismissal has already named its own.
    }
    // With nothing to show, no animation will end and move play on, so a delay does it after a
    // ball without runs. That needs the value to be None when such a ball is bowled.
    if (animation != None)
        a_scene.m_ptrScoreAnimator->playHUDScoreAnimation(animation);
    else
        a_scene.m_ptrDelays->scheduleDelay(Delay::kAfterZeroRuns, atPlaySpeed(kDotBallSeconds));
}

void MOXGameType::updateStatesOnBowlCompletion(GamePlay& a_scene) {
    // Leaves the state alone while the innings goes on. At its end, a match that is over outranks
    // the scorecard.
    if (a_scene.m_bInningsCompleted)
        a_scene.m_eState = a_scene.m_bMatchEnded ? GameState::MatchComplete : GameState::ShowScorecard;
}

void MOXGameType::updateGameStateAfterBowlCompletion(GamePlay& a_scene, int a_iResult, int a_iBallNumber) {
    // After an ordinary ball the same batsman goes on, and nothing has to wait.
    if (a_iResult != kWicket && a_iBallNumber != 0) return a_scene.updateBatsmanState();
    a_scene.later(kNextBatsmanSeconds, [&a_scene] { a_scene.updateBatsmanState(); });
    // The state is set now, while the batsman's update comes 0.15 seconds later and so finds it in
    // place. A wicket on an over's last ball gives OverChange, not ShowScorecard.
    a_scene.m_eState = a_iBallNumber == 0 ? GameState::OverChange : GameState::ShowScorecard;
}

void MOXGameType::batsmanCompletedAnimation(GamePlay& a_scene) {
    // A delay that is still pending after the shot will move play on itself, so the end of the
    // animation must not do it as well.
    if (!a_scene.m_ptrDelays->isDelayScheduled(Delay::kAfterBatsmanShot)) a_scene.updateBatsmanState();
}

void MOXGameType::batsmanWalkedOut(GamePlay& a_scene) {
    changeBatsmanBowlingHand(a_scene);
    // The new man must find the wicket standing, unless the innings is already over.
    a_scene.setStumps();
}

void MOXGameType::setupBatsmanBowlingHand(GamePlay& a_scene) {
    // First lays out the field, which a new striker needs as well; the two steps below are for the
    // new bowler alone.
    changeBatsmanBowlingHand(a_scene);
    a_scene.m_ptrBowler->colorBowlerSkin();
    a_scene.m_ptrBowler->resetBowlerAnimation();
}

void MOXGameType::changeBatsmanBowlingHand(GamePlay& a_scene) {
    // Everything is drawn for a right-hander facing a right-arm bowler, and mirrored from there.
    const bool leftHandedStriker = striker().getBatHand() != "right";
    // A hand other than "right" counts as left. The bowler stands in the mirrored layer, so the
    // two flips combine: for a left-hander facing a right-arm bowler, -1 times -1 shows him
    // right-armed again; when both are left-handed, -1 times 1 shows him left-armed.
    const bool oppositeHands = leftHandedStriker != (bowler().getBowlHand() != "right");
    // isFieldMirrored reads this sign back to tell which button means which side. Both layers must
    // turn together, or the field and the actors would disagree.
    a_scene.m_ptrStadiumBack->setScaleX(leftHandedStriker ? -1 : 1);
    a_scene.m_ptrStadiumFront->setScaleX(leftHandedStriker ? -1 : 1);
    a_scene.m_ptrBowler->setBowlerPosition(oppositeHands);
    a_scene.m_ptrBowler->setScaleX(oppositeHands ? -1 : 1);
    a_scene.m_ptrBatsman->updateBatsmanColorAndItems();
}

void MOXGameType::overChange(GamePlay& a_scene) {
    a_scene.hideBattingControls();
    // A saved match resumes at an over's first ball by changing the over, so the file keeps the state before it.
    if (!people().isOverChangeMade()) events().dispatch(EventName::kSaveMatchData);
}

void MOXGameType::removePaginationMenu(GamePlay& a_scene, PaginationMenuType a_eType) {
    // Other types of menu need no change of state from here.
    if (a_eType == PaginationMenuType::InningsEnd) {
        a_scene.m_eState = GameState::InningsReset;
    } else if (a_eType == PaginationMenuType::MatchEnd) {
        engine::log("remove scorecard at match end");
        a_scene.displayMatchEndScreen();
    }
}
