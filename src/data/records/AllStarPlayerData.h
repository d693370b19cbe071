#pragma once

#include <string>

#include "data/records/CPlayerData.h"

/// A star's answer to an offer.
enum class OfferResult { Accepted = 0, Rejected = 1, Offended = 2, WalkedOff = 3, RivalBid = 4, NoMoreOffers = 5 };

/// A star player on the market: his prices (in dollars), who has signed him, and the rules by which he negotiates.
class AllStarPlayerData : public CPlayerData {
public:
    static AllStarPlayerData* create(const engine::Dictionary* a_ptrInfo);
    /// The player's keys and his market state.
    engine::Dictionary* toDictionary() const;

    int getPlayerPrice() const { return m_iPrice; }
    /// What he costs for a single match.
    int getSpecialPlayerPrice() const { return m_iSpecialPrice; }
    /// The agent level that it takes to deal with him, 1 to 5; -1 when his record names none.
    int getPlayerAgentLevel() const { return m_iAgentLevel; }
    /// "batter", "bowler" or "allrounder".
    const std::string& getPlayerLabel() const { return m_strLabel; }

    bool getCanRecruit() const { return m_bCanRecruit; }
    /// Whether he is still free in this round of recruitment.
    bool getIsStarPlayerAvailable() const { return m_bAvailable; }
    bool getIsStarPlayerSignedByUser() const { return m_bSignedByUser; }
    bool getWasSignedInPreviousSeason() const { return m_bWasInPreviousSeason; }
    bool getIsSignedForNextSeason() const { return m_bSignedForNextSeason; }
    void setIsSignedForNextSeason(bool a_bSigned) { m_bSignedForNextSeason = a_bSigned; }
    void addPlayerToUserTeam(const CTeamData* a_ptrTeam);
    void addPlayerToAITeam(const CTeamData* a_ptrTeam);
    void resetPlayerForRecruitment();
    void setupStarPlayerForReSigning(int a_iPrice);

    /// Draws the hidden price at which he accepts.
    void startNegotiation();
    OfferResult makeOffer(int a_iOffer);
    int getOfferStep() const;
    int getPointPrice() const { return m_iPointPrice; }
    int getRivalOfferedPrice() const { return m_iRivalPrice; }
    int getStarPlayerOfferCount() const { return m_iOfferCount; }
    int getStarPlayerOffendedCount() const { return m_iOffendedCount; }

private:
    static void bindMarketFields(auto& a_self, auto& a_fields);
    void sign(const CTeamData* a_ptrTeam, bool a_bByUser);
    int drawRoundedPrice(int a_iLow, int a_iEnd) const;

    std::string m_strLabel;
    int m_iPrice = 0;
    int m_iSpecialPrice = 0;
    int m_iPointPrice = 0;
    int m_iRivalPrice = 0;
    int m_iAgentLevel = -1;
    int m_iOffendedCount = 0;
    int m_iOfferCount = 0;
    bool m_bSignedForNextSeason = false;
    bool m_bWasInPreviousSeason = false;
    bool m_bCanRecruit = true;
    bool m_bAvailable = true;
    bool m_bSignedByUser = false;
};
