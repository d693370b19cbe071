/*
 * Holds the rules for prompting the player: which star to offer, whether a rating is due, and when
 * to log that the season home is idle. The star searches read the market and give a star or null.
 * The rating functions form a pair: one asks whether the prompt of a division is still open, the
 * other reports it as shown, so both need the same division number.
 */
#include "shell/PromptRules.h"

#include "data/controllers/MOXUserDataController.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/MOXUserData.h"
#include "season/MOXAllStarDataController.h"
#include "season/PlayerType.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/Helper.h"

namespace {

constexpr int kFirstPromptDivision = 13;
constexpr int kSecondPromptDivision = 11;
constexpr int kThirdPromptDivision = 9;

} // namespace

AllStarPlayerData* getPurchasableStarPlayerForRecUpsell(const MOXAllStarDataController& a_market, int a_iDollars,
                                                        int a_iAgentLevel) {
    // A level is left only when nobody on it is affordable. With level 3 and 500 dollars, stars at
    // 900 and 700 are passed over and level 2 is tried. A level below 1 gives null at once.
    for (int level = a_iAgentLevel; level >= 1; --level) {
        StarList stars = a_market.getAvailablePlayersListForAgentLevel(level, PlayerType::Any);
        // The loop takes the first star within the budget, so the order that this sort leaves
        // decides who is offered.
        MOXAllStarDataController::sortAllStarsListByAskingPrice(stars);
        for (AllStarPlayerData* star : stars)
            if (star->getPlayerPrice() <= a_iDollars) return star;
        engine::log("NO purchasable player found at agent level: %d", level);
    }
    return nullptr;
}

AllStarPlayerData* getRandomStarPlayerAtUserLevelForRecUpsell(const MOXAllStarDataController& a_market,
                                                              int a_iAgentLevel) {
    const StarList stars = a_market.getAvailablePlayersListForAgentLevel(a_iAgentLevel, PlayerType::Any);
    // As many draws as there are players, so that one who is taken does not stop the search at once.
    for (std::size_t draw = 0; draw < stars.size(); ++draw) {
        // An empty list skips the loop, so `pick` is not asked to choose from nothing.
        AllStarPlayerData* star = engine::random().pick(stars).get();
        if (!star->getIsStarPlayerSignedByUser()) return star;
    }
    return nullptr;
}

bool isRatingPromptDue(const MOXUserData& a_profile, int a_iDivisionNumber) {
    if (a_profile.getHasUserAlreadyRated()) return false;
    switch (a_iDivisionNumber) {
        case kFirstPromptDivision: return !a_profile.getIsFirstRatingPromptShown();
        case kSecondPromptDivision: return !a_profile.getIsSecondRatingPromptShown();
        case kThirdPromptDivision: return !a_profile.getIsThirdRatingPromptShown();
        default: return false;
    }
}

void markRatingPromptShown(MOXUserDataController& a_user, int a_iDivisionNumber) {
    switch (a_iDivisionNumber) {
        case kFirstPromptDivision: return a_user.firstRatingPromptShown();
        case kSecondPromptDivision: return a_user.secondRatingPromptShown();
        // Any number but 13 and 11 lands here, so call this only for a division that
        // `isRatingPromptDue` has accepted.
        default: return a_user.thirdRatingPromptShown();
    }
}

void announceIdleSeasonHome(const char* a_strCaller) {
    // The event is not kept for later when offline; another call has to fire it.
    if (!KZ::Helper::getInstance()->isInternetConnected()) {
        engine::log("DEBUG: FIAM_SeasonHome event NOT fired from KZShellController::%s - no internet", a_strCaller);
        return;
    }
    eventLogger().logEvent("FIAM_SeasonHome");
    engine::log("DEBUG: FIAM_SeasonHome event fired from KZShellController::%s", a_strCaller);
}
