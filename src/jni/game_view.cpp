// The library's entry point, and the native methods with which the app's drawing view drives the game.
// See docs/embedding.md.

#include <jni.h>

#include <array>
#include <optional>

#include "game/game.h"
#include "jni/java_host.h"
#include "jni/values.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/stage/stage.h"
#include "platform/stage/step_clock.h"
#include "shell/app/game_application.h"

using namespace mq;

namespace {

// The numbers are the contract with the Java side: began is 0, ended 1, moved 2. Reordering the
// names would change what a touch means.
enum TouchPhase : jint { kTouchBegan, kTouchEnded, kTouchMoved };

// Empty until JNI_OnLoad supplies the JavaVM. start() hands out its address, so it must stay in
// place while the game runs.
std::optional<jni::JavaHost> javaHost;
StepClock stepClock;

}  // namespace

extern "C" {

// Called by the JVM when the library is loaded, so the host and the application exist before the
// view's methods are used.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    logging::debug("main", "JNI_OnLoad");
    javaHost.emplace(machine);
    game::createApplication();
    return JNI_VERSION_1_6;
}

JNIEXPORT jintArray JNICALL Java_org_marquelle_GameView_surfaceAttributes(JNIEnv* env, jclass) {
    constexpr SurfaceAttributes surface = GameApplication::surfaceAttributes();
    constexpr std::array values{surface.red,   surface.green,   surface.blue,   surface.alpha,
                                surface.depth, surface.stencil, surface.samples};
    // Java tells the seven values apart by position alone, so their order must not change. A
    // failed allocation gives null, which is returned with the exception pending.
    const jintArray array = env->NewIntArray(values.size());
    if (array) env->SetIntArrayRegion(array, 0, values.size(), values.data());
    return array;
}

JNIEXPORT void JNICALL Java_org_marquelle_GameView_surfaceReady(JNIEnv*, jclass) { screen::useCurrentContext(); }

JNIEXPORT void JNICALL Java_org_marquelle_GameView_start(JNIEnv* env, jclass, jstring assetFolder, jstring dataFolder) {
    audio::openDevice();
    // Fields left out keep their defaults: no seed, the splash screen and girl 1.
    game::start(
        {.assetFolder = jni::toText(env, assetFolder), .dataFolder = jni::toText(env, dataFolder), .host = &*javaHost});
}

JNIEXPORT void JNICALL Java_org_marquelle_GameView_advance(JNIEnv*, jclass, jdouble seconds) {
    // A frame may run no step or several, depending on how many the clock says are due.
    for (int due = stepClock.advance(seconds); due > 0; --due) stage().step();
}

JNIEXPORT void JNICALL Java_org_marquelle_GameView_draw(JNIEnv*, jclass, jint width, jint height) {
    screen::drawFrame(width, height);
}

JNIEXPORT void JNICALL Java_org_marquelle_GameView_touch(JNIEnv*, jclass, jint phase, jfloat across, jfloat down) {
    // Touches come as fractions of the view measured from the top, while the canvas counts
    // upwards: 0.25 down is 0.75 of the height.
    const Point canvas{kCanvas.width * across, kCanvas.height * (1 - down)};
    if (phase == kTouchBegan) stage().touchBegan(canvas);
    if (phase == kTouchMoved) stage().touchMoved(canvas);
    if (phase == kTouchEnded) stage().touchEnded(canvas);
}

JNIEXPORT void JNICALL Java_org_marquelle_GameView_backKey(JNIEnv*, jclass) { stage().keyReleased(Key::Back); }

JNIEXPORT void JNICALL Java_org_marquelle_GameView_enterBackground(JNIEnv*, jclass) { game::enterBackground(); }

JNIEXPORT void JNICALL Java_org_marquelle_GameView_enterForeground(JNIEnv*, jclass) { game::enterForeground(); }

// The game goes first, because its scenes still let go of their textures before the screen is
// released.
JNIEXPORT void JNICALL Java_org_marquelle_GameView_stop(JNIEnv*, jclass) {
    game::stop();
    screen::release();
}

}  // extern "C"
