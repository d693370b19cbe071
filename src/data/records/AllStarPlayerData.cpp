/*
 * Adds market state to a player and runs the bargaining over his price. The market fields are read
 * and written through one shared binding, on top of those of the base class. A negotiation starts
 * by drawing a hidden price, after which each call to makeOffer() compares an offer with it and
 * moves the offer and insult counts that decide the answer. Signing clears both counts.
 */
#include "data/records/AllStarPlayerData.h"

#include <algorithm>
#include <array>

#include "data/records/RecordFields.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

struct AgentTerms {
    int roundingUnit;
    int offerStep;
};

/// By agent level, from 1.
constexpr std::array<AgentTerms, 5> kAgentTerms{{
    {5'000, 20'000},
    {10'000, 50'000},
    {25'000, 100'000},
    {50'000, 150'000},
    {50'000, 250'000},
}};

// Shares of the asking price.
constexpr double kLowestAcceptable = 0.75;
// The comparison is strict: at a price of 1,000,000 an offer of 500,000 is no insult, but 499,999
// is.
constexpr double kInsulting = 0.5;
constexpr double kHighestRivalBid = 1.25;

constexpr int kOfferThatDrawsARival = 3;

const AgentTerms& termsFor(int a_iAgentLevel) {
    // The clamp keeps the index inside the table: the unset level -1 becomes 1 and uses the first
    // row, and level 3 uses the row {25'000, 100'000}.
    return kAgentTerms[std::clamp(a_iAgentLevel, 1, static_cast<int>(kAgentTerms.size())) - 1];
}

} // namespace

void AllStarPlayerData::bindMarketFields(auto& a_self, auto& a_fields) {
    a_fields.field("price", a_self.m_iPrice);
    a_fields.field("point_price", a_self.m_iPointPrice);
    a_fields.field("agent", a_self.m_iAgentLevel, {1, static_cast<int>(kAgentTerms.size())});
    a_fields.field("label", a_self.m_strLabel);
    a_fields.field("special_price", a_self.m_iSpecialPrice);
    a_fields.field("was_in_previous_season", a_self.m_bWasInPreviousSeason);
    // Two similar keys hold different flags: "available" is m_bCanRecruit and "is_available" is
    // m_bAvailable. Swapping them would misread saved records.
    a_fields.field("available", a_self.m_bCanRecruit);
    a_fields.field("is_available", a_self.m_bAvailable);
    a_fields.field("is_signed_by_user", a_self.m_bSignedByUser);
    a_fields.field("offended_count", a_self.m_iOffendedCount);
}

AllStarPlayerData* AllStarPlayerData::create(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) {
        engine::log("ERROR: Invalid input argument passed to AllStarPlayerData::create.\n");
        return nullptr;
    }
    auto* star = make<AllStarPlayerData>();
    star->initialize(*a_ptrInfo);
    // Set after initialize(), which also binds this flag and could overwrite it from the record.
    star->m_bAllStar = true;
    const FieldReader reader(a_ptrInfo);
    bindMarketFields(*star, reader);
    return star;
}

Dictionary* AllStarPlayerData::toDictionary() const {
    FieldWriter writer(CPlayerData::toDictionary());
    bindMarketFields(*this, writer);
    return writer.dictionary();
}

void AllStarPlayerData::addPlayerToUserTeam(const CTeamData* a_ptrTeam) {
    sign(a_ptrTeam, true);
}

void AllStarPlayerData::addPlayerToAITeam(const CTeamData* a_ptrTeam) {
    sign(a_ptrTeam, false);
}

void AllStarPlayerData::sign(const CTeamData* a_ptrTeam, bool a_bByUser) {
    // A null team skips the team details, but the star is still marked as signed.
    if (a_ptrTeam) setupTeamSpecificPlayerAtrributes(a_ptrTeam);
    m_bSignedByUser = a_bByUser;
    m_bAvailable = false;
    m_iOfferCount = 0;
    m_iOffendedCount = 0;
}

void AllStarPlayerData::resetPlayerForRecruitment() {
    m_bAvailable = true;
    m_bSignedByUser = false;
    m_iRivalPrice = 0;
}

void AllStarPlayerData::setupStarPlayerForReSigning(int a_iPrice) {
    m_bWasInPreviousSeason = true;
    // Sets the accepting price directly. A later startNegotiation() would replace it with a drawn
    // one.
    m_iPointPrice = a_iPrice;
}

int AllStarPlayerData::getOfferStep() const {
    return termsFor(m_iAgentLevel).offerStep;
}

void AllStarPlayerData::startNegotiation() {
    // For a price of 1,000,000 the draw runs from 750,000 to 999,999 before rounding.
    m_iPointPrice = drawRoundedPrice(static_cast<int>(m_iPrice * kLowestAcceptable), m_iPrice);
}

OfferResult AllStarPlayerData::makeOffer(int a_iOffer) {
    // Even a refused offer ends his availability, until resetPlayerForRecruitment() restores it.
    m_bAvailable = false;
    if (a_iOffer >= m_iPointPrice) return OfferResult::Accepted;

    ++m_iOfferCount;
    const bool insulted = a_iOffer < m_iPrice * kInsulting;
    if (insulted) ++m_iOffendedCount;
    // Tested before the offer count, so a second insult on the third offer makes him walk off
    // instead of drawing a rival.
    if (m_iOffendedCount > 1) return insulted ? OfferResult::WalkedOff : OfferResult::Rejected;

    if (m_iOfferCount > kOfferThatDrawsARival) return OfferResult::NoMoreOffers;
    if (m_iOfferCount == kOfferThatDrawsARival) {
        m_iRivalPrice = drawRoundedPrice(a_iOffer, static_cast<int>(m_iPrice * kHighestRivalBid));
        // From now on the rival's price is the one to meet. A fourth offer that reaches it is
        // accepted, because that test comes first; a lower one gets NoMoreOffers, unless two
        // insults have already decided the answer.
        m_iPointPrice = m_iRivalPrice;
        return OfferResult::RivalBid;
    }
    return insulted ? OfferResult::Offended : OfferResult::Rejected;
}

/// A price from `a_iLow` up to but not including `a_iEnd`, or `a_iLow` when there is none, then rounded.
int AllStarPlayerData::drawRoundedPrice(int a_iLow, int a_iEnd) const {
    const int price = engine::random().between(a_iLow, a_iEnd - 1);
    return static_cast<int>(roundOf(price, termsFor(m_iAgentLevel).roundingUnit));
}
