package org.marquelle;

/** The drawing view, without a screen. */
public final class GameView {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_ENDED = 1;
    public static final int TOUCH_MOVED = 2;

    static {
        System.loadLibrary("marquelle");
    }

    public static native int[] surfaceAttributes();
    public static native void surfaceReady();
    public static native void start(String assetFolder, String dataFolder);
    public static native void advance(double seconds);
    public static native void draw(int width, int height);
    public static native void touch(int phase, float across, float down);
    public static native void backKey();
    public static native void enterBackground();
    public static native void enterForeground();
    public static native void stop();

    static void multitouchon() { App.heard("multitouchon"); }
    static void multitouchoff() { App.heard("multitouchoff"); }
}
