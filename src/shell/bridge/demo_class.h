#pragma once

#include <string>

namespace mq {

/// The calls to the app's Java side. One that cannot be made does nothing and gives false or 0.
class demoClass {
public:
    /// Hands the title screen's Back key to the main activity.
    static void getInstance();

    static void QELPromotion_ShowMoreButton();
    static void QELPromotion_HideMoreButton();
    static void QELPromotion_ShowHomeScreenPopup(bool onHomeScreen);
    static void MoreAppBTNOnClickListener(bool onHomeScreen);

    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();

    /// In seconds.
    static float GetSoundDuration(const std::string& file);
    static bool isNewVersionOfAppInstalled();
    static void My_LanguageCodeIs(int code);
    static void setMultiTouchOn(bool on);
    static void saveToGallry(const std::string& path);
    static void Open_Share_Sheet();
    static void notifyGameResumed();

    // The Java side does these by itself.
    static void LoadQELPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static void ScaleMyView_Global() {}
};

}  // namespace mq
