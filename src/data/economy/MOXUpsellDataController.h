#pragma once

#include "data/economy/MOXCurrencyData.h"
#include "data/economy/MOXUpsellModel.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/StarLists.h"
#include "data/staff/MOXStaffData.h"

/// Decides whether a special offer may be shown, and which. No offer is made twice, and they are minutes apart.
class MOXUpsellDataController {
public:
    MOXUpsellDataController(MOXUserCurrencyData* a_ptrWallet, MOXCurrencyData* a_ptrCurrencyData,
                            engine::Dictionary* a_ptrSkillPoints);

    void setStaffData(MOXStaffData* a_ptrStaff) { m_ptrStaff = a_ptrStaff; }
    void setStarPlayerPoolList(const StarList& a_specialPlayers);

    bool canShowUpsell() const;
    /// Each of these is true when it made an offer, which is then in `getUpsellModel`.
    bool checkIAPUpsellAvailability(int a_iDivisionNumber);
    bool checkCaptainSkillUpsellAvailability(CPlayerData* a_ptrCaptain);
    bool checkStaffUpsellAvailability(bool a_bIncludeAgent);
    bool checkStarPlayerUpsellAvailability();
    MOXUpsellModel* getUpsellModel() const { return m_ptrModel.get(); }

    const std::vector<engine::Ref<MOXIAPUpsellData>>& getIAPUpsellsDataList() const { return m_storeOffers; }
    /// The regular bundle that an offer's product stands for; any other product stands for itself.
    std::string getSiblingBundleIDForUpsellID(const std::string& a_strProductId) const;
    /// Tokens for the level after `a_iCurrentLevel`, whichever the skill; 0 at the top.
    int getSkillUpgradeCost(int a_iCurrentLevel) const;

    std::vector<std::string> getStarPlayerIDsForEntriesInActiveUpsell() const;
    /// Lets a star player be offered again; an empty id stands for the first that was offered.
    void resetStarPlayerEntriesInActiveUpsellData(const std::string& a_strPlayerId);
    bool saveActiveDataToJson() const;

private:
    /// One entry of the list of offers already made.
    struct ShownOffer {
        std::string bundle;
        int level = -1;
        std::string playerId = {};
        bool operator==(const ShownOffer&) const = default;
    };

    void inititalizeUpsellData();
    void loadShownOffers();
    bool checkIfUpsellIsAlreadyShown(const ShownOffer& a_offer) const;
    void addUpsellDictToActiveArray(const ShownOffer& a_offer) { m_shownOffers.push_back(a_offer); }
    bool checkStaffMemberUnlockConditions(const MOXStaffModel* a_ptrMember) const;
    int maxSkillLevel() const;
    /// Always true, for the checks to return.
    bool makeOffer(MOXUpsellModel* a_ptrModel, const ShownOffer& a_offer);

    engine::Ref<MOXUserCurrencyData> m_ptrWallet;
    engine::Ref<MOXCurrencyData> m_ptrCurrencyData;
    engine::Ref<engine::Dictionary> m_ptrSkillPoints;
    engine::Ref<MOXStaffData> m_ptrStaff;
    std::vector<engine::Ref<MOXIAPUpsellData>> m_storeOffers;
    StarList m_starsDearestFirst;
    std::vector<ShownOffer> m_shownOffers;
    std::optional<std::int64_t> m_lastOfferTime;
    engine::Ref<MOXUpsellModel> m_ptrModel;
};
