// The library in a real JVM, with the Java side of tests/jni/java. CTest fails a test in which -Xcheck:jni warns.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <jni.h>

#include <array>
#include <cstdlib>

#include "jni/values.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/java/host.h"
#include "platform/render/painter.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"
#include "shell/app/links.h"
#include "shell/app/scenes.h"
#include "shell/bridge/demo_class.h"
#include "shell/bridge/java_names.h"
#include "support/scratch_folder.h"

// The JVM lives on faults that it handles itself, and never frees what it holds.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:detect_leaks=0";
}

namespace mq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Takes the jar, library folder and pack from the build. ignoreUnrecognized stays zero, so a flag
// that the JVM does not know makes the start fail.
JNIEnv* createJvm() {
    std::array<std::string, 5> flags{"-Xcheck:jni", "-XX:+UseSerialGC", "-Djava.class.path=" MARQUELLE_JAR,
                                     "-Djava.library.path=" MARQUELLE_BUILD, "-Dmarquelle.pack=" MARQUELLE_PACK};
    std::vector<JavaVMOption> options;
    // By reference, since JavaVMOption holds only a pointer: a copy of the string would be gone
    // before JNI_CreateJavaVM reads it.
    for (std::string& flag : flags) options.push_back({flag.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start a JVM");
    return static_cast<JNIEnv*>(env);
}

/// A process can start only one.
JNIEnv* jvm() {
    // A JNIEnv belongs to one thread, so this one is good only on the thread that called here
    // first. If the start throws, the next call tries again.
    static JNIEnv* const env = createJvm();
    return env;
}

/// Runs a deed of the Java class `App`.
std::string app(const char* deed, const std::string& text = {}) {
    JNIEnv* env = jvm();
    const jni::Local type(env, env->FindClass("org/marquelle/App"));
    const jmethodID method = env->GetStaticMethodID(type.get(), deed, "(Ljava/lang/String;)Ljava/lang/String;");
    const jni::Local argument(env, env->NewStringUTF(text.c_str()));
    const jni::Local result(env, static_cast<jstring>(env->CallStaticObjectMethod(type.get(), method, argument.get())));
    // ExceptionDescribe prints the exception and also clears it, so that toText runs with none
    // pending. The failure is noted without ending the test.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        ADD_FAILURE() << deed << " threw an exception";
    }
    return jni::toText(env, result.get());
}

/// A pink scene that notes its input.
struct Probe : Layer {
    Probe() {
        setTouchEnabled(true);
        setKeysEnabled(true);
    }
    bool onTouchesBegan(const Touch& touch) override {
        touches.push_back(touch.world);
        return true;
    }
    void onTouchesMoved(const Touch& touch) override { touches.push_back(touch.world); }
    void onTouchesEnded(const Touch& touch) override { touches.push_back(touch.world); }
    void onKeyReleased(Key key) override { keys.push_back(key); }
    void draw(Painter& painter, const Transform&) override { painter.veil({255, 0, 128}, 255); }

    // Touches that begin, move and end share one list in order of arrival, so a test sees their
    // sequence but not their kind.
    std::vector<Point> touches;
    std::vector<Key> keys;
};

// Each test starts the library through the Java side on a scratch folder, then swaps the splash
// scene for a Probe. The JVM itself outlives the tests, as jvm() keeps it.
class Jvm : public testing::Test {
protected:
    void SetUp() override {
        // Set before the start, because SDL picks its drivers from the environment when a
        // subsystem is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(app("start", data.path()), "[8, 8, 8, 8, 24, 8, 0]");
        ASSERT_EQ(currentScene(), SceneId::SplashScreen);
        // Taking the calls also removes them, so the hideMore of the start does not turn up in
        // what a test hears later.
        ASSERT_EQ(app("takeCalls"), "hideMore");
        // A scene that never calls Java, however many steps a test takes.
        auto layer = std::make_unique<Probe>();
        // The pointer is taken before the move, after which the stage owns the layer. It is good
        // only while that scene stays.
        probe = layer.get();
        stage().replaceScene(std::move(layer));
        stage().step();
    }
    void TearDown() override {
        app("stop");
        logging::setSink({});
    }

    ScratchFolder data;
    Probe* probe = nullptr;
};

TEST_F(Jvm, EveryCallReachesItsJavaMethod) {
    // Java notes the method's name, followed by its argument if that is text or a number. Several
    // calls are joined by a comma: Open_Share_Sheet makes two.
    const std::pair<std::function<void()>, const char*> calls[] = {
        {demoClass::getInstance, "getInstance"},
        {demoClass::QELPromotion_ShowMoreButton, "showMore"},
        {demoClass::QELPromotion_HideMoreButton, "hideMore"},
        {[] { demoClass::QELPromotion_ShowHomeScreenPopup(true); }, "mainScreenTrue"},
        {[] { demoClass::QELPromotion_ShowHomeScreenPopup(false); }, "mainScreenFalse"},
        {[] { demoClass::MoreAppBTNOnClickListener(true); }, "MoreAppBTNOnClickListenerF"},
        {demoClass::ShowFullScreenAd, "showInterstitialAd"},
        {demoClass::Show_Banner, "adshow"},
        {demoClass::Hide_Banner, "adhide"},
        {demoClass::Show_Small_Ad, "showRectAd"},
        {demoClass::Hide_Small_Ad, "hideRectAd"},
        {demoClass::ShowAdColonyAd, "showAdColonyVideoAd"},
        {[] { demoClass::My_LanguageCodeIs(10); }, "call_multilang 10"},
        {[] { demoClass::setMultiTouchOn(true); }, "multitouchon"},
        {[] { demoClass::setMultiTouchOn(false); }, "multitouchoff"},
        {[] { demoClass::saveToGallry("/photos/café.png"); }, "SaveImageToGallery /photos/café.png"},
        {demoClass::Open_Share_Sheet, "hideMore, SaveImageAndroidJNI Image_Save.png"},
        {demoClass::notifyGameResumed, "onGameResumed"},
        {[] { openLink(Link::PrivacyPolicy); }, "openUrl https://www.example.org/marquelle/privacy"},
    };
    for (const auto& [call, heard] : calls) {
        call();
        EXPECT_EQ(app("takeCalls"), heard);
    }
    EXPECT_TRUE(demoClass::isNewVersionOfAppInstalled());
    // Often enough for the JVM to warn if a call kept a local reference.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(demoClass::GetSoundDuration("a.mp3"), 2.5f);
}

TEST_F(Jvm, AFailedCallGivesZeroAndLeavesNoExceptionPending) {
    std::vector<std::string> log;
    logging::setSink([&](logging::Level, const std::string& line) { log.push_back(line); });
    // An absent class, an absent method, and a method asked for with another return type. JNI
    // looks methods up by name and signature together, so adshow with ()F is not found.
    for (const JavaCall& call :
         {JavaCall{"org/marquelle/Absent", "adshow", "()V"}, JavaCall{java::kMainActivity, "absent", "()Z"},
          JavaCall{java::kMainActivity, "adshow", "()F"}}) {
        EXPECT_EQ(host().callStatic(call), 0);
        EXPECT_FALSE(jvm()->ExceptionCheck());
    }
    // What cannot be found is passed over silently, while a Java method that throws leaves a line,
    // as the empty file name does below.
    EXPECT_THAT(log, IsEmpty());

    EXPECT_EQ(demoClass::GetSoundDuration(""), 0);
    EXPECT_FALSE(jvm()->ExceptionCheck());
    EXPECT_THAT(log, ElementsAre(HasSubstr("getTotalDuration threw")));
}

TEST_F(Jvm, EveryCallbackArrivesFromItsOwnThreadAndNullCountsAsEmpty) {
    EXPECT_EQ(app("sendEveryCallback", "/mnt/obb/"),
              "showMessageBox AdColony Video Compelte/AdColony Video Compelte, "
              "showMessageBox AdColony ad Available/AdColony ad Available");
    EXPECT_EQ(state.MoreAppPath, "café.png");
    EXPECT_THAT(state.MoreAppImgPath, SizeIs(100));
    EXPECT_THAT(state.MoreAppImgUrl, ElementsAre("link"));
    EXPECT_THAT(state.MoreAppBTNImgPath, ElementsAre("a", "b", "c"));
    EXPECT_THAT(state.MoreAppBTNImgUrl, ElementsAre("x", "y"));
    EXPECT_THAT(state.MoreAppExtras, ElementsAre(7, 8, 9, 10));
    EXPECT_TRUE(state.isMoreAppShowFromService);
    EXPECT_TRUE(state.isshowFullAdAtLevelScreenFromService);
    EXPECT_TRUE(state.FullAdClosed);
    EXPECT_EQ(state.ScalePixels, 25);
    // The suffix /QEL is appended as it is, hence the double slash after a path that ends in one,
    // and the bare /QEL after a null.
    EXPECT_THAT(files::searchPaths(), ElementsAre("/mnt/obb//QEL"));
    EXPECT_FALSE(stage().paused());
    // Read from the file and not from memory, so the callbacks must have written their settings
    // out. A missing file gives no values and fails the checks below.
    const settings::Values flushed = settings::parse(files::read(data / settings::kFileName).value_or(""));
    for (const char* key : {"isAdLoadFirstTimeAtLevelFromService", "isObbLoaded", "isAdColonyAdAvailable"})
        EXPECT_THAT(flushed, testing::Contains(testing::Pair(key, settings::Value(true))));

    // The nulls replace what the first round left: the hundred paths go, a null array becomes an
    // empty list, and a null inside an array keeps its place as an empty string.
    app("sendNulls");
    EXPECT_EQ(state.MoreAppPath, "");
    EXPECT_THAT(state.MoreAppImgPath, IsEmpty());
    EXPECT_THAT(state.MoreAppBTNImgPath, ElementsAre("", "b"));
    EXPECT_THAT(state.MoreAppBTNImgUrl, IsEmpty());
    EXPECT_THAT(state.MoreAppExtras, IsEmpty());
    EXPECT_EQ(state.ScalePixels, 1);
    EXPECT_THAT(files::searchPaths(), ElementsAre("/QEL"));
}

TEST_F(Jvm, BothKeyCallbacksGiveTheKeyOfTheSettings) {
    EXPECT_EQ(app("keys"), "418 418");
    // The zeros in front show that the key is passed on as text, not as a number.
    settings::setString("AccessKey", "007");
    EXPECT_EQ(app("keys"), "007 007");
}

TEST_F(Jvm, TheDrawingViewPassesInputAndDrawsOnItsOwnSurface) {
    app("play");
    EXPECT_THAT(probe->touches, ElementsAre(Point{256, 576}, Point{512, 576}, Point{512, 384}));
    EXPECT_THAT(probe->keys, ElementsAre(Key::Back));

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    ASSERT_TRUE(SDL_GL_CreateContext(SDL_CreateWindow("view", 0, 0, 64, 48, SDL_WINDOW_OPENGL))) << SDL_GetError();
    app("draw");
    std::array<std::uint8_t, 4> corner{};
    // GL counts pixels from the bottom left, so (63, 47) is the top right corner of the 64 by 48
    // window. It is pink only if the drawing reaches the far edges.
    glReadPixels(63, 47, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_THAT(corner, ElementsAre(255, 0, 128, 255));
}

}  // namespace
}  // namespace mq
