/*
 * Checks what player cards and skill meters show, by reading back the visible labels, images and
 * dots of the built nodes. The fixture prepares one player with a long surname, and its card
 * function builds a card of a given type for him. shownOn turns a card into a list of texts and
 * image names, and dotsOf turns a meter into a string with one letter per dot. Tests that change
 * the player afterwards depend on order, because a card decides when it is filled whether it
 * follows him.
 */
#include "framework/FrameworkTest.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "framework/widgets/MOXSkillBarNode.h"
#include "support/GameData.h"

using namespace engine;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

/// The texts and image names that a card shows.
std::vector<std::string> shownOn(const MOXPlayerCardNode* card) {
    std::vector<std::string> shown;
    for (const auto& part : card->getPlayerCardAsSprite()->children()) {
        // Parts that are hidden are passed over, so a mark may be kept and hidden for the next
        // player without counting as shown. Only direct children are looked at.
        if (!part->isVisible()) continue;
        if (const auto* label = cast<Label>(part)) shown.push_back(label->text());
        if (const auto* sprite = cast<Sprite>(part)) shown.push_back(sprite->imageName());
    }
    return shown;
}

/// A letter for each dot: plain, gold, upgrade, "/" for part of one, "." for none.
std::string dotsOf(const MOXSkillBarNode* meter) {
    std::string dots;
    for (const auto& dot : meter->children()) {
        // The last child of a dot is its fill, and a dot without children is empty. That case is
        // tested first below, before fill is used.
        const auto* fill = dot->children().empty() ? nullptr : cast<Sprite>(dot->children().back());
        const auto has = [&](const char* word) { return fill->imageName().find(word) != std::string::npos; };
        // A partly filled dot gives "/" whatever its colour, because the width is tested before
        // the image name.
        dots += !fill ? '.' : fill->scaleX() < 1 ? '/' : has("gold") ? 'g' : has("upgrade") ? 'u' : 'p';
    }
    return dots;
}

class Cards : public FrameworkTest {
protected:
    // The player is made by the member's initializer, which runs before this body, so it can be
    // filled in here.
    Cards() {
        player->setCaptainName("Jo", "Wolfeschlegelstein");
        player->setBowlStyle("WristSpin_T20");
        player->setBatHand("left");
    }
    // Fails a test that gathered problems on the way, even if its own checks passed.
    void TearDown() override { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }

    MOXPlayerCardNode* card(PlayerCardType type) const {
        auto* made = MOXPlayerCardNode::create(type);
        made->setPlayerData(player);
        return made;
    }

    CPlayerData* player = makePlayer("p", 7, 4);
};

} // namespace

TEST_F(Cards, EachTypeShowsItsOwnDetails) {
    EXPECT_THAT(shownOn(card(PlayerCardType::Large)), IsSupersetOf({"7", "4", "LEFT HAND", "WRIST SPIN"}));
    EXPECT_THAT(shownOn(card(PlayerCardType::SmallDefault)), IsSupersetOf({"7", "4", "WOLFESCHLEGELSTEIN"}));
    EXPECT_THAT(shownOn(card(PlayerCardType::EndOfOverBatting)), IsSupersetOf({"7", "LEFT \nHANDED"}));
    EXPECT_THAT(shownOn(card(PlayerCardType::EndOfOverBowling)), IsSupersetOf({"4", "WRIST \nSPIN"}));
    // A number outside the known types must give null, not a card without content.
    EXPECT_FALSE(MOXPlayerCardNode::create(static_cast<PlayerCardType>(5)));
}

TEST_F(Cards, ACardShownAgainKeepsNothingOfItsLastPlayer) {
    MOXPlayerCardNode* large = card(PlayerCardType::Large);
    // The star differs from the plain player in as many marks as possible: captain, own bat and
    // star sign. Each one could be left behind when the card is filled again.
    AllStarPlayerData* star = makeStar("s");
    star->setPlayerAsTeamCaptain();
    star->setBatId(1003);
    star->setBattingSkillModifier(1);
    const auto marks = {"ITEM_Block_Bat_1003.png", "IMAGE_captain.png", "ICON_star_player_black.png"};

    large->setPlayerData(star);
    EXPECT_THAT(shownOn(large), IsSupersetOf(marks));
    EXPECT_THAT(shownOn(large), Not(Contains("ICON_skill_batting.png")));
    large->setPlayerData(player);
    // Compares the whole list, order included, with a card that never showed the star. This finds
    // both marks left over and parts that were hidden and not shown again.
    EXPECT_EQ(shownOn(large), shownOn(card(PlayerCardType::Large)));
}

TEST_F(Cards, OnlyTeamAndEndOfOverCardsShrinkALongNameAndTheStarStandsAgainstIt) {
    AllStarPlayerData* star = makeStar("s");
    star->setCaptainName("Jo", "Wolfeschlegelstein");
    for (const auto type : {PlayerCardType::SmallDefault, PlayerCardType::SmallTeam, PlayerCardType::EndOfOverBatting,
                            PlayerCardType::EndOfOverBowling}) {
        auto* made = MOXPlayerCardNode::create(type);
        made->setPlayerData(star);
        const Node* face = made->getPlayerCardAsSprite();
        const Node *name = nullptr, *mark = nullptr;
        for (const auto& part : face->children()) {
            if (const auto* label = cast<Label>(part); label && label->text() == "WOLFESCHLEGELSTEIN") name = label;
            if (const auto* sprite = cast<Sprite>(part); sprite && sprite->imageName() == "ICON_star_player_black.png")
                mark = sprite;
        }
        // Stops here if either part was not found, since the lines below use both pointers.
        ASSERT_TRUE(name && mark && mark->isVisible());
        if (type == PlayerCardType::SmallDefault)
            EXPECT_EQ(name->scaleX(), 1);
        else
            EXPECT_NEAR(name->boundingBox().size.width, 0.6F * face->width(), 0.5F);
        // The star's right edge meets the left edge of the name as drawn, so it has to be placed
        // after the name was shrunk. A place worked out from the full width would leave a gap.
        EXPECT_NEAR(mark->boundingBox().maxX(), name->boundingBox().minX(), 0.01F);
    }
}

TEST_F(Cards, OnlyTheCaptainsCardAndAFollowingMeterKeepUpWithHisSkills) {
    // Filled before the player becomes captain, so this card keeps the old skill. The one made
    // after the change follows him, which is why the order of these lines matters.
    const MOXPlayerCardNode* asPlayer = card(PlayerCardType::SmallTeam);
    player->setPlayerAsTeamCaptain();
    const MOXPlayerCardNode* asCaptain = card(PlayerCardType::SmallTeam);
    auto* meter = MOXSkillBarNode::create(SkillBarType::Bowling, SkillBarSize::Small, true);
    meter->setSkill(4, 1);
    meter->addCaptainSkillUpdatedEventListener(player);

    player->setBowlingSkill(5);
    EXPECT_THAT(shownOn(asCaptain), Contains("5"));
    EXPECT_THAT(shownOn(asPlayer), Not(Contains("5")));
    // The meter began with 4 plain dots and 1 upgrade. The new skill of 5 replaces the plain part,
    // and the upgrade stays on top of it.
    EXPECT_EQ(dotsOf(meter), "pppppu....");
}

TEST_F(Cards, DottedMetersFillByPercentageOrByCount) {
    auto* meter = MOXSkillBarNode::create(SkillBarType::Batting, SkillBarSize::Large, true);
    for (auto [percent, dots] :
         {std::pair{100, "gggggggggg"}, {95, "ppppppppp/"}, {70, "ppppppp..."}, {60, "pppppp...."}}) {
        meter->setSkillPercentage(static_cast<float>(percent));
        EXPECT_EQ(dotsOf(meter), dots);
    }
    // Shows the way from 60 to 80 per cent: six plain dots, then two for the upgrade.
    meter->showSkillBarUpgrade(60, 80, true);
    EXPECT_EQ(dotsOf(meter), "ppppppuu..");
    // 9 and 3 make 12, more than the ten dots, so only one upgrade dot fits.
    meter->setSkill(9, 3);
    EXPECT_EQ(dotsOf(meter), "pppppppppu");

    // The last argument sets five dots, so 60 per cent fills three of them, and this type draws
    // them in the upgrade image.
    auto* levels = MOXSkillBarNode::create(SkillBarType::Upgrade, SkillBarSize::Large, true, 5);
    levels->setSkillPercentage(60);
    EXPECT_EQ(dotsOf(levels), "uuu..");
}

TEST_F(Cards, ABarIsFilledToAFixedWidth) {
    for (auto [size, width] : {std::pair{SkillBarSize::Large, 192}, {SkillBarSize::Small, 110}}) {
        auto* bar = MOXSkillBarNode::create(SkillBarType::Fielding, size, false);
        bar->setSkillPercentage(50);
        // The fill is the last child. Its drawn width is measured, so the result is the same
        // whether the bar is scaled or cut to size.
        EXPECT_NEAR(bar->children().back()->boundingBox().size.width, width, 0.01);
    }
}
