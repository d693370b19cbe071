/*
 * Turns what happens in a match into analytics events, achievements and goals. Raw runs, fours and
 * sixes gather in m_over during an over; logRawRunEvent reports them and clears the raw runs,
 * while trackOversCompletionAnalytics clears the other two and counts the over under the mode it
 * was played in. Those mode counts decide the fast-track goals and go into the match report, which
 * empties them. The over and match events are not sent without a user record.
 */
#include "data/controllers/MOXActiveGameDataController.h"
#include "data/goals/GoalIds.h"
#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/support/GoalEvents.h"
#include "match/FirstRun.h"
#include "match/MOXMatchController.h"
#include "match/MatchAnalytics.h"
#include "match/TManager.h"
#include "match/records/MatchEndData.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/ClubSnapshots.h"
#include "services/analytics/KZEventLogger.h"
#include "services/cloud/Firebase.h"
#include "services/social/AchievementsManager.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace {

constexpr int kCentury = 100;
constexpr int kDoubleCentury = 200;
/// A captain who hits more than this finishes a bookmaker's goal.
constexpr int kManySixes = 5;

struct Milestone {
    int m_iThreshold;
    int m_iBit;
};
constexpr Milestone kCareerRuns[] = {{5000, AchievementBit::kRuns5000}, {10000, AchievementBit::kRuns10000}};
constexpr Milestone kCareerWickets[] = {{100, AchievementBit::kWickets100}, {200, AchievementBit::kWickets200}};

// Each threshold at or below the figure adds its bit, so the table's order does not matter: 10200
// career runs give both kRuns5000 and kRuns10000, and 4999 give 0.
int milestonesReached(std::span<const Milestone> a_milestones, int a_iFigure) {
    int bits = 0;
    for (const auto& [threshold, bit] : a_milestones)
        if (a_iFigure >= threshold) bits |= bit;
    return bits;
}

/// The figures are those before the ball.
int battingAchievements(const BatsmanStats& a_figures, int a_iCareerRuns, int a_iResult) {
    // A wicket is answered before the sum below, where kWicket, being -1, would take a run off the
    // score.
    if (a_iResult == kWicket) return a_figures.getRunsScored() == 0 ? AchievementBit::kDuck : 0;
    if (a_iResult == 0) return 0;
    // Adds the ball that the figures do not hold yet: with 4960 career runs, 38 in this innings
    // and a two, runs is 40 and the sum of 5000 earns kRuns5000.
    const int runs = a_figures.getRunsScored() + a_iResult;
    return (runs >= kDoubleCentury ? AchievementBit::kDoubleCentury : 0) |
           milestonesReached(kCareerRuns, a_iCareerRuns + runs);
}

// Null when no player is marked as captain; with several marked, the last in the list is taken.
const Player* findCaptain(const Team& a_team) {
    const Player* captain = nullptr;
    for (const Player* player : a_team.getPlayersList())
        if (player->getPlayerDataModel()->isCaptain()) captain = player;
    return captain;
}

void dispatchBookmakerGoals(const Team& a_team) {
    const Player* captain = findCaptain(a_team);
    const BatsmanStats* batting = captain ? captain->getBatsmanStats() : nullptr;
    const bool centuryScored = std::ranges::any_of(a_team.getPlayersList(), [](const Player* a_ptrPlayer) {
        return a_ptrPlayer->getBatsmanStats()->getRunsScored() >= kCentury;
    });
    // Without a captain batting is null, so the captain test must stay in front of his entries.
    // The balls-faced test keeps a captain who never faced a ball from earning kCaptainDuck.
    const std::pair<const char*, bool> goals[] = {
        {GoalId::kCaptainHitSixes, captain && batting->getSixesHit() > kManySixes},
        {GoalId::kCaptainDuck, captain && batting->getBallsFaced() > 0 && batting->getRunsScored() == 0},
        {GoalId::kCenturyScored, centuryScored},
        {GoalId::kCaptainMaiden, captain && captain->getBowlerStats()->getMaidenOversBowled() > 0},
        {GoalId::kCaptainDoubleCentury, captain && batting->getRunsScored() > kDoubleCentury},
    };
    for (const auto& [goal, achieved] : goals)
        if (achieved) dispatchGoalEvents(goal, EventName::kBookmakerGoal);
}

// Manual play wins when the match has both marks, and the text is empty when it has neither.
std::string describeBattingSide(bool a_bUserBatting, const MatchStartData& a_match) {
    if (!a_bUserBatting) return "OppositionTeam";
    if (a_match.getUserPlayedManually()) return "UserManual";
    return a_match.getUserPlayedFastTrack() ? "UserFastTrack" : "";
}

std::string activeDivisionName() {
    const MOXActiveGameDataController* season = KZShellController::getInstance()->getActiveGameDataController();
    const MOXActiveDivisionData* division = season ? season->getActiveDivisionData() : nullptr;
    return division ? std::to_string(division->getDivisionStaticData()->getDivisionName()) : "";
}

} // namespace

void MOXMatchController::saveRawRunForRunningOver(Object* a_ptrData) {
    const auto* result = cast<String>(a_ptrData);
    // Wickets (-1) and dot balls add nothing.
    if (result && result->asInt() > 0) m_over.m_iRawRuns += result->asInt();
}

void MOXMatchController::trackOversCompletionAnalytics() {
    if (!m_ptrMatch) return;
    MatchStartData& match = *m_ptrMatch;
    // Manual play is the user batting and automatic play is counted as bowling, so only a
    // simulated over has to ask which side is in.
    switch (m_eInningsType) {
        case innings_type::Manual: match.setBattingPlayOvers(match.getBattingPlayOvers() + 1); break;
        case innings_type::AutoPlay: match.setBowlingAutoPlayOvers(match.getBowlingAutoPlayOvers() + 1); break;
        case innings_type::Simulated:
            if (m_bUserBatting)
                match.setBattingFastTrackOvers(match.getBattingFastTrackOvers() + 1);
            else
                match.setBowlingFastTrackOvers(match.getBowlingFastTrackOvers() + 1);
            break;
    }
    // logRawRunEvent reads these two tallies without clearing them, so the over has to be reported
    // before they go back to zero here.
    m_over.m_iFours = 0;
    m_over.m_iSixes = 0;
}

void MOXMatchController::logFirstRunBall(int a_iResult) const {
    if (currentFirstRunState() != FirstRunState::FirstMatchPlayed) return;
    eventLogger().logFirstRunProcessSecondMatchBallByBallScoreEvent(
        format("firstrun_match2_ball%zu", m_ptrInnings->getBallByBallOversData().size()),
        describeBallResult(a_iResult));
}

// Must run before TManager::updateTeamData puts the ball into the figures, because both branches
// add the ball themselves. With 98 career wickets and one in this match, the captain's next wicket
// makes 98 + 1 + 1 = 100 and earns kWickets100.
void MOXMatchController::checkAchievementsAfterBall(int a_iResult) const {
    const MOXCaptainCareerStatsModel* career = m_ptrMatch->getCaptainCareerStatsModel();
    if (!career) return;
    const TManager* people = TManager::getInstance();
    const Player* player = m_bUserBatting ? people->getOnStrikeBatsman() : people->getCurrentBowler();
    int bits = 0;
    if (player->getPlayerDataModel()->isCaptain()) {
        if (m_bUserBatting)
            bits = battingAchievements(*player->getBatsmanStats(), career->getRunsScored(), a_iResult);
        else if (a_iResult == kWicket)
            bits = milestonesReached(kCareerWickets,
                                     career->getWicketsTaken() + player->getBowlerStats()->getWicketsTaken() + 1);
    }
    AchievementsManager::getInstance()->unlockAchievementsAfterBowl(bits);
}

void MOXMatchController::checkFastTrackedMatchGoal() const {
    const MatchStartData& match = *m_ptrMatch;
    // Needs an over fast tracked both with bat and with ball, and none counted in another mode:
    // one manual over is enough to lose the goal.
    if (match.getBattingFastTrackOvers() > 0 && match.getBowlingFastTrackOvers() > 0 &&
        match.getBattingPlayOvers() == 0 && match.getBowlingAutoPlayOvers() == 0)
        dispatchGoalEvents(GoalId::kWholeMatchFastTracked, EventName::kOwnerGoal);
}

void MOXMatchController::reportUserMatch(MatchStartData& a_match, const MatchEndData& a_result) {
    // Read before logMatchEvent, which empties the mode counts.
    if (a_match.getBowlingFastTrackOvers() == 0)
        dispatchGoalEvents(GoalId::kNoBowlingFastTracked, EventName::kOwnerGoal);
    if (isFirstRunOver()) logMatchEvent(a_match, a_result);
    dispatchBookmakerGoals(*a_match.getUserTeam());
    BlockchainAccountController::getInstance()->uploadBatStatsToFirebase();
}

void MOXMatchController::logMatchEvent(MatchStartData& a_match, const MatchEndData& a_result) {
    // Takes the counts out and leaves zeros, even when no user record is found below, so a second
    // report of the same match would carry no overs by mode.
    const PlayModeOvers overs = std::exchange(a_match.getProgress().m_overs, {});
    const MOXUserData* user = findUserRecord();
    if (!user) return;

    // The report asks by side, not by innings: when the user bats second, his batting overs are
    // secondOvers.
    const int firstOvers = a_match.getFirstInningsData()->getOversCompleted();
    const int secondOvers = a_match.getSecondInningsData()->getOversCompleted();
    MatchReport report{
        .oppositionTeam = a_match.getOppositionTeam()->getTeamDataModel()->getTeamId(),
        .match = std::to_string(user->getPoolMatchesPlayed() + 1),
        .result = a_result.didUserTeamWin() ? "won" : "lost",
        .battingPlayOvers = overs.m_iBattingPlay,
        .battingFastTrackOvers = overs.m_iBattingFastTrack,
        .battingCompletedOvers = a_match.isUserBattingFirst() ? firstOvers : secondOvers,
        .bowlingAutoPlayOvers = overs.m_iBowlingAutoPlay,
        .bowlingFastTrackOvers = overs.m_iBowlingFastTrack,
        .bowlingCompletedOvers = a_match.isUserBattingFirst() ? secondOvers : firstOvers,
    };
    for (const Player* player : a_match.getUserTeam()->getBatsmenList()) {
        report.battingSixes += player->getBatsmanStats()->getSixesHit();
        // Counts whole hundreds in a score, so 230 gives two centuries and 99 none.
        report.battingCenturies += player->getBatsmanStats()->getRunsScored() / kCentury;
    }
    eventLogger().logMatchEvent(takeClubSnapshot(*KZShellController::getInstance()->getUserDataControllerObject()),
                                report);
}

void MOXMatchController::logRawRunEvent(const Player* a_ptrBowler) {
    // Asked for first, because getOversCompleted also notes the user's mode of play, which
    // describeBattingSide reads below.
    const int overs = getOversCompleted();
    if (const MOXUserData* user = findUserRecord(); user && a_ptrBowler) {
        const CPlayerData* captain = user->getCaptainsData();
        const std::string batId = captain ? std::to_string(captain->getBatId()) : "";
        // The innings keeps a running wicket count, so the over's share is a difference: three
        // down now and one at the last report give 2.
        KZ::Analytics::getInstance()->logRawRunRateEvent({
            .season = std::to_string(user->getCurrentSeasonNumber()),
            .division = activeDivisionName(),
            .bowlerType = a_ptrBowler->getPlayerDataModel()->getBowlStyle(),
            .rawRuns = m_over.m_iRawRuns,
            .rawWickets = getWicketsFallen() - m_over.m_iWicketsAtLastReport,
            .whosBatting = describeBattingSide(m_bUserBatting, *m_ptrMatch),
            .matchNumber = user->getPoolMatchesPlayed() + 1,
            .overNumber = overs,
            .numSixes = m_over.m_iSixes,
            .numFours = m_over.m_iFours,
            .itemId = BlockchainAccountController::isValidBlockchainBatId(batId) ? batId : "",
            .typeId = user->getBatTypeId(),
            .userUid = KZ::Firebase::getInstance()->getUserIdForBlockchainAccount(),
        });
    }
    // Done even when no event was sent, so the next over does not inherit this one's runs and
    // wickets.
    m_over.m_iRawRuns = 0;
    m_over.m_iWicketsAtLastReport = getWicketsFallen();
}
