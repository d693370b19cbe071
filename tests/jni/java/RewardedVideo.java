package game.sweetspot;

final class RewardedVideo {
    private static boolean loaded;

    static boolean isRewardedVideoAdLoaded() { return loaded; }
    static void loadRewardedVideoAd() { loaded = true; }
    static void playRewardedVideoAd() { Calls.note(); }

    static native void nativeAdCompleted();
    static native void nativeAdDismissed();
    static native void nativeAdError();
    static native void nativeDidFailToLoadVideoAd();
    static native void nativeDidLoadVideoAd();
    static native void nativeLogConsentDialogRequestEvent();
    static native void nativeLogConsentDialogResponseEvent(boolean accepted);
}
