/*
 * Washes the girl's hair in two phases, first soap and then shower. Lathering works on the field
 * of bubbles until it reports that it is done, which sends the soap off and lowers the shower;
 * rinsing clears the same field. When that is done too, the wet hair fades in over the old, drops
 * appear and the scene ends the step.
 */
#include <algorithm>

#include "shell/toolkit/toolkit.h"
#include "spa/face/face_fields.h"
#include "spa/face/face_spa_view.h"
#include "spa/face/girl_views.h"

namespace mq::spa {
namespace {

// Where both tools stand when it is their turn. Each is created 800 away from it, the soap to the
// right and the shower above.
constexpr Point kToolPlace{873, 533};
constexpr Reach kSpout{{-160, -15}};
constexpr Reach kJet{{-100, -175}, {0.3f, 6}};
/// The shower follows the finger no lower.
constexpr float kShowerFloor = 150;

class HairWashStep : public FaceStep {
public:
    // The girl is built before bubbles and drops, following the order of the fields, so that both
    // are added after her.
    explicit HairWashStep(FaceSpaView& scene)
        : FaceStep(scene),
          view_(NormalCharacterCreate(scene)),
          bubbles_(CreateSoapBubble(scene)),
          drops_(CreateShowerDrops(scene)) {
        view_.shutEyes();
        wetHair_ = view_.addNextHair("FSN_CH_Hair_%d_2.png");
        soap_ = addTool("FSN_SoapTool.png", kToolPlace + Point{kWings, 0});
        shower_ = addTool("FSN_ShowerTool.png", kToolPlace + Point{0, kWings}, {0.35f, 0.07f});
        addSoapDrip();
        water_ = addIdleParticles(shower_, "shower_view1_particle.plist", {39, 52}, -1);
        water_->setRotation(-30);
        showDragHint(1.7f);
        scene.TouchMethod(1.7f);
        slideIn(soap_);
    }

    void press(const Touch& touch) override {
        // Goes on only for the shower. If the soap is taken, the shower is not even tried, and no
        // water or sound starts.
        if (take(soap_, touch) || !take(shower_, touch)) return;
        SpaScene::loopToolSound("shower.mp3");
        water_->restart();
    }

private:
    void addSoapDrip() {
        Sprite* drip = createSprite(soap_, "FSN_SoapToolDrop.png", {5, 66});
        drip->setAnchor({0.5f, 1});
        drip->setScale(0);
        // The instant steps undo the last round: fadeIn(0) restores the opacity and scaleTo(0, 0)
        // the size. The pause is drawn once, when the action is built, so it is the same in each
        // round.
        drip->run(forever(fadeIn(0), scaleTo(1, 1), fadeOut(0.7f), scaleTo(0, 0), wait(random::between(2, 3))));
    }

    void work(const Touch&, Point finger) override { held() == soap_ ? lather(finger) : rinse(finger); }

    void putDown(Sprite*) override {
        water_->stop();
        showDragHint(kReleaseLock);
    }

    void lather(Point finger) {
        // The tool already stands at the finger; this moves it 60 to the left.
        soap_->setX(finger.x - 60);
        const Rubbed foam = bubbles_.lather(scene_.reach(kSpout, finger), 126);
        if (foam.touched) scene_.playRubSound(kSoapRub);
        if (!foam.done) return;
        finishTool({535, 617});
        SpaScene::stopToolSound();
        soap_->run(sequence(moveTo(1, {1500, 0}), place(kParked)));
        // Comes down by the 800 it was raised, arriving after 1.5 s. The drag hint follows at 1.7
        // s.
        shower_->run(sequence(wait(0.5f), moveBy(1, {0, -kWings})));
        scene_.TouchMethod(1.5f);
        showDragHint(1.7f);
    }

    void rinse(Point finger) {
        // A finger at y 90 leaves the shower at 150, while one at 400 takes it to 400.
        shower_->setY(std::max(finger.y, kShowerFloor));
        if (!bubbles_.clear(scene_.reach(kJet, finger), {.step = 10, .goneAt = 9}).done) return;
        finishTool({536, 641});
        SpaScene::stopToolSound();
        // Both fades last 0.7 s, so the hair changes without a gap.
        wetHair_->run(fadeIn(0.7f));
        view_.hair->run(fadeOut(0.7f));
        sendAway(shower_, {0, kWings});
        // The water runs on for half a second while the shower is already leaving.
        scene_.after(0.5f, [this] { water_->stop(); });
        drops_.showAll();
        scene_.endStep(2.5f);
    }

    NormalView view_;
    Field bubbles_;
    Field drops_;
    Sprite* wetHair_ = nullptr;
    Sprite* soap_ = nullptr;
    Sprite* shower_ = nullptr;
    Particles* water_ = nullptr;
};

}  // namespace

std::unique_ptr<FaceStep> makeHairWashStep(FaceSpaView& scene) { return std::make_unique<HairWashStep>(scene); }

}  // namespace mq::spa
