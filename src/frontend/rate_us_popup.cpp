/*
 * Slides a panel with three buttons and five stars down over the current scene and takes it away
 * again on an answer. A running action on the backdrop serves as the input lock: the constructor
 * and acknowledgeTap each start a one-second wait there. Later and Close leave through slideAway,
 * Sure through openStore, and both ways remove the popup.
 */
#include "frontend/rate_us_popup.h"

#include "shell/app/links.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

constexpr Point kAbove{0, 1000};
constexpr float kSlideSeconds = 1.5f;

void announceHomeScreen() {
    if (state.isMainScreen) demoClass::QELPromotion_ShowHomeScreenPopup(true);
}

}  // namespace

RateUsLevel::RateUsLevel() {
    setTag(kModalPopupTag);
    hidePromotion();
    demoClass::QELPromotion_HideMoreButton();
    backdrop_ = createSprite(this, "EP_Transparent_Bg.png", kCentre);
    backdrop_->run(wait(1));

    panel_ = add<Layer>();
    panel_->setPosition(kAbove);
    createSprite(panel_, "popup_rate_usLevel.png", {503, 439});
    createSprite(panel_, "RateUS_Title_Android.png", {503, 441});
    sure_ = createSprite(panel_, "Setting_Sure.png", {607, 143});
    later_ = createSprite(panel_, "Setting_Later.png", {426, 143});
    close_ = createSprite(panel_, "Setting_Close.png", {867, 668});
    panel_->run(slideTo(kSlideSeconds, {0, 15}, {kPanelEntry.file, kSlideSeconds}));

    for (int i = 0; i < 5; ++i) {
        Sprite* star = createSprite(panel_, "Rateus_Star.png", {367 + 60 * i, 704});
        star->setAnchor({0, 0});
        star->setScale(0);
        // The stars pop up from left to right, the first at 1.2 seconds and the fifth at 2.0,
        // while the panel lands at 1.5.
        star->run(sequence(wait(1.2f + 0.2f * i), scaleTo(0.3f, 1)));
    }
    swallowTouches();
}

bool RateUsLevel::onTouchesBegan(const Touch& touch) {
    if (backdrop_->runsAction()) return true;
    // Close is tested where it would lie without the panel's offset.
    if (close_->boundingBox().contains(touch.in(*this)) && close_->opacity() == kReadyOpacity) {
        // Stays pressed until the popup goes, so the opacity test above refuses another press of
        // Close.
        close_->setOpacity(kPressedOpacity);
        slideAway(
            close_, [] {}, announceHomeScreen);
        return false;
    }
    if (touch.hits(sure_)) {
        acknowledgeTap();
        sure_->after(0, [this] { openStore(); });
    } else if (touch.hits(later_)) {
        slideAway(later_, announceHomeScreen, [] {});
        return false;
    }
    return true;
}

void RateUsLevel::acknowledgeTap() {
    backdrop_->run(wait(1));
    TapButtonSound();
}

// whenOut runs as soon as the panel is out after 1.5 seconds, atEnd a second later. The removal
// comes last because the steps before it still use the popup.
void RateUsLevel::slideAway(Sprite* button, std::function<void()> whenOut, std::function<void()> atEnd) {
    acknowledgeTap();
    BouncingJelly(button);
    panel_->run(sequence(slideBy(kSlideSeconds, kAbove, {kPanelExit.file, kSlideSeconds}), call(std::move(whenOut)),
                         call(demoClass::QELPromotion_ShowMoreButton), call([this] { backdrop_->run(fadeOut(0.2f)); }),
                         wait(1), call(std::move(atEnd)), call([this] { removeFromParent(); })));
}

void RateUsLevel::openStore() {
    openLink(Link::StorePage);
    removeFromParent();
    // Reads only global state, so it may follow the removal; no member should be used from here
    // on.
    announceHomeScreen();
}

}  // namespace mq
