/*
 * Puts the match scene's controls on screen and answers them: the hit buttons, the speed button of
 * automatic play, the pause button and the two HUD plates. A tap, or a key that stands for a hit
 * button, ends in tapButtonPressed, which turns the side of the screen into the batsman's side and
 * hands it to the ball; sightBall reads the same state without changing it. While m_ptrPauseMenu
 * is set the match counts as paused, and pausing and resuming undo each other step by step. The
 * setup methods must run first, since most of the others use the nodes unchecked; the key handlers
 * and pauseButtonPressed test m_bSetUp for that reason.
 */
#include "framework/widgets/KZMenuItemSprite.h"
#include "match/scene/GamePlayInternals.h"
#include "match_ui/hud/MOXTutorialOverlayLayer.h"
#include "match_ui/pause/MOXPauseMenu.h"

using namespace engine;
using namespace MatchScene;

namespace {

constexpr float kControlsFadeSeconds = 0.5f;
constexpr float kControlsSlideSeconds = 0.5f;
/// A fraction of the screen's height.
constexpr float kPauseButtonTop = 0.84f;

// One step of automatic play's speed: the time scale, and the picture that the button shows while
// it is in force.
struct Speed {
    float m_fScale;
    const char* m_strImage;
};
// Keep the scales in rising order: autoPlaySpeedButtonPressed looks for the next one with a binary
// search.
constexpr std::array<Speed, 3> kSpeeds{{
    {2, "BTN_auto_play_speed_x2.png"},
    {4, "BTN_auto_play_speed_x4.png"},
    {8, "BTN_auto_play_speed_x8.png"},
}};

/// `a_at` is in fractions of the screen.
MenuItem* pin(MenuItem* a_ptrItem, const char* a_strName, Vec2 a_anchor, Vec2 a_at) {
    const Rect screen = director().visibleRect();
    a_ptrItem->setName(a_strName);
    a_ptrItem->setAnchor(a_anchor);
    // The visible area need not start at zero, so its origin is added. With a height of 1000, an
    // a_at.y of 0.84 lands 840 from the origin.
    a_ptrItem->setPosition(screen.origin + screen.size.at(a_at.x, a_at.y));
    return a_ptrItem;
}

} // namespace

void GamePlay::setupControls() {
    m_ptrTapMenu = HitButtons::create(match().getButtonForLevel(),
                                      [this](MenuItem* a_ptrButton) { tapButtonPressed(a_ptrButton); });
    // Transparent until showHideTapMenu fades the buttons in.
    m_ptrTapMenu->setOpacity(0);
    addChild(m_ptrTapMenu, SceneZ::kHitButtons);

    // Every speed's picture is loaded now and held in m_preloaded, so that a change of speed
    // during play need not wait for a file.
    for (const Speed& speed : kSpeeds) m_preloaded.emplace_back(textures().load(speed.m_strImage));
    m_ptrSpeedButton =
        pin(KZMenuItemSprite::create([this] { autoPlaySpeedButtonPressed(); }, Sprite::create(kSpeeds[0].m_strImage)),
            "auto_play_speed", anchor::kBottomRight, anchor::kBottomRight);
    m_ptrSpeedButton->setVisible(false);
    addChild(Menu::create({m_ptrSpeedButton}), SceneZ::kSpeedButton);
}

void GamePlay::setupInGamePauseButton() {
    MenuItem* button = KZMenuItemSprite::create([this] { pauseButtonPressed(); }, "btn_PAUSE.png");
    m_ptrPauseButtonMenu = Menu::create({pin(button, "pause", anchor::kTopRight, {1, kPauseButtonTop})});
    // The tutorial hides the button, and pauseButtonPressed refuses to pause there as well, which
    // also covers the Back key.
    m_ptrPauseButtonMenu->setVisible(!controller().getIsTutorialMode());
    addChild(m_ptrPauseButtonMenu, SceneZ::kPauseButton);
}

namespace {

struct PlateImages {
    const char* m_strScore;
    const char* m_strOvers;
};

/// The pictures of the two HUD plates, which also open the pause menu, for the kind of HUD.
PlateImages setPauseButtonTextures(hud_type a_eType) {
    switch (a_eType) {
        case hud_type::Standard: break;
    }
    return {"HUD/HUD_standard_batting.png", "HUD/HUD_standard_bowling.png"};
}

} // namespace

void GamePlay::setupHUD() {
    // Both plates get the pause callback; which of them answers is settled by setEnabled below.
    const auto createPlate = [this](const char* a_strImage, const char* a_strName, Vec2 a_corner) {
        return pin(MenuItem::create([this] { pauseButtonPressed(); }, Sprite::create(a_strImage)), a_strName, a_corner,
                   a_corner);
    };
    const PlateImages plates = setPauseButtonTextures(match().getLevelHudType());
    MenuItem* scorePlate = createPlate(plates.m_strScore, "hud_score", anchor::kTopLeft);
    MenuItem* oversPlate = createPlate(plates.m_strOvers, "hud_overs", anchor::kTopRight);
    scorePlate->setEnabled(false);
    oversPlate->setEnabled(!controller().getIsTutorialMode());

    // A second call replaces the plates instead of stacking new ones on the old. On the first call
    // there is nothing to remove.
    if (m_ptrHUDPlates) m_ptrHUDPlates->removeFromParent();
    m_ptrHUDPlates = Menu::create({scorePlate, oversPlate});
    addChild(m_ptrHUDPlates, SceneZ::kHUDPlates);
    addChild(people().displayHUD(scorePlate, oversPlate, match().getLevelHudType()), SceneZ::kHUD);
}

void GamePlay::repositionTapButtons() {
    m_ptrTapMenu->applyControlScheme(kControlsSlideSeconds);
}

// Covers the two on-screen ways to pause. The Back key does not pass through here and relies on
// the checks in pauseButtonPressed.
void GamePlay::setInGamePauseMenuEnabled(bool a_bEnabled) {
    m_ptrHUDPlates->setEnabled(a_bEnabled);
    m_ptrPauseButtonMenu->setEnabled(a_bEnabled);
}

// Needs a batsman on strike with a data record, as neither is checked.
bool GamePlay::isFlairAllowed() {
    return match().isFlairShotEnabled() && people().getOnStrikeBatsman()->getPlayerDataModel()->hasFlair();
}

bool GamePlay::isFieldMirrored() const {
    // The sign of the scale is the record of the mirroring: MOXGameType::changeBatsmanBowlingHand
    // sets it to -1 for a left-handed striker.
    return m_ptrStadiumBack->scaleX() < 0;
}

void GamePlay::showBattingControls() {
    showHideTapMenu(true);
    showHideFlairIndicator(isFlairAllowed());
}

void GamePlay::hideBattingControls() {
    showHideTapMenu(false);
    showHideFlairIndicator(false);
}

void GamePlay::showHideTapMenu(bool a_bShow) {
    // On automatic play a request to show the buttons fades them out instead, so callers need not
    // ask who is playing.
    if (a_bShow && !isAutoPlay())
        m_ptrTapMenu->fadeIn(kControlsFadeSeconds);
    else
        m_ptrTapMenu->fadeOut(kControlsFadeSeconds);
}

void GamePlay::showHideFlairIndicator(bool a_bShow) {
    // An unfinished fade would otherwise run against the new one and could leave the indicator at
    // the wrong opacity.
    m_ptrFlairIndicator->stopAllActions();
    m_ptrFlairIndicator->run(a_bShow ? act::fadeIn(kControlsFadeSeconds) : act::fadeOut(kControlsFadeSeconds));
}

void GamePlay::tapButtonPressed(const MenuItem* a_ptrButton) {
    if (m_eState != GameState::BallInFlight) return;
    if (controller().getIsTutorialMode()) {
        // Only the prompted tap counts: any other would use up the ball's one tap and leave it waiting for ever.
        if (!m_ptrBall->isWaitingForTutorialTap()) return;
        m_ptrTutorial->updateState();
    }
    // One tap for each ball. This comes after the checks above, so a tap that was refused does not
    // use up the ball's chance.
    m_ptrTapMenu->setEnabled(false);
    // On a mirrored field the sides swap. The right button there gives true != true, so the
    // batsman's left; the left button gives false != true, so his right.
    const bool batsmansRight = (a_ptrButton == m_ptrTapMenu->getRight()) != isFieldMirrored();
    m_ptrBall->userTappedOnButton({controller().getWicketsFallen(), batsmansRight ? HitButton::Right : HitButton::Left,
                                   m_ptrBatsman->getBatsmanStepping()});
}

std::optional<BallSighting> GamePlay::sightBall() const {
    // Gives nothing unless a tap could still count: the ball is in flight and approaching, no
    // pause menu is up, and tapButtonPressed has not yet disabled the buttons.
    if (m_eState != GameState::BallInFlight || m_ptrPauseMenu || !m_ptrTapMenu->isEnabled() ||
        !m_ptrBall->isApproaching())
        return std::nullopt;
    const BallData& delivery = *m_ptrBall->getBallData();
    // The delivery names the batsman's side while the caller needs the button on screen, so
    // mirroring swaps the question, as in tapButtonPressed.
    const bool leftHits = isFieldMirrored() ? delivery.isHitByRightButton() : delivery.isHitByLeftButton();
    // The right button is the answer whenever the left would not hit or is disabled.
    const bool left = leftHits && m_ptrTapMenu->getLeft()->isEnabled();
    // The first value is the number of frames left to the sweet spot: a sweet spot at frame 40
    // with the ball at frame 32 gives 8.
    return BallSighting{delivery.getSweetSpot() - m_ptrBall->getCurrentFrame(),
                        left ? m_ptrTapMenu->getLeft() : m_ptrTapMenu->getRight(),
                        m_ptrBall->isWaitingForTutorialTap()};
}

void GamePlay::autoPlaySpeedButtonPressed() {
    // Finds the first scale above the present one: 1 leads to x2 and 2 to x4. Above 8 there is
    // none, so the next line goes back to x2.
    const auto faster = std::ranges::upper_bound(kSpeeds, controller().getAutoPlayTimeScale(), {}, &Speed::m_fScale);
    const Speed& speed = faster == kSpeeds.end() ? kSpeeds.front() : *faster;
    cast<Sprite>(m_ptrSpeedButton->normalImage())->setImage(speed.m_strImage);
    controller().setAutoPlayTimeScale(speed.m_fScale);
    // The controller only keeps the scale for later; the actors already on the field have to be
    // told here.
    resetSpineSpeeds(speed.m_fScale);
    sounds().playSoundEffect(kButtonSound);
}

void GamePlay::onKeyPressed(Key a_eKey) {
    MenuItem* button = m_bSetUp ? m_ptrTapMenu->buttonForKey(a_eKey) : nullptr;
    if (!button || !button->isPressable() || m_ptrPauseMenu) return;
    // The key acts on press, not on release. The button stays drawn as pressed until onKeyReleased
    // lets it go.
    button->selected();
    button->activate();
}

void GamePlay::onKeyReleased(Key a_eKey) {
    if (!m_bSetUp) return;
    // Done before the checks on popups and pause, so that a button held while the match was paused
    // does not stay drawn as pressed.
    if (MenuItem* button = m_ptrTapMenu->buttonForKey(a_eKey)) button->unselected();
    // Takes the last child as the topmost. While that is a popup, the Back key neither pauses nor
    // resumes the match beneath it.
    const bool popupIsUp = children().back()->zOrder() == SceneZ::kPopup;
    if (a_eKey != Key::Back || popupIsUp) return;
    if (m_ptrPauseMenu)
        resumeMatchAndDismissPauseMenu();
    else
        pauseButtonPressed();
}

void GamePlay::pauseButtonPressed() {
    // Popups call this too, whatever the match is doing, so a call while play is already stopped
    // must change nothing.
    const bool playIsStopped = !m_bSetUp || m_ptrLoader || m_ptrPauseMenu || m_ptrPaginationMenu || m_bMatchEnded;
    if (playIsStopped || m_ptrFastTrackGraph || controller().getIsTutorialMode()) return;
    m_ptrPauseMenu = MOXPauseMenu::create();
    // If no menu could be made, the match goes on unpaused: nothing has been stopped yet.
    if (!m_ptrPauseMenu) return;
    addChild(m_ptrPauseMenu, SceneZ::kPauseMenu);
    pauseAllSelectors();
    setInGamePauseMenuEnabled(false);
    sounds().pauseBgMusic();
}

void GamePlay::dismissPauseMenu() {
    // The pointer is cleared before the node goes, so code that runs during the removal already
    // finds no pause menu. Without a menu this does nothing.
    if (Node* menu = std::exchange(m_ptrPauseMenu, nullptr)) menu->removeFromParent();
}

void GamePlay::resumeMatchAndDismissPauseMenu() {
    // Without this check, a stray call would restart actors and music that the pause menu had not
    // stopped.
    if (!m_ptrPauseMenu) return;
    dismissPauseMenu();
    setInGamePauseMenuEnabled(true);
    resumeAllSelectors();
    playBackgroundMusic();
}

void GamePlay::forfeitPressed() {
    if (!m_bSetUp || m_ptrPaginationMenu || m_bMatchEnded) return;
    // Set before the end screen is opened, so that it is already true for whatever that screen
    // reads.
    m_bForfeited = true;
    displayMatchEndScreen();
}
