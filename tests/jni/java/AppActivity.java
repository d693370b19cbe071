package game.sweetspot;

/** Lacks getDeviceModel and isInterstitialLoaded on purpose. */
final class AppActivity {
    static boolean isInternetConnected() { return true; }
    static String buildVersion() { return "1.4.2"; }
    static String getOSVersion() { throw new IllegalStateException(); }
    static String getDeepLinkAction() { return Calls.take(); }
    static boolean isLoggedIn() { return true; }
    static String getServerAuthCode() { return null; }
    static String getGooglePlayServicesID() { return "player \uD83C\uDFCF"; }

    static void quitGame() { Calls.note(); }
    static void openWebURL(String url) { Calls.note(url); }
    static void openFacebookURL() { Calls.note(); }
    static void openTwitterURL() { Calls.note(); }
    static void saveAvatarImageToCameraRoll(String path) { Calls.note(path.substring(path.lastIndexOf('/'))); }
    static void showLocalNotification(String text, String sound, String tag, long delay) { Calls.note(text, sound, tag, delay); }
    static void cancelLocalNotification(String tag) { Calls.note(tag); }
    static void startFlurrySession() { Calls.note(); }
    static void trackRewardedVideoEvent(String type, String division, String season) { Calls.note(type, division, season); }
    static void performManualLogin() { Calls.note(); }
    static void performGoogleLogout() { Calls.note(); }
    static void showAchievements() { Calls.note(); }
    static void submitAchievement(String id, int percent, boolean flag) { Calls.note(id, percent, flag); }
    static void submitMultipleAchievements(String json, boolean flag) { Calls.note(json.replaceAll("\\s", ""), flag); }
    static void showMenuAds() { Calls.note(); }
    static void removeMenuAds() { Calls.note(); }
    static void hideMenuAds() { Calls.note(); }
    static void loadInterstitial() { Calls.note(); }
    static void displayInterstitialAd() { Calls.note(); }
    static void loadCrossPromoAd(String unit, float ratio) { Calls.note(unit, ratio); }
    static void showCrossPromoAd() { Calls.note(); }
    static void removeCrossPromoAd() { Calls.note(); }

    static native void LocalNotificationCallBack();
    static native void adViewDidFailToLoadAd();
    static native void adViewDidLoadAd();
    static native void interstitialDidAppear();
    static native void interstitialDidFailToLoadAd();
    static native void interstitialDidLoadAd();
    static native void interstitialDismissed();
    static native void nativeCrossPromoAdLoaded();
    static native void nativeCrossPromoFailedToLoadAd();
    static native void nativeGooglePlusCallBack(String name, String email, String id, String friends);
    static native void nativeGoogleSignInCallback(String result);
    static native void nativeGoogleSignOutCallback(String result);
    static native void nativeLogCrashHandled(String location, String cause, String extra);
    static native void nativeNotifyDeepLinkAction();
    static native void nativeOnMopubInit();
    static native void nativeOrientationChanged(int angle);
    static native void nativeSharedProfileCallback(String result);
}
