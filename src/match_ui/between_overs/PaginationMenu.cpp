/*
 * Builds one of three menus over the stopped match: a lone help message for the tutorial, the
 * scorecards with a continue button after an innings, or the line-up with its play buttons. In the
 * last kind the line-up and the scorecards take turns on the screen, and the pointers left null in
 * the other kinds tell the methods what they may touch. The ways out hand the menu's type to the
 * match scene, which removes the menu, and then have the HUD's batsmen updated. First-run progress
 * decides which help appears and which buttons are offered.
 */
#include "match_ui/between_overs/PaginationMenu.h"

#include "data/models/MOXScorecardPresentationModel.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/KZLoaderScreen.h"
#include "framework/widgets/ScrollLayer.h"
#include "match/CurrentMatch.h"
#include "match/FirstRun.h"
#include "match/MatchEvents.h"
#include "match/scene/GamePlay.h"
#include "match_ui/MatchMenus.h"
#include "match_ui/between_overs/MOXBattingScorecard.h"
#include "match_ui/between_overs/MOXBowlingScorecard.h"
#include "match_ui/between_overs/MOXChangeLineupMenu.h"
#include "match_ui/fast_track/MOXFastTrackLayer.h"

using namespace engine;
using namespace CurrentMatch;
using namespace MatchMenus;

namespace {

// The buttons lie over both the pager and the line-up so that they stay within reach, and the help
// lies over them all.
constexpr int kPagerZ = 4;
constexpr int kLineupZ = 5;
constexpr int kButtonsZ = 6;
constexpr int kHelpZ = 10;

/// A fast-tracked first innings has already given way to the second when its scorecard is shown.
CurrentInnings inningsToShow() {
    const bool second =
        controller().getCurrentInningsData() == controller().getMatchStartData()->getSecondInningsData();
    // The flag matters only while the second innings is current: set, it gives First; clear, it
    // gives Second.
    return second && !controller().getLastOverOfFirstInningsFastTracked() ? CurrentInnings::Second
                                                                          : CurrentInnings::First;
}

} // namespace

// A list that is not exactly kBallsPerOver long is never poor. In a whole over 11 runs are poor
// whatever the wickets; 12 runs are poor with 2 wickets but not with 1.
bool isPoorOver(const std::vector<int>& a_results) {
    constexpr int kMostRuns = 11;
    constexpr int kFewestWickets = 2;
    const OverSummary over = OverSummary::of(a_results);
    return std::ssize(a_results) == kBallsPerOver && (over.m_iRuns <= kMostRuns || over.m_iWickets >= kFewestWickets);
}

PaginationMenu* PaginationMenu::create(PaginationMenuType a_eType) {
    return makeInitialised<PaginationMenu>(a_eType);
}

bool PaginationMenu::init(PaginationMenuType a_eType) {
    m_eType = a_eType;
    setName("pagination_menu");
    setKeysEnabled(true);
    blockTouches();
    setX(ScreenState::getInstance()->getSideMargin());
    if (currentFirstRunState() == FirstRunState::TeamSelected) {
        introduceFirstMatch();
        return true;
    }

    addBackdrop();
    addScrollView();
    // After an innings the scorecards stay visible, and there is no line-up, play menu or back
    // menu.
    if (isInningsOver()) {
        addCornerButton(addMenu(this, kButtonsZ), "CONTINUE", "BTN_next.png", anchor::kBottomRight,
                        [this] { removePaginationMenu(); });
        return true;
    }

    m_ptrLineup = MOXChangeLineupMenu::create();
    if (!m_ptrLineup) return false;
    addChild(m_ptrLineup, kLineupZ);
    addPlayButtons();
    // Has to follow addPlayButtons, which creates the back menu that this call uses without a
    // test. The first-run changes below need the buttons as well.
    setScorecardsVisible(false);
    modifyForFirstRunProcess();
    return true;
}

GamePlay* PaginationMenu::matchScene() const {
    // The menu has no parent yet while init runs, so callers test the result.
    return cast<GamePlay>(parent());
}

void PaginationMenu::addBackdrop() {
    addLayerColorWithOpacity(this);
    // Through the dimming alone the HUD's names and figures show between the menu's titles and cards, half covered.
    const Rect screen = director().visibleRect();
    Sprite* shade = addSprite(this, "PANEL_hud_shade.png", {inBox(0.5F, 0).x, screen.maxY()}, anchor::kTop);
    shade->setSize({width(), shade->height()});
}

// The play buttons share one menu so that they can be hidden together. The back button has its
// own, shown with the scorecards, and takes the corner of the fast-track button.
void PaginationMenu::addPlayButtons() {
    m_ptrPlayMenu = addMenu(this, kButtonsZ);
    m_ptrPlayMenu->setName("pm_autoFast_btn_menu");
    m_ptrFastTrackButton = addCornerButton(m_ptrPlayMenu, "FAST_TRACK", "BTN_fast_track.png", anchor::kBottomLeft,
                                           [this] { openFastTrack(); });
    m_ptrNextOverButton = controller().isUserBatting()
                              ? addCornerButton(m_ptrPlayMenu, "PLAY", "BTN_play.png", anchor::kBottomRight,
                                                [this] { removePaginationMenu(); })
                              : addCornerButton(m_ptrPlayMenu, "AUTO_PLAY", "BTN_auto_play.png", anchor::kBottomRight,
                                                [this] { startAutoPlay(); });

    m_ptrBackMenu = addMenu(this, kButtonsZ);
    addCornerButton(m_ptrBackMenu, "BTN_back", "BTN_back.png", anchor::kBottomLeft, [this] { backBtnPressed(); });
}

void PaginationMenu::addScrollView() {
    const auto* innings = MOXScorecardPresentationModel::create(inningsToShow(), controller().getMatchStartData());
    // Batting comes first and bowling second, matching the pages 1 and 2 that showBattingScorecard
    // and showBowlingScorecard ask for.
    m_ptrPager = ScrollLayer::layerWithLayers(
        {MOXBattingScorecard::create(innings), MOXBowlingScorecard::create(innings)}, 1, true);
    m_ptrPager->setName("pm_scroll_layer");
    addChild(m_ptrPager, kPagerZ);
    m_ptrPager->initializePageIndicator(nullptr, false);
    m_ptrPager->addPageIndicatorsToParent(this);

    Node* dots = m_ptrPager->getPageIndicatorLayer();
    const auto& row = dots->children();
    // Centres the row by its outer dots: with dots at 300 and 340 the middle is 320, and the layer
    // moves left by that much. An empty row counts as 0, as it has no front or back to read.
    const float middle = row.empty() ? 0 : (row.front()->position().x + row.back()->position().x) / 2;
    dots->setPosition(inBox(0.5F, 0.1F) - Vec2{middle, 0});
}

void PaginationMenu::removePaginationMenu() {
    // Does not undo startAutoPlay, whose button exists only when the user is not batting.
    if (controller().isUserBatting()) controller().setInningsType(innings_type::Manual);
    if (GamePlay* scene = matchScene()) scene->removePaginationMenu(m_eType);
    playSoundEffect(kButtonSound);
    // Sent after the removal, because the line-up's choice takes effect when it leaves the scene
    // and the HUD has to show the new batsmen.
    events().dispatch(MatchEvent::kUpdateBatsmenOnHUD);
}

void PaginationMenu::startAutoPlay() {
    controller().setInningsType(innings_type::AutoPlay);
    removePaginationMenu();
}

void PaginationMenu::openFastTrack() {
    addChild(MOXFastTrackLayer::create(), ZOrder::kAboveSiblings);
    // Hides the line-up and the play buttons one by one instead of the whole menu, since the
    // fast-track layer is a child of the menu and would vanish with it.
    setLayerVisibility(false);
    playSoundEffect(kButtonSound);
}

// Unlike removePaginationMenu, this leaves the innings type as it is and plays no sound.
void PaginationMenu::goToFastTrackGamePlay() {
    if (GamePlay* scene = matchScene()) scene->removePaginationMenuForFastTrack(m_eType);
    events().dispatch(MatchEvent::kUpdateBatsmenOnHUD);
}

void PaginationMenu::setLayerVisibility(bool a_bVisible) {
    // Without a line-up there is no back menu either, and setScorecardsVisible would dereference
    // null.
    if (!m_ptrLineup) return;
    setScorecardsVisible(false);
    setPlayMenuVisibility(a_bVisible);
    m_ptrLineup->setVisible(a_bVisible);
}

void PaginationMenu::setPlayMenuVisibility(bool a_bVisible) {
    if (m_ptrPlayMenu) m_ptrPlayMenu->setVisible(a_bVisible);
}

void PaginationMenu::showScorecardLayers(int a_iPage) {
    if (!m_ptrLineup) return;
    // This also hides the scorecards, so it must come before the call that shows them.
    setLayerVisibility(false);
    setScorecardsVisible(true);
    m_ptrPager->moveToPage(a_iPage);
}

void PaginationMenu::setScorecardsVisible(bool a_bVisible) {
    m_ptrPager->setVisible(a_bVisible);
    m_ptrPager->setPageIndicatorsVisibility(a_bVisible);
    m_ptrBackMenu->setVisible(a_bVisible);
}

void PaginationMenu::backBtnPressed() {
    setLayerVisibility(true);
    playSoundEffect("back");
}

bool PaginationMenu::isHelpBlocking() const {
    return isBlocking(m_ptrHelp);
}

void PaginationMenu::onKeyReleased(Key a_eKey) {
    // The Back key works only while the scorecards' back button is on view and no help is in the
    // way.
    if (a_eKey == Key::Back && m_ptrBackMenu && m_ptrBackMenu->isShown() && !isBlocking(m_ptrHelp)) backBtnPressed();
}

/// The tutorial's menu is nothing but its help, and closing that goes on with the match.
void PaginationMenu::introduceFirstMatch() {
    showHelpHUD("first_match_intro");
    // With no help to close, the menu removes itself. It waits for the timer because init is still
    // running and there is no scene to ask yet.
    if (!m_ptrHelp) timers().after(0, [this] { removePaginationMenu(); });
}

void PaginationMenu::modifyForFirstRunProcess() {
    switch (currentFirstRunState()) {
        case FirstRunState::FirstMatchPlayed: m_ptrFastTrackButton->setVisible(false); break;
        case FirstRunState::SecondMatchPlayed:
            // Fast track is offered once an over is complete. At exactly kBallsPerOver balls it is
            // also introduced, and the next-over button is hidden by itself, so it stays hidden
            // when closing the help shows the play menu again.
            m_ptrFastTrackButton->setVisible(controller().getOversCompleted() > 0);
            if (controller().getBallsPlayed() == kBallsPerOver) {
                showHelpHUD("introduce_fast_track");
                m_ptrNextOverButton->setVisible(false);
            }
            break;
        case FirstRunState::ThirdMatchPlayed: adviseDuringFirstFinal(); break;
        default: break;
    }
}

// Line-up advice comes at 0 balls of either innings, but not in the second if the first ended in a
// fast-tracked over. Later in the first innings only a poor over brings advice, and only at an
// over change, not after a wicket.
void PaginationMenu::adviseDuringFirstFinal() {
    const match_phase phase = controller().getCurrentMatchPhase();
    const bool inningsStart = controller().getBallsPlayed() == 0;
    if (phase == match_phase::FirstInnings) {
        if (inningsStart)
            showHelpHUD("first_run_final_change_lineup_batting");
        else if (m_eType == PaginationMenuType::OverChange &&
                 isPoorOver(controller().getCurrentInningsData()->getRunningOversBallByBallScores()))
            showHelpHUD("first_run_suggest_auto_play");
    } else if (phase == match_phase::SecondInnings && inningsStart &&
               !controller().getLastOverOfFirstInningsFastTracked()) {
        showHelpHUD("first_run_final_change_lineup_bowling");
    }
}

void PaginationMenu::showHelpHUD(const std::string& a_strKey) {
    m_ptrHelp = createMatchHelp(a_strKey, [this](bool a_bOpen) { setHelpHUDVisible(a_bOpen); });
    // m_ptrHelp stays null when there is no help for the key, which introduceFirstMatch checks.
    if (!m_ptrHelp) return;
    addChild(m_ptrHelp, kHelpZ);
    const CPlayerData* captain = controller().getMatchStartData()->getUserTeam()->getTeamDataModel()->getTeamCaptain();
    m_ptrHelp->setHelpMessageUsingData(captain ? captain->getFirstName() : "");
}

void PaginationMenu::setHelpHUDVisible(bool a_bOpen) {
    setPlayMenuVisibility(!a_bOpen);
    if (a_bOpen) return;
    // In the tutorial the help goes together with the whole menu. Otherwise it goes alone, and the
    // pointer is cleared first so that isHelpBlocking does not look at a removed node.
    if (currentFirstRunState() == FirstRunState::TeamSelected) return removePaginationMenu();
    if (Node* help = std::exchange(m_ptrHelp, nullptr)) help->removeFromParent();
}
