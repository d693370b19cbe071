/*
 * Shows the captain's next skill point with its price and sells it. The init method stores the
 * skill, captain and prices, then fill draws the offer through showSkillOffer. A press of the
 * button hands the purchase to buySkillPoint, and only a success refills the screen and leaves it.
 */
#include "economy/offers/MOXSkillUpgradeLayer.h"

#include "framework/screens/DeclaredPictures.h"
#include "team/captain/SkillPoints.h"

using namespace engine;

namespace {

constexpr const char* kUpgradeButton = "btn_skill_upgrade";
/// As fractions of the panel.
constexpr Size kExplanationBox{0.65F, 0.15F};

/// By `PlayerSkillType`.
constexpr std::array kExplanations{"upgrade_bat_explanation_label", "upgrade_bowl_explanation_label",
                                   "upgrade_field_explanation_label"};

// Carries the same layout name that init passes to buildScreen; the two must stay equal.
const DeclaredPictures kDeclared{"skill_upgrade_layer", captainsSkillOfferPictures};

} // namespace

MOXSkillUpgradeLayer* MOXSkillUpgradeLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   PlayerSkillType a_eSkill, CPlayerData* a_ptrCaptain,
                                                   Dictionary* a_ptrPrices) {
    return createScreen<MOXSkillUpgradeLayer>("MOXSkillUpgradeLayer", std::move(a_navigation), std::move(a_hud),
                                              a_eSkill, a_ptrCaptain, a_ptrPrices);
}

bool MOXSkillUpgradeLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, PlayerSkillType a_eSkill,
                                CPlayerData* a_ptrCaptain, Dictionary* a_ptrPrices) {
    // A null captain or price dictionary ends here, because level and canUpgrade use them
    // unchecked.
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
    // The key is the level to be reached, so a captain at 5 with "max_skill" at 10 pays the entry
    // "6".
    return canUpgrade() ? m_ptrPrices->integer(std::to_string(level() + 1)) : 0;
}

void MOXSkillUpgradeLayer::fill() {
    // At the highest level the current level is passed as the target, so no point beyond it is
    // shown.
    showSkillOffer(*this, *m_ptrCaptain, m_eSkill, canUpgrade() ? level() + 1 : level());
    setText("upgrade_cost_label", std::to_string(getSkillUpgradeCost()));
    placeBeforeLabel("upgrade_cost_icon", "upgrade_cost_label");
    setElementVisible(kUpgradeButton, canUpgrade());

    // Indexed by the enum value, so the order of the labels matters; `at` throws for a skill
    // without a label.
    const char* explanation = kExplanations.at(static_cast<std::size_t>(m_eSkill));
    // Compares pointers, not characters. That is enough because `explanation` was taken from this
    // same array.
    for (const char* label : kExplanations) setElementVisible(label, label == explanation);
    setBalancedTextBox(explanation,
                       sizeOf("skill_upgrade_panel").scaled(kExplanationBox.width, kExplanationBox.height));
}

void MOXSkillUpgradeLayer::upgradePressed(MenuItem* a_ptrSender) {
    // On failure the screen stays as it is, with the same price and button.
    if (!buySkillPoint(*m_ptrCaptain, m_eSkill, getSkillUpgradeCost(), m_deductCurrency, m_trackAchievement)) return;
    // The level has risen by now, so the next price appears, or the button goes if that was the
    // last point.
    fill();
    changeScreenButtonCallback(a_ptrSender);
}
