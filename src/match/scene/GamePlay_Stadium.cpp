/*
 * Loads, builds and drives what is seen and heard around the ball: the loader, the ground, the
 * actors, the celebrations and the crowd. showLoader asks for the files ahead of time, and
 * setupStadium then builds the nodes from the same names. The ground is made of a back and a front
 * layer with the stadium's skeleton between them, so that MOXGameType can mirror the two layers
 * without turning the stadium. The methods for speed, pause and reset use the actors unchecked and
 * so must come after setupStadium.
 */
#include "framework/SettingKeys.h"
#include "framework/screens/KZScreensManager.h"
#include "framework/support/Labels.h"
#include "match/actors/SpineSlotColoring.h"
#include "match/scene/GamePlayInternals.h"
#include "skeleton/SkeletonData.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;
using namespace MatchScene;

namespace {

constexpr const char* kFootworkIndicator = "Stadium/GRAPHIC_Footwork_Indicator.png";
/// The loader's node, and the name of what the tour records while it shows.
constexpr const char* kLoaderName = "match_loader";

/// From the centre of the screen.
constexpr Vec2 kFieldOffset{0, -439};
constexpr Vec2 kSightScreenOffset{0, 203};
constexpr Vec2 kFlairIndicatorOffset{0, -390};
constexpr Vec2 kBowlersStumpsOffset{0, 11};

// Where one fielder stands and how large he is drawn.
struct FieldingPosition {
    /// As the bowler's animation names it.
    std::string_view m_strName;
    // Smaller for a man farther away: 0.25 at long on against 0.6 at mid on.
    float m_fScale;
    Vec2 m_offset;
};
// The index is shared: m_fielders and the appeal delays in MOXGameType use the same order, so a
// change here must be made there too.
constexpr std::array<FieldingPosition, 3> kFieldingPositions{{
    {"midOffFielder", 0.5f, {320, 40}},
    {"midOnFielder", 0.6f, {-370, 15}},
    {"longOnFielder", 0.25f, {0, 74}},
}};

constexpr float kSecondQuackSeconds = 0.4f;

template <class T>
T* addAtCentre(Node* a_ptrParent, T* a_ptrNode, Vec2 a_offset = {}, int a_iZ = 0) {
    // The offset counts from the parent's centre. In a parent of 1000 by 600, an offset of {0,
    // 203} gives {500, 503}.
    if (a_ptrNode) a_ptrNode->setPosition(a_ptrParent->size().centre() + a_offset);
    a_ptrParent->addChild(a_ptrNode, a_iZ);
    return a_ptrNode;
}

template <class T>
T* add(Node* a_ptrParent, T* a_ptrNode, int a_iZ = 0) {
    a_ptrParent->addChild(a_ptrNode, a_iZ);
    return a_ptrNode;
}

} // namespace

void GamePlay::showLoader() {
    // What the match loads, as the tour recorded it; and what depends on this match: its ground, its ball, its hit
    // buttons and each man's face and items, for whenever he comes in to bat or on to bowl.
    assets().prefetchScreen(m_ptrLoaderAssets, kLoaderName);
    assets().prefetchNext(m_ptrLoaderAssets, kLoaderName);
    Ball::prefetch(m_ptrLoaderAssets, match().getBallColour());
    // These names must match the ones that setupStadium puts together, or the files read ahead
    // would not be the ones it uses.
    for (const std::string& picture :
         {"Stadium/" + match().getStadiumFieldAsset(), "Stadium/" + match().getStadiumSightScreenAsset(),
          "Stadium/Bowling_" + match().getStadiumStumpsAsset()})
        assets().prefetch(m_ptrLoaderAssets, AssetKind::Picture, picture);
    for (const std::string& picture : HitButtons::picturesFor(match().getButtonForLevel()))
        assets().prefetch(m_ptrLoaderAssets, AssetKind::Picture, picture);
    // The items selected now are asked for on their own, besides those of each player below.
    for (const auto& [item, index] : Batsman::selectedItems())
        assets().prefetch(m_ptrLoaderAssets, AssetKind::ItemSheet,
                          SpineSlotAttachments::prefetchName(item, index, e_SpineType::Batsman));
    // Both teams, since either may bat or bowl before the match is over. A team or a record that
    // is missing is passed over.
    for (const Team* team : {people().getBattingTeam(), people().getBowlingTeam()}) {
        if (!team) continue;
        for (const auto& player : team->getBatsmenList()) {
            const CPlayerData* record = player->getPlayerDataModel();
            if (!record) continue;
            MOXPlayerNode::readPicturesAhead(*record, false, false);
            for (const auto& [item, index] : Batsman::itemsOf(*record))
                assets().prefetch(m_ptrLoaderAssets, AssetKind::ItemSheet,
                                  SpineSlotAttachments::prefetchName(item, index, e_SpineType::Batsman));
            // The same man needs a second set: the name of a sheet depends on the skeleton, so his
            // items as a batsman do not serve him as a bowler.
            for (const auto& [item, index] : Bowler::itemsOf(*record))
                assets().prefetch(m_ptrLoaderAssets, AssetKind::ItemSheet,
                                  SpineSlotAttachments::prefetchName(item, index, e_SpineType::Bowler));
        }
    }
    auto* loader = MOXSkeletonAnimation::create("ShellBackground.json", "ShellBackground.atlas");
    // The files have been asked for by now, so without a skeleton only the picture is missing, and
    // m_ptrLoader stays unset.
    if (!loader) return;
    loader->setName(kLoaderName);
    loader->setAnimation(0, "animation", true);
    loader->addChild(Sprite::create("LOGO_MOX2_Loader.png"));
    // While this is set, pauseButtonPressed refuses to pause.
    m_ptrLoader = addAtCentre(this, loader, {}, SceneZ::kLoader);
}

void GamePlay::removeLoader() {
    if (Node* loader = std::exchange(m_ptrLoader, nullptr)) loader->removeFromParent();
}

// Everything that any ball may need is loaded here, so that no file is read while one is in play.
void GamePlay::setupStadium() {
    // The five children go in with the same z, so the order of adding is what sets them apart:
    // background, fireworks, back layer, stadium, front layer.
    Node* ground = add(this, Layer::create(), SceneZ::kStadium);
    m_ptrBackground = addAtCentre(ground, MOXSkeletonAnimation::create("Background.json", "Stadium/Background.atlas"));
    m_ptrBackground->setAnimation(0, "background_loop", true);
    m_ptrSkyFireworks =
        addAtCentre(ground, MOXSkeletonAnimation::create("ani_skyfireworksSpine.json", "ani_skyfireworksSpine.atlas"));
    // Holds the field's picture apart from the front layer, because the stadium stands between the
    // two and is not mirrored with them.
    m_ptrStadiumBack = add(ground, Layer::create());
    m_ptrStadium = addAtCentre(ground, MOXSkeletonAnimation::create("stadium.json", "Stadium/stadium.atlas"));
    m_ptrStadium->setSkin("stadium_end_01");
    m_ptrStadiumFront = add(ground, Layer::create());

    addAtCentre(m_ptrStadiumBack, Sprite::create("Stadium/" + match().getStadiumFieldAsset()), kFieldOffset);

    // The actors, stumps and sight screen share this layer, so one change of its scale mirrors
    // them together. The FieldZ values order them within it.
    Node* field = m_ptrStadiumFront;
    addAtCentre(field, Sprite::create("Stadium/" + match().getStadiumSightScreenAsset()), kSightScreenOffset);
    m_ptrFlairIndicator = addAtCentre(field, Sprite::create(kFootworkIndicator), kFlairIndicatorOffset);
    // Invisible until showHideFlairIndicator fades it in for a striker who may play a flair shot.
    m_ptrFlairIndicator->setOpacity(0);
    m_ptrUmpire = add(field, Umpire::create(match().getBallColour()), FieldZ::kUmpire);
    addAtCentre(field, Sprite::create("Stadium/Bowling_" + match().getStadiumStumpsAsset()), kBowlersStumpsOffset,
                FieldZ::kBowlersStumps);
    setupAllFielders();
    m_ptrBowler = add(field, Bowler::create(), FieldZ::kBowler);
    m_ptrBowler->colorBowler();
    m_ptrBall = add(field, Ball::create(match().getBallColour()), FieldZ::kBall);
    m_ptrBatsman = add(field, Batsman::create(e_BatsmanType::Match), FieldZ::kBatsman);
    m_ptrStumps = addAtCentre(field, Stumps::create(), {}, FieldZ::kStumps);
    batsmanChanged();

    m_ptrScoreAnimator = add(this, ScoreResultAnimator::create(), SceneZ::kScoreAnimator);
    m_ptrDuck = addAtCentre(this, MOXSkeletonAnimation::create("duck.json", "duck.atlas"), {}, SceneZ::kDuck);
    // The duck is built now and merely hidden, ready for checkDuck.
    removeDuck();
}

void GamePlay::setupAllFielders() {
    // Each fielder takes the position with his own index, so m_fielders must not be longer than
    // kFieldingPositions.
    for (std::size_t i = 0; i < m_fielders.size(); ++i) {
        m_fielders[i] = add(m_ptrStadiumFront, Fielder::create(kFieldingPositions[i].m_fScale));
        // A fielder stands at the centre of his own window-sized layer.
        m_fielders[i]->setPosition(kFieldingPositions[i].m_offset);
    }
    recolorAllFielders();
}

void GamePlay::recolorAllFielders() {
    for (Fielder* fielder : m_fielders) fielder->colorFielder();
}

void GamePlay::resetAllFielders() {
    for (Fielder* fielder : m_fielders) fielder->setToDefaultPose();
}

void GamePlay::fielderCrouchEvent(const std::string& a_strEvent) {
    engine::log("bowler fired fielder crouch event: %s", a_strEvent.c_str());
    // The event's ending names the man: one that ends in "midOnFielder" makes fielder 1 crouch. No
    // name is the ending of another, so at most one man answers, and an unknown name is just
    // logged.
    for (std::size_t i = 0; i < m_fielders.size(); ++i)
        if (a_strEvent.ends_with(kFieldingPositions[i].m_strName)) crouchFielderAtPosition(i);
}

void GamePlay::crouchFielderAtPosition(std::size_t a_uPosition) {
    m_fielders[a_uPosition]->playFielderAnimation("Crouch");
}

void GamePlay::resetActors() {
    m_ptrBowler->resetBowlerAnimation();
    m_ptrBatsman->resetBatsmanAnimation();
    m_ptrUmpire->resetUmpireAnimation();
    setStumps();
}

void GamePlay::setStumps() {
    // Once the innings is over the stumps stay as they are, so a wicket that ended it remains on
    // view.
    if (!m_bInningsCompleted) m_ptrStumps->resetStumps();
}

// Sets one speed for everything that moves, so that actors and ball stay in step. Zero freezes the
// skeletons.
void GamePlay::resetSpineSpeeds(float a_fScale) {
    m_ptrBatsman->setTimeScale(a_fScale);
    m_ptrBowler->setTimeScale(a_fScale);
    m_ptrUmpire->setTimeScale(a_fScale);
    m_ptrStumps->setTimeScale(a_fScale);
    m_ptrScoreAnimator->setTimeScale(a_fScale);
    for (Fielder* fielder : m_fielders) fielder->setTimeScale(a_fScale);
    for (auto* skeleton : {m_ptrBackground, m_ptrSkyFireworks, m_ptrStadium, m_ptrDuck})
        skeleton->setTimeScale(a_fScale);
    // The ball moves by frames and not by a skeleton's time scale, so it has its own way to change
    // speed.
    m_ptrBall->changeFrameRateForSpeedFactor(a_fScale);
}

std::vector<Node*> GamePlay::pausableNodes() const {
    // The stumps, the duck and the scenery are not in this list; a pause stops them through their
    // time scale alone.
    std::vector<Node*> nodes{m_ptrTimeline, m_ptrBatsman, m_ptrBowler, m_ptrUmpire, m_ptrBall, m_ptrScoreAnimator};
    nodes.insert(nodes.end(), m_fielders.begin(), m_fielders.end());
    return nodes;
}

void GamePlay::pauseAllSelectors() {
    for (Node* node : pausableNodes()) node->pause();
    // Reaches the skeletons that pausableNodes leaves out. The speed chosen for automatic play
    // stays in the controller, untouched.
    resetSpineSpeeds(0.0f);
}

void GamePlay::resumeAllSelectors() {
    for (Node* node : pausableNodes()) node->resume();
    // Goes back to the controller's scale and not to 1, so a match paused at x4 resumes at x4.
    resetSpineSpeeds(controller().getAutoPlayTimeScale());
}

/// The umpire's signal and the crowd's answer to a boundary or a wicket.
void GamePlay::celebrate(int a_iResult) {
    // Results from 0 to 3 match neither branch and pass without a celebration.
    if (a_iResult == 4) {
        m_ptrUmpire->playUmpireAnimation("four");
        m_ptrStadium->setAnimation(0, "small_celebration");
        playCheerOnFour();
    } else if (a_iResult == 6 || a_iResult == kWicket) {
        // A six and a wicket share the large celebration, but the flames take the colours of the
        // side that gains: the batting team for a six, the bowling team for a wicket.
        const bool six = a_iResult == 6;
        m_ptrUmpire->playUmpireAnimation(six ? "six" : "out");
        const CTeamData& team = *(six ? people().getBattingTeam() : people().getBowlingTeam())->getTeamDataModel();
        for (const auto& [part, colour] : {std::pair{"flames_color_01", team.getEffectsColour1()},
                                           std::pair{"flames_color_02", team.getEffectsColour2()}})
            controller().getSpineColouringUtilityObject()->tintPartWithColor(m_ptrStadium, e_SkeletonType::Flames, part,
                                                                             convertToColorFromHEX(colour));
        m_ptrStadium->setToSetupPose();
        m_ptrStadium->setAnimation(0, "large_celebration");
        // A wicket gets no cheer here, because MOXGameType plays one when the ball hits the
        // batsman or the stumps.
        if (six) playCheerOnSix();
    }
}

void GamePlay::playSkyFireworks() {
    m_ptrSkyFireworks->setAnimation(0, "sky_fireworks");
}

void GamePlay::checkDuck() {
    // Reads the man on strike, so it must run before the next batsman takes his place.
    if (people().getOnStrikeBatsman()->getBatsmanStats()->getRunsScored() != 0) return;
    m_ptrDuck->setVisible(true);
    m_ptrDuck->setAnimation(0, "animation");
    const auto soundDuck = [] { sounds().playSoundEffect("quack"); };
    soundDuck();
    // The same sound again 0.4 seconds later, making two quacks.
    later(kSecondQuackSeconds, soundDuck);
}

void GamePlay::removeDuck() {
    // Hidden, not removed: the skeleton serves the next duck, and resetSpineSpeeds goes on using
    // the pointer.
    m_ptrDuck->setVisible(false);
}

void GamePlay::playBackgroundMusic() {
    sounds().resumeBgMusic();
    // With music switched off in the settings, nothing new is started.
    if (!settings().flag(SettingKey::kIsMusic, true)) return;
    // The volume goes back to full only when nothing is playing, so music that is already running
    // keeps its level.
    if (!sounds().isBackgroundMusicPlaying()) audio().setMusicVolume(1.0f);
    sounds().playBackgroundMusic(match().getAmbientSoundEffect() + ".ogg", kAmbienceFadeSeconds);
}

void GamePlay::playCrowdSound(const std::string& a_strSound) {
    // Fast track gets through a ball every 0.2 seconds, and crowd sounds would pile up. The cheers
    // and the appeal all come through here.
    if (!isFastTrack()) sounds().playSoundEffect(a_strSound);
}

void GamePlay::playCheer() {
    playCrowdSound(match().getCheerSoundEffect());
}

void GamePlay::playCheerOnFour() {
    playCrowdSound(match().getCheerOnFourSoundEffect());
}

void GamePlay::playCheerOnSix() {
    playCrowdSound(match().getCheerOnSixSoundEffect());
}

void GamePlay::playAppeal() {
    playCrowdSound("appeal");
}
