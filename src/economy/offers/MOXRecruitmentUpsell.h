/*
 * Declares the discounted star offer and holds its price rule, which the price label and the
 * signing share, so that the sum shown is the sum charged.
 */
#pragma once

#include "data/records/AllStarPlayerData.h"
#include "data/records/CTeamData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

/// A star player at a discount, offered once as recruitment opens.
class MOXRecruitmentUpsell : public MOXBaseLayer {
public:
    static constexpr int kDiscountPercent = 10;
    // The discount is rounded down, so the price never falls by more than the percentage: 999
    // gives 99 off and costs 900. The product is computed as a long long, so a large price does
    // not overflow an int.
    static constexpr int discounted(int a_iPrice) {
        return a_iPrice - static_cast<int>(1LL * a_iPrice * kDiscountPercent / 100);
    }

    static MOXRecruitmentUpsell* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                        AllStarPlayerData* a_ptrStar, CTeamData* a_ptrTeam);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar, CTeamData* a_ptrTeam);

    /// Also fills the popup.
    void setSignStarPlayerCallback(BuyStarPlayerCallback a_callback);

protected:
    void transitionInComplete() override;
    void setHelpHUDVisible(bool a_bOpen) override;
    void completeCurrencyTransaction(CurrencyTransactionType a_eType) override;

private:
    void signPlayer();

    engine::Ref<AllStarPlayerData> m_ptrStar;
    engine::Ref<CTeamData> m_ptrTeam;
    // Empty before the setter is called and again after a successful signing; signPlayer does
    // nothing while it is empty.
    BuyStarPlayerCallback m_sign;
};
