#pragma once

#include "data/economy/MOXUpsellModel.h"
#include "economy/store/StoreCheckout.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CTeamData;

/// A special offer: tokens, a member of staff, a star player or a skill point.
class MOXUpsellLayer : public MOXBaseLayer {
public:
    using ReplaceStarPlayerCallback = std::function<void(AllStarPlayerData*)>;

    static MOXUpsellLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, UpsellType a_eType,
                                  CTeamData* a_ptrTeam);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, UpsellType a_eType, CTeamData* a_ptrTeam);

    /// The offer must be of the popup's type.
    void setUpsellData(MOXUpsellModel* a_ptrOffer);
    void setStaffUpgradeCallback(StaffUpgradeCallback a_callback) { m_upgradeStaff = std::move(a_callback); }
    void setDeductCurrencyCallback(DeductCurrencyCallback a_callback) { m_deductCurrency = std::move(a_callback); }
    void setBuyCurrencyBundleCallback(BuyBundleCallback a_callback) { m_buyBundle = std::move(a_callback); }
    void setReplaceStarPlayerCallback(ReplaceStarPlayerCallback a_callback) { m_replaceStar = std::move(a_callback); }
    void setTrackAchievementCallback(TrackAchievementCallback a_callback) { m_achieve = std::move(a_callback); }
    /// Kept for what the popup may lead to; it pays and signs through the others.
    void setCollectCurrencyCallback(CollectCurrencyCallback a_callback) { m_collectCurrency = std::move(a_callback); }
    void setSignSpecialPlayerCallback(AddSpecialPlayerCallback a_callback) { m_signSpecial = std::move(a_callback); }

    void show() override;

protected:
    void rewardAnimCompleted(const std::string& a_strKey) override;
    void setHelpHUDVisible(bool a_bOpen) override;

private:
    enum class Stage { Offered, Taken, Over };

    void layOutOffer();
    void setAssetVisibilityForUpsell();
    void layOutTokenBundle();
    void layOutStaff();
    void layOutStarPlayer();
    void layOutCaptainSkill();
    void showDetail(std::string_view a_strLabel);

    void bindOfferButton(const char* a_strName, void (MOXUpsellLayer::*a_action)());
    void buyTokens();
    /// The bought tokens fly from the offer to the currency bar.
    void playCurrencyAnimForIAP();
    void upgrade();
    void upgradeStaff();
    void upgradeCaptainSkill();
    void signStarPlayer();
    void noThanksPressed();
    void decline();
    void showSuccessMessage(const std::string& a_strText);
    void finish();
    void logUpsellEvent(bool a_bAccepted) const;

    UpsellType m_eType = UpsellType::None;
    Stage m_eStage = Stage::Offered;
    engine::Ref<CTeamData> m_ptrTeam;
    engine::Ref<MOXUpsellModel> m_ptrOffer;
    std::string m_strConfirmTitle = "This is a one time offer!";
    std::string m_strConfirmQuestion = "Are you sure you don't want to buy some discounted tokens?";
    // Hears the store also while hidden: a purchase ending under another screen would be paid and never credited.
    StoreCheckout m_checkout;
    // For analytics: the wallet as the offer found it, the store's price, and what a skill point is called.
    int m_iDollars = 0;
    int m_iTokens = 0;
    float m_fOfferPrice = 0;
    std::string m_strSkillReason;

    StaffUpgradeCallback m_upgradeStaff;
    DeductCurrencyCallback m_deductCurrency;
    BuyBundleCallback m_buyBundle;
    ReplaceStarPlayerCallback m_replaceStar;
    TrackAchievementCallback m_achieve;
    CollectCurrencyCallback m_collectCurrency;
    AddSpecialPlayerCallback m_signSpecial;
};
