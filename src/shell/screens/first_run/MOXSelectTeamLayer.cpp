/*
 * Shows the teams as a folding list: region headers, with the teams of the open region listed
 * beneath theirs. init sorts the teams into one list for each region, and listRows flattens these
 * into m_rows, which the table's callbacks read by row number. Touching a header changes
 * m_openRegion, rebuilds m_rows, reloads the table and scrolls to the opened region; touching a
 * team reports done with it. m_rows must therefore be current before the table is created or
 * reloaded.
 */
#include "shell/screens/first_run/MOXSelectTeamLayer.h"

#include "data/controllers/FirstRunState.h"
#include "data/records/CTeamData.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/screens/ZOrder.h"
#include "framework/support/Labels.h"
#include "framework/support/Placement.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/screens/TeamHelmet.h"

using namespace engine;

namespace {

struct Region {
    const char* id;
    const char* title;
};
// A region's number is its place in this table, and the same number indexes m_regions, so the
// table needs kRegions entries. The id is what a team's region is compared with, and it also names
// the header's panel.
constexpr Region kRegionTable[]{{"region1", "THE AMERICAS"},
                                {"region2", "UK & EUROPE"},
                                {"region3", "AFRICA"},
                                {"region4", "INDIAN SUBCONTINENT"},
                                {"region5", "ASIA PACIFIC"}};

constexpr const char* kLayout = "select_team_screen";
constexpr const char* kTeamHelp = "select_team_screen_team";
constexpr const char* kHeaderImage = "PANEL_buy_currency.png";
constexpr const char* kTeamRowImage = "PANEL_division_position_home.png";
constexpr float kSpacerHeight = 100;
constexpr float kTableHeight = 1480;
constexpr float kTableTop = 1775;
constexpr float kScrollbarOffset = -10;
constexpr float kScrollSeconds = 0.1F;
constexpr float kPressedScale = 0.95F;

void fillHeader(Sprite* a_ptrPanel, const Region& a_region, bool a_bOpen) {
    a_ptrPanel->setName(a_region.id);
    // The view button's picture marks a closed region; an open one shows its title alone.
    if (!a_bOpen) placeIn(a_ptrPanel, Sprite::create("BTN_view.png"), {0.9, 0.45}, anchor::kRight);
    placeIn(a_ptrPanel, createLabel(a_region.title, FontSize::Title2, FontStyle::Plain, kWhite), {0.1, 0.45},
            anchor::kLeft);
}

void fillTeamRow(Sprite* a_ptrPanel, const CTeamData& a_team) {
    a_ptrPanel->setName("team_" + a_team.getTeamId());
    Label* name = createLabel(a_team.getDisplayName(), FontSize::Title2, FontStyle::Plain, kBlack);
    // The name starts at 0.17 of the panel's width and may take 0.79 of it, so it ends at 0.96 at
    // the latest.
    setLabelSizeToFitWidth(placeIn(a_ptrPanel, name, {0.17, 0.42}, anchor::kLeft), a_ptrPanel->width() * 0.79F);
    if (Sprite* helmet = createTeamHelmet(a_team))
        placeIn(a_ptrPanel, helmet, {0, 0.5}, {0.25, 0.55}, helmet->scaleX());
}

} // namespace

MOXSelectTeamLayer* MOXSelectTeamLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                               const TeamList& a_teams) {
    return createScreen<MOXSelectTeamLayer>("MOXSelectTeamLayer", std::move(a_navigation), std::move(a_hud), a_teams);
}

bool MOXSelectTeamLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, const TeamList& a_teams) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    eventLogger().logFirstRunProcessEvents("firstrun_team");
    for (int region = 0; region < kRegions; ++region) {
        // A team whose region matches none of the five ids lands in no list and so does not appear
        // on the screen.
        std::ranges::copy_if(a_teams, std::back_inserter(m_regions[region]), [region](const CTeamData* a_ptrTeam) {
            return a_ptrTeam->getTeamRegion() == kRegionTable[region].id;
        });
        // The order goes by full name, although the rows show the display name. Teams with equal
        // full names keep the order they had in a_teams.
        std::ranges::stable_sort(m_regions[region], {},
                                 [](const CTeamData* a_ptrTeam) { return a_ptrTeam->getFullName(); });
    }
    setScreenName(e_ScreenName::SelectTeam);
    buildScreen(kLayout);
    addTable();
    return true;
}

void MOXSelectTeamLayer::modifyForFirstRunProcess(FirstRunState a_eState) {
    // The back button is left alone once the first run has ended. In any other state the layer
    // takes charge of it and hides it.
    if (a_eState == FirstRunState::Ended) return;
    setManagesBackButton();
    hideElements({kBackButton});
}

void MOXSelectTeamLayer::backButtonPressed(MenuItem* a_ptrSender) {
    changeScreenButtonCallback(a_ptrSender);
}

void MOXSelectTeamLayer::addTable() {
    // Both sizes and the rows have to be ready before the table is created: the table's width
    // comes from the header's size, and its callbacks read all three.
    m_headerSize = spriteOf(kHeaderImage)->size();
    m_teamRowSize = spriteOf(kTeamRowImage)->size();
    listRows();
    m_ptrTable = TableView::create({m_headerSize.width, kTableHeight},
                                   {.rowCount = [this] { return static_cast<int>(m_rows.size()); },
                                    .rowHeight = [this](int a_iRow) { return rowHeight(a_iRow); },
                                    .makeRow = [this](int a_iRow) { return makeRow(a_iRow); },
                                    .rowTouched = [this](int a_iRow) { rowTouched(a_iRow); },
                                    .rowHighlighted =
                                        [this](int a_iRow, bool a_bPressed) {
                                            // The space at the top has no panel, because makeRow
                                            // returns null for it, so a pressed row may have
                                            // nothing to scale.
                                            if (Node* panel = m_ptrTable->rowContent(a_iRow))
                                                panel->setScale(a_bPressed ? kPressedScale : 1);
                                        }});
    const ScreenState& screen = *ScreenState::getInstance();
    m_ptrTable->setName("team_table");
    addScrollingTable(m_ptrTable, {screen.getVisibleCenter().x, screen.getVisibleOrigin().y + kTableTop},
                      kScrollbarOffset);
}

void MOXSelectTeamLayer::listRows() {
    // Row 0 is the space at the top. With the second region open and 8 teams in it, rows 1 and 2
    // are the first two headers, 3 to 10 the teams and 11 to 13 the other headers, 14 rows in all.
    m_rows = {Row{}};
    for (int region = 0; region < kRegions; ++region) {
        m_rows.push_back({.region = region});
        // While no region is open the optional is empty and differs from every number, so only
        // headers are listed.
        if (region != m_openRegion) continue;
        for (CTeamData* team : m_regions[region]) m_rows.push_back({.team = team});
    }
}

float MOXSelectTeamLayer::rowHeight(int a_iRow) const {
    const Row& row = m_rows[a_iRow];
    // row.region is tested for holding a value, not for being nonzero, so region 0 still gets a
    // header's height.
    return row.team ? m_teamRowSize.height : row.region ? m_headerSize.height : kSpacerHeight;
}

Node* MOXSelectTeamLayer::makeRow(int a_iRow) const {
    const Row& row = m_rows[a_iRow];
    Sprite* panel = row.team || row.region ? Sprite::create(row.team ? kTeamRowImage : kHeaderImage) : nullptr;
    if (!panel) return nullptr;
    // The header's width is also the table's width, so a team panel of another width is still
    // centred in it.
    panel->setPosition(m_headerSize.width / 2, panel->height() / 2);
    if (row.team)
        fillTeamRow(panel, *row.team);
    else if (row.region)
        fillHeader(panel, kRegionTable[*row.region], row.region == m_openRegion);
    return panel;
}

void MOXSelectTeamLayer::rowTouched(int a_iRow) {
    // A touch during the short scroll is dropped, so the rows are not rebuilt while the tween is
    // still moving the table.
    if (m_bScrolling) return;
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    // A copy, because listRows below replaces the contents of m_rows.
    const Row row = m_rows[a_iRow];
    if (row.team) {
        eventLogger().logTeamChosenEvent(row.team->getTeamId());
        return reportDone(row.team);
    }
    if (!row.region) return;

    // Touching the open header closes it. Touching another opens that one and closes the former,
    // as there is room for just one open region.
    m_openRegion = row.region == m_openRegion ? std::nullopt : row.region;
    listRows();
    // The reload comes after listRows, since the table asks for its rows through the callbacks,
    // and before the scroll, which works from the table's new top offset.
    m_ptrTable->reload();
    if (m_openRegion) scrollToRegion(*m_openRegion);
    switchHelp(m_openRegion ? kTeamHelp : kLayout);
}

void MOXSelectTeamLayer::scrollToRegion(int a_iRegion) {
    const float top = m_ptrTable->topOffset();
    // Above the open region lie just the space and a_iRegion closed headers. With top at -1000,
    // headers 120 high and region 2, the target is -1000 + 100 + 240 = -660, which brings that
    // header to the top. The upper limit stops the scroll at 0 for a long table: from -200 the sum
    // is 140, so 0 is used. A table with a positive top offset stays at that offset.
    const float target = std::min(top + kSpacerHeight + a_iRegion * m_headerSize.height, std::max(top, 0.0F));
    // Set before the action starts and cleared by its last step, so rowTouched stays blocked for
    // the whole tween.
    m_bScrolling = true;
    run(act::sequence({act::tween(kScrollSeconds, m_ptrTable->offset(), target,
                                  [this](double a_fOffset) { m_ptrTable->setOffset(static_cast<float>(a_fOffset)); }),
                       act::call([this] { m_bScrolling = false; })}));
}
