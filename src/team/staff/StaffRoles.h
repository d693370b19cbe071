#pragma once

#include <string>

#include "data/staff/MOXStaffModel.h"

class CTeamData;
class MOXBaseLayer;

/// What the staff screens know of one role.
struct StaffRole {
    StaffMemberTag tag;
    /// The layout of its page, which is also its help key.
    const char* layout;
    const char* displayName;
    const char* logo;
    const char* avatarElement;
    const char* titleLabel;
    const char* explanationLabel;
};

/// In the order of the staff screen's pages.
inline constexpr StaffRole kStaffRoles[] = {
    {StaffMemberTag::BattingCoach, "staff_batting_coach_layer", "Batting Coach", "LOGO_staff_coach_batting.png",
     "IMAGE_staff_coach_batting_level01_small", "batting_panel_title_label", "batting_panel_explanation_label"},
    {StaffMemberTag::BowlingCoach, "staff_bowling_coach_layer", "Bowling Coach", "LOGO_staff_coach_bowling.png",
     "IMAGE_staff_coach_bowling_level01_small", "bowling_panel_title_label", "bowling_panel_explanation_label"},
    {StaffMemberTag::FieldingCoach, "staff_fielding_coach_layer", "Fielding Coach", "LOGO_staff_coach_fielding.png",
     "IMAGE_staff_coach_fielding_level01_small", "fielding_panel_title_label", "fielding_panel_explanation_label"},
    {StaffMemberTag::Agent, "staff_agent_layer", "Agent", "LOGO_staff_agent.png", "IMAGE_staff_agent_level01_small",
     "agent_panel_title_label", "agent_panel_explanation_label"},
    // Spelt right: a misspelling would show in the message that greets an upgrade.
    {StaffMemberTag::Assistant, "staff_assistant_layer", "Assistant", "LOGO_staff_assistant.png",
     "IMAGE_staff_assistant_level01_small", "assistant_panel_title_label", "assistant_panel_explanation_label"},
};

/// Of a screen's listener for upgrades: after the staff data has caught up.
inline constexpr int kStaffListenerPriority = 30;

/// The index of the role in `kStaffRoles`. A tag without a role counts as the first.
int staffPageIndex(StaffMemberTag a_eTag);
inline const StaffRole& staffRole(StaffMemberTag a_eTag) {
    return kStaffRoles[staffPageIndex(a_eTag)];
}

/// `a_strKey`, with "_max" after it once the member is at the top level.
std::string staffHelpKey(const std::string& a_strKey, const MOXStaffModel* a_ptrMember);
std::string staffUpgradedMessage(const StaffRole& a_role);
std::string staffShieldImage(int a_iLevel);

/// Whether the balances cover the next member; false at the top level, where there is none.
bool checkIfCanBuyStaffUpgrade(const MOXStaffModel* a_ptrNext, int a_iTokens, int a_iDollars);

/// Fills the logo, portrait, level shields and price of a popup that sells the step from `a_iLevel` to `a_member`.
void showStaffOffer(MOXBaseLayer& a_screen, const CTeamData* a_ptrTeam, int a_iLevel, const MOXStaffModel& a_member);

/// Puts a five-dot meter on the parent, in place of its last one, with the levels up to `a_iNextLevel` highlighted.
void showStaffLevelMeter(engine::Node* a_ptrParent, engine::Vec2 a_fractions, int a_iLevel, int a_iNextLevel = 0);
