#pragma once

#include "engine/Engine.h"

#include <memory>
#include <string>
#include <vector>

class AllStarPlayerData;
class CPlayerData;
class CTeamData;
class CurrencyBundleData;
class HttpManagerWrapper;
class MOXActiveDivisionData;
class MOXActiveGameDataController;
class MOXAllStarDataController;
class MOXAppearanceDataController;
class MOXBonusDataController;
class MOXCurrencyData;
class MOXDivisionController;
class MOXEnergySystemController;
class MOXFirstRunProcessController;
class MOXHelpHUDData;
class MOXMatchRewardsPresentationModel;
class MOXPostDivisionData;
class MOXPostMatchScreensModel;
class MOXRewardSummaryData;
class MOXStaffDataController;
class MOXStaticGameDataController;
class MOXUpsellDataController;
class MOXUserDataController;
class ScreenPresenter;
class ShellGameData;
class UIOverlay;
class UIOverlaysManager;
struct ShellState;

enum class animation_type;
enum class BonusType;
enum class coin_toss_result;
enum class currency_type;
enum class CurrencyTransactionType;
enum class DivisionState;
enum class e_ScreenName;
enum class GoalType;
enum class HUDIndicatorType;
enum class PlayerSkillType;
enum class SeasonResult;
enum class SpinWheelRewardType;
enum class StaffMemberTag;
enum class UpsellType;

/// The hub of everything outside a match. It owns the game's data, the overlay stack and the HUDs, carries the player
/// from screen to screen, hands matches to the season engine, and performs every purchase.
///
/// Each group of operations below has a source file of its own.
class KZShellController {
public:
    /// The first call loads the whole game.
    static KZShellController* getInstance();
    /// Whether `getInstance` has been called, for code that must not be the one to load the game.
    static bool hasInstance();
    ~KZShellController();

    // Data. A controller is null while the game has no use for it: the active game and the division between seasons,
    // the energy system in the lowest division.
    MOXUserDataController* getUserDataControllerObject() const;
    CTeamData* getUserTeamModelObject() const;
    MOXStaticGameDataController* getStaticGameDataController() const;
    MOXActiveGameDataController* getActiveGameDataController() const;
    MOXDivisionController* getDivisionController() const;
    MOXStaffDataController* getStaffDataController() const;
    MOXEnergySystemController* getEnergySystemControllerObject() const;
    MOXAllStarDataController* getAllStarDataControllerObject() const;
    MOXUpsellDataController* getUpsellsDataControllerObject() const;
    MOXBonusDataController* getBonusDataControllerObject() const;
    MOXAppearanceDataController* getAppearanceDataController() const;
    MOXFirstRunProcessController* getFirstRunProcessController() const;
    MOXRewardSummaryData* getRewardSummaryData() const;
    MOXCurrencyData* getCurrencyData() const;
    engine::Dictionary* getSkillPointsData() const;
    MOXHelpHUDData* getHelpHUDData() const;
    MOXPostMatchScreensModel* getPostMatchScreensDataModel() const;
    UIOverlaysManager* getUIOverlaysManager() const;
    HttpManagerWrapper* getHttpManagerWrapperObject() const;
    bool isAppLoading() const;
    /// False only when not even a new game can be read, which means a broken installation.
    bool isGameLoaded() const;
    bool doesActiveDataControllerExists() const;
    /// `DivisionState::NoDivision` between seasons.
    DivisionState getCurrentDivisionState() const;
    /// Loads everything again and opens the season home, after a cloud restore has replaced the save files.
    void resetDataInShellController();

    // Seasons.
    void initiatePreDivisionFlow();
    void startNewDivisionFlow(bool a_bFirstRun, CTeamData* a_ptrTeam);
    void setupNewDivision();
    void startRecruitmentProcess();
    void recruitmentProcessEnded();
    void displayDivisionChangeLayer(MOXPostDivisionData* a_ptrData, const std::string& a_strNextDivisionLogo);
    void divisionChangeUIFlowCallback();
    bool savePostDivisionData(MOXPostDivisionData* a_ptrData);
    void deletePostDivisionData();

    // Matches.
    void startMatch(coin_toss_result a_eToss, bool a_bResume);
    void updateStatesOnMatchEnd();
    /// Hands the season's saves to the writer; false when one of them could not be made.
    bool saveActiveData(bool a_bSaveUserData);
    void deductEnergyForMatch();
    void showMatchEndAnimation(animation_type a_eType);
    void initiatePostMatchUIFlow(MOXPostMatchScreensModel* a_ptrModel);
    void initiateDivisionEndUIFlow();
    void destroyPostMatchScreensModel();
    void displayCoinTossScreen();
    void displayRewardSummaryLayer(MOXMatchRewardsPresentationModel* a_ptrModel);
    void openSeasonSummaryScreen();

    // Purchases. A shortfall opens the not-enough-currency popup, which later asks for the purchase to be repeated by
    // announcing `a_eTransaction`.
    bool buyCurrencyBundle(const CurrencyBundleData* a_ptrBundle, bool a_bForShortfall);
    bool deductCurrencyFromUserData(currency_type a_eCurrency, int a_iAmount, const std::string& a_strReason,
                                    CurrencyTransactionType a_eTransaction);
    bool isCurrencyDeductionPossible(currency_type a_eCurrency, int a_iAmount, bool a_bShowPopup,
                                     const std::string& a_strMessage, CurrencyTransactionType a_eTransaction);
    bool buyStarPlayerToUserTeam(AllStarPlayerData* a_ptrPlayer, int a_iPrice, CurrencyTransactionType a_eTransaction,
                                 const std::string& a_strOfferKind);
    /// Lifetime contracts are not for sale: always false.
    bool buyLifeTimeStarPlayerToUserData(AllStarPlayerData* a_ptrPlayer);
    bool reSignPlayerForNextDivision(AllStarPlayerData* a_ptrPlayer);
    /// The copy that joined the team, or null when his price could not be paid.
    AllStarPlayerData* addSpecialPlayerToUserTeam(AllStarPlayerData* a_ptrPlayer);
    void replaceStarPlayerFromUpsell(AllStarPlayerData* a_ptrPlayer);
    void upgradeStaffMember(StaffMemberTag a_eTag, currency_type a_eCurrency, int a_iCost,
                            const std::string& a_strReason);
    /// A cost of -1 selects an assistant who is already owned.
    void purchaseAssistant(int a_iAssistantLevel, currency_type a_eCurrency, int a_iCost);
    void spinWheelUIFlowCallback(SpinWheelRewardType a_eReward, currency_type a_eCurrency, int a_iAmount);
    void collectDailyRewardCallback(BonusType a_eType, const std::string& a_strReward);
    void displayCurrencyBuyScreen();
    /// These two open the store and the shortfall popup over a node of the match scene, which has no overlay stack.
    void addEngineBuyCurrency(engine::Node* a_ptrNode);
    void addEngineNotEnoughCurrency(engine::Node* a_ptrNode, currency_type a_eCurrency, int a_iAmount);

    /// The navigation callback of every screen: opens `a_eTarget`, or with no target moves on from `a_ptrOverlay`.
    void UIButtonPressedCallback(UIOverlay* a_ptrOverlay, e_ScreenName a_eTarget, engine::Object* a_ptrPayload);

    // The opening screen, and the screens that several flows reach.
    e_ScreenName getOpeningScreenName() const;
    void setOpeningScreenName(e_ScreenName a_eScreen);
    void startCrossPromoLoadingFlow(e_ScreenName a_eOpeningScreen);
    void crossPromoLoadingFinished();
    void startUIFlow();
    void startShellUIFlow(e_ScreenName a_eScreen);
    void handleDeepLinkAction();
    void displayGameIntroLayer();
    void displaySeasonHomeLayer();
    void displayCaptainSkillLayer(bool a_bFromSpinWheel, PlayerSkillType a_eSkill);
    void displayRecruitmentHomeLayer();
    void displaySpinWheelLayer();
    void displayWelcomeBackLayer();
    void displayMissedBonusLayer();
    bool showDailyRewardPopUpIfAvailable();
    bool isDailyRewardAvailable() const;

    // Offers, prompts and the popups of the online services.
    bool showUpsellIfAvailable();
    bool showPlayerUpsellIfAvailable();
    bool showRecruitmentUpsellIfAvailable();
    void displayUpsellLayer(UpsellType a_eType);
    void displayRecruitmentUpsellLayer(AllStarPlayerData* a_ptrPlayer);
    AllStarPlayerData* getStarPlayerDataForRecruitmentUpsell() const;
    bool removeSpecialPlayersFromActiveUpsellData();
    bool shouldDisplayRatingsPrompt() const;
    void displayRatingPrompt();
    bool displayInterstitialLayer();
    void displayRestoreDataPopup();
    bool startRestoreDataRoutine();
    bool startBackupDataRoutine();
    void displayBlockchainUI();

    // HUDs, the loader, music and the application's life.
    void handleHUDsVisibility(bool a_bCurrencyHUD, bool a_bBottomHUD, bool a_bStoreButton, bool a_bSettingsButton,
                              e_ScreenName a_eScreen);
    bool checkIfIndicatorConditionsMetForType(HUDIndicatorType a_eType) const;
    void addLoaderScreen();
    void removeLoaderScreen();
    void setLoaderScreenVisibility(bool a_bVisible);
    /// Starts on the next frame, unless music is switched off.
    void playBackgroundMusic();
    void scheduleLocalNotificationForInactiveUsers(const std::string& a_strTag);
    bool shareSocialLayerCallback(engine::Node* a_ptrLayer, std::function<void()> a_notSaved);
    void updateUserGoalCallback(GoalType a_eType);
    void quitGame();
    void printUIStack() const;

    /// The working state, for the shell's own collaborators and for tests.
    ShellState& state() const { return *m_ptrState; }

private:
    KZShellController();

    ShellGameData& data() const;
    const ScreenPresenter& screens() const;

    bool initializeShellController();
    bool loadGame();
    bool resetGameData();
    /// What a launch would do: finishes or undoes a change of season, loads the saves and opens where they stand.
    void reopenFromSaves();
    void initDataBackupController();
    void initFirstRunProcessController();
    void initUIOverlaysManager();
    void initMOXGameDataUtility();
    void loadSoundEffects();
    void initBlockchainAccountController();
    void initializeHUDControllers();
    void listenToEvents();
    void loadProductBundleIdsForIAP() const;
    void appWillEnterForegroundCallback();
    void gameDataUpdatedEvent();
    void returnToShellScene();
    void distributeSkillPoints(int a_iPoints) const;

    std::unique_ptr<ShellState> m_ptrState;
};
