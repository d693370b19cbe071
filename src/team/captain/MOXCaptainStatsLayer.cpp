/*
 * Lists the captain's career, a game services button and his seasons in one scrolling table. init
 * gathers the finished seasons and the current one into m_seasons, and the table then asks its
 * three callbacks for the row count, heights and cells, with makeRow choosing the kind of cell. A
 * sign-in while the screen is open reloads the table, so the button row is made again for the new
 * state. The pictures that the season rows need are declared separately, from the loaded game
 * rather than from this screen's own list.
 */
#include "team/captain/MOXCaptainStatsLayer.h"

#include "data/goals/GoalIds.h"
#include "data/records/MOXUserData.h"
#include "framework/ScreenState.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/GoalEvents.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "services/host/GameServices.h"
#include "shell/ShellGameData.h"
#include "team/captain/MOXCareerStatsCell.h"
#include "team/captain/MOXSeasonStatsCell.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "captain_stats_layer";
constexpr const char* kFirstDivision = "division_01";

// The order of the rows from the top. kFirstSeasonRow is also the number of fixed rows above the
// seasons, and the last index into kRowImages.
enum Row { kCareerRow, kGameServicesRow, kFirstSeasonRow };
/// The pictures that give the rows their size, by `Row`.
constexpr const char* kRowImages[] = {"PANEL_stats_career.png", "BTN_achievements.png", "PANEL_stats.png"};

constexpr float kTableTop = 0.9F;
constexpr float kTableHeightInCareerRows = 2.2F;
constexpr float kScrollbarOffset = -10;
constexpr float kReloadDelay = 0.1F;

constexpr const char* kSignInImages[] = {"BTN_signin.png", "BTN_sign_GPGS.png"};

/// Each season's division and awards.
std::vector<std::string> drawnFromData() {
    std::vector<std::string> pictures;
    const ShellGameData* game = loadedGame();
    const CPlayerData* captain = game ? game->captain() : nullptr;
    if (!captain) return pictures;
    // Finished seasons are asked for with false and the current one with true, as makeSeasonCell
    // does, because an unfinished season draws the empty picture of every award.
    for (const auto& season : game->profile().getSeasonStatsList())
        std::ranges::copy(MOXSeasonStatsCell::picturesDrawn(*season, false), std::back_inserter(pictures));
    if (const SeasonStatsModel* current = captain->getPlayerStatsForDivision())
        std::ranges::copy(MOXSeasonStatsCell::picturesDrawn(*current, true), std::back_inserter(pictures));
    return pictures;
}
// Built during static initialisation, so it is handed the function itself and not a list, which
// would need a loaded game.
const DeclaredPictures kDeclared{kLayout, drawnFromData};

Size sizeOfRow(int a_iRow) {
    // All seasons share the last picture: rows 2, 3 and 9 all give index 2. A picture that can't
    // be made gives a row of no size.
    const Sprite* picture = Sprite::create(kRowImages[std::min<int>(a_iRow, kFirstSeasonRow)]);
    return picture ? picture->size() : Size{};
}

} // namespace

MOXCaptainStatsLayer* MOXCaptainStatsLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   const SeasonList& a_seasons, CPlayerData* a_ptrCaptain) {
    return createScreen<MOXCaptainStatsLayer>("MOXCaptainStatsLayer", std::move(a_navigation), std::move(a_hud),
                                              a_seasons, a_ptrCaptain);
}

bool MOXCaptainStatsLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, const SeasonList& a_seasons,
                                CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::CaptainStats);
    m_ptrCaptain = a_ptrCaptain;
    // Kept in a member because the table may make the career cell again long after init, on
    // scrolling or on a reload.
    m_ptrCareer = MOXCaptainCareerStatsModel::create(a_seasons, a_ptrCaptain);
    m_seasons = a_seasons;
    // The current season goes last to keep the list oldest first. With none in progress, the list
    // holds only finished seasons.
    if (SeasonStatsModel* current = a_ptrCaptain->getPlayerStatsForDivision()) m_seasons.emplace_back(current);

    buildScreen(kLayout);
    addTable();
    // The rows read the sign-in state only when they are made, so the table has to be reloaded
    // before the sign-in button can give way to the achievements one.
    listenInScene(EventName::kGoogleSignedIn,
                  [this] { timers().once("reload", kReloadDelay, [this] { m_ptrTable->reload(); }); });
    return true;
}

void MOXCaptainStatsLayer::addTable() {
    // The view is 2.2 career panels high and as wide as one. The count is read through the
    // callback, so 5 seasons give 7 rows.
    m_ptrTable = TableView::create(sizeOfRow(kCareerRow).scaled(1, kTableHeightInCareerRows),
                                   {.rowCount = [this] { return kFirstSeasonRow + static_cast<int>(m_seasons.size()); },
                                    .rowHeight = [](int a_iRow) { return sizeOfRow(a_iRow).height; },
                                    .makeRow = [this](int a_iRow) { return makeRow(a_iRow); }});
    addScrollingTable(m_ptrTable, KZLayoutManager::getInstance()->getPosition(0.5F, kTableTop), kScrollbarOffset);
}

Node* MOXCaptainStatsLayer::makeRow(int a_iRow) {
    if (a_iRow == kGameServicesRow) return makeGameServicesRow();
    // Turns the row into a season number counted from 1, with the newest on top. With 5 seasons,
    // row 2 gives 5 - 0 = 5 and row 6 gives 5 - 4 = 1.
    Node* cell = a_iRow == kCareerRow ? MOXCareerStatsCell::create(m_ptrCareer)
                                      : makeSeasonCell(static_cast<int>(m_seasons.size()) - (a_iRow - kFirstSeasonRow));
    // Cancels the offset of the visible area, so an origin of (20, 0) moves the cell to (-20, 0).
    // The game services row has returned earlier and is not shifted.
    if (cell) cell->setPosition(-ScreenState::getInstance()->getVisibleOrigin());
    return cell;
}

Node* MOXCaptainStatsLayer::makeGameServicesRow() {
    // The state is fixed here for this row: it selects the picture, the name and the action
    // together. The row's height comes from the achievements picture in both states.
    const bool signedIn = KZ::GameServices::getInstance()->isSignedIn();
    MenuItem* button = signedIn ? KZMenuItemSprite::create([this] { achievementsPressed(); }, "BTN_achievements.png")
                                : KZMenuItemSprite::create(
                                      [] { KZ::GameServices::getInstance()->performManualLogin(); }, kSignInImages[0]);
    if (!button) return nullptr;
    button->setName(signedIn ? "BTN_achievements" : "BTN_signin");
    button->setPosition(sizeOfRow(kCareerRow).width / 2, button->height() / 2);
    if (Sprite* words = signedIn ? nullptr : Sprite::create(kSignInImages[1])) {
        words->setPosition(button->size().centre());
        button->addChild(words);
    }
    return Menu::create({button});
}

Node* MOXCaptainStatsLayer::makeSeasonCell(int a_iSeasonNumber) {
    // Season numbers start at 1 and the list at 0, so a number outside 1 to the list's size must
    // not reach this line.
    const SeasonStatsModel* season = m_seasons[a_iSeasonNumber - 1];
    // Compares objects, not contents: the current season is recognised because m_seasons holds the
    // very pointer that the captain returns.
    const bool inProgress = season == m_ptrCaptain->getPlayerStatsForDivision();
    // Only scrolling to it counts: the table is still null while it builds its first rows.
    if (m_ptrTable && !inProgress && season->getDivisionId() == kFirstDivision)
        dispatchGoalEvents(GoalId::kFirstSeasonStatsSeen, EventName::kOwnerGoal);
    return MOXSeasonStatsCell::create(season, a_iSeasonNumber, inProgress);
}

void MOXCaptainStatsLayer::achievementsPressed() {
    KZ::GameServices* services = KZ::GameServices::getInstance();
    // Asked again at the press, since the sign-in may have ended after the button was made.
    if (!services->isSignedIn())
        switchHelp("captain_stats_layer_no_achievements");
    else if (services->isErrorInAuthentication())
        switchHelp("captain_stats_layer_no_internet");
    else
        services->showAchievements();
}

void MOXCaptainStatsLayer::setHelpHUDVisible(bool a_bOpen) {
    MOXBaseLayer::setHelpHUDVisible(a_bOpen);
    // When a help other than the screen's own closes, such as the one about missing achievements,
    // the screen's own help is put back. The timer leaves the switch until after this call, and
    // the name check stops it from repeating for the screen's own help.
    if (!a_bOpen && getStringHelpHUD() != kLayout) timers().after(0, [this] { switchHelp(kLayout); });
}
