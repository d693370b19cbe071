#pragma once

#include "data/economy/CurrencyType.h"
#include "data/records/Lists.h"
#include "data/records/SingleSeasonStar.h"
#include "data/records/StarLists.h"
#include "data/staff/MOXUserStaffData.h"
#include "season/PlayerType.h"

class MOXStaticGameDataController;

/// The market of star players: whom the player can recruit between seasons, the three special players on offer during
/// one, and the signings that the computer teams make from what is left.
class MOXAllStarDataController {
public:
    using BuyStarPlayerCallback =
        std::function<bool(AllStarPlayerData*, int price, CurrencyTransactionType, const std::string& reason)>;

    MOXAllStarDataController();

    void setUserStaffData(MOXUserStaffData* a_ptrStaff) { m_ptrUserStaff = a_ptrStaff; }
    void setBuyStarPlayerCallback(BuyStarPlayerCallback a_fnBuy) { m_fnBuyStarPlayer = std::move(a_fnBuy); }
    bool saveAllStarPlayersData() const;

    const StarList& getAllStarPlayersPool() const { return m_pool; }
    const StarList& getSpecialPlayersPool() const { return m_specials; }
    /// Every star player, wherever he is.
    const StarDictionary& getAllStarsDictionary() const { return m_allStars; }
    /// Those who are never for sale.
    const StarDictionary& getAllStarsWithNoAskingPrice() const { return m_unpriced; }
    AllStarPlayerData* getAllStarPlayerForID(const std::string& a_strId) const;

    /// Pool players whom the player has not signed; the second list leaves out those who cannot be recruited.
    StarList getPlayersListForAgentLevel(int a_iLevel, PlayerType a_eType) const;
    StarList getAvailablePlayersListForAgentLevel(int a_iLevel, PlayerType a_eType) const;
    StarList getAgent5List() const;
    /// Pool players of this agent level and below, signed or not.
    int getTotalPlayersAvailableAtLevel(int a_iLevel) const;
    /// Both put the highest first and keep the order of equals.
    static void sortAllStarsListByAskingPrice(StarList& a_stars);
    static void sortAllStarsListByAgentLevel(StarList& a_stars);

    /// Last season's signings, each priced at what was paid for him.
    StarList setupAndGetPlayersForReSign(const SingleSeasonStarList& a_contracts);
    /// Who they are, in the same order, changing nothing.
    StarList playersForReSign(const SingleSeasonStarList& a_contracts) const;
    /// Puts everybody back on the market, and the re-signed players back in the player's team.
    void setupInitialStateForStarPlayers(const SingleSeasonStarList& a_contracts);
    bool getIsRecruitmentInProgress() const { return m_bRecruitmentInProgress; }
    void startRecruitmentProcess() { m_bRecruitmentInProgress = true; }
    void endRecruitmentProcess() { m_bRecruitmentInProgress = false; }
    /// Keeps the offence, so that a restart does not forgive it.
    bool playerOffended(AllStarPlayerData* a_ptrStar) const;

    void resetSpecialPlayersPool();
    /// Draws up to three special players at the level of the player's agent. One whom the user has signed for the
    /// coming match keeps his place.
    void setupSpecialPlayersList();
    /// Shares out the pool, best first, from the top division down. In the player's division a copy of each star
    /// joins one of `a_activeTeams` and is handed to `a_fnAddToPool`.
    void performAIRecruitment(MOXStaticGameDataController* a_ptrLeague, const std::string& a_strUserDivisionId,
                              const std::string& a_strUserDivisionLogo, const TeamList& a_activeTeams,
                              const std::function<void(AllStarPlayerData*)>& a_fnAddToPool);

private:
    bool read(const engine::Dictionary* a_ptrMarket);
    void returnToPool(AllStarPlayerData& a_star);
    bool drawSpecialPlayer(PlayerType a_eType);
    void staffMemberUpgraded(engine::Object* a_ptrTag);

    bool m_bRecruitmentInProgress = false;
    StarList m_pool;
    StarList m_specials;
    StarDictionary m_unpriced;
    StarDictionary m_allStars;
    engine::Ref<MOXUserStaffData> m_ptrUserStaff;
    BuyStarPlayerCallback m_fnBuyStarPlayer;
    engine::Subscription m_staffUpgraded;
};
