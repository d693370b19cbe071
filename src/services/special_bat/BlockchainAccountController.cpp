/*
 * Links the player's Facebook login to a Firebase account, asks that account for a special bat and
 * keeps the bat's batting figures on the server up to date. Signing in leads to requestBatData(),
 * whose answers either schedule a popup or supply the server's figures. The popup state in the
 * user record decides what is shown next, and BatPopups carries it out. Figures counted on the
 * device are added to the server's, uploaded, and taken off the local count only after the upload
 * has succeeded. Answers pass through m_pendingAnswers, so that logout() can cancel them.
 */
#include "services/special_bat/BlockchainAccountController.h"

#include "cloud/Cloud.h"
#include "data/records/CPlayerData.h"
#include "data/records/MOXUserData.h"
#include "data/records/RecordFields.h"
#include "framework/EventNames.h"
#include "framework/SettingKeys.h"
#include "services/LoadedGame.h"
#include "services/analytics/KZEventLogger.h"
#include "services/cloud/Firebase.h"
#include "services/cloud/FirebaseRemoteConfig.h"
#include "services/host/GameServices.h"
#include "services/social/SocialManager.h"
#include "services/special_bat/BatPopupState.h"

using namespace engine;

namespace {

constexpr int kFirstSpecialBatId = 1001;
constexpr int kLastSpecialBatId = 1007;
constexpr std::size_t kLongestBatText = 200;
constexpr const char* kPopupTimer = "popup";

KZ::Firebase& firebase() {
    return *KZ::Firebase::getInstance();
}

std::string playerId() {
    return KZ::GameServices::getInstance()->getGameCenterPlayerId();
}

bool isSpecialBatId(int a_iBatId) {
    // Both ends belong to the range: 1001 and 1007 pass, 1000 and 1008 do not.
    return a_iBatId >= kFirstSpecialBatId && a_iBatId <= kLastSpecialBatId;
}

bool isUsable(const SpecialBatData& a_bat) {
    // Bounds what the server sent before it can reach the captain: the skill may be 0 up to
    // kMaxCount, and the name and type at most 200 characters long. The address has to be a plain
    // key because it is later used to request and upload the figures.
    return isSpecialBatId(a_bat.batId) && a_bat.batSkill >= 0 && a_bat.batSkill <= FieldReader::kMaxCount &&
           a_bat.itemName.size() <= kLongestBatText && a_bat.typeId.size() <= kLongestBatText &&
           cloud::isPlainKey(a_bat.address);
}

SpecialBatData captainsBat(const MOXUserData& a_user) {
    // Gives the record's bat the same shape as one from the server, so that the two can be
    // compared directly.
    const CPlayerData* captain = a_user.getCaptainsData();
    return {captain->getBatId(),   captain->getBattingSkillModifier(), a_user.getBatName(), a_user.getBatItemId(),
            a_user.getBatTypeId(), a_user.getBatWalletAdress()};
}

SpecialBatStats countedLocally(const MOXUserData& a_user) {
    return {a_user.getBSRunsHit(),
            a_user.getBSBallsFaced(),
            a_user.getBSSixesHit(),
            a_user.getBSFoursHit(),
            a_user.getCaptainsData()->getPlayerName(),
            a_user.getBSLastUsed()};
}

SpecialBatStats addedUp(const SpecialBatStats& a_earlier, SpecialBatStats a_later) {
    // Only the four counts are summed; the player name and last use stay those of the later
    // figures. With 120 runs on the server and 30 counted here, the result is 150.
    a_later.runsHit += a_earlier.runsHit;
    a_later.ballsFaced += a_earlier.ballsFaced;
    a_later.sixesHit += a_earlier.sixesHit;
    a_later.foursHit += a_earlier.foursHit;
    return a_later;
}

/// Keeps whatever the captain has done since `a_uploaded` was sent.
void forgetUploaded(MOXUserData& a_user, const SpecialBatStats& a_uploaded) {
    // Balls faced tell whether play went on during the upload. With 30 balls sent and 42 counted
    // now, 12 remain and the other figures shrink likewise; with 30 still counted, everything is
    // reset.
    if (a_user.getBSBallsFaced() <= a_uploaded.ballsFaced) return a_user.resetBatStats();
    a_user.setBSRunsHit(static_cast<int>(a_user.getBSRunsHit() - a_uploaded.runsHit));
    a_user.setBSBallsFaced(static_cast<int>(a_user.getBSBallsFaced() - a_uploaded.ballsFaced));
    a_user.setBSSixesHit(static_cast<int>(a_user.getBSSixesHit() - a_uploaded.sixesHit));
    a_user.setBSFoursHit(static_cast<int>(a_user.getBSFoursHit() - a_uploaded.foursHit));
}

} // namespace

BlockchainAccountController* BlockchainAccountController::getInstance() {
    static BlockchainAccountController* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new BlockchainAccountController);
}

BlockchainAccountController::BlockchainAccountController()
    : m_facebookListener(events().listen(
          EventName::kFacebookSignedIn, [this] { authenticateFirebaseUsingFacebookLogin("facebookSignedInEvent"); },
          1)) {}

bool BlockchainAccountController::isValidBlockchainBatId(const std::string& a_strBatId) {
    if (a_strBatId.empty()) engine::log("ERROR : Empty string passed to convertStringToInt");
    return isSpecialBatId(String(a_strBatId).asInt());
}

bool BlockchainAccountController::isBlockchainFeatureFlagEnabled() {
    return FirebaseRemoteConfig::getInstance()->getSpecialBatFlag();
}

void BlockchainAccountController::initialize(std::function<void()> a_popupCallback) {
    m_popupCallback = std::move(a_popupCallback);
    // A player who is still logged in to Facebook gets no new sign-in event, so the Firebase login
    // is started from here.
    if (SocialManager::sharedHelper()->isFacebookSignedIn()) authenticateFirebaseUsingFacebookLogin("initialize");
}

void BlockchainAccountController::loginFacebook() {
    if (SocialManager::sharedHelper()->isFacebookSignedIn()) {
        authenticateFirebaseUsingFacebookLogin("loginFacebook");
    } else {
        SocialManager::sharedHelper()->loginForFacebook();
    }
}

void BlockchainAccountController::authenticateFirebaseUsingFacebookLogin(const char* a_strCaller) {
    const std::string token = SocialManager::sharedHelper()->getFacebookAccessToken();
    if (token.empty()) {
        engine::log("BlockchainAccountController: Facebook Access Token is empty in %s", a_strCaller);
        return;
    }
    SocialManager::sharedHelper()->requestUserData();
    firebase().authenticateUserWithFacebookSignIn(
        token, m_pendingAnswers.guard(
                   [this](const std::string&, bool a_bSuccess) { onFirebaseUserAuthenticated(a_bSuccess); }));
}

void BlockchainAccountController::onFirebaseUserAuthenticated(bool a_bSuccess) {
    m_bSignedIn = a_bSuccess;
    events().dispatch(a_bSuccess ? EventName::kBlockchainAccountAuthenticated
                                 : EventName::kBlockchainAccountAuthenticationFailed);
    // Also called after a failure, where it returns at once because m_bSignedIn is false.
    requestBatData();
}

void BlockchainAccountController::logout() {
    SocialManager::sharedHelper()->logoutFacebook();
    firebase().signOutBlockchainAccount();
    // Answers and popups still under way belong to the account being left; cancelled, they cannot
    // put its bat back after the reset.
    m_pendingAnswers.cancelPending();
    m_timers.cancelAll();
    // The upload flag is normally cleared by the upload's answer. With that answer cancelled, it
    // has to be cleared here, or no later upload would start.
    m_bSignedIn = m_bResendBatDataRequest = m_bUploadingStats = false;
    resetBatData();
    setPopupState(BatPopupState::Undecided);
}

void BlockchainAccountController::resetBatData() {
    m_bat = {};
    m_serverStats.reset();
    MOXUserData* user = loadedUserData();
    // With no record loaded, only the controller's own copy of the bat and the server figures are
    // cleared.
    if (!user) return;
    user->getCaptainsData()->setBatId(kOrdinaryBatId);
    user->getCaptainsData()->setBattingSkillModifier(0);
    user->setBatName("");
    user->setBatTypeId("");
    user->setBatItemId("");
}

void BlockchainAccountController::requestBatData() {
    MOXUserData* user = loadedUserData();
    if (!m_bSignedIn || !user) return;

    const SpecialBatData bat = captainsBat(*user);
    const bool hasBat = !bat.itemId.empty() && !bat.address.empty();
    // Without a bat the counted figures belong to nothing on the server, so they are dropped
    // rather than uploaded.
    if (!hasBat) user->resetBatStats();

    // Figures go up first, while they still belong to the bat that the captain holds.
    if (user->isBatStatsDataAvailable()) {
        // Remembers that the bat itself was not asked for yet; the upload's answer makes up for
        // it. If the server's figures are not known yet, the upload below returns at once and
        // starts again when they arrive.
        m_bResendBatDataRequest = true;
        uploadBatStatsToFirebase();
    } else {
        firebase().requestBatData(
            m_pendingAnswers.guard(std::bind_front(&BlockchainAccountController::onReceivedBatDataCallback, this)));
        eventLogger().logSBCheckStartedEvent(playerId());
    }
    if (hasBat && !hasServerStatsFor(bat)) {
        // The bat is bound to the callback, so the figures that arrive are filed under the bat
        // they were requested for, even if the captain's has changed by then.
        firebase().requestBatStats(bat.itemId, bat.address,
                                   m_pendingAnswers.guard(std::bind_front(
                                       &BlockchainAccountController::onReceivedBatStatsDataCallback, this, bat)));
    }
}

void BlockchainAccountController::onReceivedBatDataCallback(const std::optional<SpecialBatData>& a_bat,
                                                            bool a_bSuccess) {
    // A failed request says nothing about the bat, so the captain keeps what he has. Only a
    // successful answer without a bat counts as not having one.
    if (!a_bSuccess || !loadedUserData()) return;
    if (!a_bat) {
        m_timers.once(kPopupTimer, 0, [this] { scheduleShowNoBatPopup(); });
    } else if (!isUsable(*a_bat)) {
        engine::log(
            "ERROR: BlockchainAccountController refused a bat whose id, skill, name or address is out of bounds.");
    } else if (*a_bat != captainsBat(*loadedUserData())) {
        // Stored before the timer is set, because the popup code reads the bat from here. A bat
        // equal to the captain's falls through and causes no popup.
        m_bat = *a_bat;
        m_timers.once(kPopupTimer, 0, [this] { scheduleShowBlockchainBatPopup(); });
    }
}

void BlockchainAccountController::scheduleShowBlockchainBatPopup() {
    if (getBatId().empty()) {
        engine::log("BlockchainAccountController: ERROR - Bat Id is empty in scheduleShowBlockchainBatPopup");
        return;
    }
    setPopupState(BatPopupState::NewBatDue);
    const std::string userId = firebase().getUserIdForBlockchainAccount();
    if (settings().flag(SettingKey::kIsFirstSpecialBat, true)) {
        // Cleared on first use, so later bats are logged as a change and not as the first one.
        settings().setFlag(SettingKey::kIsFirstSpecialBat, false);
        settings().flush();
        eventLogger().logSBBatEnabledEvent(playerId(), userId, m_bat.itemId, m_bat.typeId);
    } else {
        eventLogger().logSBBatChangedEvent(playerId(), userId, m_bat.itemId, m_bat.typeId);
    }
    if (m_popupCallback) m_popupCallback();
}

void BlockchainAccountController::scheduleShowNoBatPopup() {
    using enum BatPopupState;
    const BatPopupState state = loadedUserData()->getBatPopupState();
    // The player has already been told, so repeated checks without a bat stay silent.
    if (state == NoBatShown || state == RemovedShown) return;
    // A removal that is still due stays due: only its popup takes the bat from the captain.
    const bool hadBat = state == NewBatDue || state == NewBatShown || state == RemovedDue;
    // From NewBatShown this leads to RemovedDue, from Undecided to NoBatDue.
    setPopupState(hadBat ? RemovedDue : NoBatDue);
    if (m_popupCallback) m_popupCallback();
}

void BlockchainAccountController::setPopupState(BatPopupState a_eState) {
    if (MOXUserData* user = loadedUserData()) user->setBatPopupState(a_eState);
    events().dispatch(EventName::kSaveUserData);
}

bool BlockchainAccountController::hasServerStatsFor(const SpecialBatData& a_bat) const {
    // Figures count only for the bat they were fetched for; after a change of bat this is false
    // and requestBatData() fetches them anew.
    return m_serverStats && m_serverStats->bat == a_bat;
}

void BlockchainAccountController::onReceivedBatStatsDataCallback(const SpecialBatData& a_bat,
                                                                 const std::optional<SpecialBatStats>& a_stats) {
    // A second answer for the same bat is ignored, since an upload may have raised the stored
    // figures in the meantime.
    if (!a_stats || hasServerStatsFor(a_bat)) return;
    m_serverStats = {a_bat, *a_stats};
    uploadBatStatsToFirebase();
}

void BlockchainAccountController::uploadBatStatsToFirebase() {
    const MOXUserData* user = loadedUserData();
    // The sum needs the server's figures for the very bat that the captain holds. While an upload
    // is running a second one must not start, or it would send the same local figures again.
    if (!user || !m_serverStats || m_bUploadingStats || !user->isBatStatsDataAvailable() ||
        !hasServerStatsFor(captainsBat(*user)))
        return;

    // A snapshot of what is being sent. The callback gets its own copy, because the record may go
    // on counting before the answer arrives.
    const SpecialBatStats counted = countedLocally(*user);
    const ServerStats total{m_serverStats->bat, addedUp(m_serverStats->stats, counted)};
    m_bUploadingStats = true;
    firebase().uploadBatStats(total.bat.itemId, total.bat.address, total.stats,
                              m_pendingAnswers.guard([=, this](bool a_bSuccess) {
                                  m_bUploadingStats = false;
                                  // After a failure the local count and the server's figures stay
                                  // as they were, so a later upload starts from the same sum.
                                  if (!a_bSuccess || !loadedUserData()) return;
                                  // The sum becomes the new base, and the same share leaves the
                                  // local count: 120 on the server and 30 here become 150 and 0.
                                  m_serverStats = total;
                                  forgetUploaded(*loadedUserData(), counted);
                                  events().dispatch(EventName::kSaveUserData);
                                  // The flag is cleared before the call, because requestBatData()
                                  // sets it again if figures were counted during the upload.
                                  if (std::exchange(m_bResendBatDataRequest, false)) requestBatData();
                              }));
}
