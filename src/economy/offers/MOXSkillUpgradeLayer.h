#pragma once

#include "data/records/CPlayerData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

/// Sells the next point of one of the captain's skills.
class MOXSkillUpgradeLayer : public MOXBaseLayer {
public:
    /// `a_ptrPrices` holds "max_skill" and, under each level, the tokens that reaching it costs.
    static MOXSkillUpgradeLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, PlayerSkillType a_eSkill,
                                        CPlayerData* a_ptrCaptain, engine::Dictionary* a_ptrPrices);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, PlayerSkillType a_eSkill, CPlayerData* a_ptrCaptain,
              engine::Dictionary* a_ptrPrices);

    void setDeductCurrencyCallback(DeductCurrencyCallback a_callback) { m_deductCurrency = std::move(a_callback); }
    void setTrackAchievementCallback(TrackAchievementCallback a_callback) {
        m_trackAchievement = std::move(a_callback);
    }

    /// 0 at the highest level.
    int getSkillUpgradeCost() const;

private:
    int level() const { return m_ptrCaptain->getSkill(m_eSkill); }
    bool canUpgrade() const { return level() < m_ptrPrices->integer("max_skill"); }
    void fill();
    void upgradePressed(engine::MenuItem* a_ptrSender);

    PlayerSkillType m_eSkill = PlayerSkillType::Batting;
    engine::Ref<CPlayerData> m_ptrCaptain;
    engine::Ref<engine::Dictionary> m_ptrPrices;
    DeductCurrencyCallback m_deductCurrency;
    TrackAchievementCallback m_trackAchievement;
};
