/*
 * Fills one panel with a season's division, team, figures and awards. awardsShown alone decides
 * which picture each award gets, and both picturesDrawn, which names the pictures without a cell,
 * and showAwards, which puts them on the panel, rely on it. A new award or picture rule therefore
 * belongs there, or the named pictures and the drawn ones would drift apart.
 */
#include "team/captain/MOXSeasonStatsCell.h"

#include "data/records/SeasonStatsModel.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

constexpr float kTeamNameWidth = 600;
constexpr const char* kTopDivision = "division_15";

/// Each award's element, with its picture if earned or else its empty one.
std::vector<std::pair<const char*, std::string>> awardsShown(const SeasonStatsModel& a_season, bool a_bInProgress) {
    struct Award {
        const char* element;
        bool earned;
        std::string image;
        std::string emptyImage;
    };
    // Winning the season earns two elements, the small trophy icon and the large trophy.
    const bool champions = a_season.getSeasonResult() == "winner";
    // Only the picture depends on the division. The element keeps the name
    // "IMAGE_division1_trophy" in every division, so a lower one shows "IMAGE_trophy.png" there.
    const std::string trophy = a_season.getDivisionId() == kTopDivision ? "IMAGE_division1_trophy" : "IMAGE_trophy";
    const Award awards[] = {
        {"ICON_trophy", champions, "ICON_trophy", "ICON_trophy_empty"},
        {"ICON_helmet_orange", a_season.getMostRunsRank() == 1, "ICON_helmet_orange", "ICON_helmet_empty"},
        {"ICON_green_cap", a_season.getMostWicketsRank() == 1, "ICON_green_cap", "ICON_green_cap_empty"},
        {"ICON_helmet_pink", a_season.getMostSixesRank() == 1, "ICON_helmet_pink", "ICON_helmet_empty"},
        {"ICON_helmet_blue", a_season.getPlayerOfSeasonRank() == 1, "ICON_helmet_blue", "ICON_helmet_empty"},
        {"IMAGE_division1_trophy", champions, trophy, trophy + "_empty"},
    };
    std::vector<std::pair<const char*, std::string>> shown;
    // A season in progress has earned nothing yet, so a captain who leads the sixes at rank 1
    // still gets "ICON_helmet_empty.png"; once it is finished he gets "ICON_helmet_pink.png".
    for (const Award& award : awards)
        shown.emplace_back(award.element, (award.earned && !a_bInProgress ? award.image : award.emptyImage) + ".png");
    return shown;
}

} // namespace

// Gives seven names, six for the awards and one for the division's logo. Names can repeat, since
// the three helmets share one empty picture.
std::vector<std::string> MOXSeasonStatsCell::picturesDrawn(const SeasonStatsModel& a_season, bool a_bInProgress) {
    std::vector<std::string> pictures;
    // The list is a temporary that belongs to this loop, so its strings can be moved out.
    for (auto& [element, image] : awardsShown(a_season, a_bInProgress)) pictures.push_back(std::move(image));
    pictures.push_back(a_season.getDivisionLogo() + ".png");
    return pictures;
}

MOXSeasonStatsCell* MOXSeasonStatsCell::create(const SeasonStatsModel* a_ptrSeason, int a_iSeasonNumber,
                                               bool a_bInProgress) {
    return createScreen<MOXSeasonStatsCell>("MOXSeasonStatsCell", a_ptrSeason, a_iSeasonNumber, a_bInProgress);
}

bool MOXSeasonStatsCell::init(const SeasonStatsModel* a_ptrSeason, int a_iSeasonNumber, bool a_bInProgress) {
    if (!a_ptrSeason || !MOXBaseLayer::init({}, {})) return false;
    // The season is read only during init and no pointer to it is kept, so the panel doesn't
    // follow later changes.
    const SeasonStatsModel& season = *a_ptrSeason;
    buildScreen("season_stats_cell");
    setText("season_number", engine::format("SEASON %d", a_iSeasonNumber));
    setImage("TITLE_division_01", season.getDivisionLogo() + ".png");
    // The team's name is put in capitals and is the only text here that is given a width.
    setText("played_for_team", touppercc(season.getTeamName()), kTeamNameWidth);
    setText("runs_value", std::to_string(season.getRunsScoredInSeason()));
    setText("wickets_value", std::to_string(season.getWicketsTakenInSeason()));
    setText("highest_runs_value", std::to_string(season.getHighestScoreInSeason()));
    // Wickets before runs conceded, as on the career panel: 3 for 18 reads "3/18".
    setText("best_bowling_value",
            engine::format("%d/%d", season.getBestBowlingWickets(), season.getBestBowlingRunsConceded()));
    showAwards(season, a_bInProgress);
    return true;
}

void MOXSeasonStatsCell::showAwards(const SeasonStatsModel& a_season, bool a_bInProgress) {
    // Sets every award element, earned or not, so none is left with the picture from the layout.
    for (const auto& [element, image] : awardsShown(a_season, a_bInProgress)) setImage(element, image);
}
