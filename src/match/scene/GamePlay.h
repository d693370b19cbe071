#pragma once

#include "engine/Engine.h"
#include "match/actors/ScoreResultAnimator.h"
#include "match/scene/GameState.h"
#include "match/scene/GameType.h"

class Ball;
class Batsman;
class Bowler;
class CDelayUtility;
class Fielder;
class HitButtons;
class MOXFastTrackWormGraphLayer;
class MOXSkeletonAnimation;
class MOXTutorialOverlayLayer;
class Player;
class Stumps;
class Umpire;
class UIOverlay;
enum class e_ScreenName;

/// What a player can tell of a delivery that is his to hit.
struct BallSighting {
    /// In the ball's frames, of which there are thirty a second. Negative once it has passed.
    int m_iFramesToSweetSpot = 0;
    /// The hit button on the side to which the ball is coming.
    const engine::MenuItem* m_ptrButton = nullptr;
    /// The tutorial has stopped the ball to wait for the tap.
    bool m_bHeld = false;
};

/// The match on screen: the stadium, the players, the ball, the HUD and the controls. A loop plays it ball by ball;
/// the ball and the actors report back through events, and named delays space the steps.
class GamePlay : public engine::Layer {
public:
    static constexpr const char* kSceneName = "match";

    /// The scene of the match controller's current match.
    static engine::Node* createGamePlayScene(std::unique_ptr<GameType> a_ptrGameType);
    /// The match that is on screen, or null.
    static GamePlay* getRunning();
    explicit GamePlay(std::unique_ptr<GameType> a_ptrGameType);
    ~GamePlay() override;

    GameState getGameState() const { return m_eState; }
    bool getMatchEndedStatus() const { return m_bMatchEnded; }
    /// Stays true until the next innings begins on screen, although the controller has moved on by then.
    bool getInningsCompleted() const { return m_bInningsCompleted; }
    /// Nothing unless a delivery is on its way to the bat and a tap would count.
    std::optional<BallSighting> sightBall() const;
    /// Null during the first second, while the loader shows.
    HitButtons* getTapMenu() const { return m_ptrTapMenu; }

    // For the pause menu.
    void pauseButtonPressed();
    void resumeMatchAndDismissPauseMenu();
    void forfeitPressed();
    void repositionTapButtons();

    // For the between-overs menu, which has set the innings type by then.
    void removePaginationMenu(PaginationMenuType a_eType);
    void removePaginationMenuForFastTrack(PaginationMenuType a_eType);

    // For the fast-track graph. Each of the first three removes it.
    /// Does nothing once the innings is over.
    void startGamePlayFromFastTrack();
    void displayInningsEndScoreCard();
    void playMatchEndAnimation();
    void stopFastTrackEffect();
    /// The delayed second cheer of fast track runs as the scene's timer of this name.
    std::string_view getFastTrackEffectAction() const;

protected:
    void onEnter() override;
    void onExit() override;
    void onKeyPressed(engine::Key a_eKey) override;
    void onKeyReleased(engine::Key a_eKey) override;

private:
    friend class MOXGameType;

    // GamePlay.cpp: the scene's life, its loop and the breaks in play
    void listenToMatch();
    bool isPreparing() const;
    void setupGameplayScene();
    void startStandardLoop();
    void gameLoopStandard();
    void delayIntervalExpiredEventListener(engine::Object* a_ptrData);
    void later(float a_fSeconds, std::function<void()> a_step);
    void closeOver();
    void logRawRunEvent(const Player* a_ptrBowler);
    void overChange();
    void displayScorecard();
    void showPaginationMenu(PaginationMenuType a_eType);
    void dismissPaginationMenu();
    void takeTheField(PaginationMenuType a_eType);
    void startNewOver();
    void batsmanChanged();
    void resetState();
    void displayMatchEndScreen();
    void stopPlay();

    // GamePlay_Stadium.cpp: the ground, the people on it, and their noise
    void showLoader();
    void removeLoader();
    void setupStadium();
    void setupAllFielders();
    void recolorAllFielders();
    void resetAllFielders();
    void fielderCrouchEvent(const std::string& a_strEvent);
    void crouchFielderAtPosition(std::size_t a_uPosition);
    void resetActors();
    void setStumps();
    void resetSpineSpeeds(float a_fScale);
    std::vector<engine::Node*> pausableNodes() const;
    void pauseAllSelectors();
    void resumeAllSelectors();
    void celebrate(int a_iResult);
    void playSkyFireworks();
    void checkDuck();
    void removeDuck();
    void playBackgroundMusic();
    void playCrowdSound(const std::string& a_strSound);
    void playCheer();
    void playCheerOnFour();
    void playCheerOnSix();
    void playAppeal();

    // GamePlay_Controls.cpp: buttons, keys and the pause
    void setupControls();
    void setupInGamePauseButton();
    void setupHUD();
    void setInGamePauseMenuEnabled(bool a_bEnabled);
    void showBattingControls();
    void hideBattingControls();
    void showHideTapMenu(bool a_bShow);
    void showHideFlairIndicator(bool a_bShow);
    void tapButtonPressed(const engine::MenuItem* a_ptrButton);
    void autoPlaySpeedButtonPressed();
    void dismissPauseMenu();
    bool isFieldMirrored() const;
    static bool isFlairAllowed();

    // GamePlay_Ball.cpp: one ball, from the run-up to the record
    void playBowlerAnimation();
    void bowlDelivery();
    void ballSelectedShotEvent(const BallOutput& a_output);
    void ballHitBatsmanEvent(const BallOutput& a_output);
    void ballHitStumpsEvent(const BallOutput& a_output);
    void ballReachedBatEvent(float a_fSeconds);
    void bowlCompleted();
    void playBallScoreAnimation();
    void showHatrick();
    void hudSpineDispatchedEvent(engine::Object* a_ptrAnimation);
    void ballScoreAnimationCompleted();
    void batsmanShotCompleted();
    void updateHud();
    void updateStatesOnBowlCompletion();
    void updateGameStateForFastTrack(int a_iBallNumber);
    void updateGameStateForAutoPlay(int a_iBallNumber);
    void updateBatsmanState();
    void batsmanWalkedOut();

    // GamePlay_FastTrack.cpp
    void gameLoopFastTrack();
    void changeOverForFastTrack();
    void playFastTrackBall();
    void closeFastTrackedInnings();
    void leaveFastTrack();

    // GamePlay_Popups.cpp: the special bat and the offer to restore a backup
    /// The last ball's result as the analytics word it: "wicket", "dotball" or the runs.
    std::string getBallResultForLastBall() const;
    void logUserCaptainBattingWithSpecialBatEvent() const;
    void displayBlockchainUI();
    void blockchainUIPopupBtnCallback(UIOverlay* a_ptrPopup);
    void displayRestoreDataPopupEvent();
    void restoreGamePopupBtnCallback(UIOverlay* a_ptrPopup, e_ScreenName a_eTarget);

    std::unique_ptr<GameType> m_ptrGameType;
    engine::Ref<CDelayUtility> m_ptrDelays;
    std::vector<engine::Ref<engine::Texture>> m_preloaded;
    GameState m_eState = GameState::InningsStart;
    bool m_bSetUp = false;
    bool m_bForfeited = false;
    bool m_bInningsCompleted = false;
    bool m_bMatchEnded = false;

    // The ball in play
    int m_iBallResult = 0;
    /// From the run-up until the result has been shown and the batsman has finished his stroke.
    bool m_bBallInProgress = false;
    bool m_bScoreShownDuringShot = false;
    bool m_bPerfectOver = false;
    e_HUD_Spine_Animation m_eScoreAnimation = e_HUD_Spine_Animation::None;

    /// Holds the one-shot timers that stand still while the match is paused.
    engine::Node* m_ptrTimeline = nullptr;
    engine::Node* m_ptrLoader = nullptr;
    /// What the match loads, prefetched while the loader is shown, which waits for it.
    std::shared_ptr<engine::AssetGroup> m_ptrLoaderAssets = std::make_shared<engine::AssetGroup>();
    engine::Node* m_ptrStadiumBack = nullptr;
    engine::Node* m_ptrStadiumFront = nullptr;
    MOXSkeletonAnimation* m_ptrBackground = nullptr;
    MOXSkeletonAnimation* m_ptrSkyFireworks = nullptr;
    MOXSkeletonAnimation* m_ptrStadium = nullptr;
    MOXSkeletonAnimation* m_ptrDuck = nullptr;
    Batsman* m_ptrBatsman = nullptr;
    Bowler* m_ptrBowler = nullptr;
    Umpire* m_ptrUmpire = nullptr;
    Stumps* m_ptrStumps = nullptr;
    std::array<Fielder*, 3> m_fielders{};
    Ball* m_ptrBall = nullptr;
    ScoreResultAnimator* m_ptrScoreAnimator = nullptr;
    engine::Node* m_ptrFlairIndicator = nullptr;

    HitButtons* m_ptrTapMenu = nullptr;
    engine::Menu* m_ptrHUDPlates = nullptr;
    engine::Menu* m_ptrPauseButtonMenu = nullptr;
    engine::MenuItem* m_ptrSpeedButton = nullptr;
    MOXTutorialOverlayLayer* m_ptrTutorial = nullptr;
    // Each null unless it is on screen
    engine::Node* m_ptrPaginationMenu = nullptr;
    engine::Node* m_ptrPauseMenu = nullptr;
    engine::Ref<MOXFastTrackWormGraphLayer> m_ptrFastTrackGraph;
};
