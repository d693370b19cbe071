/*
 * Shows the summary of a finished match and lets the player share a picture of it. On creation
 * init binds the buttons, builds the layout and fills it from the model: the stage, both teams and
 * the man of the match. One of three next buttons is in use at a time, and its name is remembered
 * because sharing hides and restores it. Sharing dresses the screen for the length of one
 * callback. A separate event, answered after a short delay, then records the goal and the
 * analytics.
 */
#include "shell/screens/post_match/MOXMatchSummaryLayer.h"

#include "data/goals/GoalIds.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/records/CPlayerData.h"
#include "data/records/MOXUserData.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/TextUtils.h"
#include "match/records/Player.h"
#include "services/LoadedGame.h"
#include "services/analytics/KZEventLogger.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"

using namespace engine;

namespace {

constexpr const char* kFirstRunNextButton = "BTN_next_first_run";
constexpr const char* kFirstFinalNextButton = "BTN_next_first_run_final";
constexpr std::array kNextButtons{MOXBaseLayer::kNextButton, kFirstRunNextButton, kFirstFinalNextButton};
constexpr const char* kShareButton = "BTN_share";
constexpr const char* kLogo = "LOGO_MOX2_horizontal_full";
constexpr int kAllOut = 10;
constexpr int kNameLength = 16;
constexpr float kResultWidth = 1000;
constexpr float kPlayerNameWidth = 290;
constexpr float kManOfTheMatchWidth = 480;
constexpr float kSharedDelay = 0.05F;

bool isStar(const Player* a_ptrPlayer) {
    // Takes null, since a row of the summary may have no player behind it; such a row has no star.
    return a_ptrPlayer && a_ptrPlayer->getPlayerDataModel()->getIsAllStarPlayer();
}

} // namespace

std::string getDivisionStateImageName(DivisionState a_eState, bool a_bRelegationMatch, int a_iMatchNumber) {
    switch (a_eState) {
        case DivisionState::Finals: return a_bRelegationMatch ? "TITLE_relegation.png" : "TITLE_final.png";
        // The number counts from 0 here: 0 gives the first semi-final's title and anything else
        // the second's. The relegation flag matters only in the final.
        case DivisionState::SemiFinals: return a_iMatchNumber != 0 ? "TITLE_semi_02.png" : "TITLE_semi_01.png";
        // An empty name means that the stage has no title picture, and showStage then writes the
        // match number instead.
        default: return "";
    }
}

MOXMatchSummaryLayer* MOXMatchSummaryLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   const MOXPostMatchScreensModel* a_ptrModel,
                                                   coin_toss_result a_eCoinToss) {
    auto* screen =
        makeInitialised<MOXMatchSummaryLayer>(std::move(a_navigation), std::move(a_hud), a_ptrModel, a_eCoinToss);
    if (!screen) engine::log("ERROR: MOXMatchSummaryLayer::create failed!");
    return screen;
}

bool MOXMatchSummaryLayer::init(NavigationCallback a_navigation, HUDCallback a_hud,
                                const MOXPostMatchScreensModel* a_ptrModel, coin_toss_result a_eCoinToss) {
    if (!a_ptrModel) engine::log("ERROR: Invalid input argument passed to MOXMatchSummaryLayer::initialize.");
    // The model is tested first, so without one the base layer is never initialised.
    if (!a_ptrModel || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_eCoinToss = a_eCoinToss;
    for (const char* name : kNextButtons) bindLeaveButton(name);
    bindButton(
        kShareButton, [this] { shareBtnCallback(); }, ZOrder::kAboveSiblings);
    buildScreen("match_summary");
    // Needs the elements that buildScreen has just made, so the two can't change places.
    loadScreenAssets(*a_ptrModel);
    setScreenName(e_ScreenName::MatchSummary);
    setManagesNextButton();
    // The default for a player past the first run. It also gives m_strNextButton its first value,
    // which shareBtnCallback relies on.
    useNextButton(kNextButton);
    setElementVisible(kLogo, false);
    listen(
        EventName::kLayerShared, [this] { layerSharedEvent(); }, 1);
    return true;
}

void MOXMatchSummaryLayer::layerSharedEvent() {
    // Both the timer and its callback use this screen, and sharedCallback closes the loader that
    // shareBtnCallback opened.
    timers().once("shared", kSharedDelay, [this] { sharedCallback(); });
}

void MOXMatchSummaryLayer::loadScreenAssets(const MOXPostMatchScreensModel& a_model) {
    showStage(a_model);
    // The first block belongs to the side that batted first, not to the user. If the user batted
    // second, the user's figures go to the team2 elements.
    const bool battedFirst = a_model.getDidUserBatFirst();
    populateTeamStats(battedFirst ? "team1" : "team2", a_model.getUserSummary());
    populateTeamStats(battedFirst ? "team2" : "team1", a_model.getOppositionSummary());
    setImage("match_outcome_sprite", a_model.didUserWin() ? "TITLE_you_won.png" : "TITLE_you_lost.png");
    setText("match_result_str", touppercc(a_model.getMatchOutcomeString()), kResultWidth);

    const Player* best = a_model.getManOfTheMatch();
    setElementVisible("PANEL_man_of_the_match", best != nullptr);
    // A match may have no best player. The panel is then hidden, and the goal below can't be
    // reached.
    if (!best) return;
    showManOfTheMatch(*best->getPlayerDataModel());
    // Counts towards the goal only when the user won and the best player is a captain.
    if (a_model.didUserWin() && best->getPlayerDataModel()->isCaptain())
        dispatchGoalEvents(GoalId::kCaptainManOfTheMatch, EventName::kBookmakerGoal);
}

void MOXMatchSummaryLayer::showStage(const MOXPostMatchScreensModel& a_model) {
    setImage("division_number_sp", a_model.getDivisionName() + ".png");
    const std::string title =
        getDivisionStateImageName(a_model.getDivisionState(), a_model.getIsRelegationMatch(), a_model.getMatchNumber());
    // The title picture and the match number exclude each other, so the picture is hidden when
    // there is no title to load into it.
    setElementVisible("division_state", !title.empty());
    if (title.empty())
        setText("match_number_label",
                format("MATCH %d of %d", a_model.getMatchNumber(), a_model.getTotalNoOfPoolMatches()));
    else
        setImage("division_state", title);
}

void MOXMatchSummaryLayer::populateTeamStats(const std::string& a_strPrefix, const team_match_summary& a_team) {
    setTextBox(a_strPrefix + "_name_str", sizeOf("PANEL_match_summary").scaled(0.55F, 0.15F));
    setText(a_strPrefix + "_name_str", touppercc(a_team.name));
    setTint(a_strPrefix + "_helmet_base_clr", a_team.colour);
    setText(a_strPrefix + "_overs_value", "OVERS " + a_team.oversPlayed);
    // A side that is all out shows its total alone: 182 with 10 wickets lost reads "182", while
    // 182 with 6 lost reads "182/6".
    setText(a_strPrefix + "_score_value", a_team.wicketsLost == kAllOut
                                              ? std::to_string(a_team.inningsTotal)
                                              : format("%d/%d", a_team.inningsTotal, a_team.wicketsLost));

    // The batsmen set the number of rows and the bowlers are read at the same index, so there must
    // be at least as many bowlers as batsmen. Layout names count from 1: rank 0 of team1 is
    // "team1_batsman1".
    for (std::size_t rank = 0; rank < a_team.batsmen.size(); ++rank) {
        const auto& batsman = a_team.batsmen[rank];
        const std::string batting = a_strPrefix + format("_batsman%zu", rank + 1);
        setText(batting + "_name_str", touppercc(batsman.name), kPlayerNameWidth);
        // An innings of 45 that was not ended reads "45*".
        setText(batting + "_score_value", std::to_string(batsman.runs) + (batsman.notOut ? "*" : ""));
        setElementVisible(batting + "_star_sp", isStar(batsman.player));

        const auto& bowler = a_team.bowlers[rank];
        const std::string bowling = a_strPrefix + format("_bowler%zu", rank + 1);
        setElementVisible(bowling + "_star_sp", isStar(bowler.player));
        // An empty name marks an unused bowling row. Its star was already dealt with above, and
        // its texts stay as the layout has them.
        if (bowler.name.empty()) continue;
        setText(bowling + "_name_str", touppercc(bowler.name), kPlayerNameWidth);
        // Wickets come first here, unlike in the team's score: 3 wickets for 24 runs reads "3/24".
        setText(bowling + "_figures_value", format("%d/%d", bowler.wickets, bowler.runsConceded));
    }
}

void MOXMatchSummaryLayer::showManOfTheMatch(const CPlayerData& a_player) {
    // The shortened name is kept, in its own case, for the analytics event sent after sharing.
    m_strManOfTheMatch = a_player.getFullPlayerNameUptoSize(kNameLength);
    setText("man_of_the_match_name", touppercc(m_strManOfTheMatch), kManOfTheMatchWidth);
    // Read after the text is set, because the star stands at the left edge of the finished name,
    // halfway up.
    const Rect name = nodeNamed("man_of_the_match_name")->boundingBox();
    Node* star = nodeNamed("man_of_the_match_star_sp");
    star->setPosition(name.minX(), (name.minY() + name.maxY()) / 2);
    star->setVisible(a_player.getIsAllStarPlayer());
    nodeNamed("man_of_the_match_node")->addChild(MOXAvatarAnimationLayer::create(&a_player));
}

void MOXMatchSummaryLayer::useNextButton(const char* a_strName) {
    m_strNextButton = a_strName;
    // The string_view compares the names by their characters, so the argument need not be the very
    // pointer held in the list.
    for (const std::string_view name : kNextButtons) setElementVisible(name, name == a_strName);
}

void MOXMatchSummaryLayer::modifyForFirstRunProcess(FirstRunState a_eState) {
    // Later states keep the button that init chose. Up to the first final the first-run button
    // replaces it, and the first final has one of its own.
    if (a_eState > FirstRunState::FirstFinalPlayed) return;
    useNextButton(a_eState == FirstRunState::FirstFinalPlayed ? kFirstFinalNextButton : kFirstRunNextButton);
}

void MOXMatchSummaryLayer::shareBtnCallback() {
    if (!m_fnShare) return;
    showLoader(true);
    setElementVisible(kLogo, true);
    // Only the next button in use is hidden, so that showElements below can't bring back one of
    // the other two.
    hideElements({kShareButton, m_strNextButton});
    Sprite* background = Sprite::create("BG_home.png");
    if (background) {
        background->setAnchor(anchor::kBottomLeft);
        background->setSize(size());
        // Drawn behind the screen's other content and sized to fill the layer. Sharing goes on
        // without it if the picture can't be loaded.
        addChild(background, -1);
    }

    // The captured Ref keeps the screen alive until the sharing is over. The player may have left
    // by then, so the loader is touched only if the screen is still in a scene.
    const bool shared = m_fnShare(this, [summary = Ref<MOXMatchSummaryLayer>(this)] {
        if (summary->isInScene()) summary->showLoader(false);
    });

    // Undone as soon as m_fnShare returns, whatever its result, so the logo and the background are
    // there only for what it draws during the call.
    if (background) background->removeFromParent();
    setElementVisible(kLogo, false);
    showElements({kShareButton, m_strNextButton});
    // When sharing did not start, the loader is closed here; otherwise it stays until the
    // completion callback or sharedCallback closes it.
    if (!shared) showLoader(false);
}

void MOXMatchSummaryLayer::sharedCallback() {
    dispatchGoalEvents(GoalId::kMatchSummaryShared, EventName::kOwnerGoal);
    // The goal counts without user data too; only the analytics event needs it.
    if (const MOXUserData* user = loadedUserData())
        eventLogger().logMatchSummarySharedEvent(user->getPoolMatchesPlayed(), m_strManOfTheMatch);
    showLoader(false);
}
