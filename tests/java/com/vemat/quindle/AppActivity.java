package com.vemat.quindle;

/** As much of a phone's activity as it takes to call the library the way that one does. */
public final class AppActivity {
    private native void exitGameLayer(boolean quit);
    private native void updateCountryCode(String code);
    private native void saveSystemHash(String hash);
    private native void saveUserStore(String name);
    private native void saveAppVersionString(String version);

    static {
        System.loadLibrary("quindle");
    }

    static void reportFacts() {
        AppActivity activity = new AppActivity();
        activity.updateCountryCode("NZ");
        activity.saveSystemHash("0a1b2c");
        activity.saveUserStore("March\u00e9");
        activity.saveAppVersionString("2.5");
    }

    /** Characters beyond the basic plane come as surrogate pairs, and a damaged text may hold half of one. */
    static void reportWideFacts() {
        AppActivity activity = new AppActivity();
        activity.updateCountryCode("\uD83C\uDDF3\uD83C\uDDFF");
        activity.saveSystemHash("a\uDC0Eb\uD83D");
        activity.saveUserStore("March\u00e9 \uD83D\uDC0E");
        activity.saveAppVersionString("\uD83D2.5\u20AC");
    }

    static void reportNulls() {
        AppActivity activity = new AppActivity();
        activity.updateCountryCode(null);
        activity.saveSystemHash(null);
        activity.saveUserStore(null);
        activity.saveAppVersionString(null);
    }

    static void watchVideos() {
        ChartboostVideos.onVideoEnded(true);
        VungleVideos.onVideoEnded(true);
    }

    static void skipVideos() {
        ChartboostVideos.onVideoEnded(false);
        VungleVideos.onVideoEnded(false);
    }

    static void restart() {
        new AppActivity().exitGameLayer(false);
    }

    static void quit() {
        new AppActivity().exitGameLayer(true);
    }
}

final class ChartboostVideos {
    static native void onVideoEnded(boolean wasWatched);
}

final class VungleVideos {
    static native void onVideoEnded(boolean wasWatched);
}
