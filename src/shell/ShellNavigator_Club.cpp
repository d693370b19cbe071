/*
 * Builds the screens and popups for squad, staff, captain, goals and settings, and hands them to
 * `m_screens` to be displayed. The usual path is to read the payload, stop quietly if what it must
 * carry is absent or `create` gives null, attach the callbacks and data, then open. The callbacks
 * come ready-made from `m_screens` or are bound to the shell, so the screens change currency,
 * staff or squad without knowing this class. What they show is read from `m_data` at the moment of
 * opening.
 */
#include "shell/ShellNavigator.h"

#include "data/appearance/MOXAppearanceDataController.h"
#include "data/controllers/FirstRunState.h"
#include "data/economy/MOXCurrencyData.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/records/CPlayerData.h"
#include "data/records/MOXUserData.h"
#include "data/records/PlayerSkillType.h"
#include "data/staff/MOXStaffModel.h"
#include "data/staff/StaffMemberTag.h"
#include "economy/offers/MOXSkillUpgradeLayer.h"
#include "economy/rewards/MOXGoalsLayer.h"
#include "economy/settings/MOXSettingsLayer.h"
#include "season/MOXAllStarDataController.h"
#include "services/host/Helper.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "services/special_bat/BlockchainInfoPopupLayer.h"
#include "shell/KZShellController.h"
#include "shell/ShellState.h"
#include "team/captain/MOXAppearanceHomeLayer.h"
#include "team/captain/MOXAppearancePaginationLayer.h"
#include "team/captain/MOXShareProfilePopup.h"
#include "team/squad/MOXMorePlayersLayer.h"
#include "team/squad/MOXReplacePlayerLayer.h"
#include "team/squad/MOXTeamPlayerPopup.h"
#include "team/staff/MOXBuyAssistantPopup.h"
#include "team/staff/MOXStaffLayer.h"
#include "team/staff/MOXStaffMemberSimplifiedLayer.h"

using namespace engine;

namespace {

/// A player who wants a place in the eleven.
struct Incoming {
    // Accepts a null dictionary: the player is then null and `special` is false, so callers need
    // to test only the player. The flag is read from the same payload and means nothing without
    // one.
    explicit Incoming(const Dictionary* a_ptrPayload)
        : player(a_ptrPayload ? a_ptrPayload->get<CPlayerData>(PayloadKey::kReplacePlayer) : nullptr),
          special(a_ptrPayload && a_ptrPayload->flag(PayloadKey::kReplacePlayerSpecial)) {}

    CPlayerData* player;
    bool special;
};

} // namespace

// The player comes from the payload and the team from the game data. With no player in the payload
// the request ends before anything is built.
void ShellNavigator::openTeamPlayerPopup() {
    const auto [player, special] = Incoming(payload<Dictionary>());
    if (!player) return;
    auto* popup = MOXTeamPlayerPopup::create(m_screens.nav, m_screens.hud, player, m_data.userTeam(), special);
    if (!popup) return;
    popup->setIsTransactionPossibleCallback(m_screens.isTransactionPossible);
    m_screens.open(popup, Display::Popup);
}

// Reads the same two payload keys as `openTeamPlayerPopup`, so a sender can pass one dictionary to
// either. This one takes the full screen and can add a special player through its callback.
void ShellNavigator::openReplacePlayer() {
    const auto [player, special] = Incoming(payload<Dictionary>());
    if (!player) return;
    auto* screen = MOXReplacePlayerLayer::create(m_screens.nav, m_screens.hud, m_data.userTeam(), player, special);
    if (!screen) return;
    screen->setAddSpecialPlayerCallback(m_screens.addSpecialPlayer);
    m_screens.open(screen, Display::Full);
}

// Needs no payload, since the candidates come from the pool of special players. The currency data
// and the deduct callback are both handed over before the screen opens.
void ShellNavigator::openMorePlayers() {
    auto* screen = MOXMorePlayersLayer::create(m_screens.nav, m_screens.hud, m_data.userTeam(),
                                               m_data.stars->getSpecialPlayersPool(), m_data.staffData());
    if (!screen) return;
    screen->setUserCurrencyData(m_data.currency);
    screen->setAddSpecialPlayerCallback(m_screens.addSpecialPlayer);
    screen->setDeductCurrencyCallback(m_screens.deductCurrency);
    m_screens.open(screen, Display::Full);
}

void ShellNavigator::openStaff() {
    auto* screen = MOXStaffLayer::create(m_screens.nav, m_screens.hud, m_data.staffData());
    if (!screen) return;
    screen->setStaffMemberUpgradeCallback(m_screens.upgradeStaff);
    screen->setPurchaseAssistantCallback(m_screens.purchaseAssistant);
    m_screens.show(screen, Display::Full);
    // The payload is optional here, unlike in `openStaffMember`: without one the screen stays
    // where it starts. The jump precedes the first-run and help steps, so those act on a screen
    // already at the requested member.
    if (const auto member = payloadAs<StaffMemberTag>()) screen->jumpToStaffMember(*member);
    m_screens.adaptToFirstRun(screen);
    m_screens.showHelp(screen);
}

// The test is for an absent payload, not for a zero: a boxed 0 still gives a filled optional and
// opens the member whose tag is 0. The integer is cast without a range check, so the sender must
// box a real `StaffMemberTag`.
void ShellNavigator::openStaffMember() {
    const auto member = payloadAs<StaffMemberTag>();
    if (!member) return;
    auto* screen = MOXStaffMemberSimplifiedLayer::create(m_screens.nav, m_screens.hud, *member, m_data.staffData(),
                                                         m_data.userTeam());
    if (!screen) return;
    m_screens.showHelp(screen);
    screen->setStaffUpgradeCallback(m_screens.upgradeStaff);
    m_screens.show(screen, Display::Full);
}

void ShellNavigator::openBuyAssistant() {
    auto* assistant = payload<MOXStaffModel>();
    // The payload is the staff model itself, not a boxed tag. A null model skips `create`, so the
    // single check below covers both a missing payload and a failed build.
    auto* popup = assistant ? MOXBuyAssistantPopup::create(m_screens.nav, m_screens.hud, assistant) : nullptr;
    if (!popup) return;
    popup->setPurchaseAssistantCallback(m_screens.purchaseAssistant);
    m_screens.open(popup, Display::Popup);
}

void ShellNavigator::openAppearanceHome() {
    auto* screen = MOXAppearanceHomeLayer::create(m_screens.nav, m_screens.hud);
    if (!screen) return;
    screen->setUserCaptainData(m_data.captain());
    screen->setAppearanceData(m_data.appearance->getAppearanceData());
    // During the first run, in the state `IntroShown`, this screen replaces the one before it; in
    // other states it opens as `Full`. `openSelectTeam` tests for the same state to mark this step
    // as completed.
    m_screens.open(screen, m_data.firstRunState() == FirstRunState::IntroShown ? Display::Replace : Display::Full);
}

void ShellNavigator::openAppearancePages() {
    const auto* choice = payload<Dictionary>();
    const FeatureType feature = featureTypeForName(choice ? choice->text(PayloadKey::kFeatureName) : "");
    // A name that matches no feature ends the request before a screen is built. The colour and the
    // page below come from this one choice, and both are set before the screen opens.
    if (feature == FeatureType::Invalid) return;
    auto* screen =
        MOXAppearancePaginationLayer::create(m_screens.nav, m_screens.hud, m_data.appearance->getAppearanceData());
    if (!screen) return;
    screen->setUserCaptainData(m_data.captain());
    screen->coloriseFeaturePanels(choice->text(PayloadKey::kFeatureColor));
    screen->jumpToFeaturePage(feature);
    m_screens.open(screen, Display::Full);
}

// The payload is a boxed `PlayerSkillType`, required and cast unchecked as in `openStaffMember`.
// The popup gets the captain and the skill points besides the callback that deducts currency.
void ShellNavigator::openSkillUpgrade() {
    const auto skill = payloadAs<PlayerSkillType>();
    if (!skill) return;
    auto* popup =
        MOXSkillUpgradeLayer::create(m_screens.nav, m_screens.hud, *skill, m_data.captain(), m_data.skillPoints);
    if (!popup) return;
    popup->setDeductCurrencyCallback(m_screens.deductCurrency);
    popup->setTrackAchievementCallback(m_screens.trackAchievement);
    m_screens.show(popup, Display::Full);
}

void ShellNavigator::openShareProfile() {
    auto* popup = MOXShareProfilePopup::create(m_screens.nav, m_data.captain());
    if (!popup) return;
    popup->setCallbackForShare(m_screens.share);
    m_screens.show(popup, Display::Popup);
}

void ShellNavigator::openGoals() {
    if (!m_data.goals || !m_data.currency) return;
    // The presentation data must be set before `getGoalsPresentationModel` is read below. Doing it
    // at each opening brings in the current stars, staff, exchange rate and division level.
    m_data.goals->setGoalsPresentationData(
        m_data.stars->getAllStarsDictionary(), m_data.stars->getAgent5List(), m_data.captain(), m_data.staffData(),
        m_data.currency->getZeltoDollarsExchangeRate(), m_data.profile().getCurrentDivisionLevel());
    auto* screen = MOXGoalsLayer::create(m_data.goals->getGoalsPresentationModel(), m_screens.nav, m_screens.hud);
    if (!screen) return;
    screen->setAddCurrencyCallback(m_screens.collectCurrency);
    // The binding holds a plain pointer to the shell and not to this navigator, so it is the shell
    // that has to outlive the screen.
    screen->setUpgradeUserGoalCallback(std::bind_front(&KZShellController::updateUserGoalCallback, &m_shell));
    m_screens.open(screen, Display::Full);
}

void ShellNavigator::openSettings() {
    const std::string version = KZ::Helper::getInstance()->getVersionBuildForDisplay();
    m_screens.open(MOXSettingsLayer::create(m_screens.nav, m_screens.hud, version), Display::Full);
    m_shell.displayBlockchainUI();
}

void ShellNavigator::openSpecialBatInfo() {
    auto* popup = BlockchainInfoPopupLayer::create(m_screens.nav, m_screens.hud);
    if (!popup) return;
    // The id is turned into text because the check takes a string. A valid id shows the bat under
    // its name from the profile, any other the general information.
    if (BlockchainAccountController::isValidBlockchainBatId(std::to_string(m_data.captain()->getBatId())))
        popup->setupForSpecialBat(m_data.profile().getBatName());
    else
        popup->setupForSpecialBatInfo();
    m_screens.interrupt(popup);
}
