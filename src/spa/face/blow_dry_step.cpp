/*
 * Dries the wet hair and then combs it, with the comb sliding in once the dryer is done. While
 * drying, progress lies in the drops that are left, and each one removed makes the fluffy hair
 * more opaque. While combing, it lies in the opacity of the lower hair picture, which ends the
 * step when it is high enough. Both endings call finishTool, so the lift of the finger that
 * follows no longer reaches putDown.
 */
#include "shell/toolkit/toolkit.h"
#include "spa/face/face_fields.h"
#include "spa/face/face_spa_view.h"
#include "spa/face/girl_views.h"
#include "spa/tools/blinks.h"

namespace mq::spa {
namespace {

constexpr Reach kAirStream{{-215, 60}, {3.5f, 1.5f}};
constexpr Reach kTeeth{{-170, 0}, {2.2f, 1}};
constexpr Rect kHairArea{{336, 136}, {375, 574}};
constexpr Point kCrown{536, 641};
constexpr RubSound kCombRub{"comb.mp3", 0.39f};

/// The wet hair gives way to fluffy hair on top of it; the lower picture then becomes the combed hair.
class BlowDryStep : public FaceStep {
public:
    explicit BlowDryStep(FaceSpaView& scene)
        : FaceStep(scene), view_(NormalCharacterCreate(scene)), drops_(CreateShowerDrops(scene)) {
        scene.background()->setImage("FSZ_Bg.jpg");
        followFingerWith(view_.eyeBall);
        drops_.showAll();
        view_.hair->setImage(girlImage("FSN_CH_Hair_%d_2.png"));
        view_.shutEyes();
        fluffyHair_ = view_.addNextHair("FSN_CH_Hair_%d_3.png");
        dryer_ = addTool("FSN_HairDryerTool.png", {1674, 489}, {0.58f, 0.9f});
        comb_ = addTool("FSN_CombTool.png", {1769, 551}, {0.7f, 0.5f});
        air_ = addIdleParticles(dryer_, "DryerParticcle.plist", {-20, 863}, -1);
        hairFall_ =
            addIdleParticles(comb_, girlImage("HairFallParti_%d.plist"), comb_->middle() + Point{-110, 50}, 100);
        showDragHint(1.6f);
        scene.TouchMethod(1.5f);
        slideIn(dryer_);
    }

    void press(const Touch& touch) override {
        // A hit on the dryer starts its air and sound at once. The comb needs nothing more here,
        // as its falling hair starts in comb().
        if (!take(dryer_, touch)) {
            take(comb_, touch);
            return;
        }
        air_->restart();
        SpaScene::loopToolSound("hair dryer.mp3");
    }

private:
    // drag() calls this with a tool in hand, so whatever is not the dryer is the comb.
    void work(const Touch&, Point finger) override { held() == dryer_ ? blow(finger) : comb(finger); }

    void putDown(Sprite*) override {
        // Both effects are stopped, whichever tool was held.
        air_->stop();
        hairFall_->stop();
        view_.strandLayer->stopActions();
        showDragHint(kReleaseLock);
    }

    void blow(Point finger) {
        const Rubbed water = drops_.clear(scene_.reach(kAirStream, finger), {.step = 126, .goneAt = 9});
        for (int i = 0; i < water.removed; ++i) fluffUp();
        if (water.done) finishDryer();
    }

    void fluffUp() {
        // Each drop adds its share of 255 plus a further 40. With a size of 20 the share is 12, so
        // an opacity of 100 becomes 152. From 208 the sum is 220, above 214, and the result is set
        // to 255 instead of running past it.
        const int raised = fluffyHair_->opacity() + 255 / drops_.size();
        fluffyHair_->setOpacity(raised > 214 ? 255 : raised + 40);
        for (Sprite* strand : view_.blownStrands) strand->setOpacity(fluffyHair_->opacity());
        // A swing under way is left to play out, so several drops removed at once do not restart
        // it.
        if (view_.strandLayer->runsAction()) return;
        view_.strandLayer->setRotation(0);
        view_.strandLayer->run(swingBy(5, 0.01f));
    }

    void finishDryer() {
        finishTool(kCrown);
        SpaScene::stopToolSound();
        scene_.TouchMethod(1.5f);
        view_.strandLayer->stopActions();
        view_.strandLayer->setPosition(kParked);
        fluffyHair_->run(fadeIn(0.7f));
        // The picture changes after the fade, while it cannot be seen. comb() then brings the same
        // sprite back as combed hair.
        view_.hair->run(sequence(fadeOut(0.7f), ImageChange::create(girlImage("FSN_CH_Hair_%d_4.png"))));
        view_.closedEyes->stopActions();
        view_.closedEyes->setVisible(false);
        EyeBlink1(view_.closedEyes);
        sendAway(dryer_);
        slideIn(comb_);
        showDragHint(1.6f);
    }

    void comb(Point finger) {
        if (!scene_.reach(kTeeth, finger).intersects(kHairArea)) return;
        // The two pictures change at different rates. If the lower hair starts at 0, 25 moves
        // bring it to 250, while the fluffy hair has lost just 25, and the fade in finishComb
        // removes the rest.
        fluffyHair_->setOpacity(fluffyHair_->opacity() - 1);
        view_.hair->setOpacity(view_.hair->opacity() + 10);
        if (!hairFall_->runsAction()) {
            hairFall_->restart();
            // The wait serves as a timer: until it ends runsAction() is true, so the hair fall
            // restarts at most about once a second.
            hairFall_->run(wait(1));
        }
        scene_.playRubSound(kCombRub);
        if (view_.hair->opacity() >= 250) finishComb();
    }

    void finishComb() {
        finishTool(kCrown);
        SpaScene::stopToolSound();
        fluffyHair_->run(fadeOut(0.5f));
        // Combing ends from 250 upwards, so this closes the last small gap.
        view_.hair->setOpacity(255);
        sendAway(comb_);
        scene_.endStep(1.5f);
    }

    NormalView view_;
    // Declared after view_, so the water is created after the girl, since members are initialised
    // in this order.
    Field drops_;
    Sprite* fluffyHair_ = nullptr;
    Sprite* dryer_ = nullptr;
    Sprite* comb_ = nullptr;
    Particles* air_ = nullptr;
    Particles* hairFall_ = nullptr;
};

}  // namespace

std::unique_ptr<FaceStep> makeBlowDryStep(FaceSpaView& scene) { return std::make_unique<BlowDryStep>(scene); }

}  // namespace mq::spa
