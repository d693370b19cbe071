/*
 * Keeps the players' side of the innings in progress: who bats and bowls, their figures, and who
 * comes next. setTeams clears the state and has to run before a ball is recorded. A ball enters
 * through updateTeamData, after the controller has updated the innings; updateHUD changes ends for
 * odd runs, and overChanged does so after an over. The batting and bowling places are also written
 * to the innings record, from which a resumed match takes them back. The display is optional and
 * is tested for before use.
 */
#include "match/TManager.h"

#include "framework/KZSoundManager.h"
#include "match/CurrentMatch.h"
#include "match/FirstRun.h"
#include "match/MatchEvents.h"
#include "match_ui/hud/MOXHUDStandard.h"

using namespace engine;
using namespace CurrentMatch;

namespace {

/// Who bowls each over for the computer, as places from 1 in the side's list of bowlers by skill.
constexpr std::array kRotationFor20Overs{1, 2, 1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 5, 4, 2, 1, 2, 1};
// As in the longer table, each of the five bowls a fifth of the overs, here two, and nobody bowls
// two in a row. getNextAIBowlerIndex checks neither rule, so an edited table has to keep them.
constexpr std::array kRotationFor10Overs{1, 2, 1, 2, 3, 4, 5, 4, 5, 3};
/// Nobody may bowl more than this share of an innings.
constexpr int kBowlersPerInnings = 5;
constexpr int kRunsPerMilestone = 50;

/// In an innings of any other length, five overs included, the five best bowl in turn.
int placeInRotation(int a_iOversPerInnings, int a_iOver) {
    if (a_iOversPerInnings == std::ssize(kRotationFor20Overs)) return kRotationFor20Overs[a_iOver];
    if (a_iOversPerInnings == std::ssize(kRotationFor10Overs)) return kRotationFor10Overs[a_iOver];
    // Over 7, counted from 0, gives 7 % 5 + 1 = 3.
    return a_iOver % kBowlersPerInnings + 1;
}

MOXInningsData& innings() {
    return *controller().getCurrentInningsData();
}

int oversPerInnings() {
    return controller().getMatchStartData()->getOversPerInnings();
}

} // namespace

TManager* TManager::getInstance() {
    static TManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new TManager);
}

void TManager::setTeams(Team* a_ptrBatting, Team* a_ptrBowling) {
    m_ptrBattingTeam = a_ptrBatting;
    m_ptrBowlingTeam = a_ptrBowling;
    // Fills the place until a bowler is chosen, so that selectNextBowler has a current bowler to
    // release; the list of bowlers must not be empty. The index below stays invalid to tell that
    // nobody has bowled yet.
    m_ptrCurrentBowler = a_ptrBowling ? a_ptrBowling->getBowlersList().front().get() : nullptr;
    m_iCurrentBowlerIndex = kInvalidPlayerIndex;
    m_iOnStrikeIndex = 0;
    m_iNonStrikerIndex = 1;
    m_iHatTrickCounter = 0;
    m_bChangeOfEndsDue = false;
    m_bOverChangeMade = false;
}

void TManager::setupTeamManagerForNewInnings(Team* a_ptrBatting, Team* a_ptrBowling) {
    if (!a_ptrBatting || !a_ptrBowling) {
        engine::log("ERROR: Invalid input argument(s) passed to TManager::setupTeamManagerForNewInnings");
        return;
    }
    setTeams(a_ptrBatting, a_ptrBowling);
}

void TManager::setupTeamManagerForResumeInnings(Team* a_ptrBatting, Team* a_ptrBowling,
                                                const MOXInningsData* a_ptrInnings) {
    if (!a_ptrBatting || !a_ptrBowling || !a_ptrInnings) {
        engine::log("ERROR: Invalid input argument(s) passed to TManager::setupTeamManagerForResumeInnings");
        return;
    }
    setTeams(a_ptrBatting, a_ptrBowling);
    m_iOnStrikeIndex = a_ptrInnings->getOnStrikeBatsmanIndex();
    m_iNonStrikerIndex = a_ptrInnings->getNonStrikerBatsmanIndex();
    m_iCurrentBowlerIndex = a_ptrInnings->getCurrentBowlerIndex();
    if (Player* bowler = a_ptrBowling->getPlayerAt(m_iCurrentBowlerIndex)) m_ptrCurrentBowler = bowler;
}

void TManager::matchEnded() {
    setTeams(nullptr, nullptr);
    m_ptrHUD = nullptr;
}

KZHUDInterface* TManager::displayHUD(Node* a_ptrScorePlate, Node* a_ptrOversPlate, hud_type a_eType) {
    m_ptrHUD = a_eType == hud_type::Standard ? MOXHUDStandard::create(a_ptrScorePlate, a_ptrOversPlate) : nullptr;
    return m_ptrHUD;
}

void TManager::destroyHUD() {
    if (m_ptrHUD) m_ptrHUD->removeFromParent();
    m_ptrHUD = nullptr;
}

void TManager::selectOpeners(int a_iFirst, int a_iSecond) {
    if (!m_ptrBattingTeam) return;
    Player* striker = m_ptrBattingTeam->getPlayerAt(a_iFirst);
    Player* nonStriker = m_ptrBattingTeam->getPlayerAt(a_iSecond);
    if (!striker || !nonStriker || striker == nonStriker) return;

    m_iOnStrikeIndex = 0;
    m_iNonStrikerIndex = 1;
    m_ptrBattingTeam->changeBattingLineup(a_iFirst, m_iOnStrikeIndex);
    // The first move may have shifted the second opener, so his place is looked up again: with
    // openers 3 and 0, player 0 has just given up place 0.
    m_ptrBattingTeam->changeBattingLineup(getIndexForBatsman(nonStriker), m_iNonStrikerIndex);
    striker->getBatsmanStats()->updateBatsmanState(BatsmanState::Striker);
    nonStriker->getBatsmanStats()->updateBatsmanState(BatsmanState::NonStriker);
    innings().setOnStrikeBatsmanIndex(m_iOnStrikeIndex);
    innings().setNonStrikerBatsmanIndex(m_iNonStrikerIndex);
}

void TManager::selectNewBatsman(int a_iIndex) {
    Player* batsman = m_ptrBattingTeam ? m_ptrBattingTeam->getPlayerAt(a_iIndex) : nullptr;
    if (!batsman) return;
    // The innings must already count the wicket: after the first one the new batsman goes to place
    // 1 + 1 = 2, just behind the openers. His index is read back after the move.
    m_ptrBattingTeam->changeBattingLineup(a_iIndex, innings().getWicketsFallen() + 1);
    m_iOnStrikeIndex = getIndexForBatsman(batsman);
    batsman->getBatsmanStats()->updateBatsmanState(BatsmanState::Striker);
    innings().setOnStrikeBatsmanIndex(m_iOnStrikeIndex);
}

void TManager::selectNextBowler(int a_iIndex) {
    if (!m_ptrBowlingTeam) return;
    Player* bowler = m_ptrBowlingTeam->getPlayerAt(a_iIndex);
    if (bowler && controller().getOversCompleted() < oversPerInnings()) {
        innings().updatePreviousBowlerIndex(m_iCurrentBowlerIndex);
        innings().updateCurrentBowlerIndex(a_iIndex);
        // Off before on: when the player setTeams put in place is himself chosen to open, he must
        // end with the status set.
        m_ptrCurrentBowler->getBowlerStats()->updateBowlerStatus(false);
        bowler->getBowlerStats()->updateBowlerStatus(true);
        m_ptrCurrentBowler = bowler;
        m_iCurrentBowlerIndex = a_iIndex;
        if (!m_ptrBowlingTeam->bowlerExistsInBowlingLineup(bowler)) m_ptrBowlingTeam->addBowlerToBowlingLineup(bowler);
    }
    if (m_ptrHUD) m_ptrHUD->setBowler(m_ptrCurrentBowler);
}

int TManager::getNextAIBowlerIndex() const {
    const int over = controller().getOversCompleted();
    if (over >= oversPerInnings()) {
        engine::log(
            "ERROR: TManager::getNextAIBowlerIndex can not get the next AI bowler. "
            "The current innings is completed.");
        return kInvalidPlayerIndex;
    }
    const Team::Players& bowlers = m_ptrBowlingTeam->getBowlersList();
    // The table counts from 1 and the list from 0. In over 4 of ten, counted from 0, place 3
    // becomes rank 2, the third bowler by skill, whose index in the team is then looked up.
    const long rank = placeInRotation(oversPerInnings(), over) - 1;
    if (rank < std::ssize(bowlers)) return getIndexForBowler(bowlers[rank]);
    engine::log(
        "ERROR: TManager::getNextAIBowlerIndex failed to find the player at index %ld in bowlers list in the "
        "batting list.",
        rank);
    return kInvalidPlayerIndex;
}

int TManager::getNextBowlerIndex() const {
    // In the first match in which the new player's side fields, its top batsman opens the bowling.
    if (currentFirstRunState() == FirstRunState::FirstMatchPlayed && m_iCurrentBowlerIndex == kInvalidPlayerIndex &&
        !controller().isUserBatting())
        return 0;

    // The previous bowler had the over before the current one, so two bowlers alternate until the
    // one due has used up his share; then the first available in the list takes over.
    const int previous = innings().getPreviousBowlerIndex();
    if (const Player* bowler = m_ptrBowlingTeam->getPlayerAt(previous); bowler && isAvailableForBalling(bowler))
        return previous;
    for (const Player* bowler : m_ptrBowlingTeam->getBowlersList())
        if (isAvailableForBalling(bowler)) return getIndexForBowler(bowler);
    return kInvalidPlayerIndex;
}

bool TManager::isAvailableForBalling(const Player* a_ptrPlayer) const {
    if (!a_ptrPlayer) {
        engine::log("ERROR: Invalid input argument passed to TManager::isAvailableForBalling");
        return false;
    }
    // An innings of 20 overs allows 4 each; the floor of 1 keeps one of fewer than five overs from
    // barring everybody.
    const int allowedOvers = std::max(oversPerInnings() / kBowlersPerInnings, 1);
    // Before the first over the current bowler is just the one setTeams put there, so he is not
    // barred.
    const bool bowledLastOver = m_iCurrentBowlerIndex != kInvalidPlayerIndex && a_ptrPlayer == m_ptrCurrentBowler;
    return a_ptrPlayer->getBowlerStats()->getOversBowled() < allowedOvers && !bowledLastOver;
}

int TManager::getCurrentStrikerEndBatsman() const {
    return batsmanOrNextManIn(m_iOnStrikeIndex);
}

int TManager::getCurrentNonStrikerEndBatsman() const {
    return batsmanOrNextManIn(m_iNonStrikerIndex);
}

// The index must hold a player. An Out batsman gives way to the first in the order who has not
// come in, and kInvalidPlayerIndex means none is left.
int TManager::batsmanOrNextManIn(int a_iIndex) const {
    if (!m_ptrBattingTeam) return kInvalidPlayerIndex;
    if (m_ptrBattingTeam->getPlayerAt(a_iIndex)->getBatsmanStats()->getCurrentBatsmanState() != BatsmanState::Out)
        return a_iIndex;
    for (const Player* batsman : m_ptrBattingTeam->getBatsmenList())
        if (!batsman->getBatsmanStats()->hasComeInToBat()) return getIndexForBatsman(batsman);
    return kInvalidPlayerIndex;
}

void TManager::updateTeamData(int a_iResult) {
    updateBowlerStats(a_iResult);
    updateBatsmanStats(a_iResult);
    m_bChangeOfEndsDue = changesEnds(a_iResult);
    m_bOverChangeMade = false;
}

void TManager::updateBowlerStats(int a_iResult) {
    BowlerStats* figures = m_ptrCurrentBowler->getBowlerStats();
    if (a_iResult == kWicket) {
        // Runs from 1 to kHatTrick and starts again at 1 with the next wicket; overChanged clears
        // it, so only wickets within one over add up.
        m_iHatTrickCounter = m_iHatTrickCounter % kHatTrick + 1;
        figures->updateWicketsTaken();
    } else {
        m_iHatTrickCounter = 0;
        if (a_iResult == 0) figures->updateDotBalls();
        figures->updateRunsConceded(a_iResult);
    }
    figures->updateDeliveriesBowled();
}

void TManager::updateBatsmanStats(int a_iResult) {
    const bool simulated = controller().getInningsType() == innings_type::Simulated;
    BatsmanStats* figures = getOnStrikeBatsman()->getBatsmanStats();
    figures->updateBallsFaced();
    if (a_iResult == kWicket) {
        figures->updateBatsmanState(BatsmanState::Out);
        // Outside simulation the batsman stays on strike as Out until selectNewBatsman is called.
        // A simulated innings goes straight on to the next ball, so he is replaced here, and being
        // Out already makes the lookup below give the next man in.
        if (!simulated) return;
        selectNewBatsman(getCurrentStrikerEndBatsman());
        events().dispatch(MatchEvent::kUpdateBatsmenOnHUD);
        return;
    }
    if (a_iResult == 4) figures->updateFoursHit();
    if (a_iResult == 6) figures->updateSixesHit();
    figures->updateRunsScored(a_iResult);
    if (!simulated) checkFifty(a_iResult);
}

void TManager::checkFifty(int a_iRunsAdded) const {
    const int runs = getOnStrikeBatsman()->getBatsmanStats()->getRunsScored();
    const int fifties = runs / kRunsPerMilestone;
    // Compares whole fifties before and after the ball, so the runs must already be in the total:
    // 48 and a four make 52, and 0 becomes 1. An odd count is a fifty and an even one a century,
    // as when 98 becomes 102.
    if (fifties == (runs - a_iRunsAdded) / kRunsPerMilestone) return;
    KZSoundManager::sharedManager()->playSoundEffect(controller().getMatchStartData()->getCheerSoundEffect());
    events().dispatch(fifties % 2 == 1 ? MatchEvent::kBatsmanScoredFifty : MatchEvent::kBatsmanScoredCentury);
}

void TManager::updateHUD(int a_iResult) {
    if (m_ptrHUD) m_ptrHUD->updateHUD(a_iResult);
    updateConfidenceMeter();
    // Comes last, so the display and the confidence meter are updated for the batsman who faced
    // the ball.
    if (changesEnds(a_iResult)) changeEnds();
}

void TManager::overChanged() {
    // A second call for the same over ends here, so the ends are not changed back; updateTeamData
    // clears the mark with the next ball.
    if (std::exchange(m_bOverChangeMade, true)) return;
    // Nobody changes ends before the first ball. After a single off an over's last ball the
    // batsmen change twice, and the one who hit it keeps the strike.
    if (innings().getBallsPlayed() > 0) changeEnds();
    updateConfidenceMeter();
    m_iHatTrickCounter = 0;
    if (m_ptrHUD) m_ptrHUD->clearOverStatsLabel();
}

void TManager::changeEnds() {
    m_bChangeOfEndsDue = false;
    rotateStrike();
    if (m_ptrHUD) m_ptrHUD->updateBatIndicator();
}

// The places, both players' states and the innings record move together; without the record a
// resumed match would put the wrong man on strike. Both batsmen must be there, since neither
// pointer is tested.
void TManager::rotateStrike() {
    std::swap(m_iOnStrikeIndex, m_iNonStrikerIndex);
    getOnStrikeBatsman()->getBatsmanStats()->switchStriker();
    getNonStrikerBatsman()->getBatsmanStats()->switchStriker();
    innings().rotateStrike();
}

void TManager::updateConfidenceMeter() {
    if (m_ptrHUD) m_ptrHUD->updateConfidenceMeter(getOnStrikeBatsman());
}

Player* TManager::getOnStrikeBatsman() const {
    return m_ptrBattingTeam ? m_ptrBattingTeam->getPlayerAt(m_iOnStrikeIndex) : nullptr;
}

Player* TManager::getNonStrikerBatsman() const {
    return m_ptrBattingTeam ? m_ptrBattingTeam->getPlayerAt(m_iNonStrikerIndex) : nullptr;
}

// Searches the batting side, while getIndexForBowler searches the fielding side, so an index from
// one must not be used with the other.
int TManager::getIndexForBatsman(const Player* a_ptrPlayer) const {
    return m_ptrBattingTeam ? m_ptrBattingTeam->getIndexOf(a_ptrPlayer) : kInvalidPlayerIndex;
}

int TManager::getIndexForBowler(const Player* a_ptrPlayer) const {
    return m_ptrBowlingTeam ? m_ptrBowlingTeam->getIndexOf(a_ptrPlayer) : kInvalidPlayerIndex;
}
