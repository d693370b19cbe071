/*
 * Collects the facts of a launch from the shell, the match file and the rewards file, then maps
 * them to one opening screen. Gathering and choosing are kept apart, so the choice depends on the
 * facts alone and touches neither a file nor a controller. The first check that fits wins: an
 * unfinished first run, a saved match, a missing division, waiting rewards, a finished season,
 * recruiting, and last the season home.
 */
#include "shell/OpeningScreen.h"

#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/records/DivisionState.h"
#include "economy/rewards/WelcomeBackGift.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "season/MOXAllStarDataController.h"
#include "shell/KZShellController.h"
#include "shell/SavedMatch.h"

using namespace engine;

LaunchFacts LaunchFacts::of(const KZShellController& a_shell) {
    return {.firstRun = a_shell.getFirstRunProcessController()->getFirstRunState(),
            .division = a_shell.getCurrentDivisionState(),
            .savedMatch = findSavedMatch(),
            .welcomeBackBonusDue = isWelcomeBackGiftOwed(),
            .rewardsUncollected = doesFileExist(FileName::kMatchRewards, true, false),
            .recruiting = a_shell.getAllStarDataControllerObject()->getIsRecruitmentInProgress()};
}

e_ScreenName chooseOpeningScreen(const LaunchFacts& a_facts) {
    switch (a_facts.firstRun) {
        case FirstRunState::Started: return e_ScreenName::GameIntro;
        case FirstRunState::IntroShown: return e_ScreenName::AppearanceHome;
        case FirstRunState::AppearanceDone: return e_ScreenName::SelectTeam;
        case FirstRunState::TeamSelected: return e_ScreenName::StraightToMatch;
        case FirstRunState::FirstFinalPlayed: return e_ScreenName::DivisionChange;
        default: break;
    }
    // Any other state before the first final opens the season home at once, so saved matches and
    // rewards are not considered this early.
    if (a_facts.firstRun < FirstRunState::FirstFinalPlayed) return e_ScreenName::SeasonHome;

    const bool matchSaved = a_facts.savedMatch != SavedMatch::None;
    // A saved toss gives `CoinToss` here. With the gift due as well, it falls through to
    // `SeasonSummary`, or to `RivalClubsOffers` if there is no division.
    if (matchSaved && !a_facts.welcomeBackBonusDue)
        return a_facts.savedMatch == SavedMatch::CoinToss ? e_ScreenName::CoinToss : e_ScreenName::StraightToMatch;
    if (a_facts.division == DivisionState::NoDivision) return e_ScreenName::RivalClubsOffers;
    // The summary is only a backdrop for the welcome-back gift, after which the match resumes. Rewards that are
    // waiting belong to that match, and come once it has been entered.
    if (matchSaved) return e_ScreenName::SeasonSummary;
    if (a_facts.rewardsUncollected) return e_ScreenName::RewardSummary;
    if (a_facts.division == DivisionState::SeasonOver) return e_ScreenName::SeasonSummary;
    if (a_facts.recruiting) return e_ScreenName::RecruitHome;
    return e_ScreenName::SeasonHome;
}
