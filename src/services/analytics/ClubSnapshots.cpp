/*
 * Copies the club's money, squad skills, staff levels and captain's skills into one ClubSnapshot
 * of plain numbers, which no longer depends on the user's data and so doesn't change with it.
 */
#include "services/analytics/ClubSnapshots.h"

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXUserData.h"
#include "data/records/TeamSkills.h"
#include "data/staff/MOXUserStaffData.h"

// The currency data, staff data, user record and captain must all exist, since they are used
// unchecked. Only the team may be missing.
ClubSnapshot takeClubSnapshot(const MOXUserDataController& a_user) {
    const MOXUserCurrencyData& wallet = *a_user.getUserCurrencyData();
    const MOXUserStaffData& staff = *a_user.getUserStaffData();
    const CPlayerData& captain = *a_user.getUserDataModel()->getCaptainsData();
    // Without a team the squad is an empty list, so the star count comes out as 0.
    const PlayerList squad = a_user.getUserTeamModel() ? a_user.getUserTeamModel()->getAllPlayers() : PlayerList{};
    const auto isStar = [](const CPlayerData* a_ptrPlayer) { return a_ptrPlayer->getIsAllStarPlayer(); };
    // Designated initializers must follow the order in which ClubSnapshot declares its fields.
    return {.dollars = wallet.getAvailableZeltoDollars(),
            .tokens = wallet.getAvailableZeltoTokens(),
            .battingSkill = getTotalSkills(squad, PlayerSkillType::Batting),
            .bowlingSkill = getTotalSkills(squad, PlayerSkillType::Bowling),
            .fieldingSkill = getTotalSkills(squad, PlayerSkillType::Fielding),
            .battingCoach = staff.getBatCoachLevel(),
            .bowlingCoach = staff.getBowlCoachLevel(),
            .fieldingCoach = staff.getFieldCoachLevel(),
            .agent = staff.getTeamAgentLevel(),
            .starPlayers = static_cast<int>(std::ranges::count_if(squad, isStar)),
            .captainBattingSkill = captain.getBattingSkill(),
            .captainBowlingSkill = captain.getBowlingSkill(),
            .captainFieldingSkill = captain.getFieldingSkill()};
}
