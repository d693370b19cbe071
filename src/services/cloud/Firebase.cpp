/*
 * Starts the cloud services and signs the player in to two separate apps. The default app takes
 * the game services' account, or an anonymous user without one, and reports to the callback set
 * beforehand; each of its answers also sets off a check of the owed gifts. The second app is
 * signed in to with a Facebook token and reports to the callback of that call. Set the
 * authentication callback before asking for a sign-in, or an early answer goes unreported.
 */
#include "services/cloud/Firebase.h"

#include "framework/EventNames.h"
#include "services/analytics/KZEventLogger.h"
#include "services/cloud/CloudAccess.h"
#include "services/cloud/FirebaseRemoteConfig.h"
#include "services/host/GameServices.h"

using namespace engine;
using namespace CloudAccess;

namespace KZ {
namespace {

using Provider = cloud::Credential::Provider;

constexpr double kTransferRetrySeconds = 15;

// Success needs a user id as well as a good status, so a callback that is told true can rely on
// the id not being empty. The app is held by reference until the reply, so it must outlive the
// request.
void signIn(cloud::App& a_app, const cloud::Credential& a_credential, Firebase::AuthCallback a_callback) {
    a_app.signIn(a_credential, [&a_app, callback = std::move(a_callback)](const cloud::Status& a_status) {
        const std::string userId = a_status.ok() ? a_app.currentUser() : "";
        callback(userId, !userId.empty());
    });
}

} // namespace

Firebase* Firebase::getInstance() {
    static Firebase* instance = nullptr;
    if (!instance) engine::endOnReset(instance = new Firebase);
    // The flag is set before the start-up runs, so a call to getInstance from within the start-up
    // gets the instance and does not start it again.
    if (!std::exchange(instance->m_bInitialised, true)) instance->initializeFirebase();
    return instance;
}

void Firebase::initializeFirebase() {
    cloud::Service* service = cloud::service();
    // Done even without a service: the remote configuration then knows that it is unavailable and
    // answers with its fallbacks.
    FirebaseRemoteConfig::getInstance()->initializeFirebaseRemoteConfig(service != nullptr);
    if (!service) return;
    service->startMessaging();
    engine::log("Firebase: Messaging Initialize");
    service->storage().setMaxRetrySeconds(kTransferRetrySeconds);
    service->setLinkListener(&DynamicLinkListener::OnDynamicLinkReceived);
}

void Firebase::authenticateUser() {
    const auto signInWithAccount = [this] {
        logUserSignedInEvent();
        authenticateUserWithGPSSignIn();
    };
    const auto onGoogleSignIn = [this, signInWithAccount](const Object* a_ptrResult) {
        if (textOf(a_ptrResult) == "true") m_timers.once("sign in", 0, signInWithAccount);
    };
    // Listening begins whichever way the first sign-in goes, so a player who starts out anonymous
    // is signed in with the account once the game services report it.
    m_googleSignInListener = events().listen(EventName::kGoogleSignedIn, onGoogleSignIn, 1);

    if (GameServices::getInstance()->isSignedIn()) {
        signInWithAccount();
    } else {
        signInToDefaultApp({});
    }
}

void Firebase::authenticateUserWithGPSSignIn() {
    // An empty code ends the attempt before any request is made, and the authentication callback
    // does not run for it.
    const std::string authCode = GameServices::getInstance()->getServerAuthCode();
    if (authCode.empty()) {
        engine::log("Firebase: server auth code is null in authenticateUserWithGPSSignIn");
        return;
    }
    signInToDefaultApp({Provider::GameServices, authCode});
}

void Firebase::signInToDefaultApp(const cloud::Credential& a_credential) {
    if (!defaultApp()) return;
    // The flag is false while a sign-in is under way and true once it is answered, even by a
    // failure. It is set before the callback and the gift check, so both see the finished state.
    m_bSignInAnswered = false;
    signIn(*defaultApp(), a_credential, [this](const std::string& a_strUserId, bool a_bSuccess) {
        m_bSignInAnswered = true;
        if (m_onUserAuthenticated) m_onUserAuthenticated(a_strUserId, a_bSuccess);
        checkOwedGifts();
    });
}

void Firebase::logUserSignedInEvent() {
    eventLogger().logUserSignedInEvent(GameServices::getInstance()->getGameCenterPlayerId());
}

void Firebase::authenticateUserWithFacebookSignIn(const std::string& a_strAccessToken, AuthCallback a_callback) {
    if (a_strAccessToken.empty()) {
        engine::log("Firebase: Facebook access token is empty in authenticateUserWithFacebookSignIn");
    } else if (const std::string userId = getUserIdForBlockchainAccount(); !userId.empty()) {
        a_callback(userId, true);
    } else if (cloud::App* app = specialBatApp()) {
        signIn(*app, {Provider::Social, a_strAccessToken}, std::move(a_callback));
    }
}

void Firebase::signOutBlockchainAccount() {
    if (cloud::App* app = specialBatApp()) app->signOut();
}

std::string Firebase::getUserIdForBlockchainAccount() const {
    return userOf(specialBatApp());
}

} // namespace KZ
