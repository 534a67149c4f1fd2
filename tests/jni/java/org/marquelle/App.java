package org.marquelle;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** What the tests have the app do. Each deed takes a text and gives one, so that one native helper can call all. */
final class App {
    private static final double STEP = 1.0 / 60;
    private static final List<String> heard = new ArrayList<>();

    static synchronized void heard(String call) { heard.add(call); }

    /** The calls from the game since this was last asked. */
    static synchronized String takeCalls(String unused) {
        String calls = String.join(", ", heard);
        heard.clear();
        return calls;
    }

    static String start(String dataFolder) {
        GameView.start(System.getProperty("marquelle.pack"), dataFolder);
        GameView.advance(STEP);
        return Arrays.toString(GameView.surfaceAttributes());
    }

    static String stop(String unused) {
        GameView.stop();
        return takeCalls(unused);
    }

    static String draw(String unused) {
        GameView.surfaceReady();
        GameView.draw(64, 48);
        return "";
    }

    /** A drag from the top-left quarter to the middle and Back, and then a touch while in the background. */
    static String play(String unused) {
        GameView.touch(GameView.TOUCH_BEGAN, 0.25f, 0.25f);
        GameView.touch(GameView.TOUCH_MOVED, 0.5f, 0.25f);
        GameView.touch(GameView.TOUCH_ENDED, 0.5f, 0.5f);
        GameView.enterBackground();
        GameView.touch(GameView.TOUCH_BEGAN, 0, 0);
        GameView.enterForeground();
        GameView.backKey();
        return "";
    }

    static String keys(String unused) {
        return Bridge.GetAccessModifier() + " " + new ExpansionExtractor().getKeyValue();
    }

    static String sendEveryCallback(String mountFolder) {
        String[] many = new String[100];
        Arrays.fill(many, "picture");
        stepWhile(
            () -> Bridge.getMorePath("caf\u00e9.png"),
            () -> Bridge.getMoreAppImgPath(many, new String[] {"link"}),
            () -> Bridge.getMoreAppBtnImgPath(new String[] {"a", "b", "c"}, new String[] {"x", "y"}),
            () -> Bridge.getMoreAppExtras(new int[] {7, 8, 9, 10}),
            () -> Bridge.isMoreAppShowFromService(true),
            () -> Bridge.isshowFullAdAtLevelScreenFromService(true),
            () -> Bridge.isAdLoadFirstTimeAtLevelFromService(true),
            () -> Bridge.FullAdClosedCallback(true),
            () -> { Bridge.AdColonyVideoShown(); Bridge.isAdColonyAdAvailable(); },
            () -> { Bridge.PauseView(); Bridge.ResumeView(); },
            () -> Bridge.ScaleMyView("24"),
            () -> Bridge.getMountFilePath(mountFolder),
            () -> { Bridge.saveShareCallback(); Bridge.videoFailCallback(); },
            () -> keys(""));
        return takeCalls("");
    }

    static String sendNulls(String unused) {
        stepWhile(
            () -> Bridge.getMorePath(null),
            () -> Bridge.getMoreAppImgPath(null, null),
            () -> Bridge.getMoreAppBtnImgPath(new String[] {null, "b"}, new String[0]),
            () -> Bridge.getMoreAppExtras(null),
            () -> Bridge.ScaleMyView(null),
            () -> Bridge.getMountFilePath(null));
        return "";
    }

    /**
     * Steps the game on this thread while each of the senders runs on a thread of its own. What a sender throws, such as
     * the error for a native method that the library lacks, is thrown here.
     */
    private static void stepWhile(Runnable... senders) {
        List<Throwable> thrown = Collections.synchronizedList(new ArrayList<>());
        List<Thread> threads = Arrays.stream(senders).map(Thread::new).toList();
        threads.forEach(thread -> thread.setUncaughtExceptionHandler((unused, problem) -> thrown.add(problem)));
        threads.forEach(Thread::start);
        while (threads.stream().anyMatch(Thread::isAlive)) GameView.advance(STEP);
        GameView.advance(STEP);
        if (!thrown.isEmpty()) throw new IllegalStateException("a callback failed", thrown.get(0));
    }
}
