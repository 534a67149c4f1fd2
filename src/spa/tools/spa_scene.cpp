/*
 * Gives the tool scenes their shared sounds, hit box, praise and corner buttons. Two nodes double
 * as timers: a wait running on the background holds back the next rub sound, and one on an empty
 * node holds back praise. The ids of the last voice and tool sound live in the global `state`,
 * where the static methods can reach them. The corner buttons share one list so that they can be
 * hidden together.
 */
#include "spa/tools/spa_scene.h"

#include "platform/stage/stage.h"
#include "shell/toolkit/toolkit.h"

namespace mq::spa {
namespace {

constexpr int kBehindBackgroundZ = -1000;

// A larger I5_Width moves the buttons outwards: at 0 the inset is 60, at 10 it is 30, from
// whichever edge is asked for.
Point cornerPlace(bool left, float belowTop) {
    const int inset = 60 - 3 * state.I5_Width;
    return {left ? inset : kCanvas.width - inset, kCanvas.height - belowTop};
}

}  // namespace

// The index counts from 0, the number in the image name from 1.
std::string girlImage(std::string_view format) { return getFormatedString(format, chosenGirlIndex() + 1); }

SpaScene::SpaScene(const std::string& background) {
    play_BG_Music(Music::Spa);
    EnableTouch();
    particles_ = addAt<ParticleSetup>(100);
    background_ = createSprite(this, background, kCentre);
    collider_ = createSprite(this, "close1.png", kParked, kBehindBackgroundZ);
    // Kept apart from the background, so that endToolSound, which stops the background's actions,
    // does not cut the wait for praise short.
    praiseThrottle_ = add<Node>();
    useWideLayout();
}

// Sounds ------------------------------------------------------------------------------------------------------------

void SpaScene::PlayVocal(const std::string& file, float delay) {
    if (Node* scene = stage().runningScene(); scene && delay != 0) {
        // The second call has no delay and so goes straight to playing; the last voice may go on
        // until then. With no running scene to wait on, a delayed line is spoken at once.
        scene->after(delay, [file] { PlayVocal(file); });
        return;
    }
    audio::stopEffect(state.VocalPlay);
    state.VocalPlay = audio::playEffect(file);
}

void SpaScene::playRubSound(RubSound sound) {
    // With kSoapRub, a rub at 0 s sounds, those in the next 1.43 s add nothing, and the first one
    // after that starts the sound again.
    if (background_->runsAction()) return;
    playToolSound(sound.file);
    background_->run(wait(sound.period));
}

void SpaScene::playToolSound(const std::string& file) {
    stopToolSound();
    state.SFXPlay = audio::playEffect(file);
}

void SpaScene::loopToolSound(const std::string& file) {
    stopToolSound();
    state.SFXPlay = audio::playEffect(file, true);
}

void SpaScene::stopToolSound() { audio::stopEffect(state.SFXPlay); }

void SpaScene::endToolSound() {
    stopToolSound();
    background_->stopActions();
}

bool SpaScene::takeTurnToPraise() {
    // A refused call does not extend the wait: asked at 0, 2 and 3 s, it answers yes, no, yes.
    if (praiseThrottle_->runsAction()) return false;
    praiseThrottle_->run(wait(2.5f));
    return true;
}

void SpaScene::AppriciationVocal() {
    if (takeTurnToPraise()) Appreciation_Dressup_Makup();
}

// Tools -------------------------------------------------------------------------------------------------------------

Rect SpaScene::reach(const Reach& shape, Point finger) {
    // Scale and rotation are set on each call because the collider still has the shape of the last
    // tool measured.
    collider_->setScale(shape.scale.x, shape.scale.y);
    collider_->setRotation(shape.rotation);
    collider_->setPosition(finger + shape.offset);
    const Rect box = collider_->boundingBox();
    collider_->setPosition(kParked);
    return box;
}

void SpaScene::Touch_End_MovingSprite(Sprite* sprite, Point position) {
    // The lock outlasts the 0.45 s flight, so the sprite has landed, and taken its resting
    // z-order, before touches return.
    TouchMethod(0.5f);
    sprite->run(sequence(eased(Ease::BackOut, moveTo(0.45f, position)), ZorderLocal::create(1)));
}

Particles* addIdleParticles(Node* tool, const std::string& file, Point position, int zOrder) {
    auto* particles = tool->addAt<Particles>(zOrder, file, position);
    particles->stop();
    return particles;
}

// Corner buttons ----------------------------------------------------------------------------------------------------

void SpaScene::addHome(Corner corner, HomeButtonOptions options) {
    cornerButtons_.push_back(addHomeButton(cornerPlace(corner == Corner::Left, 60), kButtonZ, options));
}

Sprite* SpaScene::addNext(Corner corner) {
    Sprite* next = createSprite(this, "Setting_Next.png", cornerPlace(corner == Corner::Left, 180), kButtonZ);
    next->setScale(0);
    return cornerButtons_.emplace_back(next);
}

void SpaScene::addParkedButtons() {
    const auto park = [this](const char* image) {
        return cornerButtons_.emplace_back(createSprite(this, image, kParked, kButtonZ));
    };
    parkedNext_ = park("UI_Next.png");
    parkedCamera_ = park("CameraButton.png");
    parkedPrevious_ = park("UI_Previous.png");
}

void SpaScene::showCornerButtons(bool shown) {
    // This changes visibility alone: a parked button stays off the screen, and a Next at scale 0
    // stays shrunk.
    for (Sprite* button : cornerButtons_) button->setVisible(shown);
}

void SpaScene::leaveByNext(Sprite* button, SceneId scene) {
    state.IsSublevel = true;
    LevelScreenReplace();
    TapSound();
    BouncingJelly(button);
    after(0.5f, [scene] { openScene(scene, 1); });
}

bool SpaScene::pressParkedButtons(const Touch& touch, SceneId next, SceneId previous) {
    // The three pointers are null until addParkedButtons has run, so that must come first.
    if (touch.hits(parkedNext_)) {
        leaveByParkedButton(parkedNext_, next);
    } else if (touch.hits(parkedPrevious_)) {
        leaveByParkedButton(parkedPrevious_, previous);
    } else if (touch.hits(parkedCamera_)) {
        audio::stopAllEffects();
        Tap_Sound();
        TapEffectCommon(parkedCamera_);
        audio::playEffect("camera click.mp3");
        TouchMethod(0.3f);
    } else {
        return false;
    }
    return true;
}

void SpaScene::leaveByParkedButton(Sprite* button, SceneId scene) {
    LevelScreenReplace();
    Tap_Sound();
    TapEffectCommon(button);
    if (scene != SceneId::None) after(0.3f, [scene] { openScene(scene, 1); });
}

}  // namespace mq::spa
