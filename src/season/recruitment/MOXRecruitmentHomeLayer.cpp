/*
 * Shows the market as a folding table with one section per agent level. init keeps the recruitable
 * stars, and selectAgentLevel lays out m_rows, the list by which the table's counts, heights,
 * contents and touches are all looked up. Touching a header folds or unfolds its section, while
 * touching a star who can be opened passes him to reportDone. The agent's own level opens when the
 * transition ends; a later show rebuilds the rows and scrolls back to where the player was.
 */
#include "season/recruitment/MOXRecruitmentHomeLayer.h"

#include "data/controllers/MOXUserDataController.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/KZCommonController.h"
#include "framework/KZSoundManager.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/Labels.h"
#include "framework/support/Placement.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "season/MOXAllStarDataController.h"
#include "season/recruitment/MOXPlayerRecruitmentBar.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/ShellGameData.h"
#include "team/avatar/MOXPlayerNode.h"
#include "team/staff/StaffRoles.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "recruit_home_layer";
constexpr const char* kHeaderImage = "PANEL_upgrade_agent.png";
constexpr float kRowGap = 10;
constexpr float kScrollbarOffset = 10;
constexpr float kScrollSeconds = 0.1F;
constexpr float kPressedRowScale = 0.95F;
constexpr int kWalkedOffOpacity = 155;
constexpr int kRowsAboveLastTouched = 3;
constexpr int kScrollActionTag = 1;

std::string getAgentImageForLevel(int a_iLevel) {
    return engine::format("IMAGE_staff_agent_level0%d_small.png", a_iLevel);
}

std::string getAgentLevelAssetForLevel(int a_iLevel) {
    return staffShieldImage(a_iLevel);
}

// The rows open once the screen is in, beneath the agent's offer when it shows, under whose name they are loaded then.
const DeclaredPictures kDeclared{kLayout, MOXRecruitmentHomeLayer::picturesDrawn};
const DeclaredPictures kDeclaredBeneathOffer{"recruitment_upsell_layer", MOXRecruitmentHomeLayer::picturesDrawn};

} // namespace

MOXRecruitmentHomeLayer* MOXRecruitmentHomeLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                         const StarList& a_pool, MOXUserStaffData* a_ptrStaff) {
    return createScreen<MOXRecruitmentHomeLayer>("MOXRecruitmentHomeLayer", std::move(a_navigation), std::move(a_hud),
                                                 a_pool, a_ptrStaff);
}

// Repeats the filters of init and selectAgentLevel: recruitable, and of exactly the agent's level.
// A change to either must be made here too, or the declared faces will no longer match the rows.
std::vector<std::string> MOXRecruitmentHomeLayer::picturesDrawn() {
    std::vector<std::string> pictures;
    const ShellGameData* game = loadedGame();
    const MOXUserStaffData* staff = game && game->stars ? game->user->getUserStaffData() : nullptr;
    if (!staff) return pictures;
    for (const auto& star : game->stars->getAllStarPlayersPool())
        if (star->getCanRecruit() && star->getPlayerAgentLevel() == staff->getTeamAgentLevel())
            std::ranges::copy(MOXPlayerRecruitmentBar::picturesDrawn(*star), std::back_inserter(pictures));
    return pictures;
}

bool MOXRecruitmentHomeLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, const StarList& a_pool,
                                   MOXUserStaffData* a_ptrStaff) {
    // Refuses a null staff record, since the rows read the agent's level from it without a test.
    if (!a_ptrStaff || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    eventLogger().logFirstRunProcessEvents("firstrun_recruitment_start");
    m_ptrStaff = a_ptrStaff;
    for (const auto& star : a_pool) {
        engine::log(star->getCanRecruit() ? "CAN RECUIT: %s (%i)" : "  CAN'T RECRUIT: %s (%i)",
                    star->getPlayerName().c_str(), star->getPlayerAgentLevel());
        if (star->getCanRecruit()) m_stars.push_back(star);
    }
    // Stars of equal price keep their order in the pool: 300, 500, 300 becomes 500 and then the
    // two 300s as they came.
    std::ranges::stable_sort(m_stars, std::greater{}, &AllStarPlayerData::getPlayerPrice);

    blockTouchesToLowerLayers(true);
    setScreenName(e_ScreenName::RecruitHome);
    bindButton(
        kNextButton, [this] { nextBtnCallback(); }, ZOrder::kAboveSiblings);
    buildScreen(kLayout);

    // Both sizes must be known before the table is added, because rowHeight answers from them.
    m_headerSize = spriteOf(kHeaderImage)->size();
    m_playerRowSize = MOXPlayerRecruitmentBar::rowSize();
    const auto makeRow = [this](int a_iRow) -> Node* {
        const Row& row = m_rows[a_iRow];
        // The star is tested first, as a player's row has no level of its own and would otherwise
        // pass for the empty first row.
        if (row.star) return createPlayerRow(row);
        const int level = getAgentLevelForCellIdx(a_iRow);
        return level != kNoLevel ? createHeader(level) : nullptr;
    };
    addTableView(m_headerSize.width, kScrollbarOffset,
                 {.rowCount = [this] { return static_cast<int>(m_rows.size()); },
                  .rowHeight = [this](int a_iRow) { return rowHeight(a_iRow); },
                  .makeRow = makeRow,
                  .rowTouched = [this](int a_iRow) { rowTouched(a_iRow); },
                  .rowHighlighted = [this](int a_iRow, bool a_bPressed) { rowHighlighted(a_iRow, a_bPressed); }});
    // Fills m_rows for the first time, with each section folded. It follows addTableView because
    // it ends by reloading the table.
    selectAgentLevel(kNoLevel);
    return true;
}

void MOXRecruitmentHomeLayer::show() {
    MOXBaseLayer::show();
    // The first show stops here and leaves the opening to transitionInComplete.
    if (!std::exchange(m_bWasShown, true)) return;
    // A star may have been signed or offended since, which changes his marker.
    reloadTable();
    // After a touch on row 8, row 5 is brought to the top, so that some rows above it stay in
    // view. The lower bound of 1 skips the empty first row.
    if (m_lastPlayerRow)
        autoScrollToIndex(std::max(*m_lastPlayerRow - kRowsAboveLastTouched, 1));
    else
        openOwnLevel();
    // Help that opened beneath the agent's offer has not been read yet.
    if (!getHelpHUD() || !getHelpHUD()->getHudIsBlocking()) redisplayHelp();
}

void MOXRecruitmentHomeLayer::onOverlayLoadComplete() {
    // The callback's answer is not used, and with no callback set nothing opens.
    if (m_showUpsell) m_showUpsell();
}

void MOXRecruitmentHomeLayer::modifyForFirstRunProcess(FirstRunState /*a_eState*/) {
    populateHelpData("recruitment_home_first_run");
}

// Rebuilds the rows from the top level down, with stars only under the open header; kNoLevel
// matches no header and so folds all. With a top level of 5 and level 3 open, the headers of 5, 4
// and 3 are rows 1 to 3 and the stars start at row 4. headerRowOf gives 5 + 1 - 3 = 3, which holds
// for the open level and those above it, but not for headers pushed down by the stars.
void MOXRecruitmentHomeLayer::selectAgentLevel(int a_iLevel) {
    m_iOpenLevel = a_iLevel;
    m_rows = {Row{}};
    for (int level = MOXUserStaffData::kTopLevel; level > kNoLevel; --level) {
        m_rows.push_back({.level = level});
        if (level != m_iOpenLevel) continue;
        for (const auto& star : m_stars) {
            if (star->getPlayerAgentLevel() == level) m_rows.push_back({.star = star});
        }
    }
    reloadTable();
}

void MOXRecruitmentHomeLayer::openOwnLevel() {
    const int level = m_ptrStaff->getTeamAgentLevel();
    selectAgentLevel(level);
    // Stops one row early so that the header above stays visible; for the top level, 1 - 1 is
    // raised to 1.
    autoScrollToIndex(std::max(headerRowOf(level) - 1, 1));
}

// Adds the heights of the rows before the wanted one to the offset of the table's top, which
// brings that row to the upper edge.
void MOXRecruitmentHomeLayer::autoScrollToIndex(int a_iRow) {
    const float top = m_ptrTable->topOffset();
    float target = top;
    for (int row = 0; row < std::min(a_iRow, static_cast<int>(m_rows.size())); ++row) target += rowHeight(row);
    // Does not scroll past the end: from a top of -500, rows of 650 would give 150, cut to 0. A
    // table shorter than its view has a positive top and stays there.
    target = std::min(target, std::max(top, 0.0F));

    m_bAutoScrolling = true;
    // An earlier scroll left running would clear the flag while this one is still moving.
    stopAction(kScrollActionTag);
    const auto scrollTo = [this](double a_fOffset) { m_ptrTable->setOffset(static_cast<float>(a_fOffset)); };
    run(act::sequence({act::tween(kScrollSeconds, m_ptrTable->offset(), target, scrollTo),
                       act::call([this] { m_bAutoScrolling = false; })}),
        kScrollActionTag);
}

// The view marker, the press effect and the touch all rely on this test. A header opens even above
// the agent's level, but a star does not: an agent of level 3 opens stars of levels 1 to 3.
bool MOXRecruitmentHomeLayer::canOpen(const Row& a_row) const {
    if (!a_row.star) return a_row.level != kNoLevel;
    return a_row.star->getIsStarPlayerAvailable() && !a_row.star->getIsStarPlayerSignedByUser() &&
           a_row.star->getPlayerAgentLevel() <= m_ptrStaff->getTeamAgentLevel();
}

float MOXRecruitmentHomeLayer::rowHeight(int a_iRow) const {
    const Row& row = m_rows[a_iRow];
    // The empty first row is just the gap high. Scrolling adds up these same heights, so they must
    // match what the table uses.
    return kRowGap + (row.star ? m_playerRowSize.height : row.level != kNoLevel ? m_headerSize.height : 0);
}

Node* MOXRecruitmentHomeLayer::createHeader(int a_iLevel) {
    Node* cell = Node::create();
    cell->setName(engine::format("agent_level_%d", a_iLevel));
    cell->setSize(m_headerSize);
    Sprite* panel = placeIn(cell, spriteOf(kHeaderImage), anchor::kCentre);
    panel->setName(MOXPlayerRecruitmentBar::kBackgroundName);
    placeIn(panel, spriteOf(getAgentImageForLevel(a_iLevel)), {0.1, 0.06}, anchor::kBottom, 0.55F);
    placeIn(panel, spriteOf(getAgentLevelAssetForLevel(a_iLevel)), {0.25, 0.42}, anchor::kCentre, 0.75F);
    const bool isLocked = m_ptrStaff->getTeamAgentLevel() < a_iLevel;

    constexpr Vec2 kRightEdge{1, 0.4};
    // An open section within the agent's reach shows only a caption and needs no button.
    if (a_iLevel == m_iOpenLevel && !isLocked) {
        placeIn(panel, createLabel(copyText("agent_recruit_label"), FontSize::Title3, FontStyle::Italic, kWhite),
                {0.67, 0.42});
        return cell;
    }
    placeIn(panel, spriteOf(isLocked ? "LABEL_agent_locked.png" : "LABEL_agent_hired.png"), {0.32, 0.42},
            anchor::kLeft);
    if (a_iLevel != m_iOpenLevel) {
        // A plain picture, not a button: the touch on the row itself unfolds the section.
        placeIn(panel, spriteOf("BTN_view_players.png"), kRightEdge, anchor::kRight);
        return cell;
    }
    // Reached only for an open section above the agent's level, such as level 3 with an agent of
    // level 2, where upgrading him is the way on.
    const auto openAgent = [this] {
        navigateTo(e_ScreenName::StaffMemberSimplified, make<Integer>(static_cast<int>(StaffMemberTag::Agent)));
    };
    if (auto* button =
            placeIn(panel, KZMenuItemSprite::create(openAgent, "BTN_upgrade_agent.png"), kRightEdge, anchor::kRight)) {
        button->setName("BTN_upgrade_agent");
        panel->addChild(Menu::create({button}));
    }
    return cell;
}

Node* MOXRecruitmentHomeLayer::createPlayerRow(const Row& a_row) const {
    const AllStarPlayerData& star = *a_row.star;
    auto* bar = MOXPlayerRecruitmentBar::create(true);
    if (!bar) return nullptr;
    bar->setName("star_" + star.getPlayerID());
    bar->setupBarForPlayer(star);

    constexpr Vec2 kMarkerAt{0.99, 0.325};
    // Tested first, so that the player's own signing is not marked as a rival's should he also
    // count as unavailable.
    if (star.getIsStarPlayerSignedByUser()) {
        bar->addUIElement(spriteOf("PANEL_signed_by_you.png"), kMarkerAt, anchor::kRight);
    } else if (canOpen(a_row)) {
        bar->addUIElement(spriteOf("BTN_view.png"), {0.92, 0.45}, anchor::kCentre);
    } else if (!star.getIsStarPlayerAvailable()) {
        // Unavailable covers both cases, and the offence count tells them apart. A star who is
        // available but beyond the agent's level gets no marker at all.
        if (hasWalkedOff(star))
            bar->disableForOffendedPlayer(kWalkedOffOpacity);
        else
            bar->addUIElement(spriteOf("PANEL_signed_by_rival.png"), kMarkerAt, anchor::kRight);
    }
    return bar;
}

void MOXRecruitmentHomeLayer::rowTouched(int a_iRow) {
    // Rows are still moving under the finger, so touches are dropped until the scroll ends.
    if (m_bAutoScrolling) return;
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    // A copy, because selectAgentLevel replaces m_rows and would leave a reference dangling.
    const Row row = m_rows[a_iRow];
    // Noted before the canOpen test, so a star who cannot be opened is remembered too; a header or
    // the empty row clears it.
    m_lastPlayerRow = row.star ? std::optional(a_iRow) : std::nullopt;
    if (!canOpen(row)) return;
    if (row.star) return reportDone(row.star);

    // Touching the open header folds it, and then there is nothing to scroll to.
    selectAgentLevel(row.level == m_iOpenLevel ? kNoLevel : row.level);
    if (m_iOpenLevel != kNoLevel) autoScrollToIndex(headerRowOf(m_iOpenLevel));
}

void MOXRecruitmentHomeLayer::rowHighlighted(int a_iRow, bool a_bPressed) {
    // The empty first row has no content, hence the null test below.
    const Node* cell = m_ptrTable->rowContent(a_iRow);
    Node* background = cell ? cell->findDescendant(MOXPlayerRecruitmentBar::kBackgroundName) : nullptr;
    // Release restores full size even if the row can no longer be opened by then.
    if (background) background->setScale(a_bPressed && canOpen(m_rows[a_iRow]) ? kPressedRowScale : 1);
}

void MOXRecruitmentHomeLayer::nextBtnCallback() {
    askToConfirm("", "Are you sure that you are finished recruiting for the next season?", [this] {
        eventLogger().logFirstRunProcessEvents("firstrun_recruitment_confirm");
        // Finishes from a timer with no delay, not inside the confirmation's own callback.
        timers().once("finish", 0, [this] { finish(); });
    });
}
