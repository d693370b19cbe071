/*
 * Checks that a player looks right in both of his forms, the still portrait built of layers and
 * the animated skeleton. The tests change the `CPlayerData` they share with the figure and look at
 * what became of its layers or slots. For the drawn features, both forms are captured to pictures,
 * reduced by `shapeOn` to coarse grids and compared by `likeness`. The last tests run the clock to
 * see when animations start and end.
 */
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

/// Where a part of the face lies on a picture, cut to its bounds and laid on a coarse grid of square cells, so that
/// the same drawing at two sizes and places fills nearly the same cells. Empty when the picture shows nothing.
/// `a_bDarkOnly` counts only the lines and the irises, leaving out what lies under them.
std::vector<bool> shapeOn(const std::filesystem::path& a_file, bool a_bDarkOnly = false) {
    constexpr int kCells = 20;
    // Least alpha that counts as drawn, so that fainter pixels don't stretch the bounds.
    constexpr int kInked = 40;
    constexpr int kDark = 75;
    constexpr int kSolid = 192;
    const std::optional<std::string> bytes = files().read(a_file);
    const std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
    // A file that is missing or can't be decoded gives the same empty shape as a blank picture.
    if (!image) return {};
    const auto isInked = [&](Color a_pixel) {
        if (!a_bDarkOnly) return a_pixel.a >= kInked;
        return a_pixel.a >= kSolid && (a_pixel.r + a_pixel.g + a_pixel.b) / 3 < kDark;
    };
    // The bounds start inside out, so `right` is still -1 if no pixel counts.
    int left = image->width, right = -1, top = image->height, bottom = -1;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            if (isInked(image->at(x, y)))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    if (right < 0) return {};
    // The longer side is split into 20, which keeps the proportions: a part of 100 by 50 pixels
    // gets cells of 5 pixels, and spreads over 20 columns and 10 rows.
    const double side = std::max(right - left + 1, bottom - top + 1) / static_cast<double>(kCells);
    std::vector<int> inked(kCells * kCells), all(kCells * kCells);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // The last of 100 pixels comes to 99 / 5 = 19.8, so cell 19; `min` holds it there
            // whatever the rounding.
            const int cell = std::min(kCells - 1, static_cast<int>((y - top) / side)) * kCells +
                             std::min(kCells - 1, static_cast<int>((x - left) / side));
            ++all[cell];
            inked[cell] += isInked(image->at(x, y));
        }
    std::vector<bool> shape(kCells * kCells);
    // A cell is filled when at least a third of its pixels count: of 25, 9 are enough and 8 are
    // not. A cell outside the part has no pixels, and without the first test 0 >= 0 would fill it.
    for (int cell = 0; cell < kCells * kCells; ++cell) shape[cell] = all[cell] && 3 * inked[cell] >= all[cell];
    return shape;
}

/// The cells that both shapes fill, over those that either fills.
double likeness(const std::vector<bool>& a_one, const std::vector<bool>& a_other) {
    // Two blank pictures are fully alike, so a choice that draws nothing in either form passes; a
    // blank one against a drawn one scores 0.
    if (a_one.empty() || a_other.empty()) return a_one.empty() && a_other.empty() ? 1 : 0;
    int both = 0, either = 0;
    for (std::size_t cell = 0; cell < a_one.size(); ++cell) {
        both += a_one[cell] && a_other[cell];
        either += a_one[cell] || a_other[cell];
    }
    // With 30 cells filled in both and 40 in either, the likeness is 0.75.
    return either ? static_cast<double>(both) / either : 1;
}

// Starts each test with a player made from an empty dictionary. `avatar` and `skeleton` stay null
// until `showAvatar` has run, which a test may first precede with changes to the player.
class AvatarTest : public EngineTest {
protected:
    // Finds a layer by its z order, which is how these tests tell the parts of a portrait apart;
    // null when no child has it.
    static Sprite* layerAt(const Node* a_ptrPortrait, int a_iZ) {
        for (const auto& child : a_ptrPortrait->children())
            if (child->zOrder() == a_iZ) return cast<Sprite>(child);
        return nullptr;
    }

    void showAvatar() {
        avatar = MOXAvatarAnimationLayer::create(player);
        ASSERT_TRUE(avatar);
        scene()->addChild(avatar);
        // The skeleton is taken to be the avatar's first child.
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
    // Asked once after the loops, so it covers all four portraits and both owners.
    EXPECT_EQ(takeProblems(), std::vector<std::string>{});
}

TEST_F(AvatarTest, APortraitKeepsItsHeadwearAndItsMirroringWhenThePlayerChanges) {
    player->setAvatarHair(4);
    const Ref portrait = MOXPlayerNode::create(player, false, false);
    // Held by the test as well, so that its parent can still be asked for if the portrait lets go
    // of it.
    const Ref helmet = Sprite::create("avatar_accessory_1.png");
    portrait->setAvatarHeadwear(helmet);
    portrait->setFlippedX(true);

    // Nothing is called on the portrait: it has to pick up the change from the player, and keep
    // the helmet and the mirroring while it does.
    player->setHairColor("A8471C");

    const auto* hair = portrait->child<Sprite>("avatar_hair");
    EXPECT_EQ(hair->imageName(), "avatar_hair_2_clr.png");
    EXPECT_EQ(hair->color(), Color::fromRgb(0xA8471C));
    EXPECT_TRUE(hair->isFlippedX());
    EXPECT_EQ(helmet->parent(), portrait.get());
}

TEST_F(AvatarTest, APortraitDoesWithoutMissingPicturesOrAPlayer) {
    // Far past the last hair, as the choices run from 0 to 8.
    player->setAvatarHair(99);
    auto* portrait = MOXPlayerNode::create(false);
    portrait->setAvatarHairWithHeadwear(false);
    EXPECT_FALSE(portrait->setupPlayerNodeForPlayer(nullptr));

    // The same portrait must still be usable after the refusal above.
    EXPECT_TRUE(portrait->setupPlayerNodeForPlayer(player));
    portrait->setAvatarHeadwear(nullptr);

    // The missing hair picture is logged, and the rest of the portrait is built all the same.
    EXPECT_EQ(portrait->children().size(), 20u);
    EXPECT_TRUE(logged("Could not find required asset for avatar hair render"));
}

TEST_F(AvatarTest, TheSkeletonFollowsThePlayersLooks) {
    player->setAvatarBeard(4);
    showAvatar();
    EXPECT_TRUE(skeleton->slotFrame("avatar_beard").texture);

    // Changed after the avatar is shown: the beard already there must go, not stay behind when the
    // new one has no picture.
    player->setAvatarBeard(99);
    player->setSkinColor("915639");
    EXPECT_FALSE(skeleton->slotFrame("avatar_beard").texture);

    avatar->setColor(Color::fromRgb(0xB3B3B3));
    EXPECT_EQ(skeleton->slotColor("avatar_head"), Color::fromRgb(0xB3B3B3));
    // The reset must bring back the skin colour set while the avatar was on show, not white or the
    // grey.
    avatar->resetColors();
    EXPECT_EQ(skeleton->slotColor("avatar_head"), Color::fromRgb(0x915639));
    // In sleeves and gloves, the arms show none of the player's colours.
    EXPECT_EQ(skeleton->slotColor("avatar_arm_left"), Color::fromRgb(0xFFFFFF));
}

// Draws each choice of each feature alone in both forms, then compares every portrait with every
// animated version of that feature. The features are independent of each other here, but a choice
// stays set on the player while later features are drawn, which is why all other parts are hidden.
TEST_F(AvatarTest, EveryChoiceOfFeatureLooksTheSameInThePortraitAndTheAnimatedAvatar) {
    struct Feature {
        const char* name;
        // The setter to call for a choice, from 0 up to `choices` - 1.
        bool (CPlayerData::*choose)(int);
        int choices;
        // The z orders to leave visible in the portrait; the slots below are their counterparts in
        // the skeleton.
        std::vector<int> portraitLayers;
        std::vector<std::string> skeletonSlots;
    };
    const Feature features[] = {
        {"hair", &CPlayerData::setAvatarHair, 9, {20, 21}, {"avatar_hair", "avatar_hair_render"}},
        {"beard", &CPlayerData::setAvatarBeard, 7, {10, 11}, {"avatar_beard", "avatar_beard_render"}},
        {"moustache", &CPlayerData::setAvatarMoustache, 7, {13, 14}, {"avatar_moustache", "avatar_moustache_render"}},
        {"nose", &CPlayerData::setAvatarNose, 7, {18, 19}, {"avatar_nose", "avatar_nose_render"}},
        {"eyes",
         &CPlayerData::setAvatarEyes,
         7,
         {15},
         {"avatar_eyes_base", "avatar_eyes_skin", "avatar_eyes_outline", "avatar_pupils"}},
        {"accessory", &CPlayerData::setAvatarAccessory, 10, {22}, {"avatar_accessory"}},
    };
    // Both files are written over for each choice, so their shapes must be read in the same pass.
    const auto portraitFile = files().writablePath("portrait.png");
    const auto skeletonFile = files().writablePath("skeleton.png");
    for (const Feature& feature : features) {
        std::vector<std::vector<bool>> drawn, animated;
        for (int choice = 0; choice < feature.choices; ++choice) {
            const std::string option = engine::format("%s %d", feature.name, choice);
            (player.get()->*feature.choose)(choice);

            Ref portrait = MOXPlayerNode::create(player, false, true);
            for (const auto& layer : portrait->children())
                layer->setVisible(std::ranges::count(feature.portraitLayers, layer->zOrder()) > 0);
            ASSERT_TRUE(captureToPng(*portrait, portrait->boundingBox(), portraitFile)) << option;

            Ref shown = MOXAvatarAnimationLayer::create(player);
            auto* bust = cast<SkeletonNode>(shown->children().front());
            // An empty attachment name clears a slot, which leaves only the feature's own slots to
            // draw.
            for (const auto& slot : bust->data().slots)
                if (!std::ranges::count(feature.skeletonSlots, slot.name)) bust->setAttachment(slot.name, "");
            // This area differs from the portrait's box in size and origin, which `shapeOn` evens
            // out by cutting to the bounds.
            ASSERT_TRUE(captureToPng(*shown, {-310, -300, 620, 790}, skeletonFile)) << option;

            // The animated eyes lie in a patch of skin, which closes over them to blink.
            const bool eyes = feature.name == std::string("eyes");
            drawn.push_back(shapeOn(portraitFile, eyes));
            animated.push_back(shapeOn(skeletonFile, eyes));
            // A choice may draw nothing, but then in both forms.
            EXPECT_EQ(drawn.back().empty(), animated.back().empty()) << option << " is drawn in only one of the two";
        }
        // Small parts come out coarse at this size, so each is held to being more like its own counterpart than
        // like any other choice's.
        for (int choice = 0; choice < feature.choices; ++choice) {
            const double own = likeness(drawn[choice], animated[choice]);
            EXPECT_GE(own, 0.5) << feature.name << " " << choice;
            // A likeness of 0.7 to its own counterpart fails if another choice reaches 0.72. A tie
            // passes, so `other` need not skip the choice itself.
            for (int other = 0; other < feature.choices; ++other)
                EXPECT_GE(own, likeness(drawn[choice], animated[other]))
                    << feature.name << " " << choice << " looks more like the animated " << other;
        }
    }
    EXPECT_EQ(takeProblems(), std::vector<std::string>{});
}

TEST_F(AvatarTest, EachMoodAnnouncesItsEndExactlyOnce) {
    int ends = 0;
    const auto listener = events().listen(EventName::kMatchEndAnimationCompleted, [&] { ++ends; });
    showAvatar();
    // Types 0 and 10 lie just outside the range 1 to 9 and must announce nothing.
    for (int type = 0; type <= 10; ++type) {
        ends = 0;
        avatar->playMatchEndAnimation(static_cast<animation_type>(type));
        // Waits well beyond the first announcement's turn, so that a second one would be counted
        // too.
        runSeconds(8);
        EXPECT_EQ(ends, type >= 1 && type <= 9 ? 1 : 0) << "type " << type;
    }
}

TEST_F(AvatarTest, ASecondReactionWaitsForTheFirstEveryTime) {
    showAvatar();
    // The second round shows that the waiting works again after it has been used once.
    for (int round = 0; round < 2; ++round) {
        avatar->playAvatarFeatureChangeAnimation(FeatureType::Hair);
        runSeconds(0.3);
        avatar->playCaptainSkillUpgradedAnimation();
        runSeconds(0.3);
        // At 0.6 seconds the first reaction still plays, though the second was asked for at 0.3;
        // by 1.3 seconds the second has taken over.
        EXPECT_EQ(skeleton->currentAnimation(1), "look_up");
        runSeconds(0.7);
        EXPECT_EQ(skeleton->currentAnimation(1), "upgraded");
        // Lets the second reaction run out, so that the next round starts with none playing.
        runSeconds(3);
    }
    avatar->playAvatarFeatureChangeAnimation(FeatureType::Eyes);
    // Changing the eyes starts no reaction: track 1 stays empty, while track 0 goes on idling.
    EXPECT_EQ(skeleton->currentAnimation(1), "");
    EXPECT_EQ(skeleton->currentAnimation(0), "idle");
}

} // namespace
