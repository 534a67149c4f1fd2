package org.marquelle;

public final class Bridge {
    public static native void getMorePath(String path);
    public static native void getMoreAppImgPath(String[] paths, String[] links);
    public static native void getMoreAppBtnImgPath(String[] paths, String[] links);
    public static native void getMoreAppExtras(int[] extras);
    public static native void isMoreAppShowFromService(boolean show);
    public static native void isshowFullAdAtLevelScreenFromService(boolean show);
    public static native void isAdLoadFirstTimeAtLevelFromService(boolean load);
    public static native void FullAdClosedCallback(boolean closed);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void PauseView();
    public static native void ResumeView();
    public static native void ScaleMyView(String text);
    public static native void getMountFilePath(String folder);
    public static native void saveShareCallback();
    public static native void videoFailCallback();
    public static native String GetAccessModifier();

    static void SaveImageToGallery(String path) { App.heard("SaveImageToGallery " + path); }
    static void SaveImageAndroidJNI(String name) { App.heard("SaveImageAndroidJNI " + name); }
    static void onGameResumed() { App.heard("onGameResumed"); }
    static void openUrl(String url) { App.heard("openUrl " + url); }
    static void showMessageBox(String title, String text) { App.heard("showMessageBox " + title + "/" + text); }
}
