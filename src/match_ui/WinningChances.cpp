/*
 * Works out the two sides' chances of winning as percentages that add up to 100. The match's
 * predictor is asked first, with run rates taken from the innings; when it has no answer, the
 * strengths of the two teams are compared instead. Without a predictor both chances stay 0.
 */
#include "match_ui/WinningChances.h"

#include <ranges>

#include "match/records/MatchStartData.h"

namespace {

constexpr int kCertain = 100;
/// Tells the predictor to use its own average.
constexpr float kNoRate = -1;
constexpr unsigned kNoPrediction = std::numeric_limits<unsigned>::max();

// At least one ball is assumed, which keeps the division valid when none has been bowled or none
// is left. With six balls to an over, 30 runs off 20 balls make 9.
float perOver(int a_iRuns, int a_iBalls) {
    return static_cast<float>(a_iRuns * kBallsPerOver) / static_cast<float>(std::max(a_iBalls, 1));
}

} // namespace

int calculateHead2HeadSum(const CTeamData& a_team) {
    constexpr int kOrdinarySkill = 5;
    // Each coach counts once for every player of the eleven.
    int sum = kPlayingEleven *
              (a_team.getBattingCoachValue() + a_team.getBowlingCoachValue() + a_team.getFieldingCoachValue());
    for (const auto& player : a_team.getAllPlayers() | std::views::take(kPlayingEleven)) {
        // Batting and bowling count only above the ordinary level, fielding always. A player with
        // 8, 4 and 6 for batting, bowling and fielding adds 14.
        for (int skill : {player->getBattingSkill(), player->getBowlingSkill()})
            if (skill > kOrdinarySkill) sum += skill;
        sum += player->getFieldingSkill();
    }
    return sum;
}

WinningChances splitByStrength(int a_iUser, int a_iOpposition) {
    const int total = a_iUser + a_iOpposition;
    // The division rounds the opposition down and the user gets the rest: 200 against 100 gives 33
    // for the opposition and 67 for the user. Two strengths of zero split evenly.
    const int opposition = total > 0 ? a_iOpposition * kCertain / total : kCertain / 2;
    return {kCertain - opposition, opposition};
}

WinningChances getWinningChances(const MatchStartData& a_match, const MOXInningsData& a_innings, bool a_bUserBatting) {
    const auto& predict = a_match.getBattingTeamWinningChancesFunc();
    if (!predict) return {};

    const int balls = a_innings.getBallsPlayed();
    const int runs = a_innings.getInningsScore();
    const int target = a_innings.getTargetScore();
    const int allBalls = a_match.getNumOversInInnings() * kBallsPerOver;
    const bool underWay = balls >= kBallsPerOver;
    float required = kNoRate;
    // Before a full over has been bowled, the whole target is spread over the whole innings. After
    // that, only the runs and balls still left count: with 60 runs wanted off 60 balls the rate is
    // 6. Without a target it stays `kNoRate`.
    if (target != kNoTarget) required = underWay ? perOver(target - runs, allBalls - balls) : perOver(target, allBalls);

    const unsigned prediction = predict(a_bUserBatting, underWay ? perOver(runs, balls) : kNoRate, required);
    // Has to be tested before the cast to int, which could not hold this value.
    if (prediction == kNoPrediction)
        return splitByStrength(calculateHead2HeadSum(*a_match.getUserTeam()->getTeamDataModel()),
                               calculateHead2HeadSum(*a_match.getOppositionTeam()->getTeamDataModel()));
    const int batting = static_cast<int>(prediction);
    // The prediction is for the batting side. At 70 with the user bowling, the user gets 30.
    const int user = a_bUserBatting ? batting : kCertain - batting;
    return {user, kCertain - user};
}
