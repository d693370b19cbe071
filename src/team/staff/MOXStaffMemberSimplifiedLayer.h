#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CTeamData;
class MOXStaffData;

/// Offers the next level of one coach or of the agent, and stays open for the level after that.
class MOXStaffMemberSimplifiedLayer : public MOXBaseLayer {
public:
    /// Any other tag gives the batting coach, without help.
    static MOXStaffMemberSimplifiedLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 StaffMemberTag a_eTag, MOXStaffData* a_ptrStaff, CTeamData* a_ptrTeam);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, StaffMemberTag a_eTag, MOXStaffData* a_ptrStaff,
              CTeamData* a_ptrTeam);

    void setStaffUpgradeCallback(StaffUpgradeCallback a_callback) { m_upgrade = std::move(a_callback); }
    void populateHelpData(const std::string& a_strKey) override;

protected:
    void rewardAnimCompleted(const std::string& a_strKey) override;
    void completeCurrencyTransaction(CurrencyTransactionType a_eType) override;
    void setHelpHUDVisible(bool /*a_bOpen*/) override {}

private:
    void showExplanation();
    void showLevels();
    void upgrade();
    void staffMemberUpgraded(engine::Object* a_ptrTag);

    engine::Ref<MOXStaffData> m_ptrStaff;
    engine::Ref<CTeamData> m_ptrTeam;
    StaffMemberTag m_eTag = StaffMemberTag::BattingCoach;
    StaffUpgradeCallback m_upgrade;
    float m_fShieldX = 0;
    bool m_bHasHelp = false;
};
