/*
 * Passes requests from the game to static methods on named Java classes. Requests without an
 * answer go through the `tell` helpers, and those with one call the host directly. Whether a video
 * advert is ready is read from the settings instead, so that check makes no Java call. Sharing
 * takes several steps in a fixed order: hide the promotion button, write the picture, set the
 * timer that brings the button back, then tell Java.
 */
#include "shell/bridge/demo_class.h"

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/java/host.h"
#include "platform/render/render_target.h"
#include "platform/stage/stage.h"
#include "shell/bridge/java_names.h"

namespace mq {
namespace {

using namespace java;

constexpr char kSharedPicture[] = "Image_Save.png";
constexpr float kShareSeconds = 2;

// The signature must match the Java method exactly: no arguments and no result here, one string
// and no result in the overload below.
void tell(const char* className, const char* method) { host().callStatic({className, method, "()V"}); }

void tell(const char* className, const char* method, const std::string& text) {
    host().callStatic({className, method, "(Ljava/lang/String;)V", text});
}

void saveScreenshot(Node& scene) {
    // The scene may be stretched vertically. It is captured at a Y scale of 1, and the old scale
    // is put back afterwards.
    const float scaleY = scene.scaleY();
    scene.setScaleY(1);
    // A scene of 1280 by 720 gives a picture of 1024 by 768. A square one counts as portrait and
    // gives 768 by 1024.
    const bool landscape = scene.size().width > scene.size().height;
    RenderTarget picture(landscape ? 1024 : 768, landscape ? 768 : 1024);
    picture.capture(scene);
    picture.savePng(files::writableFolder() + kSharedPicture, RenderTarget::Alpha::Drop);
    scene.setScaleY(scaleY);
}

}  // namespace

void demoClass::getInstance() { tell(kMainActivity, kBackOnTitle); }

void demoClass::QELPromotion_ShowMoreButton() { tell(kMainActivity, "showMore"); }

void demoClass::QELPromotion_HideMoreButton() { tell(kMainActivity, "hideMore"); }

void demoClass::QELPromotion_ShowHomeScreenPopup(bool onHomeScreen) {
    tell(kMainActivity, onHomeScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::MoreAppBTNOnClickListener(bool /*onHomeScreen*/) { tell(kMainActivity, "MoreAppBTNOnClickListenerF"); }

void demoClass::ShowFullScreenAd() { tell(kPromotionActivity, "showInterstitialAd"); }

void demoClass::Show_Banner() { tell(kMainActivity, "adshow"); }

void demoClass::Hide_Banner() { tell(kMainActivity, "adhide"); }

void demoClass::Show_Small_Ad() { tell(kPromotionActivity, "showRectAd"); }

void demoClass::Hide_Small_Ad() { tell(kPromotionActivity, "hideRectAd"); }

void demoClass::ShowAdColonyAd() { tell(kVideoAdActivity, "showAdColonyVideoAd"); }

bool demoClass::isAdcolonyAdAvailable() { return settings::getBool(kVideoAdAvailableKey); }

float demoClass::GetSoundDuration(const std::string& file) {
    return host().callStatic({kMediaHelper, kSoundLength, "(Ljava/lang/String;)F", file});
}

bool demoClass::isNewVersionOfAppInstalled() {
    // The Java boolean comes back as a number, so anything but 0 means true.
    return host().callStatic({kMainActivity, "CheckInstalledAppVersion", "()Z"}) != 0;
}

void demoClass::My_LanguageCodeIs(int code) { tell(kMainActivity, "call_multilang", std::to_string(code)); }

void demoClass::setMultiTouchOn(bool on) { tell(kGameView, on ? "multitouchon" : "multitouchoff"); }

void demoClass::saveToGallry(const std::string& path) { tell(kBridge, "SaveImageToGallery", path); }

void demoClass::Open_Share_Sheet() {
    Node* scene = stage().runningScene();
    if (!scene) return;
    QELPromotion_HideMoreButton();
    saveScreenshot(*scene);
    scene->after(kShareSeconds, QELPromotion_ShowMoreButton);
    // Java gets the bare file name, not the folder, and the picture has to be on disk before this
    // call.
    tell(kBridge, "SaveImageAndroidJNI", kSharedPicture);
}

void demoClass::notifyGameResumed() { tell(kBridge, "onGameResumed"); }

}  // namespace mq
