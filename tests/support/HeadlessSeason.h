/*
 * Runs a division season through its real controllers, with recorders in place of the screens. The
 * constructor starts or reopens the season, hands the controllers and callbacks to `division`, and
 * only then initialises it. Tests then end matches through events or `play`, and read the outcome
 * from `stage`, `animations`, `postMatchScreens` and `energyCharges`.
 */
#pragma once

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "match/MOXMatchController.h"
#include "match/records/MatchEndData.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "support/FinishedMatch.h"
#include "support/GameData.h"

/// A season with no shell and no scene. Computer matches go through the real match engine, the player's end as they
/// are told to, and everything is saved as in the game: a second one on the same save folder is a relaunch.
class HeadlessSeason : public GameData {
public:
    /// `level` is that of the division to start in, unless a season is already saved.
    explicit HeadlessSeason(int level) {
        // Called for the instance that it brings into being; the result isn't needed here.
        MOXMatchController::getInstance();
        KZCommonController::getInstance()->getFirstRunProcessController()->firstRunEnded();
        goals.inititalizeGoalsData(stars.getAllStarsDictionary(), stars.getAgent5List());
        // With no active division on the disk a new season is started; otherwise the saved one is
        // read. If that fails, the constructor leaves early, with `ready` still false and
        // `division` not set up.
        if (!doesFileExist(FileName::kDivisionActive, true, true))
            startSeason(level);
        else if (!openSeason())
            return;

        division.setControllerObjects(teams(), user, &goals);
        division.setDataModels(season->getActiveDivisionData(),
                               MOXRewardSummaryData::create(parseJSONFileAsDict(FileName::kRewardsSummary)), help_);
        // These callbacks capture `this`, so the object must stay where it was built. They are set
        // before the division is initialised, so that it has them from the start.
        division.setSaveActiveDataCallback([this](bool withUser) { return saveActiveData(withUser); });
        division.setInitiatePostMatchUIFlowCallback([this](auto* model) { postMatchScreens.emplace_back(model); },
                                                    [this] { closeUserMatch(); });
        division.setShowMatchEndAnimation([this](animation_type type) { animations.push_back(type); });
        division.setDeductEnergyCallback([this] { ++energyCharges; });
        ready = division.initializeMOXDivisionController();
    }

    DivisionState stage() const { return division.getCurrentDivisionState(); }

    MatchStartData* finishedMatch(bool userWins) {
        // The opposition is the one that the division has at this moment, so the match has to be
        // made anew for each fixture.
        return ::finishedMatch(userTeam(), division.getOppositionTeam(), userWins);
    }

    /// As far as the match-end animation.
    void endMatch(bool userWins) {
        engine::events().dispatch(EventName::kEndMatch, MatchEndData::create(!userWins, finishedMatch(userWins)));
    }

    void play(bool userWins) {
        // The event alone stops at the animation, which nothing plays here; the call after it
        // takes the place of the animation's end and moves the division on.
        endMatch(userWins);
        division.updateDivisionAfterMatchEnd();
    }

    void forfeit() {
        engine::events().dispatch(EventName::kForfeitMatch,
                                  MatchEndData::createMatchEndDataForForfietedMatch(finishedMatch(true)));
    }

    static constexpr int kUserRuns = kFinishedMatchRuns;

    MOXAllStarDataController stars;
    MOXGoalsDataController goals;
    // Declared after `goals`, whose address it is given, so that it is destroyed first.
    MOXDivisionController division;
    bool ready = false;

    int energyCharges = 0;
    std::vector<animation_type> animations;
    std::vector<engine::Ref<MOXPostMatchScreensModel>> postMatchScreens;

private:
    void startSeason(int level) {
        // Lives to the end of the function, so the save inside `startNewGame` and the last one
        // here both fall within it.
        const SaveTransaction transaction;
        startNewGame(level);
        // Needs the teams that `startNewGame` has just set up. The stars it hands over go into the
        // season's pool of players too.
        stars.performAIRecruitment(&league, profile()->getCurrentDivisionId(), profile()->getCurrentDivisionLogo(),
                                   teams()->getAITeamsList(),
                                   [this](AllStarPlayerData* star) { season->addPlayerToAllPlayersPool(star); });
        teams()->setupBattingOrderOfAITeams();
        // `startNewGame` has saved already, but before the recruitment and the batting orders.
        save();
    }

    // The profile is saved through its event, whose outcome isn't in the answer. The teams are not
    // written if saving the division fails.
    bool saveActiveData(bool withUser) {
        if (withUser) engine::events().dispatch(EventName::kSaveUserData);
        return season->saveActiveDivisionData() && season->saveActiveTeamsData(kUserTeamId);
    }

    void closeUserMatch() {
        engine::events().dispatch(EventName::kDeleteMatchData);
        // Only matches of the pool stage count here; later stages leave the number as it is.
        if (stage() == DivisionState::Pool) user->incrementPoolMatchesPlayed();
    }

    // Initialised before the constructor's body runs, which passes it to `division`.
    engine::Ref<MOXHelpHUDData> help_ = MOXHelpHUDData::create(nullptr, nullptr, nullptr);
};
