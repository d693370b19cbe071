/*
 * Plays the end of a season as a moving league table and lets the player change team. Two tables
 * are built, this season's in view and next season's one slide length to the side. If the division
 * changes, the tables slide past while the player's row is held in place and then rises to the
 * top; if not, only the titles and the rows of promoted and relegated teams are exchanged. Rows
 * are named by team ID, and the animations and a later change of team find them that way. The help
 * opens once the movement is under way or done.
 */
#include "shell/screens/season_end/MOXDivisionChangeLayer.h"

#include <ranges>

#include "framework/EventNames.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/Labels.h"
#include "framework/support/Placement.h"
#include "framework/support/TextUtils.h"
#include "match/FirstRun.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/screens/TeamHelmet.h"

using namespace engine;

namespace {

struct Outcome {
    const char* help;
    /// Division 1 is the top.
    int divisionNumberChange;
};

/// By `DivisionResult`.
constexpr Outcome kOutcomes[]{{"division_change_layer_win_div1", 0},
                              {"division_change_layer_promoted", -1},
                              {"division_change_layer_relegated", 1},
                              {"division_change_layer_no_change", 0}};

constexpr const char* kChangeTeamButton = "BTN_change_team";
constexpr const char* kRowImage = "PANEL_division_position_home.png";
constexpr const char* kNextSeasonTitle = "TITLE_next_season.png";
constexpr const char* kThisSeasonTitle = "TITLE_this_season.png";
constexpr const char* kDivisionTitle = "TITLE_division.png";
constexpr const char* kResultBlur = "EFFECT_division_result_blur.png";
constexpr const char* kTitleName = "title";
constexpr const char* kTeamName = "team_name";
constexpr const char* kHelmetName = "team_helmet";

// Directions are signs that multiply distances, so negating one reverses a slide.
constexpr int kRight = 1;
constexpr int kLeft = -1;
constexpr int kListenerPriority = 1;
constexpr float kRowSpacing = 0.045F;
constexpr float kLogoScale = 0.85F;
// Both the length of a slide and the distance at which things wait out of view, so whatever slides
// in stops exactly at its place.
constexpr float kOffScreen = 1536;
constexpr float kLiftedScale = 1.05F;
constexpr float kLiftSeconds = 0.5F;
constexpr float kSlideSeconds = 1.5F;
constexpr float kRiseSeconds = 0.25F;

// The result is used directly as an index, so the table must follow the order of the enum.
const Outcome& outcomeOf(const MOXPostDivisionData& a_data) {
    return kOutcomes[static_cast<int>(a_data.getDivisionResult())];
}

// Gives -1 for a team that is not in the list. In that case no row is found for the player either,
// and the index goes unused.
int getTeamIndexInList(const TeamList& a_teams, const std::string& a_strTeamId) {
    const auto found = std::ranges::find(a_teams, a_strTeamId, &CTeamData::getTeamId);
    if (found != a_teams.end()) return static_cast<int>(found - a_teams.begin());
    engine::log("FAILED to find user team in division teams list");
    return -1;
}

// Turns a row into another team's without rebuilding it. The name of the node changes as well, so
// lookups by ID follow the new team.
void labelRow(Node& a_row, const std::string& a_strTeamId, const std::string& a_strName, Color a_helmet) {
    a_row.setName(a_strTeamId);
    setLabelTextToFitWidth(a_row.child<Label>(kTeamName), a_strName, a_row.width() * 0.79F);
    if (Node* helmet = a_row.child(kHelmetName)) helmet->setColor(a_helmet);
}

void labelRow(Node& a_row, const CTeamData& a_team) {
    labelRow(a_row, a_team.getTeamId(), touppercc(a_team.getDisplayName()), convertToColorFromHEX(a_team.getCap()));
}

Node* createRow(const CTeamData& a_team) {
    Sprite* row = spriteOf(kRowImage);
    // A row can do without a helmet, so code that reads one back from a row has to check for null.
    if (Sprite* helmet = createTeamHelmet(a_team))
        placeIn(row, helmet, {0.08, 0.44}, anchor::kCentre, helmet->scaleX());
    // The label starts out empty but needs its name at once, because `labelRow` finds it by that
    // name.
    placeIn(row, createLabel("", FontSize::Title2, FontStyle::Plain, kBlack), {0.17, 0.42}, anchor::kLeft)
        ->setName(kTeamName);
    labelRow(*row, a_team);
    return row;
}

Action slide(int a_iDirection) {
    return act::easeInOut(act::moveBy(kSlideSeconds, {a_iDirection * kOffScreen, 0}));
}

/// Trails speed lines behind a row for the length of a slide.
void showBlur(Node* a_ptrRow, int a_iDirection) {
    // The lines trail on the side the row comes from: moving right, they end near its left edge
    // and reach further left.
    const bool rightwards = a_iDirection == kRight;
    Sprite* blur = placeIn(a_ptrRow, spriteOf(kResultBlur), {rightwards ? 0.05 : 0.95, 0.44},
                           rightwards ? anchor::kRight : anchor::kLeft);
    blur->setFlippedX(rightwards);
    blur->setZOrder(-1);
    blur->run(act::sequence({act::delay(kSlideSeconds), act::removeSelf()}));
}

void moveKeepingPlace(Node* a_ptrNode, Node* a_ptrNewParent, int a_iZ) {
    // The position is converted by way of the scene while the old parent is still set; after the
    // move it would be measured against the wrong one.
    a_ptrNode->setPosition(a_ptrNewParent->toLocal(a_ptrNode->parent()->toScene(a_ptrNode->position())));
    a_ptrNewParent->addChild(a_ptrNode, a_iZ);
}

} // namespace

MOXDivisionChangeLayer* MOXDivisionChangeLayer::create(MOXPostDivisionData* a_ptrData,
                                                       const std::string& a_strNextDivisionLogo,
                                                       NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<MOXDivisionChangeLayer>("MOXDivisionChangeLayer", a_ptrData, a_strNextDivisionLogo,
                                                std::move(a_navigation), std::move(a_hud));
}

// Fails without data, before anything else is touched, so the other methods use `m_ptrData`
// unchecked.
bool MOXDivisionChangeLayer::init(MOXPostDivisionData* a_ptrData, const std::string& a_strNextDivisionLogo,
                                  NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!a_ptrData || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    if (currentFirstRunState() == FirstRunState::FirstFinalPlayed)
        eventLogger().logFirstRunProcessEvents("firstrun_promotion_relegation");
    setScreenName(e_ScreenName::DivisionChange);
    m_ptrData = a_ptrData;
    // Comes before the index is taken, since the reordering can move the player's own team.
    modifyPromotedAndRelegatedTeamPos(m_ptrData->getPreviousSeasonsTeamsList());
    m_iUserRowIndex = getTeamIndexInList(m_ptrData->getPreviousSeasonsTeamsList(), m_ptrData->getUserTeamID());

    bindButton(kNextButton, [this] {
        if (m_onNext) m_onNext();
    });
    bindNavigationButton(kChangeTeamButton);
    buildScreen("division_change_layer");
    loadScreenAssets(a_strNextDivisionLogo);
    listen(
        EventName::kUserTeamChanged, [this](Object* a_ptrTeam) { userTeamChanged(cast<CTeamData>(a_ptrTeam)); },
        kListenerPriority);
    return true;
}

// The key is ignored: the outcome of the season decides which help is shown.
void MOXDivisionChangeLayer::populateHelpData(const std::string& /*a_strKey*/) {
    MOXBaseLayer::populateHelpData(outcomeOf(*m_ptrData).help);
}

void MOXDivisionChangeLayer::displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const Dictionary* a_ptrScreensSeen) {
    MOXBaseLayer::displayHelpBottomHUD(a_ptrHelpData, a_ptrScreensSeen);
    // The current ID is still that of the season just played. From division 3, promotion gives 2
    // and relegation 4.
    const int nextDivision = m_ptrData->getCurrentDivisionId() + outcomeOf(*m_ptrData).divisionNumberChange;
    if (getHelpHUD()) getHelpHUD()->setHelpMessageUsingData(std::to_string(nextDivision));
}

// Applies to every first-run state: the team cannot be changed from here during the first run.
void MOXDivisionChangeLayer::modifyForFirstRunProcess(FirstRunState /*a_eState*/) {
    hideElements({kChangeTeamButton});
}

// Reorders the caller's list itself, putting the promoted team first and the relegated one last;
// an ID that is not found changes nothing. The second search runs after the first swap: in A, B,
// C, D with C promoted and A relegated, the first swap gives C, B, A, D and the second C, B, D, A.
void MOXDivisionChangeLayer::modifyPromotedAndRelegatedTeamPos(TeamList& a_teams) const {
    const auto find = [&](const std::string& a_strId) {
        return std::ranges::find(a_teams, a_strId, &CTeamData::getTeamId);
    };
    if (const auto up = find(m_ptrData->getPromotedTeamID()); up != a_teams.end()) std::iter_swap(up, a_teams.begin());
    if (const auto down = find(m_ptrData->getRelegatedTeamID()); down != a_teams.end())
        std::iter_swap(down, a_teams.end() - 1);
}

void MOXDivisionChangeLayer::loadScreenAssets(const std::string& a_strNextDivisionLogo) {
    m_ptrThisTable = createLeagueTableLayer(Season::This, m_ptrData->getPreviousSeasonsTeamsList(),
                                            m_ptrData->getPreviousSeasonsDivisionLogo());
    m_ptrNextTable = createLeagueTableLayer(Season::Next, m_ptrData->getNextSeasonsTeamList(), a_strNextDivisionLogo);
    // Null if the player's team has no row; the tables then move without it.
    m_ptrUserRow = m_ptrThisTable->child(m_ptrData->getUserTeamID());

    const int change = outcomeOf(*m_ptrData).divisionNumberChange;
    // The side on which next season's table waits: right after a promotion, left after a
    // relegation. No change also gives right, which `animateStay` relies on when it brings in the
    // new title from there with a slide to the left.
    const int direction = change > 0 ? kLeft : kRight;
    const Vec2 top = KZLayoutManager::getInstance()->getPosition(0.5F, 0.85F);
    m_ptrThisTable->setPosition(top);
    m_ptrNextTable->setPosition(top + Vec2{direction * kOffScreen, 0});
    getContentNode()->addChild(m_ptrThisTable);
    getContentNode()->addChild(m_ptrNextTable);

    if (change == 0)
        animateStay();
    else
        animateChangeOfDivision(direction);
}

Node* MOXDivisionChangeLayer::createLeagueTableLayer(Season a_eSeason, const TeamList& a_teams,
                                                     const std::string& a_strLogo) const {
    const bool isNext = a_eSeason == Season::Next;
    Sprite* title = spriteOf(isNext ? kNextSeasonTitle : kThisSeasonTitle);
    title->setName(kTitleName);
    Sprite* header = spriteOf(kDivisionTitle);
    placeIn(header, spriteOf(a_strLogo + ".png"), {0.03, 0.5}, anchor::kLeft, kLogoScale);

    Node* table = Node::create();
    table->setName(isNext ? "next_table" : "this_table");
    std::vector<Node*> parts{title, header};
    // Next season's list lacks the player's team, whose row lands in a gap at the top. At his own place in this
    // season's list, the last after a relegation, the row that rises to the top would cover the first team's.
    Node* gap = Node::create();
    gap->setSize(spriteOf(kRowImage)->size());
    if (isNext) parts.push_back(gap);
    for (const auto& team : a_teams) parts.push_back(createRow(*team));

    float height = 0;
    // Stacks from the bottom up, so the parts run in reverse and the title, first in the list,
    // ends on top. Each part is placed by its centre, half its height above what is already
    // stacked.
    for (Node* part : parts | std::views::reverse) {
        part->setPosition(header->width() / 2, height + part->height() / 2);
        table->addChild(part);
        height += part->height() + kRowSpacing;
    }
    table->setSize({header->width(), height});
    // Hung from the top, tables with different numbers of rows still have their titles and first
    // rows level.
    table->setAnchor(anchor::kTop);
    return table;
}

// The tables move against the given direction, which makes the held row seem to travel in it. The
// row lifts for 0.5 s, the tables slide until 2.0 s, and the row settles until 2.5 s and rises
// until 2.75 s.
void MOXDivisionChangeLayer::animateChangeOfDivision(int a_iDirection) {
    const auto swapTables = [this, a_iDirection] {
        m_ptrThisTable->run(slide(-a_iDirection));
        m_ptrNextTable->run(slide(-a_iDirection));
        showHelpMessage();
    };
    timers().after(kLiftSeconds, swapTables);
    if (!m_ptrUserRow) return;

    // Out of the table, or the row would slide away with it.
    moveKeepingPlace(m_ptrUserRow, getContentNode(), ZOrder::kElement);
    // One row height and gap for each team above. A promoted team is first, with index 0, and
    // stays; at index 7 the row climbs seven places to the gap at the top.
    const float rise = m_iUserRowIndex * (m_ptrUserRow->height() + kRowSpacing);
    m_ptrUserRow->run(act::sequence({act::scaleTo(kLiftSeconds, kLiftedScale),
                                     act::call([this, a_iDirection] { showBlur(m_ptrUserRow, a_iDirection); }),
                                     act::delay(kSlideSeconds), act::scaleTo(kLiftSeconds, 1),
                                     act::moveBy(kRiseSeconds, {0, rise})}));
}

// Next season's table itself remains out of view; only its title moves, into the place that this
// season's title leaves.
void MOXDivisionChangeLayer::animateStay() {
    m_ptrThisTable->child(kTitleName)->run(slide(kLeft));
    m_ptrNextTable->child(kTitleName)->run(slide(kLeft));
    exchangeRow(m_ptrData->getPromotedTeamID(), m_ptrData->getTeamPromotedToCurrentDivision(), kRight);
    exchangeRow(m_ptrData->getRelegatedTeamID(), m_ptrData->getTeamRelegatedToCurrentDivision(), kLeft);
    timers().after(kSlideSeconds, [this] { showHelpMessage(); });
}

void MOXDivisionChangeLayer::exchangeRow(const std::string& a_strLeaverId, const CTeamData* a_ptrNewcomer,
                                         int a_iDirection) {
    // Nobody leaves the top division upwards, or the bottom one downwards.
    Node* leaver = a_strLeaverId.empty() ? nullptr : m_ptrThisTable->child(a_strLeaverId);
    // The player's own row is not sent off, since this runs only when he keeps his division.
    if (!leaver || leaver == m_ptrUserRow) return;
    leaver->run(slide(a_iDirection));
    showBlur(leaver, a_iDirection);
    if (!a_ptrNewcomer) return;

    Node* newcomer = createRow(*a_ptrNewcomer);
    // Starts one slide length behind the leaver, so both move together and the newcomer stops
    // where the leaver was: for x = 400 and a move to the right, it starts at -1136. Without a
    // newcomer the place stays empty.
    newcomer->setPosition(leaver->position() - Vec2{a_iDirection * kOffScreen, 0});
    m_ptrThisTable->addChild(newcomer);
    newcomer->run(slide(a_iDirection));
    showBlur(newcomer, a_iDirection);
}

void MOXDivisionChangeLayer::showHelpMessage() {
    if (getHelpHUD()) getHelpHUD()->expandHUD();
}

// If the chosen team already has a row, the two trade places: that row takes over the player's old
// ID, name and helmet colour, so no team appears twice.
void MOXDivisionChangeLayer::userTeamChanged(CTeamData* a_ptrTeam) {
    if (!a_ptrTeam) return;
    if (m_ptrUserRow) {
        // The chosen team may play in any division, and then has no row here.
        const bool staysPut = outcomeOf(*m_ptrData).divisionNumberChange == 0;
        Node* row = m_ptrThisTable->child(a_ptrTeam->getTeamId());
        // Next season's table is searched only when it comes into view.
        if (!row && !staysPut) row = m_ptrNextTable->child(a_ptrTeam->getTeamId());
        const Node* helmet = m_ptrUserRow->child(kHelmetName);
        if (row && row != m_ptrUserRow)
            labelRow(*row, m_ptrUserRow->name(), m_ptrUserRow->child<Label>(kTeamName)->text(),
                     helmet ? helmet->color() : kWhite);
        // Must come last, because the other row has just been filled from the old contents of this
        // one.
        labelRow(*m_ptrUserRow, *a_ptrTeam);
    }
    // The data is updated and offered for saving even if the player has no row on the screen.
    m_ptrData->replaceUserTeam(a_ptrTeam);
    if (m_saveData) m_saveData(m_ptrData);
}
