#include "data/records/CPlayerData.h"
#include "data/records/TeamOwnerData.h"
#include "framework/EventNames.h"
#include "framework/widgets/MOXSkeletonAnimation.h"
#include "support/EngineTest.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"
#include "team/avatar/MOXPlayerNode.h"
#include "team/avatar/MOXTeamOwnerAvatar.h"

using namespace engine;

namespace {

class AvatarTest : public EngineTest {
protected:
    static Sprite* layerAt(const Node* a_ptrPortrait, int a_iZ) {
        for (const auto& child : a_ptrPortrait->children())
            if (child->zOrder() == a_iZ) return cast<Sprite>(child);
        return nullptr;
    }

    void showAvatar() {
        avatar = MOXAvatarAnimationLayer::create(player);
        ASSERT_TRUE(avatar);
        scene()->addChild(avatar);
        skeleton = cast<SkeletonNode>(avatar->children().front());
    }

    Ref<CPlayerData> player = CPlayerData::create(make<Dictionary>());
    MOXAvatarAnimationLayer* avatar = nullptr;
    SkeletonNode* skeleton = nullptr;
};

TEST_F(AvatarTest, EveryFormOfPortraitFindsAllItsLayers) {
    for (bool extended : {false, true}) {
        for (bool highResolution : {false, true}) {
            const auto* portrait = MOXPlayerNode::create(player, extended, highResolution);
            EXPECT_EQ(layerAt(portrait, 0) != nullptr, extended) << "arms";
            EXPECT_FLOAT_EQ(layerAt(portrait, 2)->position().y, portrait->height() * (extended ? 0.33f : 0.5f));
            EXPECT_EQ(layerAt(portrait, 20)->name(), "avatar_hair");
        }
        const auto* owner = MOXTeamOwnerAvatar::create(TeamOwnerData::create(make<Dictionary>()), extended);
        EXPECT_EQ(owner->children().size(), 18u);
        EXPECT_GT(owner->width(), 0);
    }
    EXPECT_EQ(takeProblems(), std::vector<std::string>{});
}

TEST_F(AvatarTest, APortraitKeepsItsHeadwearAndItsMirroringWhenThePlayerChanges) {
    player->setAvatarHair(4);
    const Ref portrait = MOXPlayerNode::create(player, false, false);
    const Ref helmet = Sprite::create("avatar_accessory_1.png");
    portrait->setAvatarHeadwear(helmet);
    portrait->setFlippedX(true);

    player->setHairColor("A8471C");

    const auto* hair = portrait->child<Sprite>("avatar_hair");
    EXPECT_EQ(hair->imageName(), "avatar_hair_2_clr.png");
    EXPECT_EQ(hair->color(), Color::fromRgb(0xA8471C));
    EXPECT_TRUE(hair->isFlippedX());
    EXPECT_EQ(helmet->parent(), portrait.get());
}

TEST_F(AvatarTest, APortraitDoesWithoutMissingPicturesOrAPlayer) {
    player->setAvatarHair(99);
    auto* portrait = MOXPlayerNode::create(false);
    portrait->setAvatarHairWithHeadwear(false);
    EXPECT_FALSE(portrait->setupPlayerNodeForPlayer(nullptr));

    EXPECT_TRUE(portrait->setupPlayerNodeForPlayer(player));
    portrait->setAvatarHeadwear(nullptr);

    EXPECT_EQ(portrait->children().size(), 20u);
    EXPECT_TRUE(logged("Could not find required asset for avatar hair render"));
}

TEST_F(AvatarTest, TheSkeletonFollowsThePlayersLooks) {
    player->setAvatarBeard(4);
    showAvatar();
    EXPECT_TRUE(skeleton->slotFrame("avatar_beard").texture);

    player->setAvatarBeard(99);
    player->setSkinColor("915639");
    EXPECT_FALSE(skeleton->slotFrame("avatar_beard").texture);

    avatar->setColor(Color::fromRgb(0xB3B3B3));
    EXPECT_EQ(skeleton->slotColor("avatar_head"), Color::fromRgb(0xB3B3B3));
    avatar->resetColors();
    EXPECT_EQ(skeleton->slotColor("avatar_head"), Color::fromRgb(0x915639));
}

TEST_F(AvatarTest, EachMoodAnnouncesItsEndExactlyOnce) {
    int ends = 0;
    const auto listener = events().listen(EventName::kMatchEndAnimationCompleted, [&] { ++ends; });
    showAvatar();
    for (int type = 0; type <= 10; ++type) {
        ends = 0;
        avatar->playMatchEndAnimation(static_cast<animation_type>(type));
        runSeconds(8);
        EXPECT_EQ(ends, type >= 1 && type <= 9 ? 1 : 0) << "type " << type;
    }
}

TEST_F(AvatarTest, ASecondReactionWaitsForTheFirstEveryTime) {
    showAvatar();
    for (int round = 0; round < 2; ++round) {
        avatar->playAvatarFeatureChangeAnimation(FeatureType::Hair);
        runSeconds(0.3);
        avatar->playCaptainSkillUpgradedAnimation();
        runSeconds(0.3);
        EXPECT_EQ(skeleton->currentAnimation(1), "look_up");
        runSeconds(0.7);
        EXPECT_EQ(skeleton->currentAnimation(1), "upgraded");
        runSeconds(3);
    }
    avatar->playAvatarFeatureChangeAnimation(FeatureType::Eyes);
    EXPECT_EQ(skeleton->currentAnimation(1), "");
    EXPECT_EQ(skeleton->currentAnimation(0), "idle");
}

} // namespace
