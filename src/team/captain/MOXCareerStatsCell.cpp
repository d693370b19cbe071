/*
 * Fills one panel with the captain's name, avatar, career totals and award counts. init does all
 * the work in a single pass: it reads the career model, writes the texts and doesn't keep the
 * model, so later changes to the figures need a new cell.
 */
#include "team/captain/MOXCareerStatsCell.h"

#include "data/models/MOXCaptainCareerStatsModel.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"

using namespace engine;

MOXCareerStatsCell* MOXCareerStatsCell::create(const MOXCaptainCareerStatsModel* a_ptrCareer) {
    return createScreen<MOXCareerStatsCell>("MOXCareerStatsCell", a_ptrCareer);
}

bool MOXCareerStatsCell::init(const MOXCaptainCareerStatsModel* a_ptrCareer) {
    // The cell has no navigation or HUD of its own, so the base gets empty callbacks.
    if (!a_ptrCareer || !MOXBaseLayer::init({}, {})) return false;
    const MOXCaptainCareerStatsModel& career = *a_ptrCareer;
    // Set before showCaptainName, which is given no captain as an argument.
    m_ptrCaptain = career.getCaptainData();
    buildScreen("career_stats_cell");
    showCaptainName("captain_name", "StarIcon_White");
    // Without an avatar the rest of the panel is still filled in.
    if (auto* avatar = MOXAvatarAnimationLayer::create(m_ptrCaptain))
        nodeNamed("captain_avatar_node")->addChild(avatar);

    setText("runs_value", std::to_string(career.getRunsScored()));
    setText("wickets_value", std::to_string(career.getWicketsTaken()));
    setText("highest_runs_value", std::to_string(career.getHighestScore()));
    // Wickets come first and then the runs conceded, so 5 wickets for 20 runs reads "5/20".
    setText("best_bowling_value",
            engine::format("%d/%d", career.getBestBowlingWickets(), career.getBestBowlingRunsConceded()));
    // Only the first entry has to spell out std::pair; it fixes the type that the braces after it
    // are turned into. A count of 3 reads "x3", and an award never won still shows "x0".
    for (auto [label, count] : {std::pair{"trophies_label", career.getNumberOfTrophies()},
                                {"most_runs_label", career.getMostRunsAwards()},
                                {"most_wickets_label", career.getMostWicketsAwards()},
                                {"most_sixes_label", career.getMostSixesAwards()},
                                {"player_of_season_label", career.getPlayerOfSeasonAwards()}})
        setText(label, engine::format("x%d", count));
    return true;
}
