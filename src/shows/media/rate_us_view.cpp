/*
 * Slides in a panel with the girl, plays her thanks clip by clip while the text types itself, and
 * answers touches on the home and rate buttons. The constructor builds the panel before it
 * schedules ViewStart, which needs girl_ and words_. The clip lengths add up in voiceSeconds_, and
 * both the typing and the end of the lip movement go by that sum.
 */
#include "shows/media/rate_us_view.h"

#include "shell/app/links.h"
#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr const char* kThanks =
    "Finally, I achieved my dream. But it won't happened without your help. Thank you so much. Now please tell me "
    "what's your dream in the review? I wish that your dream also come true, all the best and don't forget to rate my "
    "game 5 star.";

}  // namespace

rate_us_View::rate_us_View() {
    hidePromotion();
    setY(-50);
    backdrop_ = createSprite(this, "EP_Transparent_Bg.png", kCentre);
    backdrop_->run(wait(1));
    addPanel();
    home_ = add<HomeButton>(Point{60 - 3 * state.I5_Width, kCanvas.height - 60});

    scheduleOnce(&rate_us_View::ViewStart, 0.5f);
    listenForKeys();
    swallowTouches();
}

void rate_us_View::addPanel() {
    Layer* panel = add<Layer>();
    panel->setY(1000);
    createSprite(panel, "popup_rate_us.png", {kCentre.x + 150, 368.03f});
    girl_ = panel->addAt<Skeleton>(20, std::string(chosen(kGirls).storySkeleton), Point{165.57f, 1371.63f});
    girl_->setScaleX(-1);
    girl_->setAnimation(1, "Idle", true);
    createSprite(panel, "MS_Title_Android.png", {656.01f, 617.62f});
    const TextStyle style{.font = kStoryFont, .size = 25, .box = {500, 200}, .glow = kBlack};
    words_ = panel->add<Label>(" ", style, Point{660.76f, 389.99f});
    rate_ = createSprite(panel, "Rate-Us.png", {662, 213.28f});
    // The girl moves only after the panel's own slide: down by 1500, from 1371.63 to -128.37 on
    // the panel.
    panel->run(sequence(slideTo(0, {0, 0}), call([this] { girl_->run(slideBy(0, {0, -1500})); })));
}

void rate_us_View::ViewStart() {
    girl_->setAnimation(0, "Lipsing_1_2", true);
    for (const std::string& clip : numbered("Finally, I achieved my dream_0%d.mp3", 1, 3)) {
        // Each clip waits for the sum of those before it: clips of 2, 3 and 4 seconds would start
        // at 0, 2 and 5 and leave a total of 9.
        run(sequence(wait(voiceSeconds_), playSound(clip)));
        voiceSeconds_ += demoClass::GetSoundDuration(clip);
    }
    // Has to follow the loop, because the typing time is the finished total.
    textChange(kThanks);
    girl_->after(voiceSeconds_, [this] {
        girl_->setAnimation(0, "Idle", true);
        girl_->addAnimation(0, "Idle_EB", true);
    });
}

void rate_us_View::textChange(const std::string& text) { typeText(words_, text, voiceSeconds_); }

bool rate_us_View::onTouchesBegan(const Touch& touch) {
    if (backdrop_->runsAction()) return true;
    if (state.isMainScreen && pressLatched(touch, home_)) {
        shrinkAway();
        return false;
    }
    home_->press(touch);
    if (touch.hits(rate_)) pressRate();
    return true;
}

void rate_us_View::pressRate() {
    TapButtonSound();
    BouncingJelly(rate_);
    rate_->after(0.2f, [] { openLink(Link::StorePage); });
}

// Over the title screen there is no level to leave.
void rate_us_View::shrinkAway() {
    TapButtonSound();
    BouncingJelly(home_);
    // removeSelf comes last, since the steps before it run on this view.
    run(sequence(wait(1), scaleTo(0.5f, 0), call(demoClass::QELPromotion_ShowMoreButton), removeSelf()));
}

}  // namespace mq::shows
