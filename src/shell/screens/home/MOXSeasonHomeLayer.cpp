/*
 * Runs the home screen of a season: it fills in the stage of the division, counts down to the
 * daily bonus and asks before quitting. After creation the owner sets the callbacks and the
 * presentation model, then show offers a reward or marks an upsell as pending. The pending upsell
 * is opened later, by onOverlayLoadComplete. Meanwhile update rewrites the countdown and
 * dispatches one event when a bonus falls due. The first-run state can withhold the upsell and
 * hide the bonus elements.
 */
#include "shell/screens/home/MOXSeasonHomeLayer.h"

#include <limits>

#include "data/economy/MOXBonusDataController.h"
#include "data/models/MOXSeasonHomePresentationModel.h"
#include "framework/EventNames.h"
#include "framework/screens/MOXConfirmationLayer.h"
#include "match/FirstRun.h"
#include "services/analytics/KZEventLogger.h"
#include "services/promotions/PromoTile.h"
#include "shell/screens/home/MOXDuringFinalsLayer.h"
#include "shell/screens/home/MOXLeagueTableLayer.h"

using namespace engine;

namespace {

constexpr const char* kPlayButton = "BTN_Play";
constexpr const char* kNextMatchPanel = "PANEL_next_match_info";
constexpr const char* kCountdown = "next_bonus_time_label";
constexpr const char* kLogo = "LOGO_MOX2_horizontal";
constexpr float kOpponentWidth = 560;
/// The promotion takes the scale of the pictures whatever its size: the top row has room for one of the usual size.
constexpr Size kAnyRoom{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

/// Puts the pad in front of the text until it is at least the given length.
std::string formatStringToMinimumNumberOfDigits(std::string a_strText, std::size_t a_iMinimum,
                                                const std::string& a_strPad) {
    // An empty pad never lengthens the text, so without this test the loop below would not end.
    if (a_strPad.empty()) return a_strText;
    while (a_strText.size() < a_iMinimum) a_strText.insert(0, a_strPad);
    return a_strText;
}

} // namespace

std::string convertSecondsToHMSFormatString(int a_iSeconds) {
    const auto twoDigits = [](int a_iValue) {
        return formatStringToMinimumNumberOfDigits(std::to_string(a_iValue), 2, "0");
    };
    // The minutes and seconds wrap at 60 but the hours do not. For 90061 seconds, 90061 / 3600 is
    // 25, 1501 % 60 is 1 and 90061 % 60 is 1, which gives "25:01:01". The padding is a minimum, so
    // 100 hours keep their three digits.
    return format("%s:%s:%s", twoDigits(a_iSeconds / 3600).c_str(), twoDigits(a_iSeconds / 60 % 60).c_str(),
                  twoDigits(a_iSeconds % 60).c_str());
}

MOXSeasonHomeLayer* MOXSeasonHomeLayer::create(MOXBonusDataController* a_ptrBonus, NavigationCallback a_navigation,
                                               HUDCallback a_hud) {
    auto* home = make<MOXSeasonHomeLayer>();
    // A failed start gives the caller null, so the result must be tested before any setter is
    // called on it.
    return home->initializeHomeScreen(a_ptrBonus, std::move(a_navigation), std::move(a_hud)) ? home : nullptr;
}

bool MOXSeasonHomeLayer::initializeHomeScreen(MOXBonusDataController* a_ptrBonus, NavigationCallback a_navigation,
                                              HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("MOXSeasonHomeLayer failed in init");
        return false;
    }
    if (isFirstRunOver()) eventLogger().logFirstRunProcessEvents("firstrun_season_home");
    m_ptrBonus = a_ptrBonus;
    // Bound by name before the layout is populated, the order that the other screens keep too.
    bindButton(kPlayButton, [this](MenuItem* a_ptrSender) { playButtonPressCallback(a_ptrSender); });
    populateBaseScreen("season_home_layer");
    // Stands until the first update writes the real time. Without a bonus controller update
    // returns early and this text stays.
    setText(kCountdown, "00:00:00");
    setScreenName(e_ScreenName::SeasonHome);
    setUpdating(true);
    return true;
}

MOXSeasonHomeLayer::~MOXSeasonHomeLayer() {
    engine::log("DESTRUCTOR finished MOXSeasonHomeLayer");
}

// The model is read without a test, so it must not be null. It is used only during this call and
// no pointer to it is kept here.
void MOXSeasonHomeLayer::setPresentationModel(MOXSeasonHomePresentationModel* a_ptrModel) {
    startTransitionWithOrientation(false);
    const DivisionState stage = a_ptrModel->getCurrentDivisionState();
    if (stage == DivisionState::Pool) addLeagueTable(*a_ptrModel);
    if (stage == DivisionState::SemiFinals || stage == DivisionState::Finals) addFinalsPanel(*a_ptrModel);
    // In the final there is no next match to announce, so the panel goes. In a stage that is none
    // of the three named here the panel stays, with neither table nor finals above it.
    setElementVisible(kNextMatchPanel, stage != DivisionState::Finals);
    setText("next_vs_team_label", a_ptrModel->getNextOpponent(), kOpponentWidth);
}

void MOXSeasonHomeLayer::addLeagueTable(const MOXSeasonHomePresentationModel& a_model) {
    auto* table = MOXLeagueTableLayer::create(getNavigationCallback(), getHUDCallback());
    // The home screen carries on without its table when the table can't be made; addFinalsPanel
    // treats its own panel the same way.
    if (!table) return;
    getContentNode()->addChild(table);
    table->updateLeagueTable(a_model.getTeamsArray(), a_model.getUserTeamName());
    table->showNextFixture(a_model.getTeamsArray(), a_model.getUserTeamName(), a_model.getNextOpponent());
    table->setDivisionLogo(a_model.getDivisionImage());
    table->setMatchesPlayed(a_model.getPoolMatchesPlayed(), a_model.getTotalPoolMatches());
}

void MOXSeasonHomeLayer::addFinalsPanel(const MOXSeasonHomePresentationModel& a_model) {
    const bool semiFinals = a_model.getCurrentDivisionState() == DivisionState::SemiFinals;
    auto* finals = MOXDuringFinalsLayer::create(getNavigationCallback(), getHUDCallback(), semiFinals);
    if (!finals) return;
    getContentNode()->addChild(finals);
    finals->updatePresentationModel(a_model);
    finals->setDivisionLogo(a_model.getDivisionImage());
}

void MOXSeasonHomeLayer::setShowUpsellCallback(std::function<bool()> a_callback) {
    // The state is looked at now, not when the offer is made. A callback given too early in the
    // first run is dropped for good, and has to be set again once the first division is behind the
    // player.
    m_fnShowUpsell = currentFirstRunState() > FirstRunState::FirstDivisionEnded ? std::move(a_callback) : nullptr;
}

void MOXSeasonHomeLayer::update(float /*a_fSeconds*/) {
    if (!m_ptrBonus) return;
    const bool bonusDue = m_ptrBonus->getIsRewardAvailable() || m_ptrBonus->getDailyRewardMissed();
    // Keeps the last answer so that only the change to due is announced. If successive updates
    // find false, true, true, false, true, the event goes out on the second and the fifth.
    const bool announced = std::exchange(m_bBonusAnnounced, bonusDue);
    if (!bonusDue)
        setText(kCountdown, convertSecondsToHMSFormatString(m_ptrBonus->getRemainingSeconds()));
    else if (!announced)
        events().dispatch(EventName::kDailyBonusAvailable);
}

void MOXSeasonHomeLayer::show() {
    MOXBaseLayer::show();
    const Node* panel = nodeNamed(kNextMatchPanel);
    // The button is placed from the panel's position and size, a quarter along and 55% up, so both
    // must exist in the layout.
    buttonNamed(kPlayButton)->setPosition(panel->position() + panel->size().at(0.25F, 0.55F));
    // A missing reward callback counts as no reward shown. The upsell is only noted here and waits
    // for the overlay to finish loading.
    if (!m_fnShowReward || !m_fnShowReward()) m_bUpsellPending = true;
}

void MOXSeasonHomeLayer::onOverlayLoadComplete() {
    if (m_bUpsellPending && m_fnShowUpsell) {
        // Cleared before the call, so that a load completing while the upsell opens can't offer it
        // a second time.
        m_bUpsellPending = false;
        m_fnShowUpsell();
    }
    MOXBaseLayer::onOverlayLoadComplete();
}

void MOXSeasonHomeLayer::playButtonPressCallback(MenuItem* a_ptrSender) {
    // A press that arrives while the screen is not showing is dropped, so it can't leave from
    // behind another screen.
    if (!getShowing()) return;
    setScreenName(e_ScreenName::None);
    leaveThrough(a_ptrSender);
}

void MOXSeasonHomeLayer::onKeyReleased(Key a_eKey) {
    // The pointer doubles as the sign that the question is open: a second back key is ignored
    // until confirmationNoPressed clears it.
    if (!isBackKeyForMe(a_eKey) || m_ptrQuitQuestion) return;
    m_ptrQuitQuestion = MOXConfirmationLayer::create(getNavigationCallback(), getHUDCallback());
    if (!m_ptrQuitQuestion) return;
    m_ptrQuitQuestion->removeLayerOffset();
    getContentNode()->addChild(m_ptrQuitQuestion, ZOrder::kAboveSiblings);
    m_ptrQuitQuestion->setConfirmationYesCallback([this] { confirmationYesPressed(); });
    m_ptrQuitQuestion->setCOnfirmationNoCallback([this] { confirmationNoPressed(); });
    m_ptrQuitQuestion->setConfirmationTitleLabel("");
    m_ptrQuitQuestion->setConfirmationDescLabel("Are you sure you want to quit this game?");
    m_ptrQuitQuestion->displayConfirmationLayer(true);
}

void MOXSeasonHomeLayer::confirmationYesPressed() {
    // With no quit callback the failure is logged and the question stays open.
    if (m_fnQuit) return m_fnQuit();
    engine::log("FATAL ERROR : Failed to find quit game callback in MOXSeasonHomeLayer::confirmationYesPressed()");
}

void MOXSeasonHomeLayer::confirmationNoPressed() {
    if (!m_ptrQuitQuestion) return;
    m_ptrQuitQuestion->displayConfirmationLayer(false);
    // The member is emptied first, because leaving the parent may destroy the question. A later
    // back key then builds a new one.
    std::exchange(m_ptrQuitQuestion, nullptr)->removeFromParent();
    checkAndDisplayHUDs();
}

void MOXSeasonHomeLayer::showCrossPromo(const std::string& a_strImageFile, const std::string& a_strLink) {
    Menu* tile = createPromoTile(a_strImageFile, a_strLink, nodeNamed(kLogo)->anchor(), kAnyRoom);
    // The logo is hidden only once a tile exists, so a promotion that can't be made leaves the
    // logo where it was.
    if (!tile) return;
    setElementVisible(kLogo, false);
    nodeNamed("cross_promo_tile")->addChild(tile);
}

void MOXSeasonHomeLayer::setHelpHUDVisible(bool a_bOpen) {
    MOXBaseLayer::setHelpHUDVisible(a_bOpen);
    engine::log("MOXSeasonHomeLayer::setHelpHUDVisible called with help HUD ID : %s", getStringHelpHUD().c_str());
}

void MOXSeasonHomeLayer::modifyForFirstRunProcess(FirstRunState a_eState) {
    // Takes back an upsell that was set earlier; setShowUpsellCallback refuses new ones in this
    // same state.
    if (a_eState == FirstRunState::FirstDivisionEnded) m_fnShowUpsell = nullptr;
    if (a_eState > FirstRunState::ThirdMatchPlayed) return;
    // The bars are chosen before checkAndDisplayHUDs, which is called to put the choice on screen.
    // Up to the third match the player sees no bottom bar and no bonus.
    m_bars.bottom = false;
    m_bars.settingsButton = true;
    checkAndDisplayHUDs();
    hideElements({kCountdown, "next_bonus_label", "PANEL_next_bonus"});
}
