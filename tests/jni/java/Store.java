package game.sweetspot;

final class Store {
    static boolean productsLoaded() { return true; }
    static boolean isProductExistInValidBundleList(String id) { return id.equals("known"); }

    static void setProductIdentifiers(String json) { Calls.note(json.replaceAll("\\s", "")); }
    static void requestProducts() { Calls.note(); }
    static void buyButtonPressed(String id) { Calls.note(id); }
    static void restoreInAppPurchase() { Calls.note(); }
    static void setAdjustIAPTokenID(String token) { Calls.note(token); }
    static void trackIAPAdjustEvent(int quantity) { Calls.note(quantity); }

    static native void nativeInAppFailed();
    static native void nativeInAppPurchase(String order, String id, String time, String state, String token);
    static native void nativeInAppRestore(String order, String id);
    static native void nativePurchaseInitiated();
    static native void nativePurchasesLoaded();
    static native void nativePurchasesRestored();
    static native void nativeSetItemPrice(String id, String price);
    static native void nativeSetItemPriceMicros(String id, String number);
}
