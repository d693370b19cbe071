/*
 * Shows one pre-match page: both teams side by side and each side's chance of winning.
 * Initialisation fills in the team details and puts the page into its calculating state.
 * startSimulationForMatchPredictor then calls a callback that the owner has set, and the
 * kMatchSimulationEnded event leads to onSimulationEndedEvent, which asks a second callback for
 * the percentage and draws it. The owner has to set the chances callback before that event
 * arrives, or no result is shown. The anonymous namespace also declares the captains' portrait
 * pictures for two screens.
 */
#include "shell/screens/home/MOXPreMatchLayer.h"

#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "framework/EventNames.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/TextUtils.h"
#include "season/MOXDivisionController.h"
#include "shell/ShellGameData.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "PANEL_prematch_teams";
constexpr const char* kDetailsButton = "BTN_more_details";
constexpr const char* kCalculating = "CalculatingLabel";
constexpr const char* kUserChance = "UserTeamPercentageLabel";
constexpr const char* kOpponentChance = "OpponentTeamPercentageLabel";
constexpr const char* kUserMeter = "METER_skill_team1_large";
constexpr const char* kOpponentMeter = "METER_skill_team2_large";
constexpr const char* kMeterTrack = "meter_track";
// A share of the panel's width, not a length: on a panel 1000 wide a team name gets 410.
constexpr float kNameWidth = 0.41F;
constexpr float kMeterGap = 20;
constexpr int kCertain = 100;
constexpr float kNoRunRate = -1;

/// The captains of the next match, whose portraits the page holds, as the navigator finds its teams.
std::vector<std::string> drawnFromData() {
    // Gives an empty list until a game is loaded with a division, an opposition and a user team. A
    // team without a captain adds nothing.
    std::vector<std::string> pictures;
    const ShellGameData* game = loadedGame();
    const CTeamData* opposition = game && game->division ? game->division->getOppositionTeam() : nullptr;
    if (!opposition || !game->userTeam()) return pictures;
    for (const CTeamData* team : {static_cast<const CTeamData*>(game->userTeam()), opposition})
        if (const CPlayerData* captain = team->getTeamCaptain())
            std::ranges::copy(MOXPlayerNode::picturesDrawn(*captain, false, false), std::back_inserter(pictures));
    return pictures;
}
// Takes the function itself, not its result, because this object is built during static
// initialisation, and the pictures depend on the game loaded later.
const DeclaredPictures kDeclared{"scrollable_pre_match", drawnFromData};
// The navigator builds the pre-match while the season home, whose button opens it, is still the top screen.
const DeclaredPictures kDeclaredFromHome{"season_home_layer", drawnFromData};

} // namespace

// Both pre-match screens call this. The team needs a captain and at least one player, since both
// are dereferenced here without a check.
void fillFirstFinalHelp(MOXHelpHUD& a_help, const CTeamData& a_userTeam) {
    // The player's captain pushed the old one to the end of the squad.
    a_help.setHelpMessageUsingData(a_userTeam.getTeamCaptain()->getFirstName(),
                                   a_userTeam.getAllPlayers().back()->getFirstName());
}

MOXPreMatchLayer* MOXPreMatchLayer::create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrUserTeam,
                                           CTeamData* a_ptrOpposition) {
    return createScreen<MOXPreMatchLayer>("MOXPreMatchLayer", std::move(a_navigation), std::move(a_hud), a_ptrUserTeam,
                                          a_ptrOpposition);
}

bool MOXPreMatchLayer::initializeMainScreen(NavigationCallback a_navigation, HUDCallback a_hud,
                                            CTeamData* a_ptrUserTeam, CTeamData* a_ptrOpposition) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrUserTeam = a_ptrUserTeam;
    bindButton(
        kDetailsButton, [this] { moreDetailsButtonCallback(); }, ZOrder::kAboveSiblings);
    // The layout has to exist before addTeamAttributes and setupScreenForSimulation, which address
    // its elements by name.
    buildScreen("pre_match");
    blockTouchesToLowerLayers(false);
    setScreenName(e_ScreenName::PreMatch);
    addTeamAttributes(a_ptrUserTeam, a_ptrOpposition);
    setupScreenForSimulation();
    listenInScene(EventName::kMatchSimulationEnded, [this] { onSimulationEndedEvent(); });
    listenInScene(EventName::kUpsellPlayerSigned, [this] { onNewUpsellPlayerSignedEvent(); });
    return true;
}

// Starts the simulation without going through setupScreenForSimulation, so the page keeps what it
// shows until the new result is drawn.
void MOXPreMatchLayer::onNewUpsellPlayerSignedEvent() {
    if (const auto& start = getStartSimulationForMatchPredictionFunc()) start();
}

// With either team null this logs and leaves the panel as laid out, and initialisation still
// succeeds. Side 1 is the user's team and side 2 the opposition; the number picks the elements, so
// side 2 tints "team2_backdrop".
void MOXPreMatchLayer::addTeamAttributes(const CTeamData* a_ptrUserTeam, const CTeamData* a_ptrOpposition) {
    if (!a_ptrUserTeam || !a_ptrOpposition)
        return engine::log("ERROR: Invalid input argument(s) passed to MOXPreMatchLayer::addTeamAttributes");
    for (auto [side, team] : {std::pair{1, a_ptrUserTeam}, {2, a_ptrOpposition}}) {
        setTint(format("ICON_team%d_base_clr", side), team->getCap());
        setTint(format("team%d_backdrop", side), team->getCap());
        if (auto* portrait = element<MOXPlayerNode>(format("team%d_captain", side)))
            portrait->setupPlayerNodeForPlayer(team->getTeamCaptain());
        setTint(format("METER_skill_team%d_large", side), team->getCap());
        setText(format("Player%dHelmet", side), touppercc(team->getFullName()), kNameWidth * sizeOf(kPanel).width);
        setText(format("team%d_nick", side), touppercc(team->getNickName()));
    }
}

void MOXPreMatchLayer::setupScreenForSimulation() {
    hideElements({kDetailsButton, kUserChance, kOpponentChance, kUserMeter, kOpponentMeter, kMeterTrack});
    setElementVisible(kCalculating, true);
}

// The page is reset before the callback runs, because the simulation may end inside that call. In
// the other order the reset would hide the fresh result.
void MOXPreMatchLayer::startSimulationForMatchPredictor() {
    setupScreenForSimulation();
    if (const auto& start = getStartSimulationForMatchPredictionFunc()) start();
}

void MOXPreMatchLayer::onSimulationEndedEvent() {
    if (!m_funcGetBattingTeamWinningChances)
        return engine::log(
            "FATAL ERROR - m_funcGetBattingTeamWinningChances is NULL in MOXPreMatchLayer::onSimulationEndedEvent");
    if (const auto& ended = getOnSimulationEnded()) ended();
    // During the first run the details button stays hidden even after the result is in.
    setElementVisible(kDetailsButton, !m_bFirstRun);
    setElementVisible(kCalculating, false);
    // Passing true asks for the chance with the user's team batting, so the answer is the user's
    // share. It is clamped so that the two shares add up to 100: 63 leaves the opponent 37, and
    // 104 would count as 100 and leave 0.
    const int chance = std::clamp(m_funcGetBattingTeamWinningChances(true, kNoRunRate, kNoRunRate), 0, kCertain);
    showChance(kUserChance, kUserMeter, chance);
    showChance(kOpponentChance, kOpponentMeter, kCertain - chance);
}

// Both meters share the distance between their x positions, less the gap. With meters at 100 and
// 720 the length is 600; a meter 300 wide at 65 percent gets scale 600 / 300 * 65 / 100 = 1.3 and
// covers 390, while the other covers 210 at 35 percent. Both meters must be in the layout,
// whichever one is being drawn.
void MOXPreMatchLayer::showChance(const char* a_strLabel, const char* a_strMeter, int a_iPercent) {
    const float length = nodeNamed(kOpponentMeter)->position().x - nodeNamed(kUserMeter)->position().x - kMeterGap;
    Node* meter = nodeNamed(a_strMeter);
    meter->setScaleX(length / meter->width() * static_cast<float>(a_iPercent) / kCertain);
    setText(a_strLabel, format("%d%%", a_iPercent));
    showElements({a_strLabel, a_strMeter, kMeterTrack});
}

void MOXPreMatchLayer::moreDetailsButtonCallback() {
    if (m_fnTogglePage) m_fnTogglePage();
}

void MOXPreMatchLayer::modifyForFirstRunProcess(FirstRunState a_eState) {
    m_bFirstRun = a_eState != FirstRunState::Ended;
    if (a_eState == FirstRunState::ThirdMatchPlayed) populateHelpData(kFirstFinalHelp);
    // Hidden in every state, Ended included; onSimulationEndedEvent brings it back once the first
    // run is over.
    setElementVisible(kDetailsButton, false);
}

void MOXPreMatchLayer::displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const Dictionary* a_ptrScreensSeen) {
    // The base goes first, and the names are then written into the help HUD if there is one.
    MOXBaseLayer::displayHelpBottomHUD(a_ptrHelpData, a_ptrScreensSeen);
    if (getHelpHUD() && m_ptrUserTeam && getStringHelpHUD() == kFirstFinalHelp)
        fillFirstFinalHelp(*getHelpHUD(), *m_ptrUserTeam);
}

// Handles closing only: passing true does nothing here, and the first final's help stays up when
// asked to close.
void MOXPreMatchLayer::setHelpHUDVisible(bool a_bOpen) {
    if (!a_bOpen && getStringHelpHUD() != kFirstFinalHelp) removeHelpHUD();
}
