/*
 * Decides what the club should do next and puts it as errands: a place to start and the buttons to
 * press from there. wishes() first brings the accounts up to date, then asks each adviser in order
 * of importance and keeps the answers that have something to do. The advisers only read the game's
 * state and press nothing themselves; Bot carries the errands out and asks again on its next look.
 * The dollars are split between staff and stars, and that split decides what hireStaff(),
 * reSignStar() and signStar() may spend.
 */
#include "playtest/bot/Manager.h"

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/goals/GoalIds.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/records/AllStarPlayerData.h"
#include "data/staff/MOXStaffData.h"
#include "match/MOXMatchController.h"
#include "match/TManager.h"
#include "match/records/MatchStartData.h"
#include "match/records/Player.h"
#include "match/records/Team.h"
#include "match/scene/GamePlay.h"
#include "match_ui/between_overs/MOXSelectBowlerPanel.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "shell/KZShellController.h"
#include "shell/ShellState.h"

namespace {

constexpr const char* kHome = "season_home_layer";
constexpr const char* kMarket = "recruit_home_layer";
constexpr const char* kStaffPopup = "staff_member_simplified_layer";
constexpr const char* kSwipe = Errand::kSwipe;
/// One dollar in so many goes to stars, who stay for a season, and the rest to staff, who stay for good.
constexpr int kShareForStars = 3;
/// A better agent is no use until the club can pay his stars.
constexpr int kDivisionsPerAgent = 3;
/// A batsman so many points of skill below the captain's bowling is the tail, and is worth the captain's overs.
constexpr int kTail = 4;

/// The owner's goals that ordinary play and spending do not meet.
const std::map<std::string, Errand> kFavours{
    {GoalId::kAppearanceChanged, {kHome, {"BTN_you", "BTN_edit_appearance", "BTN_randomise_appearance"}}},
    {GoalId::kAssistantBought,
     {kHome, {"BTN_team", "BTN_staff", "PANEL_staff_menu_assistant", "BTN_assistant_02", "BTN_confirm_buy"}}},
    {GoalId::kMatchFeeHelpOpened, {"reward_summary", {"PANEL_reward_match_fee"}}},
    {GoalId::kElevenChanged, {kHome, {"BTN_team", kSwipe}}},
    {GoalId::kBowlingStyleChanged, {kHome, {"BTN_you", "BTN_edit_style", "bowl_style"}}},
    {GoalId::kRankingsOpened, {kHome, {"BTN_ranks", "PANEL_most_sixes"}}},
    {GoalId::kFirstSeasonStatsSeen,
     {kHome, {"BTN_you", "BTN_stats", kSwipe, kSwipe, kSwipe, kSwipe, kSwipe, kSwipe, kSwipe, kSwipe, kSwipe, kSwipe}}},
    {GoalId::kNoBowlingFastTracked, {"AUTO_PLAY", {"AUTO_PLAY"}}},
    {GoalId::kWholeMatchFastTracked, {"FAST_TRACK", {"FAST_TRACK"}}},
    {GoalId::kSpecialPlayerAdded,
     {kHome, {"BTN_team", "BTN_more_players", "special_player2", "BTN_one_match_contract", "player_card_9"}}},
    {GoalId::kStarPlayerOffended,
     {kMarket, {"star_*", "BTN_negotiate", "BTN_arrow_decrease_offer", "BTN_arrow_decrease_offer", "BTN_make_offer"}}},
    {GoalId::kAvatarShared, {kHome, {"BTN_you", "BTN_share_avatar"}}},
    {GoalId::kMatchSummaryShared, {"match_summary", {"BTN_share"}}},
    {GoalId::kEnergyVideoWatched, {"BTN_energy_drink_free", {"BTN_energy_drink_free"}}},
};

constexpr std::pair<GoalType, const char*> kRewardButtons[]{
    {GoalType::Owner, "owner_collect"}, {GoalType::Bookmaker, "bookmaker_collect"}, {GoalType::AllStar, "allstar_*"}};

/// `reluctance` multiplies the price when he looks for the best buy.
struct Post {
    StaffMemberTag tag;
    int reluctance;
    // Pressed in this order, starting from the home screen.
    std::vector<std::string> steps;
};
// The weighted price decides: a fielding coach at 100 counts as 1200 and a batting coach at 350 as
// 1050, so the batting coach comes first.
const Post kPosts[]{
    {StaffMemberTag::BowlingCoach, 2, {"BTN_team", "bowl_upgrade", "btn_upsell_upgrade"}},
    {StaffMemberTag::BattingCoach, 3, {"BTN_team", "bat_upgrade", "btn_upsell_upgrade"}},
    {StaffMemberTag::Agent, 3, {"BTN_team", "BTN_more_players", "agent_upgrade", "btn_upsell_upgrade"}},
    {StaffMemberTag::FieldingCoach, 12, {"BTN_team", "field_upgrade", "btn_upsell_upgrade"}},
};

/// `lag` is how many points he lets it fall behind the best skill.
struct Skill {
    PlayerSkillType type;
    int lag;
    const char* button;
};
// On equal terms the earlier entry wins, so the order matters as well as the lag.
constexpr Skill kSkills[]{{PlayerSkillType::Batting, 0, "BTN_upgrade_bat_skill"},
                          {PlayerSkillType::Bowling, 1, "BTN_upgrade_bowl_skill"},
                          {PlayerSkillType::Fielding, 5, "BTN_upgrade_field_skill"}};

/// The stars that he wants, in the order in which he signs them.
constexpr PlayerType kSignings[]{PlayerType::Bowler, PlayerType::Batter, PlayerType::Bowler, PlayerType::Bowler,
                                 PlayerType::Batter, PlayerType::Bowler, PlayerType::Batter};

ShellGameData& game() {
    return KZShellController::getInstance()->state().data;
}

std::optional<Errand> collectReward() {
    // One reward at a time, the owner's first; the next completed one is found on a later call.
    for (const auto& [giver, button] : kRewardButtons)
        if (game().goals->getGoalStateForRunningGoalType(giver) == kMissionGoalState::Completed)
            return Errand{kHome, {"BTN_goals", button}};
    return std::nullopt;
}

std::optional<Errand> pleaseOwner() {
    const MOXGoalModel* goal = game().goals->getOwnersRunningGoal();
    if (!goal || goal->getState() != kMissionGoalState::InProgress) return std::nullopt;
    // A goal that is not in the table gets no errand, and is left to ordinary play.
    const auto favour = kFavours.find(goal->getGoalID());
    return favour == kFavours.end() ? std::nullopt : std::optional(favour->second);
}

std::optional<Errand> trainCaptain() {
    const auto level = [](const Skill& skill) { return game().captain()->getSkill(skill.type); };
    // Picks the lowest level after adding the lag. Batting 6, bowling 5 and fielding 2 give 6, 6
    // and 7, so batting is trained; at batting 7 it is bowling's turn. A skill at its maximum
    // counts as INT_MAX and is chosen only when all are full.
    const Skill& weakest = *std::ranges::min_element(kSkills, {}, [&](const Skill& skill) {
        return level(skill) < CPlayerData::kMaxSkill ? level(skill) + skill.lag : INT_MAX;
    });
    // Prices are filed under the level to be reached: from level 6 it looks up "7". A level
    // without a price ends the errand.
    const auto* price = game().skillPoints->get<engine::String>(std::to_string(level(weakest) + 1));
    if (!price || price->asInt() > game().user->getUserCurrencyData()->getAvailableZeltoTokens()) return std::nullopt;
    return Errand{kHome, {"BTN_you", "BTN_skills", weakest.button, "btn_skill_upgrade"}};
}

/// The user's match is the final, not the relegation match, which the bottom two play.
bool isFinal() {
    const MOXDivisionController* division = game().division.get();
    if (!division || division->getCurrentDivisionState() != DivisionState::Finals) return false;
    const TeamList& table = division->getLeagueRankingList();
    // Teams are matched by address, not by name. A team that is not in the table gives false
    // below.
    const auto place = std::ranges::find(table, game().userTeam(), &engine::Ref<CTeamData>::get);
    // True for all but the last two places: in a table of 8, indexes 0 to 5 pass and 6 and 7 do
    // not.
    return place != table.end() && place - table.begin() + 2 < std::ssize(table);
}

bool isBookmakersGoal(const char* a_strGoal) {
    const MOXGoalModel* goal = game().goals->getBookmakersRunningGoal();
    return goal && goal->getState() == kMissionGoalState::InProgress && goal->getGoalID() == a_strGoal;
}

template <class Wanted>
const Wanted* findNode(const engine::Node* a_ptrNode) {
    // Lets callers pass GamePlay::getRunning() straight in, with null for no match.
    if (!a_ptrNode) return nullptr;
    // Depth first, with a node tested before its children, so the outermost match on a branch is
    // the one returned.
    if (const auto* wanted = engine::cast<const Wanted>(a_ptrNode)) return wanted;
    for (const auto& child : a_ptrNode->children())
        if (const Wanted* wanted = findNode<Wanted>(child.get())) return wanted;
    return nullptr;
}

/// The card that picks him, in the grid of the user's eleven.
std::string cardOf(const Team& a_team, const Player* a_ptrPlayer) {
    const auto& eleven = a_team.getBatsmenList();
    const auto place = std::ranges::find(eleven, a_ptrPlayer, &engine::Ref<Player>::get);
    // Cards count from 1, so index 8 is "player_card_9". The player must be in the eleven: for
    // anyone else the number would be one past the last card.
    return "player_card_" + std::to_string(place - eleven.begin() + 1);
}

/// Null when he wants nobody more.
const Post* nextPost() {
    // The cost used for comparing posts, not the price paid. INT_MAX marks a post with nobody left
    // to hire, or an agent who would come too soon.
    const auto cost = [](const Post& post) {
        const MOXStaffModel* next = game().staffData()->getNextMember(post.tag);
        if (!next) return INT_MAX;
        // An agent of level 2 gives (2 - 1) * 3 = 3, so he is too soon up to division level 3 and
        // may be hired from level 4.
        const bool tooSoon = post.tag == StaffMemberTag::Agent &&
                             (next->getLevel() - 1) * kDivisionsPerAgent >= game().profile().getCurrentDivisionLevel();
        return tooSoon ? INT_MAX : next->getPrice() * post.reluctance;
    };
    const Post* best = std::ranges::min_element(kPosts, {}, cost);
    // The cheapest at INT_MAX means that no post is open.
    return cost(*best) < INT_MAX ? best : nullptr;
}

} // namespace

std::vector<Errand> Manager::wishes(const std::string& screen) {
    // The first season has no goals, and nothing to buy.
    if (!game().goals) return {};
    // Must come before the wishes below, because the staff and star errands compare prices with
    // the sums it updates.
    countMoney(screen);
    std::vector<Errand> wishes;
    // The order is the priority: Bot takes the first errand that can start where it is.
    for (const auto& wish :
         {chooseBowler(), collectReward(), pleaseOwner(), trainCaptain(), hireStaff(), reSignStar(), signStar()})
        if (wish) wishes.push_back(*wish);
    return wishes;
}

void Manager::countMoney(const std::string& screen) {
    // The difference since the last call, so several payments between two calls are treated as
    // one.
    const int change = game().user->getUserCurrencyData()->getAvailableZeltoDollars() - dollars_;
    dollars_ += change;
    // Of 100 dollars earned, 100 - 33 = 67 go to the staff. Money spent on the staff popup comes
    // out of their share; spending on any other screen leaves their share as it is.
    staffMoney_ += change > 0 ? change - change / kShareForStars : screen == kStaffPopup ? change : 0;
    // Spending elsewhere can bring the purse below the staff's share: with 67 set aside and 50
    // left, the share becomes 50. When no post is open nothing is kept for staff.
    staffMoney_ = nextPost() ? std::clamp(staffMoney_, 0, dollars_) : 0;
}

std::optional<Errand> Manager::hireStaff() const {
    // Only the best post is considered. If it is too dear the money is saved for it and no cheaper
    // one is taken; nextPost() returns only posts that have a next member, so the price can be
    // read at once.
    const Post* post = nextPost();
    if (!post || game().staffData()->getNextMember(post->tag)->getPrice() > staffMoney_) return std::nullopt;
    return Errand{kHome, post->steps};
}

/// He keeps all his stars or none: none once his agent can reach better ones.
std::optional<Errand> Manager::reSignStar() const {
    int owed = 0;
    for (const SingleSeasonStar& contract : game().profile().getSingleSeasonStarPlayersList()) {
        // One star below the agent's level is enough to let all of them go.
        if (game().stars->getAllStarPlayerForID(contract.playerId)->getPlayerAgentLevel() < game().agentLevel())
            return std::nullopt;
        // Contracts already renewed no longer count, so the sum shrinks as the renewals go
        // through.
        if (!contract.reSigned) owed += contract.price;
    }
    // All outstanding renewals must be affordable together: stars at 300 and 200 need 500, and
    // with 450 none is renewed. A sum of 0 means that nothing is left to renew.
    if (owed == 0 || owed > starMoney()) return std::nullopt;
    return Errand{"re_sign_players_layer", {"BTN_re-sign_player"}};
}

/// The most skill for the money, among those of his agent's level. For one star he will dip into the staff's money.
std::optional<Errand> Manager::signStar() const {
    // The number already signed is the index of the next type to look for: with two signed, the
    // third entry is wanted. When the list is used up, signing stops.
    const auto signings =
        std::ranges::count_if(game().stars->getAllStarPlayersPool(), &AllStarPlayerData::getIsStarPlayerSignedByUser);
    if (signings >= std::ssize(kSignings)) return std::nullopt;
    const PlayerType type = kSignings[signings];
    StarList stars = game().stars->getAvailablePlayersListForAgentLevel(game().agentLevel(), type);
    const int budget = signings == 0 ? dollars_ : starMoney();
    std::erase_if(stars, [budget](const auto& star) {
        return !star->getIsStarPlayerAvailable() || star->getPlayerPrice() > budget;
    });
    // The maximum of an empty range is undefined, so an empty list must leave here.
    if (stars.empty()) return std::nullopt;
    // Squaring the skill favours the better player over the cheaper one. Skill 10 at 150 scores
    // 0.67 and skill 7 at 100 scores 0.49, although the second has more skill per dollar. The cast
    // keeps the division from cutting off the fraction.
    const auto best = std::ranges::max(stars, {}, [type](const auto& star) {
        const int skill = type == PlayerType::Bowler ? star->getBowlingSkill() : star->getBattingSkill();
        return skill * skill / static_cast<double>(star->getPlayerPrice());
    });
    return Errand{kMarket, {"star_" + best->getPlayerID(), "BTN_season_contract"}};
}

// Asked by Bot::watch() while a ball is in flight, and true when missing it serves the bookmaker's
// goal. It concerns the user's batting only and checks for goals itself, since it is called
// without going through wishes().
bool Manager::letsTheBallGo() const {
    const MOXGoalModel* goal = game().goals ? game().goals->getBookmakersRunningGoal() : nullptr;
    if (!goal || goal->getState() != kMissionGoalState::InProgress ||
        !MOXMatchController::getInstance()->isUserBatting())
        return false;
    if (goal->getGoalID() == GoalId::kFinalLost) return isFinal();
    const Player* striker = TManager::getInstance()->getOnStrikeBatsman();
    // Only the captain's own balls are let go; his partner plays on as usual.
    return goal->getGoalID() == GoalId::kCaptainDuck && striker && striker->getPlayerDataModel()->isCaptain();
}

/// For a maiden or the most wickets, the captain's overs go to the tail: the bowling is watched rather than
/// fast-tracked, and he is kept back until the tail is in or his overs would be lost.
std::optional<Errand> Manager::chooseBowler() const {
    if (!game().goals || !(isBookmakersGoal(GoalId::kCaptainMaiden) || isBookmakersGoal(GoalId::kCaptainMostWickets)))
        return std::nullopt;
    MOXMatchController& match = *MOXMatchController::getInstance();
    const TManager& people = *TManager::getInstance();
    const Team* fielding = people.getBowlingTeam();
    if (!match.getMatchStartData() || match.isUserBatting() || !fielding) return std::nullopt;
    const auto& bowlers = fielding->getBowlersList();
    const auto captain =
        std::ranges::find_if(bowlers, [](const auto& player) { return player->getPlayerDataModel()->isCaptain(); });
    if (captain == bowlers.end()) return std::nullopt;
    // With batting 5 a batsman is tail to a captain who bowls 9, since 5 + 4 <= 9; with batting 6
    // he is not. An empty place at the crease counts as tail.
    const auto isTail = [&](const Player* batsman) {
        return !batsman || batsman->getPlayerDataModel()->getBattingSkill() + kTail <=
                               (*captain)->getPlayerDataModel()->getBowlingSkill();
    };
    const int overs = match.getMatchStartData()->getOversPerInnings();
    // The most overs one bowler may have, less those he has bowled: 20 overs allow 4, and after
    // one he has 3 left. The minimum of 1 covers innings of fewer than 5 overs.
    const int allowed = std::max(overs / 5, 1) - (*captain)->getBowlerStats()->getOversBowled();
    // A bowler may not bowl two overs in a row, so 3 overs need 5 to fit in. With 5 left he must
    // start now; with 6 he can still wait. With none left to bowl this is never true.
    const bool mustBowl = overs - match.getOversCompleted() <= 2 * allowed - 1;
    const bool wanted = mustBowl || (isTail(people.getOnStrikeBatsman()) && isTail(people.getNonStrikerBatsman()));

    const MOXSelectBowlerPanel* panel = findNode<MOXSelectBowlerPanel>(GamePlay::getRunning());
    const int shown = panel ? panel->getSelectedBowlerIndex() : kInvalidPlayerIndex;
    // The bowler who will bowl if nothing is changed: the one selected in the panel, or the next
    // in line when there is no panel or no selection.
    const Player* offered = fielding->getPlayerAt(shown == kInvalidPlayerIndex ? people.getNextBowlerIndex() : shown);
    const Player* choice = offered;
    if (wanted && people.isAvailableForBalling(*captain)) {
        choice = *captain;
    } else if (offered == *captain) {
        const auto other = std::ranges::find_if(
            bowlers, [&](const auto& player) { return player != *captain && people.isAvailableForBalling(player); });
        if (other != bowlers.end()) choice = *other;
    }
    // When the right man is already offered, play goes on. After a change he is the one offered,
    // so the next call ends here too.
    if (choice == offered) return Errand{"AUTO_PLAY", {"AUTO_PLAY"}};
    return Errand{"change_bowler", {"change_bowler", cardOf(*fielding, choice)}};
}
