/*
 * Raises a captain's skill, either as a plain award or against tokens, and fills the popup that
 * offers it. Buying wraps the award: the payment comes first, and the award runs only if it
 * succeeds. The texts, icons and analytics names of the skills come from one table, indexed by the
 * skill's enum value.
 */
#include "team/captain/SkillPoints.h"

#include "data/goals/GoalIds.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/SaveTransaction.h"
#include "services/social/AchievementsManager.h"
#include "shell/ShellGameData.h"

namespace {

struct SkillTexts {
    const char* title;
    const char* icon;
    const char* reason;
};

/// By `PlayerSkillType`.
constexpr std::array<SkillTexts, 3> kSkills{{
    {"BATTING", "ICON_skill_batting.png", "battingSkill%d"},
    {"BOWLING", "ICON_skill_bowling.png", "bowlingSkill%d"},
    {"FIELDING", "ICON_skill_fielding.png", "fieldingSkill%d"},
}};

// The enum value is the index, so the table's order must follow the enum; at() throws for a value
// outside it.
const SkillTexts& textsFor(PlayerSkillType a_eSkill) {
    return kSkills.at(static_cast<std::size_t>(a_eSkill));
}

} // namespace

void awardSkillPoint(CPlayerData& a_captain, PlayerSkillType a_eSkill, const TrackAchievementCallback& a_achieve) {
    a_captain.setSkill(a_eSkill, a_captain.getSkill(a_eSkill) + 1);
    engine::events().dispatch(EventName::kUserCaptainDataChanged);
    // The achievement callback may be empty; the goal is counted regardless.
    if (a_achieve) a_achieve(AchievementEvent::kSuperSkills);
    dispatchGoalEvents(GoalId::kCaptainSkillUpgraded, EventName::kOwnerGoal);
}

bool buySkillPoint(CPlayerData& a_captain, PlayerSkillType a_eSkill, int a_iTokens,
                   const DeductCurrencyCallback& a_deduct, const TrackAchievementCallback& a_achieve) {
    // Opened before the payment and held until return, so that it spans both the payment and the
    // new skill level.
    const SaveTransaction transaction;
    // The reason has to be made before the award. With a skill of 5 it is "battingSkill6"; after
    // the award it would name point 7. The deduct callback is called unchecked, so it must be set.
    if (!a_deduct(currency_type::ZeltoTokens, a_iTokens, getSkillPointReason(a_captain, a_eSkill),
                  CurrencyTransactionType::PlainDeduction))
        return false;
    awardSkillPoint(a_captain, a_eSkill, a_achieve);
    return true;
}

std::string getSkillPointReason(const CPlayerData& a_captain, PlayerSkillType a_eSkill) {
    return engine::format(textsFor(a_eSkill).reason, a_captain.getSkill(a_eSkill) + 1);
}

std::vector<std::string> skillOfferPictures(const CPlayerData& a_captain) {
    return MOXBaseLayer::portraitPictures(a_captain);
}

std::vector<std::string> captainsSkillOfferPictures() {
    const ShellGameData* game = loadedGame();
    // Without a loaded game, a user or a captain there is nothing to declare, and the list is
    // empty.
    const CPlayerData* captain = game && game->user ? game->captain() : nullptr;
    return captain ? skillOfferPictures(*captain) : std::vector<std::string>{};
}

// The next level is shown as passed in, not worked out from the skill.
void showSkillOffer(MOXBaseLayer& a_screen, const CPlayerData& a_captain, PlayerSkillType a_eSkill, int a_iNextLevel) {
    a_screen.setPortrait("player_skill_upgrade_avatar", &a_captain);
    a_screen.setText("player_skill_label", textsFor(a_eSkill).title);
    a_screen.setImage("player_icon_sp", textsFor(a_eSkill).icon);
    a_screen.setText("player_skill_val", std::to_string(a_captain.getSkill(a_eSkill)));
    a_screen.setText("upgrade_skill_val", std::to_string(a_iNextLevel));
}
