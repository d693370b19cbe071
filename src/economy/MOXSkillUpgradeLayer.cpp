/*
 * Shows what the captain's next skill point costs and sells it. The init method stores the skill,
 * the captain and the prices before fill writes them to the screen. A press of the button charges
 * tokens, raises the skill, reports the gain, fills the screen again and leaves. Level and price
 * are read afresh from the captain and the price dictionary each time, so the order of charge,
 * raise and refill matters.
 */
#include "economy/MOXSkillUpgradeLayer.h"

#include "data/goals/GoalIds.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/SaveTransaction.h"
#include "services/social/AchievementsManager.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

constexpr const char* kUpgradeButton = "btn_skill_upgrade";
/// As fractions of the panel.
constexpr Size kExplanationBox{0.65F, 0.15F};

// Here `explanation` is the name of a screen element, not its text, and `reason` is only a prefix,
// to which upgradePressed adds the level bought.
struct SkillTexts {
    const char* title;
    const char* icon;
    const char* explanation;
    const char* reason;
};

/// By `PlayerSkillType`.
constexpr SkillTexts kSkills[] = {
    {"BATTING", "ICON_skill_batting.png", "upgrade_bat_explanation_label", "battingSkill"},
    {"BOWLING", "ICON_skill_bowling.png", "upgrade_bowl_explanation_label", "bowlingSkill"},
    {"FIELDING", "ICON_skill_fielding.png", "upgrade_field_explanation_label", "fieldingSkill"},
};

// The enum value is used as an index without a range check, so the rows of kSkills must keep the
// order of the enum and a new skill needs a row of its own.
const SkillTexts& textsFor(PlayerSkillType a_eSkill) {
    return kSkills[static_cast<std::size_t>(a_eSkill)];
}

} // namespace

MOXSkillUpgradeLayer* MOXSkillUpgradeLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   PlayerSkillType a_eSkill, CPlayerData* a_ptrCaptain,
                                                   Dictionary* a_ptrPrices) {
    return createScreen<MOXSkillUpgradeLayer>("MOXSkillUpgradeLayer", std::move(a_navigation), std::move(a_hud),
                                              a_eSkill, a_ptrCaptain, a_ptrPrices);
}

bool MOXSkillUpgradeLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, PlayerSkillType a_eSkill,
                                CPlayerData* a_ptrCaptain, Dictionary* a_ptrPrices) {
    // Both pointers are checked first because fill and the price lookup use them without further
    // checks.
    if (!a_ptrCaptain || !a_ptrPrices || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::SkillUpgrade);
    m_eSkill = a_eSkill;
    m_ptrCaptain = a_ptrCaptain;
    m_ptrPrices = a_ptrPrices;
    bindButton(kUpgradeButton, [this](MenuItem* a_ptrSender) { upgradePressed(a_ptrSender); });
    buildScreen("skill_upgrade_layer");
    fill();
    return true;
}

int MOXSkillUpgradeLayer::getSkillUpgradeCost() const {
    // Prices are keyed by the level to be reached: at level 3 the entry "4" is read. At the
    // highest level there is no such entry to ask for, and the cost is 0.
    return canUpgrade() ? m_ptrPrices->integer(std::to_string(level() + 1)) : 0;
}

void MOXSkillUpgradeLayer::fill() {
    const SkillTexts& texts = textsFor(m_eSkill);
    if (auto* portrait = element<MOXPlayerNode>("player_skill_upgrade_avatar"))
        portrait->setupPlayerNodeForPlayer(m_ptrCaptain);
    setText("upgrade_cost_label", std::to_string(getSkillUpgradeCost()));
    setText("player_skill_label", texts.title);
    setImage("player_icon_sp", texts.icon);
    setText("player_skill_val", std::to_string(level()));
    setText("upgrade_skill_val", std::to_string(canUpgrade() ? level() + 1 : level()));
    setElementVisible(kUpgradeButton, canUpgrade());

    // Compares addresses, which works because `texts` refers to a row of this same array; a copy
    // would match no row and hide every explanation.
    for (const SkillTexts& skill : kSkills) setElementVisible(skill.explanation, &skill == &texts);
    setTextBox(texts.explanation, sizeOf("skill_upgrade_panel").scaled(kExplanationBox.width, kExplanationBox.height));
}

void MOXSkillUpgradeLayer::upgradePressed(MenuItem* a_ptrSender) {
    {
        // The tokens and the skill reach the disk together.
        const SaveTransaction transaction;
        // Built while the skill still has its old level: batting at 3 gives "battingSkill4".
        const std::string reason = textsFor(m_eSkill).reason + std::to_string(level() + 1);
        // The charge comes before the raise, so a refused payment or an unset callback leaves the
        // skill as it was.
        if (!m_deductCurrency || !m_deductCurrency(currency_type::ZeltoTokens, getSkillUpgradeCost(), reason,
                                                   CurrencyTransactionType::PlainDeduction))
            return;
        m_ptrCaptain->setSkill(m_eSkill, level() + 1);
        events().dispatch(EventName::kUserCaptainDataChanged);
    }
    // Reached only after a paid upgrade, and after the block above has ended the transaction.
    if (m_trackAchievement) m_trackAchievement(AchievementEvent::kSuperSkills);
    dispatchGoalEvents(GoalId::kCaptainSkillUpgraded, EventName::kOwnerGoal);
    fill();
    changeScreenButtonCallback(a_ptrSender);
}
