/*
 * Shows the levels of the captain's three skills from one table of rows, and adds the point that a
 * wheel spin has won. init binds the buttons, builds the screen and fills in the values, and show
 * fills them in again, so a level that changed in the meantime appears on return. For a wheel
 * reward, setupIfSpinWheelRewardCollection has to run before onOverlayLoadComplete, which looks
 * for the stored skill and starts the timer that ends in addWheelPoint. Each refresh goes through
 * loadValues, which also decides whether the avatar celebrates.
 */
#include "team/captain/MOXCaptainSkillLayer.h"

#include "economy/rewards/WheelSpin.h"
#include "framework/widgets/MOXSkillBarNode.h"
#include "services/analytics/KZEventLogger.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"
#include "team/captain/SkillPoints.h"

using namespace engine;

namespace {

constexpr float kWheelPointDelay = 0.5F;

struct SkillRow {
    PlayerSkillType skill;
    const char* value;
    const char* meter;
    const char* upgradeButton;
};

constexpr SkillRow kRows[] = {
    {PlayerSkillType::Batting, "bat_skill_val", "bat_skill_bar", "BTN_upgrade_bat_skill"},
    {PlayerSkillType::Bowling, "bowl_skill_val", "bowl_skill_bar", "BTN_upgrade_bowl_skill"},
    {PlayerSkillType::Fielding, "field_skill_val", "field_skill_bar", "BTN_upgrade_field_skill"},
};
constexpr const char* kEditButtons[] = {"BTN_edit_name", "BTN_edit_style", "BTN_edit_appearance"};

} // namespace

MOXCaptainSkillLayer* MOXCaptainSkillLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   CPlayerData* a_ptrCaptain, Dictionary* a_ptrPrices) {
    return createScreen<MOXCaptainSkillLayer>("MOXCaptainSkillLayer", std::move(a_navigation), std::move(a_hud),
                                              a_ptrCaptain, a_ptrPrices);
}

bool MOXCaptainSkillLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain,
                                Dictionary* a_ptrPrices) {
    if (!a_ptrCaptain || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    eventLogger().logFirstRunProcessEvents("firstrun_captain_upgrade");
    m_ptrCaptain = a_ptrCaptain;
    // Without a price list the maximum is 0, so a skill at level 0 or above gets no upgrade
    // button.
    m_iMaxSkill = a_ptrPrices ? a_ptrPrices->integer("max_skill") : 0;

    for (const SkillRow& row : kRows) {
        // The pressed button sends its skill along as a boxed integer, so one handler serves all
        // the rows.
        bindButton(row.upgradeButton, [this, skill = row.skill](MenuItem* a_ptrSender) {
            changeScreenButtonCallback(a_ptrSender, Integer::create(static_cast<int>(skill)));
        });
    }
    for (const char* button : kEditButtons) bindNavigationButton(button);
    bindNavigationButton(kNextButton);
    buildScreen("captain_skill_layer");
    addAvatar();
    showCaptainName("skill_captain_name", "ICON_star_player_black");
    loadValues();
    blockTouchesToLowerLayers(true);
    setManagesBackButton();
    setManagesNextButton();
    return true;
}

// A wheel visit hides both the back and the next button; addWheelPoint brings back the next one
// once the point is paid. On any other visit only the next button is hidden and no skill is
// stored.
void MOXCaptainSkillLayer::setupIfSpinWheelRewardCollection(bool a_bFromSpinWheel, PlayerSkillType a_eSkill) {
    setElementVisible(kNextButton, false);
    setElementVisible(kBackButton, !a_bFromSpinWheel);
    if (!a_bFromSpinWheel) return;
    m_eWheelSkill = a_eSkill;
    // "BTN_next" leads on to the star market, which opens with the agent's offer over it.
}

void MOXCaptainSkillLayer::show() {
    MOXBaseLayer::show();
    loadValues();
}

void MOXCaptainSkillLayer::onOverlayLoadComplete() {
    if (m_eWheelSkill)
        timers().once("wheelPoint", kWheelPointDelay, [this, skill = *m_eWheelSkill] { addWheelPoint(skill); });
}

void MOXCaptainSkillLayer::loadValues() {
    int total = 0;
    for (const SkillRow& row : kRows) {
        const int level = m_ptrCaptain->getSkill(row.skill);
        setText(row.value, std::to_string(level));
        if (auto* meter = element<MOXSkillBarNode>(row.meter)) meter->setSkill(level);
        setElementVisible(row.upgradeButton, level < m_iMaxSkill);
        total += level;
    }
    // The first pass has no earlier total, so value_or yields the present one and nothing plays.
    // Later, levels 3, 4 and 5 becoming 3, 5 and 5 move the total from 12 to 13, and the animation
    // runs.
    if (m_ptrAvatar && m_iTotalLastSeen.value_or(total) != total) m_ptrAvatar->playCaptainSkillUpgradedAnimation();
    m_iTotalLastSeen = total;
}

void MOXCaptainSkillLayer::addWheelPoint(PlayerSkillType a_eSkill) {
    // Lives to the end of the method, so that clearing the owed spin and adding the point fall
    // within one transaction.
    const SaveTransaction together;
    setWheelSpinOwed(false);
    awardSkillPoint(*m_ptrCaptain, a_eSkill, m_trackAchievement);
    loadValues();
    setElementVisible(kNextButton, true);
}
