#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/CTeamData.h"
#include "data/records/MOXUserData.h"
#include "engine/Engine.h"

class AllStarPlayerData;
class CurrencyBundleData;
class MOXPostDivisionData;
class MOXUserCurrencyData;
class MOXUserCurrencyDataEx;
class MOXUserStaffData;
enum class currency_type;
enum class StaffMemberTag;

/// A currency's name in analytics events. Unlike `currencyTypeToString` it has one for energy drinks.
std::string getStringFromCurrencyType(currency_type a_eType);

/// Owns the player's save: his profile, wallet and staff, and the line-up of his team while a season runs. It saves
/// whenever an event says that they changed, and every change of a balance goes through it.
class MOXUserDataController : public engine::Object {
public:
    /// Reads the save, or the seed of a new game. After a failure `getUserDataModel()` is null and nothing is saved.
    MOXUserDataController();
    bool initializeUserData(const engine::Dictionary* a_ptrInfo);

    MOXUserData* getUserDataModel() const { return m_ptrUserData.get(); }
    /// Null between seasons.
    CTeamData* getUserTeamModel() const { return m_ptrUserTeam.get(); }
    MOXUserCurrencyData* getUserCurrencyData() const;
    MOXUserStaffData* getUserStaffData() const;

    /// Does nothing, and returns false, while the common controller's do-not-save flag is set.
    bool saveUserData();
    bool saveUserTeam();
    /// The squad without the captain, who is saved with the profile.
    PlayerList createTeamLineupToSave() const;

    void firstRatingPromptShown() { setFlagAndSave(&MOXUserData::setIsFirstRatingPromptShown); }
    void secondRatingPromptShown() { setFlagAndSave(&MOXUserData::setIsSecondRatingPromptShown); }
    void thirdRatingPromptShown() { setFlagAndSave(&MOXUserData::setIsThirdRatingPromptShown); }
    void userRatedApp() { setFlagAndSave(&MOXUserData::setHasUserAlreadyRated); }
    void screenHelpShown(const std::string& a_strScreenName);
    void setAchievementsFlag(int a_iFlags);
    int getNumberOfSeasonsPlayed() const;
    void incrementPoolMatchesPlayed();
    /// Notes the user team's place in the final table in the captain's season.
    bool updateCaptainStatsAtDivisionEnd(const TeamList& a_table);
    bool resetDivisionStats(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo, int a_iLevel,
                            const MOXPostDivisionData* a_ptrPostDivision);
    void setLoaderScreenCallback(std::function<void(bool)> a_callback) { m_loaderCallback = std::move(a_callback); }
    /// Saves a picture of the layer and offers it to the device's share sheet.
    bool shareSocialLayer(engine::Node* a_ptrLayer, std::function<void()> a_notSaved = {});

    /// Makes this the user's team: it gets his coaches, and his captain joins it.
    bool setupUserTeam(CTeamData* a_ptrTeam);
    void setUsersTeam(const std::string& a_strTeamId);
    void setUserTeamToNULL() { m_ptrUserTeam = nullptr; }
    /// Fields the captain, the stars, the best bowlers and then the best batsmen, in batting order.
    void reorderTeamLineUpToBestCombo();
    bool addStarPlayerToUserTeam(AllStarPlayerData* a_ptrStar, int a_iPrice);
    bool reSignPlayerForNextDivision(AllStarPlayerData* a_ptrStar);
    bool addSpecialPlayerToUserTeam(AllStarPlayerData* a_ptrStar);
    /// The best batsmen of the bench take the places that they leave in the eleven.
    void removeAllSpecialPlayersFromUserTeam();
    void updateUserTeamCoaches();
    void upgradeStaffMember(StaffMemberTag a_eTag);
    void purchaseAndSetAssistant(int a_iLevel);

    /// Whether the balance would stay at or above 0 after a change of `a_iDelta`.
    bool isCurrencyTransactionPossible(currency_type a_eType, int a_iDelta) const;
    /// Only tokens and dollars can be credited. The reason goes to analytics.
    bool addCurrency(currency_type a_eType, int a_iAmount, const std::string& a_strReason);
    bool collectCurrencyReward(currency_type a_eType, int a_iAmount, const std::string& a_strReason);
    /// `a_bShortfall` says that the player is paying to make up for money that he lacked.
    bool deductCurrency(currency_type a_eType, int a_iAmount, const std::string& a_strReason,
                        bool a_bShortfall = false);
    bool buyCurrencyBundle(const CurrencyBundleData* a_ptrBundle, bool a_bShortfall);
    void inAppPurchaseMade();
    void setCurrentEnergyReplenishTime(int a_iMinutes);
    void setEnergyDrinksData(int a_iDrinks, std::int64_t a_iFullTime, bool a_bResetVideoRewards,
                             int a_iVideoRewardsLeft, int a_iStorageCapacity, int a_iReplenishMinutes);
    void setEnergyDataFileVersion(const std::string& a_strVersion);

private:
    void listenForChanges();
    void saveBothFiles();
    void setFlagAndSave(void (MOXUserData::*a_setter)(bool));
    bool addStarToSquad(AllStarPlayerData* a_ptrStar);
    int getBalance(currency_type a_eType) const;
    void changeBalance(currency_type a_eType, int a_iDelta);

    std::function<void(bool)> m_loaderCallback;
    engine::Ref<MOXUserCurrencyDataEx> m_ptrWallet;
    engine::Ref<MOXUserStaffData> m_ptrStaff;
    engine::Ref<MOXUserData> m_ptrUserData;
    engine::Ref<CTeamData> m_ptrUserTeam;
    std::vector<engine::Subscription> m_subscriptions;
};
