/*
 * Shows the map of levels, scrolls it by dragging and starts an open level when its sign is
 * tapped. Touching down handles the buttons and notes where finger and map are, moving shifts the
 * map, and lifting decides whether it was a tap on a sign. The opening pause, the reset question
 * and other popups hold back taps on signs. Every way out passes through `beginLeaving`.
 */
#include "frontend/level_screen.h"

#include <algorithm>
#include <utility>

#include "frontend/map_scenery.h"
#include "frontend/rate_us_popup.h"
#include "platform/files/settings.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

struct SignPlace {
    Point plate;
    Point number;
};

constexpr SignPlace kSignPlaces[kLevelCount] = {
    {{27, 203}, {290, 307}},    {{302, 394}, {546, 454}},   {{679, 168}, {867, 207}},
    {{625, 487}, {886, 633}},   {{957, 398}, {1138, 429}},  {{1048, 60}, {1376, 277}},
    {{1302, 401}, {1614, 487}}, {{1689, 535}, {1905, 641}}, {{1691, 77}, {1999, 242}},
};

// Also the mark of a closed level: `onTouchesEnded` compares the red of the plate, 150 here, with
// that of white.
constexpr Color kClosedTint{150, 150, 150};
// A finger lifted this far or further from where it came down has dragged, not tapped.
constexpr float kTapRadius = 10;
constexpr int kLevelsPerRateUs = 3;

}  // namespace

LevelScreen::LevelScreen() {
    state.isSubLevelScreen = false;
    addMoreAppsButton();
    stopAllSounds();
    hidePromotion();
    state.IsPlayTap = false;
    textures::emptyCache();
    state.Tv_view = false;
    useWideLayout();
    // Flags read with `exchange` count once: they are cleared as they are read, so a later visit
    // does not see them unless they are set again.
    if (std::exchange(state.isMainScreen, false)) play_BG_Music(Music::LevelMap);
    state.isLevelScreen = true;

    buildMap();
    add<Particles>("SkyParticle.plist", kCentre);
    reset_ = createSprite(this, "Setting_Reset.png", {200 - sideOffset(), kCanvas.height - 65});
    home_ = createSprite(this, "Setting_Home.png", {70 - sideOffset(), kCanvas.height - 65});
    addMoreGamesButton(1);
    addBanner({30, kCanvas.height - 250});

    listenForKeys();
    enter();
    if (!std::exchange(state.IsRateUsShow, false)) scheduleOnce(&LevelScreen::ShowAd, 1);
    // The count starts over when the popup is due, so the next one takes at least three more
    // levels.
    if (state.HowManyLevelPlayed >= kLevelsPerRateUs) {
        state.HowManyLevelPlayed = 0;
        addAt<RateUsLevel>(1001);
    }
}

void LevelScreen::buildMap() {
    map_ = add<Layer>();
    background_ = createSprite(map_, "LS_Background.png", {0, 0});
    background_->setAnchor({0, 0});
    // Moves nothing. While this wait runs, `runsAction` is true, and for those two seconds the
    // touch handlers leave the map and its buttons alone.
    background_->run(wait(2));
    addMapWater(map_);
    addMapBoats(map_, sideOffset());
    addSigns();
    addMapDecorations(map_);
}

void LevelScreen::addSigns() {
    int open = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        Sign& sign = signs_[level];
        sign.plate = createSprite(map_, getFormatedString("LS_LevelName%d.png", level), kSignPlaces[level].plate, 1);
        sign.plate->setAnchor({0, 0});
        sign.number =
            createSprite(map_, getFormatedString("LS_LevelNumber%d.png", level), kSignPlaces[level].number, 2);
        sign.number->setTag(100);
        if (settings::getBool(levelKey(level))) {
            ++open;
        } else {
            sign.plate->setColor(kClosedTint);
            sign.number->setColor(kClosedTint);
        }
    }
    // The count serves as a position, which supposes that levels open in order: with three open,
    // index 2 is marked. Once all are open, the mark goes to the level after the one last played.
    // With none open, or after the last level, the index is out of range and `markNextLevel` drops
    // it.
    markNextLevel(open == kLevelCount ? state.whichLevel + 1 : open - 1);
    // Both plates were made at depth 1. This puts plate 6 at 0, so that it lies under plate 5.
    signs_[6].plate->setZOrder(signs_[5].plate->zOrder() - 1);
}

void LevelScreen::markNextLevel(int level) {
    if (level < 0 || level >= kLevelCount) return;
    const auto [plate, number] = signs_[level];
    plate->run(pulse(0.9f, 1, 1));
    createSprite(number, "LS_LevelNumber_Glow.png", number->middle(), -1)->run(forever(fadeIn(1), fadeOut(1)));
    number->run(pulse(0.9f, 1, 1));
}

void LevelScreen::enter() {
    if (std::exchange(state.IsFromMain, false)) {
        // The wait and the move take 2 + 2 seconds, which is the 4 given to `TouchMethod`.
        map_->setX(rightEnd());
        map_->run(sequence(wait(2), moveTo(2, {leftEnd(), 0})));
        TouchMethod(4);
    } else {
        map_->setPosition(state.LastLevelPoint);
        EnableTouch();
    }
}

void LevelScreen::ShowAd() { demoClass::QELPromotion_ShowMoreButton(); }

bool LevelScreen::onTouchesBegan(const Touch& touch) {
    // Noted before any early return: the other handlers make their own checks and use these values
    // if the pause ends while the finger is still down.
    touchDown_ = touch.in(*this);
    dragOffset_ = touchDown_.x - map_->x();
    if (background_->runsAction()) return true;
    openBannerLinkIfHit(touch);
    if (resetBoard_) {
        if (touch.hits(resetBoard_->done())) {
            confirmReset();
        } else if (touch.hits(resetBoard_->close())) {
            cancelReset();
        }
        return false;
    }
    if (childByTag(kModalPopupTag)) return false;
    if (pressLatched(touch, home_)) {
        BouncingJelly(home_);
        TapSound();
        beginLeaving();
        openScene(SceneId::MainScreen, 1);
    } else if (touch.hits(reset_) && !reset_->runsAction()) {
        demoClass::QELPromotion_HideMoreButton();
        BouncingJelly(reset_);
        TapSound();
        scheduleOnce(&LevelScreen::CreateResetPopup, 0.5f);
        return false;
    } else {
        pressMoreGames(touch);
    }
    return true;
}

void LevelScreen::onTouchesMoved(const Touch& touch) {
    if (background_->runsAction() || resetBoard_) return;
    // `rightEnd()` is the smaller x and so the lower bound, as the map moves left to show its
    // right side. The offset keeps the grabbed spot under the finger.
    map_->setX(std::clamp(touch.in(*this).x - dragOffset_, rightEnd(), leftEnd()));
}

void LevelScreen::onTouchesEnded(const Touch& touch) {
    if (background_->runsAction() || resetBoard_ || childByTag(kModalPopupTag)) return;
    if (distance(touch.in(*this), touchDown_) >= kTapRadius) return;
    const auto sign = std::ranges::find_if(
        signs_, [&](const Sign& each) { return touch.hits(each.plate) || touch.hits(each.number); });
    if (sign != signs_.end() && sign->plate->color().r == kWhite.r) {
        startLevel(static_cast<int>(sign - signs_.begin()), touch.in(*this));
    }
}

void LevelScreen::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    beginLeaving();
    audio::stopAllEffects();
    openScene(SceneId::MainScreen, 1.2f);
}

// The map runs on until its fade is over, and must neither take a second way out nor speak into the next scene.
void LevelScreen::beginLeaving() {
    disableTouchForGood();
    DisableKeyBack();
    // The board comes half a second after the tap on reset, so leaving in between would still
    // bring it up.
    unschedule(&LevelScreen::CreateResetPopup);
    silenceResetQuestion();
}

void LevelScreen::startLevel(int level, Point tap) {
    const auto [plate, number] = signs_[level];
    state.whichLevel = level;
    // `enter` puts the map back here when the player does not come from the main screen.
    state.LastLevelPoint = map_->position();
    demoClass::QELPromotion_HideMoreButton();
    // The level opens from the end of this sequence, 0.2 + 0.2 seconds after the tap.
    plate->run(sequence(tintTo(0.2f, kClosedTint), tintTo(0.2f, kWhite), call([level] { Redirect(level); })));
    audio::playEffect("PARTICLE 1.mp3");
    addAt<Particles>(10000, "ToolCompleteParticle.plist", tap);
    BouncingJelly(plate);
    BouncingJelly(number);
    beginLeaving();
}

void LevelScreen::Redirect(int level) {
    if (const SceneId scene = firstSceneOf(level); scene != SceneId::None) openScene(scene, 1);
}

void LevelScreen::CreateResetPopup() {
    resetDim_ = createSprite(this, "EP_Transparent_Bg.png", kCentre, 101);
    resetBoard_ =
        addAt<QuestionBoard>(101, "Are you sure you want to change the character? Your recent progress will be lost. ",
                             Point{379, 279}, Point{608, 279});
    resetBoard_->run(sequence(wait(0.1f), scaleTo(0.5f, 1)));
    // The board waits 0.1 and grows for 0.5 seconds, so the voice starts when it has its full
    // size.
    scheduleOnce(&LevelScreen::askResetQuestion, 0.6f);
}

void LevelScreen::askResetQuestion() {
    resetVoice_ =
        audio::playEffect("Are You Sure You Want To Change The Character__ You recent progress will be lost.mp3");
}

void LevelScreen::silenceResetQuestion() {
    unschedule(&LevelScreen::askResetQuestion);
    audio::stopEffect(resetVoice_);
}

void LevelScreen::confirmReset() {
    state.resetLook();
    beginLeaving();
    TapSound();
    state.IsFirst = false;
    BouncingJelly(resetBoard_->done());
    after(0.6f, [] { openScene(SceneId::CharacterSelection, 1); });
}

void LevelScreen::cancelReset() {
    silenceResetQuestion();
    TapSound();
    // The timings belong together: the board waits 1 second and shrinks for 0.5, and the dimming
    // goes after the same 1.5.
    TouchMethod(1.5f);
    BouncingJelly(resetBoard_->close());
    resetDim_->run(sequence(wait(1.5f), removeSelf()));
    resetBoard_->run(sequence(wait(1), scaleTo(0.5f, 0), removeSelf()));
}

}  // namespace mq
