/*
 * Has the computer play the two teams against each other many times, averages their run rates and
 * turns two rates into a chance of winning. A timer starts a loop that sends one start-match event
 * after another. Whoever handles the event must play the match and report it through
 * onSimulationMatchEnded before the dispatch returns, because the loop sees progress only in the
 * match counter. The averages change, and are saved, only after a complete run.
 */
#include "season/MatchPredictionManager.h"

#include "framework/EventNames.h"
#include "framework/SettingKeys.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "match/records/MatchEndData.h"
#include "match/records/MatchStartData.h"

using namespace engine;

namespace {

/// Six sixes an over.
constexpr float kHighestRunRate = 36.0f;

// With nothing stored the average is kUnknownRate, which getBattingTeamWinningChances answers with
// kUnknownChance.
float storedAverage(const char* a_strKey) {
    return static_cast<float>(settings().number(a_strKey, MatchPredictionManager::kUnknownRate));
}

void setFloatForKey(const char* a_strKey, float a_fValue) {
    settings().setNumber(a_strKey, a_fValue);
}

} // namespace

MatchPredictionManager::MatchPredictionManager(int a_iOvers)
    : m_iOvers(a_iOvers),
      m_fUserAverage(storedAverage(SettingKey::kUserTeamAvgRunRate)),
      m_fOppositionAverage(storedAverage(SettingKey::kOppositionTeamAvgRunRate)) {}

// The arguments are stored because the matches are created only when the timer fires. Until then
// cancelSimulation can stop the run; the loop itself doesn't look at the timers.
void MatchPredictionManager::startSimulation(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOpponent,
                                             const StadiumInfo& a_stadium, MOXHelpHUDData* a_ptrHelp,
                                             Dictionary* a_ptrScreensInfo) {
    m_ptrUserTeam = a_ptrUserTeam;
    m_ptrOpponent = a_ptrOpponent;
    m_stadium = a_stadium;
    m_ptrHelp = a_ptrHelp;
    m_ptrScreensInfo = a_ptrScreensInfo;
    m_timers.once("simulation", 0, [this] { runSimulation(); });
}

void MatchPredictionManager::runSimulation() {
    // The averages are kept until every match is in: reset here, a chance asked meanwhile would come out of 0 / 0.
    m_fUserSum = m_fOppositionSum = 0;
    m_iMatchesPlayed = 0;
    m_bRunning = true;
    while (m_iMatchesPlayed < kSimulatedMatches && startNextSimulationMatch()) continue;
    // Cleared before the event goes out, so that its listeners no longer take the simulation for
    // running.
    m_bRunning = false;

    // A run that broke off keeps the earlier averages, but its end is announced all the same.
    if (m_iMatchesPlayed == kSimulatedMatches) {
        m_fUserAverage = m_fUserSum / kSimulatedMatches;
        m_fOppositionAverage = m_fOppositionSum / kSimulatedMatches;
        saveRunratesToUserDefaults();
    }
    events().dispatch(EventName::kMatchSimulationEnded);
}

bool MatchPredictionManager::startNextSimulationMatch() {
    auto* match = MatchStartData::create(m_ptrUserTeam, m_ptrOpponent, coin_toss_result::ComputerMatch, m_stadium,
                                         m_ptrHelp, m_ptrScreensInfo, m_iOvers);
    if (!match) {
        engine::log(
            "FATAL ERROR - member variables required to create MatchStartData are null in "
            "MatchPredictionManager::startNextSimulationMatch");
        return false;
    }
    // The counter rises inside the dispatch. If it hasn't moved, no match was played, and false
    // ends the loop that would otherwise never finish.
    const int playedBefore = m_iMatchesPlayed;
    events().dispatch(EventName::kStartMatch, match);
    return m_iMatchesPlayed > playedBefore;
}

void MatchPredictionManager::onSimulationMatchEnded(MatchEndData* a_ptrResult) {
    // A chase that ended early by winning is rated over the overs it took, any other innings over all of them.
    const auto runRate = [this](bool a_bChased, int a_iRuns, int a_iWickets, const std::string& a_strOvers) {
        // In a 20-over match, 150 for 4 in a chase of 15 overs rates 10 an over, but 150 all out
        // in 15 overs rates 150 / 20 = 7.5.
        const float overs =
            a_bChased && a_iWickets < kWicketsPerInnings ? String(a_strOvers).asFloat() : static_cast<float>(m_iOvers);
        return overs > 0 ? static_cast<float>(a_iRuns) / overs : 0.0f;
    };
    const MatchEndData& result = *a_ptrResult;
    // The user chases if he didn't bat first and the opposition if he did, hence the negation in
    // just one of the calls.
    m_fUserSum += runRate(!result.getDidUserBatFirst(), result.getInningsTotalOfUserTeam(),
                          result.getWicketsLostByUserTeam(), result.getOversPlayedByUserTeam());
    m_fOppositionSum += runRate(result.getDidUserBatFirst(), result.getInningsTotalOfOppositionTeam(),
                                result.getWicketsLostByOppositionTeam(), result.getOversPlayedByAITeam());
    ++m_iMatchesPlayed;
}

void MatchPredictionManager::saveRunratesToUserDefaults() const {
    setFloatForKey(SettingKey::kUserTeamAvgRunRate, m_fUserAverage);
    setFloatForKey(SettingKey::kOppositionTeamAvgRunRate, m_fOppositionAverage);
    settings().flush();
}

int MatchPredictionManager::getBattingTeamWinningChances(bool a_bUserIsBatting, float a_fBattingRate,
                                                         float a_fOtherRate) const {
    // Both averages must be known, even if the caller gives both rates.
    if (m_fUserAverage == kUnknownRate || m_fOppositionAverage == kUnknownRate) return kUnknownChance;
    const float batting = a_fBattingRate != kUnknownRate ? a_fBattingRate
                          : a_bUserIsBatting             ? m_fUserAverage
                                                         : m_fOppositionAverage;
    const float other = a_fOtherRate != kUnknownRate ? a_fOtherRate
                        : a_bUserIsBatting           ? m_fOppositionAverage
                                                     : m_fUserAverage;
    // More than can be hit in an over is out of reach. Otherwise the chance is the batting side's
    // share of both rates: 9 against 6 gives 900 / 15 = 60.
    if (other > kHighestRunRate) return 0;
    const float share = batting * 100 / (batting + other);
    // Two rates of 0 give 0 / 0, which clamp would let through as NaN; the sides then count as
    // equal.
    return std::isnan(share) ? 50 : static_cast<int>(std::round(std::clamp(share, 0.0f, 100.0f)));
}
