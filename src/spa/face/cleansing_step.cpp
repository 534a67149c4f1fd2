/*
 * Wipes off lipstick and eye shadow with a cotton pad that rises into view together with a hand.
 * Each move of the pad fades one of the two, and the opacities themselves are the progress: the
 * step ends when both are 0. The path hint hides while the pad is held and returns after it is put
 * down.
 */
#include "shell/toolkit/toolkit.h"
#include "spa/face/face_spa_view.h"
#include "spa/face/girl_views.h"
#include "spa/tools/field.h"

namespace mq::spa {
namespace {

constexpr Point kRise{0, 500};
constexpr Wear kWipe{.step = 10, .goneAt = 9};
/// Behind the fingers that hold it.
constexpr int kPadInHandZ = 18;

class CleansingStep : public FaceStep {
public:
    explicit CleansingStep(FaceSpaView& scene) : FaceStep(scene), view_(ZoomCharacterCreate(scene)) {
        followFingerWith(view_.eyeBall);
        lipstick_ = createSprite(&scene, girlImage("FSZ_CH_LipsStart%d.png"), view_.lips->position(), 10);
        hand_ = createSprite(&scene, girlImage("FS_RightHand%d.png"), {786, -600}, 20);
        pad_ = createSprite(&scene, "FS_cotton.png", {750, -280}, 19);
        // The pad rises from y -280 to 220, where the hinted path begins. The delay of 0.6 plus a
        // move of 1 second gives the 1.6 seconds used for the hint and for TouchMethod below.
        // take() records the pad's position as its home, so the pad should have arrived by then.
        moveHandAndPad(0.6f, kRise);
        pathHand_->setVisible(true);
        pathHand_->run(sequence(wait(1.6f), alongPath({{755, 220},
                                                       {636, 423},
                                                       {591, 506},
                                                       {571, 420},
                                                       {540, 483},
                                                       {521, 431},
                                                       {454, 427},
                                                       {429, 511},
                                                       {406, 423},
                                                       {374, 497},
                                                       {455, 290},
                                                       {477, 352},
                                                       {513, 281},
                                                       {540, 357},
                                                       {583, 288}},
                                                      8)));
        scene.TouchMethod(1.6f);
    }

    void press(const Touch& touch) override {
        if (!take(pad_, touch)) return;
        pad_->setZOrder(kToolZ);
        pathHand_->setVisible(false);
    }

private:
    void work(const Touch&, Point finger) override {
        // drag() has already put the pad on the finger, and this lifts it by 80. The overlap tests
        // below use the lifted place.
        pad_->setPosition(finger + Point{0, 80});
        // One move wipes one kind of makeup. Where the pad touches both, the lipstick goes first,
        // and the shadow gets its turn once the lipstick is at 0 or out of reach.
        if (padIsOn(lipstick_)) {
            wearAway(lipstick_, kWipe);
        } else if (padIsOn(view_.eyeShadow)) {
            wearAway(view_.eyeShadow, kWipe);
            // The lashes fade in step with the shadow but have no part in the test for the end.
            view_.lashDrawing->setOpacity(view_.lashDrawing->opacity() - kWipe.step);
        } else {
            return;
        }
        scene_.playRubSound(kCottonRub);
        if (lipstick_->opacity() == 0 && view_.eyeShadow->opacity() == 0) finish();
    }

    void putDown(Sprite*) override {
        showAgain(pathHand_);
        // The wait equals the return move that release() has just started, so the pad slips behind
        // the fingers when it is home and not on the way.
        pad_->run(sequence(wait(0.3f), ZorderLocal::create(kPadInHandZ)));
    }

    bool padIsOn(const Sprite* makeup) const {
        return makeup->opacity() > 0 && pad_->boundingBox().intersects(makeup->boundingBox());
    }

    void finish() {
        finishTool({516, 409}, 0);
        SpaScene::stopToolSound();
        // finishTool has cleared the held tool, so release() will not bring the pad home, and it
        // is done here.
        pad_->run(sequence(moveTo(0.25f, toolHome()), ZorderLocal::create(kPadInHandZ)));
        // The delay lets the 0.25 second trip home end first, as the pad would otherwise run two
        // moves at once. Both are gone after 1.5 seconds, before the step ends at 2.
        moveHandAndPad(0.5f, -kRise);
        scene_.endStep(2);
    }

    void moveHandAndPad(float delay, Point offset) {
        for (Sprite* each : {hand_, pad_}) each->run(sequence(wait(delay), moveBy(1, offset)));
    }

    ZoomView view_;
    // Set before the constructor's body runs, which already uses it.
    Sprite* pathHand_ = addPathHand();
    Sprite* lipstick_ = nullptr;
    Sprite* hand_ = nullptr;
    Sprite* pad_ = nullptr;
};

}  // namespace

std::unique_ptr<FaceStep> makeCleansingStep(FaceSpaView& scene) { return std::make_unique<CleansingStep>(scene); }

}  // namespace mq::spa
