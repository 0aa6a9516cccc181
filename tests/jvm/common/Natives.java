package org.Tavlo.lib;

final class Library {
    static void load(String path) { System.load(path); }
}

final class TavloPlatformUtilNative {
    static native void setResourcePath(String path);
    static native void didEndSaveCameraRoll();
    static native String getServerEnv();
}

final class TavloAndroidNative {
    static native void onBack();
    static native void onMenu();
    static native void onButton(int keyCode);
}

final class TavloDialogNative {
    static native void didSelectedDialog(int index);
}

final class TavloInAppPurchaseNative {
    static native void success(String data, String signature);
    static native void failure(int code);
}

final class TavloAdBoardNative {
    static native void didMadeAd();
    static native void resetAdBoardStatus();
}
