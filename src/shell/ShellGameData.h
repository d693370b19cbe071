#pragma once

#include "data/controllers/FirstRunState.h"
#include "engine/Engine.h"

class CPlayerData;
class CTeamData;
class KZShellController;
class MOXActiveGameDataController;
class MOXAllStarDataController;
class MOXAppearanceDataController;
class MOXBonusDataController;
class MOXCurrencyData;
class MOXDivisionController;
class MOXDivisionData;
class MOXEnergySystemController;
class MOXFirstRunProcessController;
class MOXGoalsDataController;
class MOXHelpHUDData;
class MOXRewardSummaryData;
class MOXSeasonRankingsData;
class MOXStaffData;
class MOXStaffDataController;
class MOXStaticGameDataController;
class MOXUpsellDataController;
class MOXUserData;
class MOXUserDataController;

/// Everything that is read from the saves and the tables, and the order in which it is read.
class ShellGameData {
public:
    enum class LoadResult { Loaded, CareerDamaged, SeasonDamaged };

    explicit ShellGameData(KZShellController& a_shell);
    ~ShellGameData();

    /// Drops whatever was loaded and reads it all again. Damaged saves are sent to the makers under `a_strLaunchKey`,
    /// and then nothing stays loaded, so that nothing half-read can be saved.
    LoadResult initializeGameData(const std::string& a_strLaunchKey);
    bool isLoaded() const { return user != nullptr; }

    /// Draws up and saves a season in the player's division.
    bool createSeason();
    /// Wires a season engine to the active season, and lets it play on to the player's next match.
    bool setupMOXDivisionController();
    void closeSeason();

    /// Sets the energy rules of the player's division; the lowest has none.
    void initializeEnergySystemController();
    /// Puts every star player back on the market.
    void recreateAllStarDataController();
    /// Goals begin once the first division has ended.
    void initMOXGoalsDataController();
    /// Until the player is made captain, help comes from the captain whose place he will take.
    CPlayerData* helpPresenter(FirstRunState a_eCaptainFrom) const;

    FirstRunState firstRunState() const;
    MOXUserData& profile() const;
    CPlayerData* captain() const;
    MOXStaffData* staffData() const;
    int agentLevel() const;
    /// These are null, or 0, between seasons.
    CTeamData* userTeam() const;
    MOXDivisionData* activeDivision() const;
    int divisionNumber() const;
    int divisionLevel() const;
    /// Whether the matches of the running season cost energy drinks.
    bool usesEnergy() const;

    MOXFirstRunProcessController* firstRun = nullptr;
    std::unique_ptr<MOXStaticGameDataController> league;
    engine::Ref<MOXCurrencyData> currency;
    engine::Ref<engine::Dictionary> skillPoints;
    engine::Ref<MOXUserDataController> user;
    std::unique_ptr<MOXStaffDataController> staff;
    std::unique_ptr<MOXEnergySystemController> energy;
    std::unique_ptr<MOXAllStarDataController> stars;
    std::unique_ptr<MOXBonusDataController> bonus;
    std::unique_ptr<MOXAppearanceDataController> appearance;
    std::unique_ptr<MOXActiveGameDataController> activeGame;
    std::unique_ptr<MOXSeasonRankingsData> rankings;
    std::unique_ptr<MOXGoalsDataController> goals;
    std::unique_ptr<MOXUpsellDataController> upsells;
    engine::Ref<MOXRewardSummaryData> rewardRules;
    engine::Ref<MOXHelpHUDData> help;
    std::unique_ptr<MOXDivisionController> division;

private:
    bool hasCareerBegun() const;
    bool isCareerFileMissing() const;
    bool isLadderMissing() const;
    void replaceMissingSaves();
    bool rebuildDamagedLeague();
    void unload();
    void initStaticGameDataController();
    void initMOXApperanceDataController();
    void initMOXCurrencyData();
    void initSkillPointsData();
    bool initMOXUserData();
    void initAllStarDataController();
    void initBonusDataController();
    bool initActiveGameDataController();
    bool openSeason(MOXStaticGameDataController* a_ptrLeagueForNewSeason);
    void initUpsellDataController();
    void initMOXRewardSummaryData();
    void initHelpHUDData();

    KZShellController& m_shell;
};

/// The game's data once it is loaded, for a screen's declaration of what it draws; null before, and never loads it.
const ShellGameData* loadedGame();
