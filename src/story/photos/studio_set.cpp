/*
 * Puts together the studio, swaps its wall and curtain, moves it like a camera and renders it to a
 * picture. The parts are children of this layer, so zooming and photographing work on the scale
 * and position of the layer as a whole. The two share that position: photograph() sets it for the
 * capture and leaves it at zero, and its frame is measured for a set at scale 1.
 */
#include "story/photos/studio_set.h"

#include "platform/render/render_target.h"
#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

// What a photo shows of the set while it is not zoomed.
constexpr Point kPhotoCorner{285, 344};
constexpr int kPhotoWidth = 462;
constexpr int kPhotoHeight = 384;

constexpr std::array kLights{Point{102, 738}, Point{918, 738}, Point{25, 736}, Point{997, 736}};

struct Shot {
    float scale;
    Point offset;
};

constexpr Shot kShots[] = {{1.13f, {0, -30}}, {1, {}},           {1.12f, {20, 10}},  {1.25f, {-10, 10}},
                           {1, {}},           {1.23f, {0, -50}}, {1.24f, {50, -50}}, {1, {}}};

void changeWithBurst(Sprite* sprite, const std::string& image, const char* burst) {
    PlayParticle(sprite, burst, sprite->middle());
    sprite->setImage(image);
}

}  // namespace

StudioSet::StudioSet() {
    wall_ = createSprite(this, "PSWall1.jpg", {kCentre.x, kCanvas.height});
    wall_->setAnchor({0.5f, 1});
    flash_ = createSprite(this, "Flash_lightPhotoShoot.png", {512, 284}, 4);
    flash_->setOpacity(0);
    createSprite(this, "PSCamerabg.png", kCentre);
    curtain_ = createSprite(this, "PSBG1.png", {514, 391});
    createSprite(this, "PSBGupeer.png", {508, 755});
    flashSparks_ = addAt<Particles>(5, "CameraFlashparticle.plist", Point{284, 301});
    flashSparks_->stop();
    createSprite(this, "PSFront-camera.png", {268, 80}, 5);
    createLights();
    // She is added last, but her order of 3 keeps her behind the flash at 4 and the front camera
    // at 5.
    girl_ = addAt<StudioGirl>(3, Point{521, 93});
}

void StudioSet::createLights() {
    for (const Point position : kLights) {
        // A light on the right mirrors one on the left: it is flipped, hangs from near its other
        // edge, and starts its swing at -40 instead of 40.
        const bool onRight = position.x > kCentre.x;
        const float swing = onRight ? -40 : 40;
        Sprite* light = createSprite(this, "PSTopLight.png", position);
        light->setAnchor({onRight ? 0.95f : 0.05f, 0.9f});
        light->setFlippedX(onRight);
        light->run(swingBetween(swing, -swing, 2));
    }
}

void StudioSet::changeWall(int number) {
    changeWithBurst(wall_, getFormatedString("PSWall%d.jpg", number), "PSWALLChangeParticle.plist");
}

void StudioSet::changeCurtain(int number) {
    changeWithBurst(curtain_, getFormatedString("PSBG%d.png", number), "PSCurtainChangeParticle.plist");
}

void StudioSet::startZooming() {
    // Both times are drawn once, before the loop is built, so all rounds keep one pace. A step of
    // 1 s and a pause of 0.2 s give a round of 1 + 8 * 1.2 = 10.6 s.
    const float stepSeconds = random::between(1, 2);
    const float pauseSeconds = random::between(0.1f, 0.2f);
    std::vector<Action> steps{scaleTo(stepSeconds, 1.2f)};
    for (const Shot& shot : kShots) {
        steps.push_back(together(scaleTo(stepSeconds, shot.scale), moveTo(stepSeconds, shot.offset)));
        steps.push_back(wait(pauseSeconds));
    }
    run(forever(sequence(std::move(steps))));
}

void StudioSet::fireFlash() {
    flashSparks_->restart();
    flash_->stopActions();
    // Each flash ends 20, 20 away from where it began, so the next has to be put back in the
    // centre.
    flash_->run(sequence(wait(0.2f), place(kCentre), fadeIn(0.3f), together(fadeOut(0.5f), moveBy(0.5f, {20, 20}))));
}

std::unique_ptr<Sprite> StudioSet::photograph(const std::string& path) {
    textures::emptyCache();
    auto film = std::make_unique<RenderTarget>(kPhotoWidth, kPhotoHeight);
    // Moving the set by minus the corner brings that corner to the film's origin. The film then
    // covers 285 to 747 across and 344 to 728 up.
    setPosition(-kPhotoCorner);
    film->capture(*this);
    setPosition({});
    if (!film->savePng(path, RenderTarget::Alpha::Drop)) return film;
    return std::make_unique<Sprite>(path);
}

}  // namespace mq::story
