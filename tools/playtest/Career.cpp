/*
 * Puts the running game's career into JSON. Most figures are read from the shell's state at the
 * moment of asking, but the feats are counted from events for as long as the object lives. It must
 * therefore be created before the events it is to count.
 */
#include "playtest/Career.h"

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/EventNames.h"
#include "shell/KZShellController.h"
#include "shell/ShellState.h"

namespace {

Json::Value describeMatch(const MOXPostMatchScreensModel& match) {
    Json::Value result;
    result["won"] = match.didUserWin();
    // A relegation match can share the Finals state, so it is ruled out here.
    result["final"] = match.getDivisionState() == DivisionState::Finals && !match.getIsRelegationMatch();
    result["batted_first"] = match.getDidUserBatFirst();
    // The same three figures go under "for" for the user's innings and under "against" for the
    // opposition's.
    for (const auto& [side, innings] :
         {std::pair{"for", &match.getUserSummary()}, {"against", &match.getOppositionSummary()}}) {
        result[side]["runs"] = innings->inningsTotal;
        result[side]["wickets"] = innings->wicketsLost;
        result[side]["overs"] = innings->oversPlayed;
    }
    return result;
}

Json::Value describePlayer(const CPlayerData& player) {
    Json::Value figures;
    figures["bat"] = player.getBattingSkill();
    figures["bowl"] = player.getBowlingSkill();
    figures["field"] = player.getFieldingSkill();
    figures["star"] = player.getIsAllStarPlayer();
    return figures;
}

} // namespace

Career::Career()
    : featDone_(engine::events().listen(EventName::kBookmakerGoal, [this](engine::Object* data) {
          // Data of another type is ignored. A goal not met before reads as null, which counts as
          // 0, so its first time gives 1.
          if (const auto* goal = engine::cast<engine::String>(data))
              feats_[goal->text()] = feats_[goal->text()].asInt() + 1;
      })) {}

Json::Value Career::describe() const {
    const KZShellController& shell = *KZShellController::getInstance();
    const ShellGameData& game = shell.state().data;
    // Has to come first, because the user and captain below are dereferenced without a check of
    // their own.
    if (!game.isLoaded()) throw std::runtime_error("no career is loaded");

    Json::Value career;
    career["season"] = game.profile().getCurrentSeasonNumber();
    career["level"] = game.profile().getCurrentDivisionLevel();
    const MOXUserCurrencyData& wallet = *game.user->getUserCurrencyData();
    career["dollars"] = wallet.getAvailableZeltoDollars();
    career["tokens"] = wallet.getAvailableZeltoTokens();
    career["drinks"] = wallet.getAvailableEnergyDrinks();
    const MOXUserStaffData& staff = *game.user->getUserStaffData();
    career["staff"]["bat"] = staff.getBatCoachLevel();
    career["staff"]["bowl"] = staff.getBowlCoachLevel();
    career["staff"]["field"] = staff.getFieldCoachLevel();
    career["staff"]["agent"] = staff.getTeamAgentLevel();
    career["captain"] = describePlayer(*game.captain());
    // Without a team the answer has no "eleven" at all, and not an empty list.
    if (const CTeamData* team = game.userTeam())
        for (const auto& player : team->getAllPlayersList()) career["eleven"].append(describePlayer(*player));
    // Goals are keyed by their ID, so if two givers shared one, the later would replace the
    // earlier.
    if (game.goals)
        for (const GoalType giver : kGoalTypes)
            for (const MOXGoalModel* goal : game.goals->getGoalsDataModel()->getGoals(giver))
                career["goals"][goal->getGoalID()] = goal->getGoalState();
    // An empty object when no feat has been done, so readers can rely on the key.
    career["feats"] = feats_;
    // Present only while the shell has a post-match model.
    if (const auto* match = shell.getPostMatchScreensDataModel()) career["match"] = describeMatch(*match);
    return career;
}
