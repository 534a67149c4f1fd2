// The native methods of the bridge class and of the expansion-file extractor. Each only copies its arguments.

#include <jni.h>

#include "jni/values.h"
#include "shell/app/links.h"
#include "shell/bridge/callbacks.h"

using namespace mq;
using namespace mq::jni;

extern "C" {

// The JVM finds these functions by their exported names, which spell out package, class and
// method. Renaming one side alone makes the first call throw UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_org_marquelle_Bridge_getMorePath(JNIEnv* env, jobject, jstring path) {
    callbacks::getMorePath(toText(env, path));
}

// The array references are valid only until this method returns, so the texts are copied out here,
// before the callback sees them.
JNIEXPORT void JNICALL Java_org_marquelle_Bridge_getMoreAppImgPath(JNIEnv* env, jobject, jobjectArray paths,
                                                                   jobjectArray links) {
    callbacks::getMoreAppImgPath(toTexts(env, paths), toTexts(env, links));
}

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_getMoreAppBtnImgPath(JNIEnv* env, jobject, jobjectArray paths,
                                                                      jobjectArray links) {
    callbacks::getMoreAppBtnImgPath(toTexts(env, paths), toTexts(env, links));
}

// A jintArray is a handle, not a pointer to numbers; reading it takes env, which belongs to the
// calling thread.
JNIEXPORT void JNICALL Java_org_marquelle_Bridge_getMoreAppExtras(JNIEnv* env, jobject, jintArray extras) {
    callbacks::getMoreAppExtras(toNumbers(env, extras));
}

// A jboolean arrives as a plain value, so there is nothing to copy and env stays unnamed.
JNIEXPORT void JNICALL Java_org_marquelle_Bridge_isMoreAppShowFromService(JNIEnv*, jobject, jboolean show) {
    callbacks::isMoreAppShowFromService(show);
}

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_isshowFullAdAtLevelScreenFromService(JNIEnv*, jobject, jboolean show) {
    callbacks::isshowFullAdAtLevelScreenFromService(show);
}

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_isAdLoadFirstTimeAtLevelFromService(JNIEnv*, jobject, jboolean load) {
    callbacks::isAdLoadFirstTimeAtLevelFromService(load);
}

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_FullAdClosedCallback(JNIEnv*, jobject, jboolean closed) {
    callbacks::FullAdClosedCallback(closed);
}

// Carries no data; the call itself is the message.
JNIEXPORT void JNICALL Java_org_marquelle_Bridge_isAdColonyAdAvailable(JNIEnv*, jobject) {
    callbacks::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_AdColonyVideoShown(JNIEnv*, jobject) {
    callbacks::AdColonyVideoShown();
}

// Separate from GameView's enterBackground, which goes to game::enterBackground().
JNIEXPORT void JNICALL Java_org_marquelle_Bridge_PauseView(JNIEnv*, jobject) { callbacks::PauseView(); }

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_ResumeView(JNIEnv*, jobject) { callbacks::ResumeView(); }

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_ScaleMyView(JNIEnv* env, jobject, jstring text) {
    callbacks::ScaleMyView(toText(env, text));
}

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_getMountFilePath(JNIEnv* env, jobject, jstring folder) {
    callbacks::getMountFilePath(toText(env, folder));
}

// Does nothing, but the symbol has to exist: without it a call from Java would throw
// UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_org_marquelle_Bridge_saveShareCallback(JNIEnv*, jobject) {}

JNIEXPORT void JNICALL Java_org_marquelle_Bridge_videoFailCallback(JNIEnv*, jobject) {}

JNIEXPORT jstring JNICALL Java_org_marquelle_Bridge_GetAccessModifier(JNIEnv* env, jobject) {
    // NewStringUTF copies the characters, so the text need not outlive this line. The result is a
    // local reference that the JVM releases, or null with an OutOfMemoryError pending.
    return env->NewStringUTF(accessKey().c_str());
}

// Returns the same key as GetAccessModifier, but a native method of another class needs a symbol
// of its own.
JNIEXPORT jstring JNICALL Java_org_marquelle_ExpansionExtractor_getKeyValue(JNIEnv* env, jobject) {
    return env->NewStringUTF(accessKey().c_str());
}

}  // extern "C"
