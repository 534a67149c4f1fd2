/*
 * Leads the player from mascara to earrings to hair spray. The brush erases a picture of the
 * lashless face that covers the real lashes, until the checkpoints are used up. Then the earrings
 * and two hands rise, and a tap on either hand brings in the spray, which counts its hits on the
 * hair area. No variable holds the phase: each part ends by moving the next sprites into place,
 * and press looks at which of them was touched. Durations in one phase are matched to each other,
 * so change them together.
 */
#include "platform/render/render_target.h"
#include "shell/toolkit/toolkit.h"
#include "spa/face/face_spa_view.h"
#include "spa/face/girl_views.h"
#include "spa/tools/blinks.h"

namespace mq::spa {
namespace {

// The final places. The sprites start 800 lower, rise 700 for the tap hints and gain the last 100
// when a hand is tapped: earrings with y 364 go from -436 to 264 and then to 364.
struct EarringPlaces {
    Point earrings, leftHand, rightHand;
};

// One row for each girl, in the order of the other PerGirl tables, since chosen picks the row.
constexpr PerGirl<EarringPlaces> kEarringPlaces{{
    {{509, 364}, {354, 32}, {679, 32}},
    {{514, 367}, {354, 32}, {679, 32}},
    {{496, 360}, {324, 29}, {671, 30}},
    {{512, 362}, {344, 36}, {679, 33}},
    {{487, 328}, {329, 30}, {679, 33}},
}};

constexpr Reach kBristles{{-138, 7}};
// Measured from the finger, as the tip of the brush lies to its left: with the finger at x 640 the
// stamp falls at x 520.
constexpr Point kEraserOffset{-120, 0};
constexpr Reach kMist{{-70, 200}};
constexpr Rect kSprayArea{{393, 258}, {300, 381}};
// Counted in calls of sprayHair whose mist meets the hair, not in seconds. Moving this number
// changes how long the player has to spray.
constexpr int kSprayHitsNeeded = 252;

/// The lashes are there from the start, under a snapshot of the face without them, which the brush scratches away.
class FinishingStep : public FaceStep {
public:
    // The field initialisers have run before this body, so the hidden hands already exist. Within
    // the body, coverLashes has to follow the changes to eye shadow and hair, because it copies
    // the view as it looks at that moment.
    explicit FinishingStep(FaceSpaView& scene) : FaceStep(scene), view_(ZoomCharacterCreate(scene)) {
        view_.eyeShadow->setVisible(false);
        view_.hair->setImage(girlImage("FSZ_CH_NormalHair%d.png"));
        addTools();
        addEarrings();
        coverLashes();
        brushHand_->setVisible(true);
        brushHand_->run(sequence(wait(1.5f), alongPath({{868, 438},
                                                        {624, 431},
                                                        {584, 488},
                                                        {564, 426},
                                                        {529, 464},
                                                        {464, 432},
                                                        {443, 482},
                                                        {429, 425},
                                                        {398, 478},
                                                        {382, 439}},
                                                       8)));
        scene.TouchMethod(1.5f);
        slideIn(brush_);
    }

    // The tools are tried before the hands, and the else chain lets one touch start one thing
    // only. The particles, idle since they were added, start here and stop in putDown.
    void press(const Touch& touch) override {
        if (take(brush_, touch)) {
            starFall_->restart();
            brushHand_->setVisible(false);
        } else if (take(spray_, touch)) {
            flowers_->restart();
            mist_->restart();
            sprayHand_->setVisible(false);
            SpaScene::loopToolSound("BackSPaspray.mp3");
        } else if (touch.hits(leftHand_) || touch.hits(rightHand_)) {
            // Both hands do the same, so either one can be tapped to call the spray.
            TapButtonSound();
            SprayToolCome();
        }
    }

private:
    void addTools() {
        brush_ = addTool("FSZ_UseEyeLashTool.png", {1723, 445}, {0.7f, 0.5f});
        starFall_ = addIdleParticles(brush_, "StarFallParticle.plist", brush_->middle() + Point{-88, 5}, -80);
        spray_ = addTool("FSZ_UseSpry.png", {1711, 370}, {0.5f, 0.2f});
        mist_ = addIdleParticles(spray_, "spray.plist", {48, 245.5f}, -1);
        // The negative x scale mirrors the mist, and 0.6 flattens it.
        mist_->setScale(-1, 0.6f);
        flowers_ =
            addIdleParticles(spray_, "FlowerParticle.plist", {spray_->middle().x - 60, spray_->size().height - 30}, 80);
    }

    void addEarrings() {
        const EarringPlaces& places = chosen(kEarringPlaces);
        // Added to each place, this starts the sprites 800 lower, where they wait for the mascara
        // to be finished.
        const Point below{0, -kWings};
        earrings_ = createSprite(&scene_, girlImage("FSZ_CH_Earing_%d.png"), places.earrings + below, 4);
        leftHand_ = createSprite(&scene_, girlImage("FS_LeftHand%d.png"), places.leftHand + below, 5);
        rightHand_ = createSprite(&scene_, girlImage("FS_RightHand%d.png"), places.rightHand + below, 5);
    }

    // The lashes are hidden just for the capture and shown again at once. The still picture then
    // hides them until the brush erases it, so the capture must stay between the two calls.
    void coverLashes() {
        snapshot_ = scene_.add<RenderTarget>(static_cast<int>(kCanvas.width), static_cast<int>(kCanvas.height));
        snapshot_->setPosition(kCentre);
        view_.lashDrawing->setVisible(false);
        snapshot_->capture(*view_.layer);
        view_.lashDrawing->setVisible(true);
    }

    // The finger's new position comes first and its previous one second, which matters for the
    // stamps: scratch leaves out its second point.
    void work(const Touch& touch, Point finger) override {
        if (held() == spray_) return sprayHair(finger);
        scratch(finger, touch.previousIn(scene_));
        reachCheckpoints(finger);
    }

    // Stops all three particle systems without asking which tool was held, then brings back the
    // hint hand that belongs to that tool.
    void putDown(Sprite* tool) override {
        for (Particles* each : {flowers_, starFall_, mist_}) each->stop();
        showAgain(tool == spray_ ? sprayHand_ : brushHand_);
    }

    /// One stamp for each unit of the stroke.
    void scratch(Point from, Point to) {
        // A stroke of length 4 gets stamps at 0, 0.25, 0.5 and 0.75 of the way. The far end is
        // left out, but it is the previous finger position, where the stroke before began its own
        // stamps.
        const float length = distance(from, to);
        // Also keeps a zero length out of the division below. So short a move leaves no mark.
        if (length <= 1) return;
        Sprite eraser("close1.png");
        // Erasing takes pixels out of the snapshot, so the lashes beneath show through instead of
        // being painted on.
        eraser.setBlend(Blend::Erase);
        for (int i = 0; i < static_cast<int>(length); ++i) {
            eraser.setPosition(from + (to - from) * (i / length) + kEraserOffset);
            // A new angle for each stamp keeps the edges of neighbouring stamps from lining up.
            eraser.setRotation(random::below(360));
            snapshot_->capture(eraser);
        }
    }

    void reachCheckpoints(Point finger) {
        const Rect bristles = scene_.reach(kBristles, finger);
        // erase_if returns how many points it removed. Going on only when that is not zero also
        // means finishMascara runs once: with an empty list nothing more can be removed.
        if (std::erase_if(checkpoints_, [&](Point point) { return bristles.contains(point); }) == 0) return;
        // The wait that is run on the scene serves as a timer: while it lasts, further checkpoints
        // are reached without starting the sound again.
        if (!scene_.runsAction()) {
            SpaScene::playToolSound("mascara apply.mp3");
            scene_.run(wait(0.5f));
        }
        if (checkpoints_.empty()) finishMascara();
    }

    void finishMascara() {
        finishTool({519, 462});
        // With the cover gone, lashes that the brush missed appear as well, so the checkpoints
        // need not cover every hair.
        snapshot_->setVisible(false);
        scene_.TouchMethod(4.5f);
        sendAway(brush_);
        SpaScene::PlayVocal("help her to wear earrings.mp3", 1);
        // The rise ends 3 s from now, 1.5 of waiting and 1.5 of moving, and the two tap hints
        // below use the same 3 s.
        for (Sprite* each : {earrings_, leftHand_, rightHand_}) each->run(sequence(wait(1.5f), moveBy(1.5f, {0, 700})));
        // As the hands' own actions, these follow the end of their rise.
        constexpr Point kFingertips{-10, 300};
        // The position is read when the hint appears, after the rise. A left hand placed at {354,
        // 32} is then at y -68, so the hint points to {344, 232}.
        leftHand_->after(3, [=, this] { hint_->ShowTapHintHand(leftHand_->position() + kFingertips, 0, 0); });
        rightHand_->after(3, [=, this] { secondHint_->ShowTapHintHand(rightHand_->position() + kFingertips, 0, 0); });
    }

    void SprayToolCome() {
        scene_.TouchMethod(3.5f);
        hint_->HideHint();
        secondHint_->HideHint();
        // The 100 units that the first rise of 700 left out. The earrings stay there, while the
        // hands then go down by 800, back to where they began.
        const Action lift = moveBy(0.5f, {0, 100});
        earrings_->run(lift);
        for (Sprite* hand : {leftHand_, rightHand_}) hand->run(sequence(lift, wait(0.5f), moveBy(1, {0, -kWings})));
        // The eyes close at the moment the spray sets out, as slideIn below has the same delay.
        scene_.after(1.5f, [this] { setEyesClosed(true); });
        slideIn(spray_, 1.5f);
        sprayHand_->run(sequence(wait(3.5f), show(),
                                 alongPath({{917, 437},
                                            {630, 510},
                                            {511, 578},
                                            {428, 525},
                                            {444, 457},
                                            {438, 351},
                                            {529, 300},
                                            {614, 372},
                                            {520, 439},
                                            {642, 452}},
                                           6)));
    }

    void sprayHair(Point finger) {
        // The order of the two tests matters: the counter goes up only when the mist meets the
        // hair. Hits 1 to 251 return here, and the 252nd finishes the step. Lifting the finger
        // does not reset the count.
        if (!scene_.reach(kMist, finger).intersects(kSprayArea) || ++sprayHits_ < kSprayHitsNeeded) return;
        finishTool({518, 418});
        SpaScene::stopToolSound();
        scene_.TouchMethod(3);
        sendAway(spray_);
        // The eyes open a second before EyeBlink2 takes over the same two sprites.
        scene_.after(0.5f, [this] { setEyesClosed(false); });
        scene_.after(1.5f, [this] {
            scene_.offerNext();
            EyeBlink2(view_.closedEyes, view_.lashDrawing);
        });
    }

    // Lids and lash drawing are always switched as a pair, so that open lashes never show over
    // closed lids.
    void setEyesClosed(bool closed) {
        view_.closedEyes->setVisible(closed);
        view_.lashDrawing->setVisible(!closed);
    }

    // Declaration order counts here: the view is built first, and the second hint and the hands
    // are added to the scene after it. They rely on scene_ and hint_, which the base class has set
    // up by then.
    ZoomView view_;
    HintAnimation* secondHint_ = scene_.addAt<HintAnimation>(hint_->zOrder());
    Sprite* brushHand_ = addPathHand();
    Sprite* sprayHand_ = addPathHand();
    Sprite* brush_ = nullptr;
    Sprite* spray_ = nullptr;
    Particles* starFall_ = nullptr;
    Particles* mist_ = nullptr;
    Particles* flowers_ = nullptr;
    Sprite* earrings_ = nullptr;
    Sprite* leftHand_ = nullptr;
    Sprite* rightHand_ = nullptr;
    RenderTarget* snapshot_ = nullptr;
    /// The points of the lashes that the brush has yet to reach.
    std::vector<Point> checkpoints_{{396, 470}, {448, 481}, {424, 446}, {475, 447},
                                    {554, 450}, {602, 484}, {601, 451}, {635, 470}};
    int sprayHits_ = 0;
};

}  // namespace

std::unique_ptr<FaceStep> makeFinishingStep(FaceSpaView& scene) { return std::make_unique<FinishingStep>(scene); }

}  // namespace mq::spa
