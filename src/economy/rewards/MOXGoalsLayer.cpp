/*
 * Shows the goals of the three givers, pays the finished ones and moves each giver on to his next
 * goal. loadScreenAssets() is the common refresh after show(), a landed coin flight or a dismissed
 * race; it draws each giver through showGoal(), which leaves a race to showRace(). collect()
 * credits the reward and asks for the next goal at once, but disables the giver's collect button
 * until his coins land. That enabled state is also the flag that tells the refresh to leave a
 * giver alone, so nothing else should toggle it.
 */
#include "economy/rewards/MOXGoalsLayer.h"

#include <charconv>

#include "data/goals/GoalIds.h"
#include "data/goals/MOXAllStarsGoal.h"
#include "data/goals/MOXBookmakersGoal.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/goals/MOXGoalsPresentationModel.h"
#include "data/goals/MOXOwnersGoal.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/PlayerSkillType.h"
#include "data/staff/MOXStaffData.h"
#include "data/staff/StaffMemberTag.h"
#include "economy/CurrencyFlight.h"
#include "economy/PriceTag.h"
#include "framework/KZCommonController.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/Placement.h"
#include "framework/support/SaveTransaction.h"
#include "framework/support/TextUtils.h"
#include "season/MOXAllStarDataController.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/ShellGameData.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

constexpr const char* kDismissButton = "allstar_dismiss";
constexpr const char* kResult = "allstar_goal_result";
constexpr const char* kRivalName = "allstar_short_name";
constexpr const char* kCaptainName = "user_cap_short_name";
constexpr float kNameWidth = 290;
constexpr float kResultWidth = 640;
// The percentage at which a race is won and a meter is full.
constexpr float kFinishLine = 100;

// The portraits, whose places are fractions of the panel.
constexpr Vec2 kOwnerPlace{0.15F, 0.735F};
constexpr Vec2 kBookmakerPlace{0.15F, 0.451F};
constexpr Vec2 kRivalPlace{0.15F, 0.082F};
constexpr float kGiverScale = 0.7F;
constexpr float kRivalScale = 0.8F;
constexpr float kBookmakerLandingDrop = 100;
// The rival's portrait, made empty and filled with whoever the race is against.
constexpr bool kRivalExtended = false;

/// The star whom the running race is against, as the navigator hands the screen its model.
std::vector<std::string> drawnFromData() {
    // Works from the loaded game, as no screen or model is at hand here. If the goals, the stars
    // or the rival are missing, the list is empty.
    const ShellGameData* game = loadedGame();
    const AllStarPlayerData* rival =
        game && game->goals && game->stars ? game->goals->findRival(game->stars->getAllStarsDictionary()) : nullptr;
    // The same kRivalExtended goes to the portrait made in init(), so that the pictures declared
    // here are the ones it draws.
    return rival ? MOXPlayerNode::picturesDrawn(*rival, kRivalExtended, false) : std::vector<std::string>{};
}
const DeclaredPictures kDeclared{"goals_layer", drawnFromData};

// Upgrade goals and the staff role each one asks for. Apart from the captain's skill goal, a goal
// not listed here never counts as outgrown.
constexpr std::pair<std::string_view, StaffMemberTag> kStaffGoals[] = {
    {GoalId::kBattingCoachUpgraded, StaffMemberTag::BattingCoach},
    {GoalId::kBowlingCoachUpgraded, StaffMemberTag::BowlingCoach},
    {GoalId::kFieldingCoachUpgraded, StaffMemberTag::FieldingCoach},
    {GoalId::kAgentUpgraded, StaffMemberTag::Agent},
};

/// The name of one of a giver's elements.
std::string nameOf(GoalType a_eType, const char* a_strSuffix) {
    // Indexed by the value of GoalType, so the order must follow that enum. The all-star's
    // "_collect" becomes "allstar_collect".
    constexpr const char* kGivers[] = {"owner", "bookmaker", "allstar"};
    return std::string(kGivers[static_cast<int>(a_eType)]) + a_strSuffix;
}

/// Whether the goal asks for an upgrade of something that is already at its best.
bool isOutgrown(const MOXGoalModel& a_goal, const MOXGoalsPresentationModel& a_model) {
    if (a_goal.getGoalID() == GoalId::kCaptainSkillUpgraded) {
        using enum PlayerSkillType;
        // One skill below the maximum is enough to keep the goal open, as the captain can still
        // raise it.
        return std::ranges::all_of(std::array{Batting, Bowling, Fielding}, [&](PlayerSkillType a_eSkill) {
            return a_model.getUserCaptainData()->getSkill(a_eSkill) >= CPlayerData::kMaxSkill;
        });
    }
    // A role without a next member is at its best. Without staff data nothing can be judged, and
    // the goal stays open.
    const MOXStaffData* staff = a_model.getStaffData();
    for (const auto& [id, role] : kStaffGoals)
        if (id == a_goal.getGoalID()) return staff && !staff->getNextMember(role);
    return false;
}

std::string withRival(std::string a_strText, const std::string& a_strRival) {
    // Replaces the first braced part, braces included: "Beat {0}!" with "Sam Lee" has open 5 and
    // close 7, so three characters give way and "Beat Sam Lee!" results. Without an opening brace
    // the second search starts at npos and fails too, so the text comes back unchanged.
    const auto open = a_strText.find('{');
    const auto close = a_strText.find('}', open);
    return close == std::string::npos ? a_strText : a_strText.replace(open, close - open + 1, a_strRival);
}

} // namespace

MOXGoalsLayer* MOXGoalsLayer::create(MOXGoalsPresentationModel* a_ptrModel, NavigationCallback a_navigation,
                                     HUDCallback a_hud) {
    return createScreen<MOXGoalsLayer>("MOXGoalsLayer", a_ptrModel, std::move(a_navigation), std::move(a_hud));
}

bool MOXGoalsLayer::init(MOXGoalsPresentationModel* a_ptrModel, NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!a_ptrModel || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrModel = a_ptrModel;
    setScreenName(e_ScreenName::Goals);
    for (const GoalType type : kGoalTypes) bindButton(nameOf(type, "_collect"), [this, type] { collect(type); });
    bindButton(kDismissButton, [this] { dismissRace(); });
    buildScreen("goals_layer");

    // All three goal texts share one box size, taken from the owner's collect button and widened
    // by a tenth.
    for (const GoalType type : kGoalTypes)
        setBalancedTextBox(nameOf(type, "_goal_label"), sizeOf("owner_collect").scaled(1.1F, 1));
    Node* panel = nodeNamed("PANEL_goals");
    // Kept in a member because showRace() sets the rival on it at each refresh; the other two
    // portraits stay as placed here.
    m_ptrRivalPortrait =
        placeIn(panel, MOXPlayerNode::create(kRivalExtended), kRivalPlace, anchor::kBottom, kRivalScale);
    placeIn(panel, Sprite::create(m_ptrModel->getBookMakerImage()), kBookmakerPlace, anchor::kBottom, kGiverScale);
    placeIn(panel, Sprite::create(m_ptrModel->getTeamOwnerAvatar()), kOwnerPlace, anchor::kBottom, kGiverScale);
    return true;
}

void MOXGoalsLayer::show() {
    MOXBaseLayer::show();
    loadScreenAssets();
}

int MOXGoalsLayer::calculateActualReward(GoalType a_eType, const std::string& a_strReward) const {
    // Stays 0 when the text does not start with a number, a minus sign included, or when the
    // number does not fit.
    unsigned reward = 0;
    std::from_chars(a_strReward.data(), a_strReward.data() + a_strReward.size(), reward);
    // Only the rival's reward grows with the division. "500" at level 3 and a rate of 2 gives 3000
    // for the all-star and 1000 for the owner or the bookmaker.
    const double level = a_eType == GoalType::AllStar ? m_ptrModel->getDivisionLevel() : 1;
    // The product is a double, so a huge reward is cut to INT_MAX before the cast instead of
    // overflowing in it. The cast drops any fraction.
    return static_cast<int>(std::clamp<double>(reward * level * m_ptrModel->getDollarExgRate(), 0, INT_MAX));
}

MOXGoalModel* MOXGoalsLayer::getGoal(GoalType a_eType) const {
    if (a_eType == GoalType::Owner) return m_ptrModel->getActiveOwnerGoal();
    if (a_eType == GoalType::Bookmaker) return m_ptrModel->getActiveBookMakerGoal();
    return m_ptrModel->getActiveAllStarGoal();
}

bool MOXGoalsLayer::isRaceWithoutRival(GoalType a_eType) const {
    return a_eType == GoalType::AllStar && m_ptrModel->getActiveAllStarGoal() && !m_ptrModel->getAllStarData();
}

void MOXGoalsLayer::loadScreenAssets() {
    // An upgrade that can no longer be made would block the owner's goals for good, so it counts
    // as done and can be collected. This changes the goal in the model, not just its look, and
    // must come before the drawing below.
    if (MOXGoalModel* goal = getGoal(GoalType::Owner); goal && isOutgrown(*goal, *m_ptrModel))
        goal->setState(kMissionGoalState::Completed);
    // A giver whose coins are in the air keeps his old goal on show until they land.
    for (const GoalType type : kGoalTypes)
        if (buttonNamed(nameOf(type, "_collect"))->isEnabled()) showGoal(type);
}

void MOXGoalsLayer::showGoal(GoalType a_eType) {
    const auto name = [=](const char* a_strSuffix) { return nameOf(a_eType, a_strSuffix); };
    // A race whose rival is missing shows none of its values, and is not said to be over either.
    const MOXGoalModel* goal = isRaceWithoutRival(a_eType) ? nullptr : getGoal(a_eType);
    // A running goal shows its reward line, a finished one its collect button, and a giver without
    // a goal neither.
    const bool isFinished = goal && goal->getState() == kMissionGoalState::Completed;
    for (const char* part : {"_reward_label", "_reward_sp", "_reward_value"})
        setElementVisible(name(part), goal && !isFinished);
    setElementVisible(name("_collect"), isFinished);
    if (a_eType == GoalType::AllStar) {
        // The early returns below never reach showRace(), so what an earlier race left on show is
        // hidden here first.
        hideElements({kDismissButton});
        setElementVisible("goals_bar", goal);
        if (!goal) hideElements({kRivalName, kCaptainName, kResult});
    }
    if (isRaceWithoutRival(a_eType)) return setText(name("_goal_label"), "");
    if (!goal) return setText(name("_goal_label"), copyText("goals_all_done"));

    const int dollars = calculateActualReward(a_eType, goal->getGoalReward());
    // Both price tags are filled whatever the state: one belongs to the reward line, the other to
    // the collect button.
    showPrice(*this, {name("_reward_value"), name("_reward_sp")}, dollars, currency_type::ZeltoDollars);
    showPrice(*this, {name("_collect_reward_label"), name("_collect_reward_sp")}, dollars, currency_type::ZeltoDollars);
    if (const auto* race = cast<MOXAllStarsGoal>(goal))
        showRace(*race);
    else
        setText(name("_goal_label"), goal->getGoalText());
}

void MOXGoalsLayer::showRace(const MOXAllStarsGoal& a_race) {
    // Not null: showGoal() has already turned away a race without a rival.
    const AllStarPlayerData* rival = m_ptrModel->getAllStarData();
    const std::string fullName = rival->getFullName();
    setText("allstar_goal_label", withRival(a_race.getGoalText(), fullName));
    setText(kRivalName, touppercc(rival->getPlayerName()), kNameWidth);
    setText(kCaptainName, touppercc(m_ptrModel->getUserCaptainData()->getPlayerName()), kNameWidth);
    if (m_ptrRivalPortrait) m_ptrRivalPortrait->setupPlayerNodeForPlayer(rival);

    const Node* divider = nodeNamed("goals_bar_divider");
    for (const auto& [name, percentage] : {std::pair{"METER_team1_small", a_race.getUserGoalPercentage()},
                                           {"METER_team2_small", a_race.getOpponentGoalPercentage()}}) {
        Node* meter = nodeNamed(name);
        // The meter's full length runs from its own position to the near edge of the divider;
        // abs() lets one formula serve both sides. With a meter at 100, a divider at 400 that is
        // 20 wide, the distance is 300 - 10 = 290. A meter 145 wide at 50 percent then gets the
        // scale 290 / 145 * 50 / 100 = 1.
        const float distance = std::abs(meter->position().x - divider->position().x) - divider->width() / 2;
        meter->setScaleX(distance / meter->width() * percentage / kFinishLine);
    }

    const bool isOver = a_race.getState() == kMissionGoalState::Completed;
    // Only the captain's own percentage is asked, so if both sides stand at 100 the player wins.
    const bool isWon = a_race.getUserGoalPercentage() >= kFinishLine;
    // Narrows what showGoal() set, which shows the button for any finished race. A lost one pays
    // nothing and can only be dismissed.
    setElementVisible("allstar_collect", isOver && isWon);
    setElementVisible(kDismissButton, isOver && !isWon);
    setElementVisible(kRivalName, !isOver);
    setElementVisible(kCaptainName, !isOver);
    setElementVisible(kResult, isOver);
    // While the race runs this already names the rival as winner, but the element is hidden then.
    setText(kResult, isWon ? "YOU WON" : touppercc(fullName) + " WON", kResultWidth);
}

void MOXGoalsLayer::collect(GoalType a_eType) {
    const MOXGoalModel* goal = getGoal(a_eType);
    if (!goal) return;
    // Copied, because the event at the end is logged after m_fnNextGoal() has moved the giver on
    // and `goal` should no longer be read.
    const std::string id = goal->getGoalID();
    {
        // Holds the credit and the step to the next goal together, so that no save has the money
        // in it with the goal still to be collected. The reward is worked out before the step,
        // while the old goal is still active.
        SaveTransaction transaction;
        m_fnAddCurrency(currency_type::ZeltoDollars, calculateActualReward(a_eType, goal->getGoalReward()), id);
        m_fnNextGoal(a_eType);
    }
    // Stops a second tap from collecting the next goal during the flight.
    setButtonEnabled(nameOf(a_eType, "_collect"), false);
    // The all-star's coins leave from his reward line, the others' from their collect buttons. The bookmaker's land
    // lower, on the goals screen's own place for dollars.
    const Node& source =
        *nodeNamed(nameOf(a_eType, a_eType == GoalType::AllStar ? "_reward_sp" : "_collect_reward_sp"));
    Vec2 destination = getDestinationPosForCurrencyType(currency_type::ZeltoDollars, getScreenName());
    if (a_eType == GoalType::Bookmaker) destination.y -= kBookmakerLandingDrop;
    // The flight starts at the source's anchor point, taken to the scene and back into the content
    // node: for a 40 by 20 icon anchored at its middle, that is (20, 10) within the icon. The tag
    // carries the giver's name, as flights of several givers can overlap and each must free its
    // own button.
    startCurrencyFlight(
        *this,
        {.currency = currency_type::ZeltoDollars,
         .from = getContentNode()->toLocal(source.toScene(source.size().at(source.anchor().x, source.anchor().y))),
         .to = destination,
         .tag = nameOf(a_eType, "_collect_anim"),
         .anchor = source.anchor()});
    eventLogger().logGoalsEvent(GoalsEventType::Collected, id);
}

void MOXGoalsLayer::rewardAnimCompleted(const std::string& a_strKey) {
    // The button must be enabled before the refresh, which skips a giver whose button is disabled
    // and would leave his old goal on show.
    for (const GoalType type : kGoalTypes)
        if (a_strKey == nameOf(type, "_collect_anim")) setButtonEnabled(nameOf(type, "_collect"), true);
    loadScreenAssets();
}

void MOXGoalsLayer::dismissRace() {
    const MOXGoalModel* race = getGoal(GoalType::AllStar);
    if (!race) return;
    engine::log("allstar Dismiss");
    // Logged before the next goal is asked for, while `race` is still the one being dismissed.
    eventLogger().logGoalsEvent(GoalsEventType::Dismissed, race->getGoalID());
    m_fnNextGoal(GoalType::AllStar);
    loadScreenAssets();
}
