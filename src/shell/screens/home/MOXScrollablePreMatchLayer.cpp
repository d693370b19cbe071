/*
 * Runs the whole pre-match screen: a pager with the head-to-head page and the details page, plus
 * the play and back buttons around it. Once the overlay has loaded, it either starts the win
 * simulation or, if the upsell callback returns true, leaves it pending until the next show().
 * While a simulation runs from there, the buttons are hidden. When the head-to-head page reports
 * the end, the buttons return, and a short timer later enables scrolling, the page indicators and
 * the HUD.
 */
#include "shell/screens/home/MOXScrollablePreMatchLayer.h"

#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "framework/EventNames.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/widgets/ScrollLayer.h"
#include "match/FirstRun.h"
#include "shell/screens/home/MOXDetailPreMatchScreen.h"

using namespace engine;

namespace {

constexpr const char* kFreePlayButton = "BTN_Play";
constexpr const char* kEnergyPlayButton = "BTN_play_energy";
constexpr float kPageTurnSeconds = 0.2F;
constexpr float kHudDelay = 0.1F;

} // namespace

MOXScrollablePreMatchLayer* MOXScrollablePreMatchLayer::create(
    NavigationCallback a_navigation, HUDCallback a_hud, std::function<bool()> a_fnShowUpsell, CTeamData* a_ptrUserTeam,
    CTeamData* a_ptrOpposition, MOXPreMatchLayer::WinningChancesCallback a_fnWinningChances,
    std::function<void()> a_fnStartSimulation) {
    auto* screen = createScreen<MOXScrollablePreMatchLayer>("MOXScrollablePreMatchLayer", std::move(a_navigation),
                                                            std::move(a_hud), a_ptrUserTeam, a_ptrOpposition);
    // The head-to-head page exists only after successful initialisation, so its callbacks are set
    // here. Nothing during initialisation may therefore start a simulation.
    if (!screen) return nullptr;
    screen->m_fnShowUpsell = std::move(a_fnShowUpsell);
    screen->m_ptrHeadToHead->setGetBattingTeamWinningChancesFunc(std::move(a_fnWinningChances));
    screen->m_ptrHeadToHead->setStartSimulationForMatchPredictionFunc(std::move(a_fnStartSimulation));
    return screen;
}

bool MOXScrollablePreMatchLayer::initializeMainScreen(NavigationCallback a_navigation, HUDCallback a_hud,
                                                      CTeamData* a_ptrUserTeam, CTeamData* a_ptrOpposition) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrUserTeam = a_ptrUserTeam;
    // Both play buttons share one handler; which of them is visible depends on the first run.
    for (const char* name : {kFreePlayButton, kEnergyPlayButton})
        bindButton(
            name, [this](MenuItem* a_ptrSender) { playButtonPressCallback(a_ptrSender); }, ZOrder::kAboveSiblings);
    populateBaseScreen("scrollable_pre_match");
    if (!addScrollView(a_ptrOpposition)) return false;
    startTransitionWithOrientation(false);
    setScreenName(e_ScreenName::PreMatch);
    setElementVisible(kFreePlayButton, false);
    listenInScene(EventName::kStaffMemberUpgraded, [this] { onStaffMemberUpgraded(); });
    return true;
}

bool MOXScrollablePreMatchLayer::addScrollView(CTeamData* a_ptrOpposition) {
    m_ptrHeadToHead =
        MOXPreMatchLayer::create(getNavigationCallback(), getHUDCallback(), m_ptrUserTeam, a_ptrOpposition);
    // The screen cannot work without this page, so failing to make it fails the whole
    // initialisation.
    if (!m_ptrHeadToHead) return false;
    m_ptrHeadToHead->setTogglePageCallback([this] { togglePage(); });
    m_ptrHeadToHead->setOnSimulationEnded([this] { onSimulationEnded(); });
    auto* details =
        MOXDetailPreMatchScreen::create(getNavigationCallback(), getHUDCallback(), m_ptrUserTeam, a_ptrOpposition);

    m_ptrPager = ScrollLayer::layerWithLayers({m_ptrHeadToHead, details}, 1, isFirstRunOver());
    // Scrolling and indicators stay off until enableHudForPreMatchLayer turns them on after a
    // simulation.
    m_ptrPager->setIsScrollEnabled(false);
    m_ptrPager->initializePageIndicator(entryOfType("pageindex"), false);
    m_ptrPager->addPageIndicatorsToParent(getContentNode());
    m_ptrPager->setPageIndicatorsVisibility(false);
    getContentNode()->addChild(m_ptrPager);
    return true;
}

void MOXScrollablePreMatchLayer::setEnergySystemData(int a_iDrinksNeeded) {
    // Zero leaves the label as it was; 3 gives "x3".
    if (a_iDrinksNeeded != 0) setText("energy_value_label", format("x%d", a_iDrinksNeeded));
}

void MOXScrollablePreMatchLayer::togglePage() {
    m_ptrPager->moveToNextPage(kPageTurnSeconds);
}

void MOXScrollablePreMatchLayer::show() {
    MOXBaseLayer::show();
    // The buttons are set before the simulation starts, because it may end within that call and
    // unhide them. Hiding them afterwards would leave the player without a play or back button.
    hideUnhideButtonsForPredictorSimulationFlow(m_bSimulationPending);
    // The flag is cleared before the call, so one pending request starts one simulation.
    if (std::exchange(m_bSimulationPending, false)) m_ptrHeadToHead->startSimulationForMatchPredictor();
    enableHudSoon();
}

void MOXScrollablePreMatchLayer::onOverlayLoadComplete() {
    MOXBaseLayer::onOverlayLoadComplete();
    // Without an upsell callback no simulation is started from here.
    if (!m_fnShowUpsell) return;
    // True means that the simulation waits: show() finds the flag and starts it then, so that a
    // player signed meanwhile can count.
    m_bSimulationPending = m_fnShowUpsell();
    if (!m_bSimulationPending) m_ptrHeadToHead->startSimulationForMatchPredictor();
}

void MOXScrollablePreMatchLayer::hideUnhideButtonsForPredictorSimulationFlow(bool a_bHide) {
    setElementVisible(kBackButton, !a_bHide);
    // Touches only the play button that suits the first-run state; the other keeps its visibility.
    setElementVisible(m_bFirstRun ? kFreePlayButton : kEnergyPlayButton, !a_bHide);
}

// The head-to-head page calls this just before it draws the percentages. The flag has to be set
// before the timer fires, as enableHudForPreMatchLayer checks it.
void MOXScrollablePreMatchLayer::onSimulationEnded() {
    m_bSimulationDone = true;
    hideUnhideButtonsForPredictorSimulationFlow(false);
    enableHudSoon();
}

void MOXScrollablePreMatchLayer::enableHudSoon() {
    timers().once("enableHud", kHudDelay, [this] { enableHudForPreMatchLayer(); });
}

void MOXScrollablePreMatchLayer::enableHudForPreMatchLayer() {
    // show() also sets the timer, possibly while the first simulation is still running. In that
    // case nothing is enabled here, and the call from onSimulationEnded does it later.
    if (!m_bSimulationDone) return;
    m_ptrPager->setIsScrollEnabled(true);
    m_ptrPager->setPageIndicatorsVisibility(true);
    if (getHUDCallback()) getHUDCallback()(true, false, true, true, getScreenName());
}

// An upgrade calls for a new prediction, so one is marked as pending for the next show() to start.
// Until then the play and back buttons are hidden.
void MOXScrollablePreMatchLayer::onStaffMemberUpgraded() {
    m_bSimulationPending = true;
    togglePage();
    if (getHUDCallback()) getHUDCallback()(true, false, false, false, getScreenName());
    hideUnhideButtonsForPredictorSimulationFlow(true);
}

void MOXScrollablePreMatchLayer::playButtonPressCallback(MenuItem* a_ptrSender) {
    hideElements({kEnergyPlayButton, kBackButton});
    changeScreenButtonCallback(a_ptrSender);
}

// Exactly one play button is left visible: the free one during the first run, the energy one after
// it. The state is passed on so that the head-to-head page can keep its details button hidden too.
void MOXScrollablePreMatchLayer::modifyForFirstRunProcess(FirstRunState a_eState) {
    m_bFirstRun = a_eState != FirstRunState::Ended;
    setElementVisible(kEnergyPlayButton, !m_bFirstRun);
    setElementVisible(kFreePlayButton, m_bFirstRun);
    m_ptrPager->unregisterTouchListener();
    m_ptrHeadToHead->modifyForFirstRunProcess(a_eState);
    if (a_eState == FirstRunState::ThirdMatchPlayed) populateHelpData(kFirstFinalHelp);
}

void MOXScrollablePreMatchLayer::displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData,
                                                      const Dictionary* a_ptrScreensSeen) {
    MOXBaseLayer::displayHelpBottomHUD(a_ptrHelpData, a_ptrScreensSeen);
    // Filled in after the base call, and only for the first final, whose text names two players of
    // the user's team.
    if (getHelpHUD() && getStringHelpHUD() == kFirstFinalHelp) fillFirstFinalHelp(*getHelpHUD(), *m_ptrUserTeam);
}

// The first final's help is kept when a close is requested; other help is removed.
void MOXScrollablePreMatchLayer::setHelpHUDVisible(bool a_bOpen) {
    if (!a_bOpen && getStringHelpHUD() != kFirstFinalHelp) removeHelpHUD();
}
