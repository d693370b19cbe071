#pragma once

#include "data/staff/MOXStaffData.h"
#include "season/recruitment/StarDealLayer.h"

/// One star player's card, from which he is signed or talks with him begin.
class MOXAllStarCardLayer : public StarDealLayer {
public:
    static MOXAllStarCardLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar,
                                       MOXStaffData* a_ptrStaff);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar,
              MOXStaffData* a_ptrStaff);

    /// Without it nobody can be bought outright.
    void setLifetimeStarPlayerCallback(StarPlayerCallback a_callback) { m_lifetimeContract = std::move(a_callback); }

    void show() override;
    void populateHelpData(const std::string& a_strKey) override;

protected:
    void completeCurrencyTransaction(CurrencyTransactionType a_eType) override;

private:
    bool isWithinAgentsReach() const;
    void buyOutright();

    engine::Ref<MOXStaffData> m_ptrStaff;
    StarPlayerCallback m_lifetimeContract;
};
