/*
 * Holds what the staff screens share: looking up a role in the table, choosing help keys and
 * messages, checking prices and filling the common parts of a page. The functions keep no state;
 * the drawing ones work on the screen or parent they are given and can be called again after each
 * upgrade.
 */
#include "team/staff/StaffRoles.h"

#include <algorithm>

#include "data/records/CTeamData.h"
#include "data/staff/MOXUserStaffData.h"
#include "economy/PriceTag.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/widgets/MOXSkillBarNode.h"

using namespace engine;

namespace {

constexpr const char* kMeterName = "level_meter";
constexpr float kMeterScale = 1.5F;
constexpr float kCurrentShieldScale = 0.7F;
constexpr Color kNextShieldColor{170, 255, 1};

// Works in floats, so nothing is lost to integer division: with a top level of 5, level 2 gives
// 40.
float percentAtLevel(int a_iLevel) {
    return 100.0F * static_cast<float>(a_iLevel) / MOXUserStaffData::kTopLevel;
}

} // namespace

int staffPageIndex(StaffMemberTag a_eTag) {
    const StaffRole* role = std::ranges::find(kStaffRoles, a_eTag, &StaffRole::tag);
    return role != std::end(kStaffRoles) ? static_cast<int>(role - kStaffRoles) : 0;
}

// A null member keeps the plain key.
std::string staffHelpKey(const std::string& a_strKey, const MOXStaffModel* a_ptrMember) {
    return a_ptrMember && a_ptrMember->getLevel() == MOXUserStaffData::kTopLevel ? a_strKey + "_max" : a_strKey;
}

std::string staffUpgradedMessage(const StaffRole& a_role) {
    return engine::format("Good decision!\nYou have upgraded your %s. This is really going to help us.",
                          a_role.displayName);
}

std::string staffShieldImage(int a_iLevel) {
    return engine::format("ICON_shield_level%d.png", a_iLevel);
}

bool checkIfCanBuyStaffUpgrade(const MOXStaffModel* a_ptrNext, int a_iTokens, int a_iDollars) {
    if (!a_ptrNext) return false;
    // Any currency other than dollars is measured against the tokens. A balance equal to the price
    // is enough.
    const int balance = a_ptrNext->getCurrencyType() == currency_type::ZeltoDollars ? a_iDollars : a_iTokens;
    return balance >= a_ptrNext->getPrice();
}

void showStaffOffer(MOXBaseLayer& a_screen, const CTeamData* a_ptrTeam, int a_iLevel, const MOXStaffModel& a_member) {
    const StaffMemberTag role = a_member.getStaffMemberTag();
    a_screen.setImage("staff_title", staffRole(role).logo);
    a_screen.setImage("staff_image", a_member.getSmallImage());
    // Shown for the roles from BattingCoach on, by the order of the enum.
    a_screen.setElementVisible("staff_image_base", role >= StaffMemberTag::BattingCoach);
    if (a_ptrTeam) a_screen.setTint("staff_image_base", a_ptrTeam->getCap());

    Sprite* current = a_screen.spriteNamed("ICON_shield_level1");
    current->setImage(staffShieldImage(a_iLevel));
    current->setScale(kCurrentShieldScale);
    // Filled even at the top level, where `a_member` is the one in the post; hiding it is left to
    // the caller.
    Sprite* next = a_screen.spriteNamed("ICON_shield_level2");
    next->setImage(staffShieldImage(a_member.getLevel()));
    next->setColor(kNextShieldColor);
    showPrice(a_screen, {"upgrade_cost_label", "upsell_upgrade_currency_sp"}, a_member.getPrice(),
              a_member.getCurrencyType());
}

void showStaffLevelMeter(Node* a_ptrParent, Vec2 a_fractions, int a_iLevel, int a_iNextLevel) {
    // The old meter is found by its name, so a parent filled twice does not carry two.
    if (Node* previous = a_ptrParent->child(kMeterName)) previous->removeFromParent();
    auto* meter =
        MOXSkillBarNode::create(SkillBarType::Upgrade, SkillBarSize::Large, true, MOXUserStaffData::kTopLevel);
    meter->setName(kMeterName);
    meter->setSkillPercentage(percentAtLevel(a_iLevel));
    meter->showSkillBarUpgrade(percentAtLevel(a_iLevel), percentAtLevel(a_iNextLevel), true);
    meter->setScale(kMeterScale);
    // Fractions of (0.732, 0.37) on a parent of 500 by 200 give (366, 74).
    meter->setPosition(a_ptrParent->size().at(a_fractions.x, a_fractions.y));
    a_ptrParent->addChild(meter, 1);
}
