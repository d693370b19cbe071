/*
 * Adds up a captain's career in one pass when the model is created. The running season, if there
 * is one, gives its figures only, while each past season gives figures and honours. Sums are
 * capped, whereas the highest score and best bowling keep the better value.
 */
#include "data/models/MOXCaptainCareerStatsModel.h"

#include <algorithm>

#include "data/records/RecordFields.h"

namespace {

// A total 3 below kMaxCount plus 10 ends at kMaxCount. The sum is formed before the cap, so it has
// to fit an int.
void addTo(int& a_iTotal, int a_iAmount) {
    a_iTotal = std::min(a_iTotal + a_iAmount, FieldReader::kMaxCount);
}

} // namespace

MOXCaptainCareerStatsModel* MOXCaptainCareerStatsModel::create(const SeasonList& a_pastSeasons,
                                                               CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain) {
        engine::log("FATAL ERROR: MOXCaptainCareerStatsModel::create(string a_strCurrentDivisionId) failed!");
        return nullptr;
    }
    auto* career = engine::make<MOXCaptainCareerStatsModel>();
    career->m_ptrCaptain = a_ptrCaptain;
    // The past seasons must not include this one, or its figures would count twice.
    if (const SeasonStatsModel* running = a_ptrCaptain->getPlayerStatsForDivision()) career->addFigures(*running);
    for (const auto& season : a_pastSeasons) {
        career->addFigures(*season);
        career->addHonours(*season);
    }
    return career;
}

void MOXCaptainCareerStatsModel::addFigures(const SeasonStatsModel& a_season) {
    addTo(m_iRunsScored, a_season.getRunsScoredInSeason());
    addTo(m_iCenturies, a_season.getCenturiesScored());
    addTo(m_iWicketsTaken, a_season.getWicketsTakenInSeason());
    addTo(m_iManOfMatchAwards, a_season.getManOfMatchAwardsWonInSeason());
    m_iHighestScore = std::max(m_iHighestScore, a_season.getHighestScoreInSeason());
    // Wickets and runs go in together, because they describe one bowling performance.
    m_bestBowling.keepBetter(a_season.getBestBowlingWickets(), a_season.getBestBowlingRunsConceded());
}

void MOXCaptainCareerStatsModel::addHonours(const SeasonStatsModel& a_season) {
    if (a_season.getSeasonResult() == "winner") ++m_iTrophies;
    // Only first place counts; a rank of 2 adds nothing.
    if (a_season.getPlayerOfSeasonRank() == 1) ++m_iPlayerOfSeasonAwards;
    if (a_season.getMostRunsRank() == 1) ++m_iMostRunsAwards;
    if (a_season.getMostSixesRank() == 1) ++m_iMostSixesAwards;
    if (a_season.getMostWicketsRank() == 1) ++m_iMostWicketsAwards;
}
