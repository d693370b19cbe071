/*
 * Decides which offers and prompts come up in the shell and builds their popups. The checks choose
 * at most one offer, show it and report back, so a caller can turn to something else on false. The
 * popups are given their purchase actions as callbacks, mostly taken from screens(), and do not
 * deal with the wallet here. The recruitment offer is remembered in the settings and the rating
 * prompt through markRatingPromptShown(), so that showing them leaves a trace for later checks.
 */
#include "shell/KZShellController.h"

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/DivisionState.h"
#include "data/records/MOXUserData.h"
#include "economy/offers/MOXRecruitmentUpsell.h"
#include "economy/offers/MOXUpsellLayer.h"
#include "economy/settings/MOXRatingPromptLayer.h"
#include "framework/ScreenState.h"
#include "framework/SettingKeys.h"
#include "framework/support/SaveTransaction.h"
#include "season/MOXAllStarDataController.h"
#include "services/host/Helper.h"
#include "shell/PromptRules.h"
#include "shell/ShellGameData.h"
#include "shell/ShellState.h"
#include "shell/screens/post_match/MOXInterstitialLayer.h"

using namespace engine;

namespace {

constexpr const char* kFirstRunStarId = "dex-marlo";

// The tests run in order of priority and the first hit wins. If a token bundle and a staff offer
// are both available, the bundle is returned and the staff check is not made. displayUpsellLayer()
// later reads its model from this same upsells controller.
std::optional<UpsellType> makeSeasonHomeOffer(const ShellGameData& a_data) {
    MOXUpsellDataController& upsells = *a_data.upsells;
    if (upsells.checkIAPUpsellAvailability(a_data.divisionNumber())) return UpsellType::TokenBundle;
    if (upsells.checkCaptainSkillUpsellAvailability(a_data.captain())) return UpsellType::CaptainSkill;
    if (upsells.checkStaffUpsellAvailability(true)) return UpsellType::Staff;
    return std::nullopt;
}

} // namespace

bool KZShellController::showUpsellIfAvailable() {
    // Before the first bonus has been collected there are no offers, and the idle announcement
    // below is skipped as well.
    if (!data().firstRun->getIsFirstBonusCollected()) return false;
    if (const auto offer = makeSeasonHomeOffer(data())) {
        displayUpsellLayer(*offer);
        return true;
    }
    // With no offer and no daily reward waiting, nothing is about to cover the season home. If a
    // reward is waiting, collectDailyRewardCallback() makes the announcement once it has been
    // collected.
    if (!isDailyRewardAvailable()) announceIdleSeasonHome("showUpsellIfAvailable");
    return false;
}

bool KZShellController::showPlayerUpsellIfAvailable() {
    // The current pool has to be handed over before checkStarPlayerUpsellAvailability() is asked.
    // This happens on each call, even when the stage rules an offer out.
    data().upsells->setStarPlayerPoolList(data().stars->getSpecialPlayersPool());
    const DivisionState stage = getCurrentDivisionState();
    // Star players are offered in the knock-out rounds only; during the pool stage the
    // availability check below is not even reached.
    const bool knockOuts = stage == DivisionState::SemiFinals || stage == DivisionState::Finals;
    if (!data().firstRun->getIsFirstBonusCollected() || !knockOuts ||
        !data().upsells->checkStarPlayerUpsellAvailability())
        return false;
    displayUpsellLayer(UpsellType::StarPlayer);
    return true;
}

void KZShellController::displayUpsellLayer(UpsellType a_eType) {
    auto* popup = MOXUpsellLayer::create(screens().nav, screens().hud, a_eType, data().userTeam());
    if (!popup) return;
    screens().showHelp(popup);
    // The model and the callbacks are all set before show(), so the popup is complete by the time
    // the user can press anything.
    popup->setUpsellData(data().upsells->getUpsellModel());
    popup->setStaffUpgradeCallback(screens().upgradeStaff);
    popup->setDeductCurrencyCallback(screens().deductCurrency);
    popup->setCollectCurrencyCallback(screens().collectCurrency);
    popup->setBuyCurrencyBundleCallback(screens().buyBundle);
    popup->setLoaderScreenCallback(screens().loader);
    popup->setSignSpecialPlayerCallback(screens().addSpecialPlayer);
    // This one goes to the controller itself, which has to close the popup and open another
    // screen. The lambda holds a plain this, so the controller must outlive the popup.
    popup->setReplaceStarPlayerCallback(
        [this](AllStarPlayerData* a_ptrStar) { replaceStarPlayerFromUpsell(a_ptrStar); });
    popup->setTrackAchievementCallback(screens().trackAchievement);
    screens().show(popup, Display::Full);
}

bool KZShellController::showRecruitmentUpsellIfAvailable() {
    // The flag is set by displayRecruitmentUpsellLayer() only after a popup was created. A call
    // that found no star therefore leaves the offer open for another time.
    if (settings().flag(SettingKey::kIsRecruitmentUpsellShown)) return false;
    AllStarPlayerData* star = getStarPlayerDataForRecruitmentUpsell();
    displayRecruitmentUpsellLayer(star);
    return star != nullptr;
}

AllStarPlayerData* KZShellController::getStarPlayerDataForRecruitmentUpsell() const {
    const MOXAllStarDataController& market = *data().stars;
    // During the first run the offer is one fixed star, so the user's money and agent level play
    // no part.
    if (!data().firstRun->isFirstRunComplete()) return market.getAllStarPlayerForID(kFirstRunStarId);

    const int level = data().agentLevel();
    const int dollars = data().user->getUserCurrencyData()->getAvailableZeltoDollars();
    // A star within the user's means is looked for first. The second search is not given the
    // dollars, so its star may cost more than the user has. Null is left only when both searches
    // find nobody.
    AllStarPlayerData* star = getPurchasableStarPlayerForRecUpsell(market, dollars, level);
    if (!star) star = getRandomStarPlayerAtUserLevelForRecUpsell(market, level);
    if (!star) engine::log("WARNING: all star players at agent level %d have been signed by user", level);
    return star;
}

void KZShellController::displayRecruitmentUpsellLayer(AllStarPlayerData* a_ptrPlayer) {
    if (!a_ptrPlayer) return;
    auto* popup = MOXRecruitmentUpsell::create(screens().nav, screens().hud, a_ptrPlayer, data().userTeam());
    if (!popup) return;
    screens().show(popup, Display::Full);
    screens().showHelp(popup);
    popup->setSignStarPlayerCallback(screens().buyStarPlayer);
    settings().setFlag(SettingKey::kIsRecruitmentUpsellShown, true);
    // Flushed at once, so that the flag is not lost if the app closes soon after and the offer
    // does not come up a second time.
    settings().flush();
}

bool KZShellController::removeSpecialPlayersFromActiveUpsellData() {
    SaveTransaction transaction;
    const bool seasonOver = getCurrentDivisionState() == DivisionState::SeasonOver;
    // Once the season is over, the ids come from the offers, so entries are cleared even for stars
    // who never joined the team. Earlier, only the special players listed in the profile are
    // cleared. The ids are read before the players leave the team, as the profile may not name
    // them afterwards.
    const std::vector<std::string> playerIds = seasonOver ? data().upsells->getStarPlayerIDsForEntriesInActiveUpsell()
                                                          : data().profile().getSpecialPlayerIDsList();
    for (const std::string& id : playerIds) data().upsells->resetStarPlayerEntriesInActiveUpsellData(id);
    data().user->removeAllSpecialPlayersFromUserTeam();
    // The market's records are reset too, so that these stars can be recruited again. The save
    // below stores this, and its result is what the method returns.
    for (AllStarPlayerData* star : data().stars->getSpecialPlayersPool()) star->resetPlayerForRecruitment();
    return data().stars->saveAllStarPlayersData();
}

bool KZShellController::shouldDisplayRatingsPrompt() const {
    const KZ::Helper& device = *KZ::Helper::getInstance();
    // The ratings manager can be null, so it is tested before its method is called. The rules that
    // look at the user's own record come last.
    return device.isInternetConnected() && !ScreenState::getInstance()->getIsRatingPromptShown() && state().ratings &&
           state().ratings->isRatingPromptEnable(device.getVersionBuild()) &&
           isRatingPromptDue(data().profile(), data().divisionNumber());
}

void KZShellController::displayRatingPrompt() {
    auto* prompt = MOXRatingPromptLayer::create(screens().nav, screens().hud, data().captain());
    screens().show(prompt, Display::Full);
    screens().showHelp(prompt);
    // Recorded with the division number, the same value that shouldDisplayRatingsPrompt() hands to
    // isRatingPromptDue().
    markRatingPromptShown(*data().user, data().divisionNumber());
}

bool KZShellController::displayInterstitialLayer() {
    auto* screen = MOXInterstitialLayer::create(screens().nav, screens().hud);
    screens().show(screen, Display::Replace);
    // False tells the caller that no layer could be created.
    return screen != nullptr;
}
