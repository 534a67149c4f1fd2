package org.marquelle;

final class MainActivity {
    static void getInstance() { App.heard("getInstance"); }
    static void showMore() { App.heard("showMore"); }
    static void hideMore() { App.heard("hideMore"); }
    static void mainScreenTrue() { App.heard("mainScreenTrue"); }
    static void mainScreenFalse() { App.heard("mainScreenFalse"); }
    static void adshow() { App.heard("adshow"); }
    static void adhide() { App.heard("adhide"); }
    static void MoreAppBTNOnClickListenerF() { App.heard("MoreAppBTNOnClickListenerF"); }
    static void call_multilang(String code) { App.heard("call_multilang " + code); }
    static boolean CheckInstalledAppVersion() { return true; }
}

final class PromotionActivity {
    static void showInterstitialAd() { App.heard("showInterstitialAd"); }
    static void showRectAd() { App.heard("showRectAd"); }
    static void hideRectAd() { App.heard("hideRectAd"); }
}

final class VideoAdActivity {
    static void showAdColonyVideoAd() { App.heard("showAdColonyVideoAd"); }
}

final class MediaHelper {
    static float getTotalDuration(String file) {
        if (file.isEmpty()) throw new IllegalArgumentException("no file");
        return file.length() / 2f;
    }
}

final class ExpansionExtractor {
    native String getKeyValue();
}
