/*
 * Tests the animated figures of a match by putting them in an empty scene, running frames and
 * reading bones, animation names, textures and events. A match is started and its openers and
 * bowler are chosen beforehand, because the actors take their players from it. Positions are
 * brought to the same origin as the ball flights, so that bat and hand can be measured against the
 * ball. Every test must end with no problem left unclaimed, which TearDown checks.
 */
#include <thread>

#include "framework/KZSoundManager.h"
#include "match/MatchTest.h"
#include "match/actors/Batsman.h"
#include "match/actors/Bowler.h"
#include "match/actors/Fielder.h"
#include "match/actors/ScoreResultAnimator.h"
#include "match/actors/Stumps.h"
#include "match/delivery/HittingMatrix.h"
#include "vector_animation/SequenceData.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Actors alone in a scene, during a match that has its openers and a bowler.
class Actors : public MatchTest {
protected:
    Actors() {
        KZSoundManager::sharedManager()->switchSoundEffects(false);
        start();
        people().selectOpeners(0, 1);
        people().selectNextBowler(8);
        // An empty node takes the place of whatever scene was up, so nothing but the actors added
        // by a test is in it.
        director().replaceScene(Node::create());
        runFrames(1);
    }

    // A test that provokes a problem on purpose has to take it itself before it ends.
    void TearDown() override { EXPECT_THAT(takeProblems(), IsEmpty()); }

    template <class T>
    static T* onStage(T* actor) {
        scene()->addChild(actor);
        return actor;
    }

    static std::string playing(const Actor* actor) { return actor->getSkeleton()->currentAnimation(0); }

    /// From the centre of the window, as the ball's positions are.
    static Vec2 boneOf(const Actor* actor, const std::string& bone) {
        // Half the actor's size is taken off to move the origin to the centre. A bone that does
        // not exist makes value() throw, which fails the test instead of giving a false position.
        return actor->getSkeleton()->toScene(actor->getSkeleton()->bonePosition(bone).value()) - actor->size().centre();
    }

    static Vec2 ballAt(const std::string& sequence, int frame) {
        // Searches the files in turn for the flight of this name and reads its last layer, then
        // shifts the point by 1024 each way to the centre. A frame beyond the keys throws, as does
        // a name found nowhere.
        for (const char* file : {"BOWLING_fast", "BOWLING_medium", "BOWLING_slow", "SHOT_RESULTS_ones",
                                 "SHOT_RESULTS_FLAMING_sixes", "SHOT_RESULTS_outs"})
            for (const Sequence& flight :
                 SequenceData::load(format("engine_ball_flights_%s_white.gaf", file))->sequences)
                if (const auto& keys = flight.layers.back().keys; flight.name == sequence)
                    return Vec2{keys.x.at(frame), keys.y.at(frame)} - Vec2{1024, -1024};
        throw std::runtime_error("no flight " + sequence);
    }

    static std::vector<Ref<Dictionary>> deliveries() {
        const auto all = parseJSONFileAsArray("HittingMatrix.json")->all<Dictionary>();
        // Copied into references of their own, so the entries stay alive while the test goes on
        // using them.
        return {all.begin(), all.end()};
    }
};

TEST_F(Actors, TheBatMeetsTheBallWhichFliesOnFromThereWhateverTheTiming) {
    // Where the ball is when each stroke meets it. A stroke listed under several deliveries keeps
    // the last one's point, which is enough because each has been checked against the start of the
    // same flight.
    std::map<std::string, Vec2> contacts;
    for (const auto& delivery : deliveries()) {
        const Vec2 arrival = ballAt(delivery->text("BALL_CODE"), delivery->integer("BALL_TO_BAT"));
        // The list decides which flight to look up: a stroke in GROUND is tried with _one after
        // its name, one in LOFTED with _six.
        for (const auto& [list, result] :
             {std::pair{"GROUND", "_one"}, {"LOFTED", "_six"}, {"LOFTED_STYLISH", "_six"}, {"BAD_TIMING", "_out"}})
            for (const auto& stroke : *delivery->array(list)) {
                EXPECT_LT((ballAt(textOf(stroke) + result, 0) - arrival).length(), 2) << textOf(stroke);
                contacts[textOf(stroke)] = arrival;
            }
    }

    Batsman* batsman = onStage(Batsman::create());
    for (const auto& [stroke, ball] : contacts)
        for (const auto& [framesOff, result] : {std::pair{0, 6}, {-1, 4}, {2, 3}, {-4, 1}, {4, 1}, {-5, W}, {5, W}}) {
            batsman->playStanceAnimation(false);
            runSeconds(0.6);
            batsman->playShotAnimation(stroke, result, framesOff < 0);
            // The later the tap, the less time is left to contact: a perfect tap waits 12 frames,
            // one 5 frames early 22 and one 5 frames late only 2.
            runFrames(2 * (6 - framesOff));
            // A point on the blade 65 per cent of the way from its shoulder to its toe.
            const Vec2 middle = boneOf(batsman, "bat_shoulder") * 0.35F + boneOf(batsman, "bat_toe") * 0.65F;
            EXPECT_LT((middle - ball).length(), 12) << stroke << ", " << framesOff << " frames off";
        }
}

TEST_F(Actors, EveryActionThrowsOnceFromWhereTheFlightsBeginWithEitherArm) {
    Bowler* bowler = onStage(Bowler::create());
    // References to live counters, so they change as the frames run below.
    const int& throws = count(MatchEvent::kBowlerThrownBall);
    const int& stances = count(MatchEvent::kBatsmanStance);
    std::set<std::string> crouches;
    listen(MatchEvent::kFielderCrouch, [&](Object* data) { crouches.insert(textOf(data)); });

    int bowled = 0;
    for (const char* style : {"Fast", "FastReverseSwing", "Medium", "Slow", "FingerSpin", "WristSpin"})
        for (const bool otherArm : {false, true}) {
            bowler->setBowlerPosition(otherArm);
            // The other arm is the same figure mirrored, which is why r_hand is read for both.
            bowler->setScaleX(otherArm ? -1 : 1);
            bowler->setTimeScale(1);
            bowler->playBowlerAnimation(style, "white");
            // Runs until a throw raises the counter above bowled. The limit of 300 frames ends the
            // wait for an action that never throws, and the checks after it then fail.
            for (int frame = 0; throws == bowled && frame < 300; ++frame) runFrames(1);
            EXPECT_EQ(stances, ++bowled) << style;
            runFrames(1);
            EXPECT_LT((boneOf(bowler, "r_hand") - ballAt("3101", 0)).length(), 14) << style;
            // Hurries through the rest of the action, eight seconds' worth in one, to show that it
            // does not throw a second time.
            bowler->setTimeScale(8);
            runSeconds(1);
            EXPECT_EQ(throws, bowled) << style;
        }
    // The set drops repeats and sorts by name, so the order expected here is alphabetical and not
    // that of the events.
    EXPECT_THAT(crouches,
                ElementsAre("react_crouch_longOnFielder", "react_crouch_midOffFielder", "react_crouch_midOnFielder"));
}

TEST_F(Actors, TheBowlerGoesBackToHisWaitAtOnceEvenFromAnAppeal) {
    Bowler* bowler = onStage(Bowler::create());
    // Kept as the name to return to, since the wait has to be the same one and not merely some
    // wait.
    const std::string wait = playing(bowler);
    EXPECT_TRUE(wait.ends_with("_wait")) << wait;
    bowler->playAppealAnimation(0);
    runFrames(2);
    ASSERT_EQ(playing(bowler), "Out_Appeal");
    // No frame is run between this call and the check, so the change has to happen within the
    // call.
    bowler->resetBowlerAnimation();
    EXPECT_EQ(playing(bowler), wait);
}

TEST_F(Actors, ABatsmanOutWhileCelebratingIsBusyUntilTheNextManHasTakenGuard) {
    Batsman* batsman = onStage(Batsman::create());
    const int& walkOffs = count(MatchEvent::kBatsmanWalkedOff);
    std::vector<std::string> completed;
    listen(MatchEvent::kBatsmanCompletedAnimation, [&] { completed.push_back(playing(batsman)); });

    // The celebration starts first, so that the dismissal has to break into it.
    events().dispatch(MatchEvent::kBatsmanScoredFifty);
    batsman->playGotOutAnimation(0);
    // Runs until he is no longer busy, or for at most 900 frames if he never is.
    for (int frame = 0; batsman->getIsAnimationRunning() && frame < 900; ++frame) runFrames(1);
    EXPECT_EQ(walkOffs, 1);
    // One entry only: neither the celebration cut short nor the walk off may report completion, or
    // play could resume before the new man is ready.
    EXPECT_THAT(completed, ElementsAre("stance_taking_guard"));
}

TEST_F(Actors, AFlairStepEndsWhereTheStrokeIsPlayedFrom) {
    Batsman* batsman = onStage(Batsman::create());
    std::map<e_BatsmanStepped, float> offsets;
    // The test does not choose which way he steps, so it plays enough balls to meet all three
    // cases; the comparison at the end fails if one never came up.
    for (int ball = 0; ball < 24; ++ball) {
        batsman->setBatsmanToDefaultPose();
        batsman->playStanceAnimation(true);
        runSeconds(0.5);
        // Taken once the step has had half a second, to be compared with the first frame of the
        // stroke: a stroke starting from the usual place would make him jump.
        const Vec2 stepped = boneOf(batsman, "hip");
        batsman->playShotAnimation("pull", 6, true);
        runFrames(1);
        EXPECT_LT((boneOf(batsman, "hip") - stepped).length(), 4);
        offsets[batsman->getBatsmanStepping()] = batsman->getSkeleton()->position().x - batsman->width() / 2;
    }
    using enum e_BatsmanStepped;
    EXPECT_EQ(offsets, (std::map<e_BatsmanStepped, float>{{Left, -78}, {Right, 179}, {None, 0}}));
}

TEST_F(Actors, EveryItemHasItsPicturesAndAMissingOneChangesNothing) {
    SkeletonNode* batsman = onStage(Batsman::create())->getSkeleton();
    SkeletonNode* bowler = onStage(Bowler::create())->getSkeleton();
    const SpineSlotAttachments items;
    for (int style = 0; style <= 8; ++style) {
        for (const char* item : {"Batsman_Beard", "Batsman_Moustache"})
            EXPECT_TRUE(items.setItemAttachmentInSpine(item, style, e_SpineType::Batsman, batsman));
        for (const char* item : {"Bowler_Hair", "Bowler_Beard", "Bowler_Moustache"})
            EXPECT_TRUE(items.setItemAttachmentInSpine(item, style, e_SpineType::Bowler, bowler));
    }

    std::set<Texture*> blades;
    for (const int bat : {0, 1, 2, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 55, -1}) {
        // Ten of these twelve numbers have pictures, while 55 and -1 must be refused.
        EXPECT_EQ(items.setItemAttachmentInSpine("Bat", bat, e_SpineType::Batsman, batsman), bat != 55 && bat != -1);
        // A refused bat leaves the blade as it was and adds no new texture, so ten entries mean
        // ten different blades and no change from the two refusals.
        blades.insert(batsman->slotFrame("blade").texture);
    }
    EXPECT_EQ(blades.size(), 10);
}

TEST_F(Actors, AnItemsPicturesAreCopiedOutOfItsSheetAndTheTorsoHasNamesOfItsOwn) {
    // Written before the attachments object is made, so that it works from this table. It sends
    // one blade picture to the blade and to two views of the torso.
    writeSave("spineSlotAttachments.json", R"({"batsman": {"items": {"Bat": ["blade", "Torso_Base"]}, "slots": {
        "blade": {"face": "bat_01_blade_face"},
        "Torso_Base": {"Torso_Base_45": "bat_01_blade_face", "Torso_Base_315": "bat_01_blade_face"}}}})");
    const SpineSlotAttachments items;
    SkeletonNode* batsman = onStage(Batsman::create())->getSkeleton();
    ASSERT_TRUE(items.setItemAttachmentInSpine("Bat", 1003, e_SpineType::Batsman, batsman));

    const Frame face = batsman->slotFrame("blade");
    ASSERT_TRUE(face);
    EXPECT_EQ(face.pixels, Rect({}, face.texture->pixelSize())) << "a picture of its own, not a part of the sheet";
    // The two torso pictures are looked for under names of their own and reported as missing,
    // although the bat itself was put on. Taking the problems here also leaves none for TearDown.
    EXPECT_THAT(takeProblems(), testing::UnorderedElementsAre(HasSubstr("item_outfit1003_torso_base_45_m.png"),
                                                              HasSubstr("item_outfit1003_torso_base_315_m.png")));
}

TEST_F(Actors, ItemsPrefetchedArePutOnWithoutReadingTheirSheetsAndLookTheSame) {
    ASSERT_TRUE(graphicsForCapture());
    const Actor::Items worn{{"Bat", 1003}, {"Batsman_Beard", 4}, {"Batsman_Moustache", 2}};
    const auto dressed = [&](bool cutAhead) {
        SpineSlotAttachments items;
        if (cutAhead) {
            for (const auto& [item, index] : worn) {
                // Waits for each sheet to be ready before going on, so that dressing him cannot
                // overtake the worker.
                const AssetHandle handle =
                    assets().prefetch(nullptr, AssetKind::ItemSheet,
                                      SpineSlotAttachments::prefetchName(item, index, e_SpineType::Batsman));
                while (!handle.isReady()) std::this_thread::yield();
            }
        }
        Batsman* batsman = onStage(Batsman::create());
        // Counted after the batsman is made, so that the files he needs for himself are left out.
        const int reads = files().readCount();
        for (const auto& [item, index] : worn)
            EXPECT_TRUE(items.setItemAttachmentInSpine(item, index, e_SpineType::Batsman, batsman->getSkeleton()));
        // The count must stay the same when the sheets were cut ahead and must change when they
        // were not.
        EXPECT_EQ(files().readCount() == reads, cutAhead) << "only a sheet not cut ahead is read as he puts it on";
        const Image shot = director().screenshot().value();
        // He leaves the scene, so the next picture shows only the next batsman.
        batsman->removeFromParent();
        return shot.pixels;
    };
    const auto cutAhead = dressed(true);
    // Compared inside EXPECT_TRUE, so that a difference does not print two whole pictures of
    // pixels.
    EXPECT_TRUE(cutAhead == dressed(false));
}

TEST_F(Actors, TintingSkipsASlotThatTheSkeletonLacks) {
    Fielder* fielder = onStage(Fielder::create(1));
    fielder->colorFielder();
    onStage(Bowler::create())->colorBowlerSkin();
    onStage(Batsman::create())->updateBatsmanColorAndItems();
    // The game's own colour table names only slots that these three figures have.
    EXPECT_FALSE(logged("slot not found"));

    // The slot feather is not on the skeleton and comes first, so the cap is tinted only if the
    // missing slot is passed over and not taken as the end of the list.
    writeSave("spineSlotColoring.json", R"({"fielder": {"cap": ["feather", "cap"]}})");
    SpineSlotColoring().tintPartWithColor(fielder->getSkeleton(), e_SkeletonType::Fielder, "cap", kGrey);
    // The tint has to outlast a return to the default pose.
    fielder->setToDefaultPose();
    EXPECT_EQ(fielder->getSkeleton()->slotColor("cap"), kGrey);
    EXPECT_TRUE(logged("slot not found"));
}

TEST_F(Actors, TheStumpsFlyByThePaceOfTheBall) {
    Stumps* stumps = onStage(Stumps::create());
    // One delivery from each band of codes: the thousands digit goes with slow, medium and fast in
    // turn.
    for (const auto& [code, animation] : {std::pair{1222, "slow"}, {2101, "medium"}, {3101, "fast"}}) {
        stumps->playStumpsAnimation(controller().getHittingMatrixModel()->getBallDataObjectForBowlCode(code));
        EXPECT_EQ(playing(stumps), animation);
    }
}

TEST_F(Actors, EachBannerCompletesOnceUnlessTheInningsIsSimulated) {
    auto* animator = onStage(ScoreResultAnimator::create());
    animator->setTimeScale(8);
    std::vector<int> completed;
    // A sending without a number would be recorded as -1 and so fail the comparison.
    listen(MatchEvent::kScoreAnimationCompleted, [&](Object* data) { completed.push_back(unbox<int>(data, -1)); });
    const auto show = [&](int banner) {
        completed.clear();
        animator->playHUDScoreAnimation(static_cast<e_HUD_Spine_Animation>(banner));
        // At eight times the speed this covers four seconds of banner.
        runSeconds(0.5);
        EXPECT_FALSE(animator->isAnimationRunning());
        return completed;
    };

    constexpr int kNone = static_cast<int>(e_HUD_Spine_Animation::None);
    // None closes the enumeration, so counting up to it covers each banner before it, and each
    // must report its own number once.
    for (int banner = 0; banner < kNone; ++banner) EXPECT_THAT(show(banner), ElementsAre(banner));
    EXPECT_THAT(show(kNone), IsEmpty());
    controller().setInningsType(innings_type::Simulated);
    EXPECT_THAT(show(0), IsEmpty());
}

} // namespace
