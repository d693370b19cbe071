// What the library exports to the Java host. These run on Java's threads, so each only copies its arguments and hands a
// notice to the main thread.

#include "host/Listener.h"
#include "host/jni/JniHost.h"

using host::Listener;
using host::notify;
using host::java::textOf;

// Pastes the name by which Java looks up a native method. With the prefix com_example_game, the
// owner Store and the method nativeInAppFailed it gives
// Java_com_example_game_Store_nativeInAppFailed.
#define JOINED(package, owner, method) Java_##package##_##owner##_##method
// The extra step lets the prefix macro expand first. Arguments next to ## are pasted as written,
// so using JOINED directly would put the words SWEETSPOT_JAVA_PREFIX into the symbol.
#define SYMBOL(package, owner, method) JOINED(package, owner, method)
// C linkage keeps the name unmangled and JNIEXPORT keeps it visible; Java finds the method by that
// name alone.
#define NATIVE_METHOD(owner, method) extern "C" JNIEXPORT void JNICALL SYMBOL(SWEETSPOT_JAVA_PREFIX, owner, method)
// For a notice without arguments. It expands to a whole function with its body, so its uses take
// no semicolon.
#define PLAIN_NOTICE(owner, method, notice)         \
    NATIVE_METHOD(owner, method)(JNIEnv*, jclass) { \
        notify(&Listener::notice);                  \
    }

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    // Must come first, because environment reads the pointer that this sets.
    host::java::setVirtualMachine(machine);
    // Static, because install is given its address and the device has to outlive this function. It
    // is made here since the thread that loads the library belongs to Java, as the class lookups
    // need.
    static host::JniHost device(host::java::environment());
    host::install(&device);
    return JNI_VERSION_1_6;
}

// The first two names must match the Java class and its native method, or Java fails when it calls
// it; the third is the Listener member and can be renamed on the C++ side alone.
PLAIN_NOTICE(AppActivity, LocalNotificationCallBack, openedFromNotification)
PLAIN_NOTICE(AppActivity, nativeNotifyDeepLinkAction, deepLinkArrived)
PLAIN_NOTICE(AppActivity, nativeOnMopubInit, adsStarted)
PLAIN_NOTICE(AppActivity, adViewDidLoadAd, bannerLoaded)
PLAIN_NOTICE(AppActivity, adViewDidFailToLoadAd, bannerFailedToLoad)
PLAIN_NOTICE(AppActivity, nativeCrossPromoAdLoaded, crossPromoLoaded)
PLAIN_NOTICE(AppActivity, nativeCrossPromoFailedToLoadAd, crossPromoFailedToLoad)
PLAIN_NOTICE(AppActivity, interstitialDidLoadAd, interstitialLoaded)
PLAIN_NOTICE(AppActivity, interstitialDidFailToLoadAd, interstitialFailedToLoad)
PLAIN_NOTICE(AppActivity, interstitialDidAppear, interstitialAppeared)
PLAIN_NOTICE(AppActivity, interstitialDismissed, interstitialDismissed)
PLAIN_NOTICE(Sound, nativeSoundLoaded, soundLoaded)

PLAIN_NOTICE(Store, nativePurchasesLoaded, productsLoaded)
PLAIN_NOTICE(Store, nativePurchaseInitiated, purchaseStarted)
PLAIN_NOTICE(Store, nativeInAppFailed, purchaseFailed)
PLAIN_NOTICE(Store, nativePurchasesRestored, restoreFinished)

PLAIN_NOTICE(RewardedVideo, nativeDidLoadVideoAd, videoLoaded)
PLAIN_NOTICE(RewardedVideo, nativeDidFailToLoadVideoAd, videoFailedToLoad)
PLAIN_NOTICE(RewardedVideo, nativeAdCompleted, videoCompleted)
PLAIN_NOTICE(RewardedVideo, nativeAdDismissed, videoDismissed)
PLAIN_NOTICE(RewardedVideo, nativeAdError, videoFailed)
PLAIN_NOTICE(RewardedVideo, nativeLogConsentDialogRequestEvent, consentRequested)

NATIVE_METHOD(RewardedVideo, nativeLogConsentDialogResponseEvent)(JNIEnv*, jclass, jboolean accepted) {
    // A jboolean is a byte, and the comparison makes a real bool of it, with any value but zero
    // counting as true.
    notify(&Listener::consentAnswered, accepted != JNI_FALSE);
}

NATIVE_METHOD(AppActivity, nativeGoogleSignInCallback)(JNIEnv* env, jclass, jstring result) {
    // The text is copied out now because the jstring is a local reference, valid only on this
    // thread and until this method returns. A null result arrives as empty text.
    notify(&Listener::signedIn, textOf(*env, result));
}

NATIVE_METHOD(AppActivity, nativeGoogleSignOutCallback)(JNIEnv* env, jclass, jstring result) {
    notify(&Listener::signedOut, textOf(*env, result));
}

NATIVE_METHOD(AppActivity, nativeGooglePlusCallBack)
(JNIEnv* env, jclass, jstring name, jstring email, jstring id, jstring friends) {
    // There is no LocalFrame here: the references that the four conversions make are freed when
    // the method returns to Java.
    notify(&Listener::credentialsReceived, textOf(*env, name), textOf(*env, email), textOf(*env, id),
           textOf(*env, friends));
}

NATIVE_METHOD(AppActivity, nativeSharedProfileCallback)(JNIEnv* env, jclass, jstring result) {
    notify(&Listener::pictureShared, textOf(*env, result));
}

NATIVE_METHOD(AppActivity, nativeLogCrashHandled)(JNIEnv* env, jclass, jstring location, jstring cause, jstring extra) {
    notify(&Listener::crashHandled, textOf(*env, location), textOf(*env, cause), textOf(*env, extra));
}

NATIVE_METHOD(AppActivity, nativeOrientationChanged)(JNIEnv*, jclass, jint angle) {
    // The angle is handed on as Java gave it, neither rounded nor brought into a range.
    notify(&Listener::orientationChanged, angle);
}

NATIVE_METHOD(Store, nativeSetItemPrice)(JNIEnv* env, jclass, jstring productId, jstring price) {
    notify(&Listener::priceReported, textOf(*env, productId), textOf(*env, price));
}

NATIVE_METHOD(Store, nativeSetItemPriceMicros)(JNIEnv* env, jclass, jstring productId, jstring number) {
    // The number stays text on its way through, so whoever receives the notice has to parse it.
    notify(&Listener::priceNumberReported, textOf(*env, productId), textOf(*env, number));
}

NATIVE_METHOD(Store, nativeInAppPurchase)(JNIEnv* env, jclass, jstring, jstring productId, jstring, jstring, jstring) {
    // Only the second text is used. The unnamed ones must stay, since the symbol does not carry
    // the parameter list, and dropping one would shift productId onto another argument.
    notify(&Listener::purchaseSucceeded, textOf(*env, productId));
}

NATIVE_METHOD(Store, nativeInAppRestore)(JNIEnv* env, jclass, jstring text, jstring productId) {
    // Here the product comes second, unlike in the two price notices above.
    notify(&Listener::productRestored, textOf(*env, text), textOf(*env, productId));
}
