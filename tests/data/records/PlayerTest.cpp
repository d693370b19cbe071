/*
 * Checks player and owner records from three sides: how they are read from and written back to
 * dictionaries, how names, looks and skills change through their setters, and how an all-star
 * answers offers. The negotiation tests build their star through starAsking, which writes a small
 * dictionary and lets AllStarPlayerData read it, so fields not named there take their defaults.
 * Expected values are exact except where a price is drawn at random.
 */
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/records/RecordFields.h"
#include "data/records/TeamOwnerData.h"
#include "framework/EventNames.h"
#include "framework/support/JsonFiles.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using namespace engine;

namespace {

using PlayerRecord = EngineTest;
using Negotiation = EngineTest;

// A pointPrice given here fixes the hidden price, as long as the test does not call
// startNegotiation, which draws a new one.
AllStarPlayerData* starAsking(int price, int agentLevel, int pointPrice = 0) {
    return AllStarPlayerData::create(
        FieldWriter().field("price", price).field("agent", agentLevel).field("point_price", pointPrice).dictionary());
}

TEST_F(PlayerRecord, MissingKeysTakeTheirDefaultsAndEveryLeafIsSavedAsText) {
    const Dictionary* expected = convertJsonStringToDictionary(R"({
        "id": "", "team_id": "", "team_name": "", "team_nick": "", "name": "D. Player", "firstname": "Dummy",
        "lastname": "Player", "batHand": "right", "bowlHand": "right", "bowlStyle": "Medium_T20", "captain": "false",
        "hair": "000000", "skin": "fab47d", "eyeBrows": "000000", "facialHair": "000000", "moustache": "000000",
        "beard": "000000", "batOrder": "0", "bat": "1", "shoes": "1", "gloves": "1", "skillBat": "1", "skillBowl": "1",
        "skillField": "0", "skillBatModifier": "0", "avatarHair": "1", "avatarNose": "1", "avatarEyes": "1",
        "avatarEyeBrows": "1", "avatarBeard": "1", "avatarStubble": "1", "avatarMoustache": "1",
        "avatarAccessory": "1", "is_all_star": "true", "price": "0", "point_price": "0", "agent": "4294967295",
        "label": "", "special_price": "0", "was_in_previous_season": "false", "available": "true",
        "is_available": "true", "is_signed_by_user": "false", "offended_count": "0"})");
    // Both sides go through the same styled JSON writer, so a number saved unquoted would differ
    // from the quoted text expected here.
    EXPECT_EQ(getStyledJsonStringForData(AllStarPlayerData::create(Dictionary::create())->toDictionary()),
              getStyledJsonStringForData(expected));
    // The default agent level is -1 but is saved as 4294967295, the same 32 bits read as unsigned;
    // reading has to turn it back into -1.
    EXPECT_EQ(AllStarPlayerData::create(expected)->getPlayerAgentLevel(), -1);
    EXPECT_EQ(CPlayerData::create(nullptr), nullptr);
}

TEST_F(PlayerRecord, ReadsTheSameWhateverTheOrderOfItsKeys) {
    const Dictionary* saved = CPlayerData::create(convertJsonStringToDictionary(R"({
        "name": "A. Bee", "skillBat": "7", "skillBowl": "3", "avatarHair": "5", "bat": "2", "unknown": "9"})"))
                                  ->toDictionary();
    // The entries come from a record that was already read and saved once, so they cover its full
    // set of saved keys and not just the few given above.
    std::vector<Dictionary::Entry> entries(saved->begin(), saved->end());
    const auto reversed = [](auto& all) { std::ranges::reverse(all); };
    const auto rotated = [](auto& all) { std::ranges::rotate(all, all.begin() + std::ssize(all) / 3); };
    // Drops the five entries at indexes 4 to 8, so that reading also has to cope with gaps between
    // the keys.
    const auto withoutSome = [](auto& all) { all.erase(all.begin() + 4, all.begin() + 9); };
    for (const auto& reorder :
         {std::function<void(std::vector<Dictionary::Entry>&)>(reversed), {rotated}, {withoutSome}}) {
        std::vector<Dictionary::Entry> order = entries;
        reorder(order);
        Dictionary* copy = Dictionary::create();
        for (const auto& [key, value] : order) copy->set(key, value);
        // Holds the surviving keys with their original values. The final loop compares just these,
        // because a dropped key may come back with its default.
        Dictionary* expected = Dictionary::create();
        for (const auto& [key, value] : entries)
            if (copy->contains(key)) expected->set(key, value);
        const Dictionary* read = CPlayerData::create(copy)->toDictionary();
        for (const auto& [key, value] : *expected) EXPECT_EQ(read->text(key), cast<String>(value)->text()) << key;
    }
}

TEST_F(PlayerRecord, AnOwnerIsCopiedThroughHisDictionary) {
    const auto* owner = TeamOwnerData::create(FieldWriter().field("avatarClothes", 3).dictionary());
    // The second owner is built purely from what the first one saved: 3 shows that a set value
    // survives, the head and name that defaults do too.
    const auto* copy = TeamOwnerData::create(owner->toDictionary());
    EXPECT_EQ(copy->getAvatarClothes(), 3);
    EXPECT_EQ(copy->getAvatarHead(), 1);
    EXPECT_EQ(copy->getOwnerName(), "D. Owner");
}

TEST_F(PlayerRecord, TheCaptainsShortNameFollowsHisNames) {
    CPlayerData* captain = makePlayer("c");
    // With both names, the initial stays as typed and the surname is recapitalised: john SMITH
    // gives j.Smith. A single name is recapitalised whole. The accented row needs the initial
    // taken as a character, since É is two bytes in UTF-8.
    for (auto [first, last, shortName] : {std::tuple{"john", "SMITH", "j.Smith"},
                                          {"jOHN", "", "John"},
                                          {"", "smith", "Smith"},
                                          {"", "", ""},
                                          {"Émile", "Roux", "É.Roux"}}) {
        EXPECT_TRUE(captain->setCaptainName(first, last));
        EXPECT_EQ(captain->getPlayerName(), shortName);
        // Setting the same names again reports no change. Each row differs from the one before it,
        // which is why the first call returns true.
        EXPECT_FALSE(captain->setCaptainName(first, last));
    }
    // Uses the names left by the last row. "Émile Roux" is 10 characters but 11 bytes, so the
    // limit counts characters; at 9 the short name takes over.
    EXPECT_EQ(captain->getFullPlayerNameUptoSize(10), "Émile Roux");
    EXPECT_EQ(captain->getFullPlayerNameUptoSize(9), "É.Roux");
}

TEST_F(PlayerRecord, TheLeaguesShortNamesTakeTheCaptainsForm) {
    MOXStaticGameDataController league;
    int players = 0;
    for (const std::string& division : league.getDivisionIDsList()) {
        for (const CTeamData* team : league.getTeamsPlayingInDivision(division)) {
            for (const CPlayerData* player : team->getAllPlayers()) {
                Ref<CPlayerData> named = makePlayer("named");
                // Runs the packaged first and last names through the captain's own rule, so the
                // short names stored in the league data must match what setCaptainName would
                // produce.
                named->setCaptainName(player->getFirstName(), player->getLastName());
                ASSERT_EQ(player->getPlayerName(), named->getPlayerName()) << player->getFullName();
                ++players;
            }
        }
    }
    // Without this count the test would pass on an empty league, where the loops compare nothing.
    EXPECT_GT(players, 0);
}

TEST_F(PlayerRecord, OnlyAcceptedChangesAreAnnounced) {
    std::vector<std::string> heard;
    std::vector<Subscription> listeners;
    for (const char* name : {EventName::kPlayerBatHandUpdated, EventName::kPlayerBowlStyleUpdated,
                             EventName::kOwnerGoal, EventName::kPlayerAvatarFeatureUpdated})
        listeners.push_back(events().listen(name, [&, name](Object* data) { heard.push_back(name + textOf(data)); }));

    CPlayerData* player = makePlayer("p");
    // The return value does not tell whether a value was accepted: "both" yields true, yet the
    // hand stays right and nothing is announced. The nose yields false because it already has that
    // value.
    EXPECT_TRUE(player->setBatHand("both"));
    EXPECT_TRUE(player->setBowlStyle("Underarm"));
    EXPECT_FALSE(player->setAvatarNose(1));
    EXPECT_EQ(player->getBatHand(), "right");
    EXPECT_TRUE(heard.empty());

    player->setBatHand("left");
    player->setBowlStyle("FastSwing_T20");
    player->setSkinColor("4D2B1C");
    // ElementsAre also fixes the order and rules out extra announcements. The third entry is the
    // goal event's name run together with its payload.
    EXPECT_THAT(heard, testing::ElementsAre("player_bat_hand_updated", "player_bowl_style_updated",
                                            "event_type_ownerowner16", "player_avatar_feature_updated"));
    EXPECT_EQ(player->getBowlerAnimationName(), "FastSwing");
}

TEST_F(PlayerRecord, TrainingCapsASkillAndEndsFlair) {
    CPlayerData* player = makePlayer("p", 99);
    EXPECT_TRUE(player->hasFlair());
    // A skill of 99 starts with flair. Setting 12 stores 10, and with the 99 gone the flair goes
    // too.
    player->setBattingSkill(12);
    EXPECT_EQ(player->getBattingSkill(), 10);
    EXPECT_FALSE(player->hasFlair());
}

TEST_F(Negotiation, TheHiddenPriceIsARoundFigureInTheTopQuarter) {
    AllStarPlayerData* star = starAsking(400'000, 3);
    // The set sorts the draws and drops repeats, leaving the distinct prices: steps of 25,000 from
    // three quarters of 400,000 up to the full price. With 200 draws over five figures, missing
    // one is next to impossible if they are about equally likely.
    std::set<int> prices;
    for (int i = 0; i < 200; ++i) {
        star->startNegotiation();
        prices.insert(star->getPointPrice());
    }
    EXPECT_THAT(prices, testing::ElementsAre(300'000, 325'000, 350'000, 375'000, 400'000));
}

TEST_F(Negotiation, AnswersASeriesOfOffers) {
    using enum OfferResult;
    // Each talk starts at a price of 100,000 and a hidden price of 90,000. Half the price is the
    // limit of offence: 50,000 is merely rejected, 49,999 offends. A third offer still too low
    // brings a rival, and a later one below his bid ends the talks. A second offence makes the
    // star walk off, after which even 70,000 is just rejected.
    const std::vector<std::vector<std::pair<int, OfferResult>>> talks{
        {{90'000, Accepted}},
        {{50'000, Rejected}, {60'000, Rejected}, {70'000, RivalBid}, {60'000, NoMoreOffers}},
        {{49'999, Offended}, {60'000, Rejected}, {70'000, RivalBid}, {125'000, Accepted}},
        {{0, Offended}, {0, WalkedOff}, {70'000, Rejected}, {70'000, Rejected}},
    };
    for (const auto& offers : talks) {
        AllStarPlayerData* star = starAsking(100'000, 1, 90'000);
        for (const auto& [offer, answer] : offers) {
            EXPECT_EQ(star->makeOffer(offer), answer) << offer;
            if (answer != RivalBid) continue;
            // The rival never bids below the user's offer, and his bid becomes the new price to
            // meet. That is why 125,000 is tried afterwards and not the old 90,000.
            EXPECT_GE(star->getRivalOfferedPrice(), offer);
            EXPECT_EQ(star->getPointPrice(), star->getRivalOfferedPrice());
        }
        // Signed, lost to the rival or offended, the star is off the market once the talk is over.
        EXPECT_FALSE(star->getIsStarPlayerAvailable());
    }
}

TEST_F(Negotiation, CopesWithEmptyRangesAndUnknownAgentLevels) {
    // A price of 0 leaves a single possible hidden price, 0. Levels -1 and 9 lie outside the usual
    // agent levels, and both must still give a usable step.
    AllStarPlayerData* gift = starAsking(0, -1);
    gift->startNegotiation();
    EXPECT_EQ(gift->getPointPrice(), 0);
    EXPECT_EQ(gift->getOfferStep(), 20'000);
    EXPECT_EQ(starAsking(0, 9)->getOfferStep(), 250'000);

    AllStarPlayerData* dear = starAsking(100'000, 1);
    dear->setupStarPlayerForReSigning(200'000);
    // The third offer brings in the rival, as in the talks above. Here his bid comes out at
    // exactly the 150,000 offered, with no room above it.
    for (int offers = 0; offers < 3; ++offers) dear->makeOffer(150'000);
    EXPECT_EQ(dear->getRivalOfferedPrice(), 150'000);
}

} // namespace
