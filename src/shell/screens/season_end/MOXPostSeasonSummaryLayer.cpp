/*
 * Presents the leaders of a finished season and turns the captain's places on the leaderboards
 * into goal events. The screen itself is built by the base class from the rankings given to init.
 * The captain check is a separate step: it reads the rankings held by the base class and does
 * nothing until these and the achievement callback are set.
 */
#include "shell/screens/season_end/MOXPostSeasonSummaryLayer.h"

#include "data/goals/GoalIds.h"
#include "data/records/CPlayerData.h"
#include "framework/support/GoalEvents.h"
#include "shell/screens/home/Leaderboards.h"

MOXPostSeasonSummaryLayer* MOXPostSeasonSummaryLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                             const MOXSeasonRankingsData* a_ptrRankings) {
    return createScreen<MOXPostSeasonSummaryLayer>("MOXPostSeasonSummaryLayer", std::move(a_navigation),
                                                   std::move(a_hud), a_ptrRankings);
}

bool MOXPostSeasonSummaryLayer::init(NavigationCallback a_navigation, HUDCallback a_hud,
                                     const MOXSeasonRankingsData* a_ptrRankings) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::PostSeasonSummary);
    bindButton(
        kNextButton, [this](engine::MenuItem* a_ptrSender) { nextButtonPressCallback(a_ptrSender); },
        ZOrder::kAboveSiblings);
    buildLeadersScreen("post_season_summary", a_ptrRankings);
    return true;
}

void MOXPostSeasonSummaryLayer::nextButtonPressCallback(engine::MenuItem* a_ptrSender) {
    leaveThrough(a_ptrSender);
}

void MOXPostSeasonSummaryLayer::monitorGoalsProgressForCaptain(const CPlayerData* a_ptrCaptain) {
    if (!m_ptrRankings || !m_trackAchievements || !a_ptrCaptain) return;
    // Does two jobs: it dispatches the goal event if the captain leads, and returns the answer for
    // the callback. A null leader counts as not leading.
    const auto reportLead = [&](RankingType a_eType, const char* a_strGoal) {
        const CPlayerData* leader = seasonLeader(*m_ptrRankings, a_eType);
        // Matching by ID lets the captain be a different object from the one in the rankings.
        const bool leads = leader && leader->getPlayerID() == a_ptrCaptain->getPlayerID();
        if (leads) dispatchGoalEvents(a_strGoal, EventName::kBookmakerGoal);
        return leads;
    };
    // One captain can earn several goals, and their events go out before the callback runs. The
    // callback takes runs before sixes, and swapped bools would still compile.
    const bool wickets = reportLead(RankingType::MostWickets, GoalId::kCaptainMostWickets);
    const bool sixes = reportLead(RankingType::MostSixes, GoalId::kCaptainMostSixes);
    const bool runs = reportLead(RankingType::MostRuns, GoalId::kCaptainMostRuns);
    const bool season = reportLead(RankingType::PlayerOfTheSeason, GoalId::kCaptainPlayerOfSeason);
    m_trackAchievements(wickets, runs, sixes, season);
}
