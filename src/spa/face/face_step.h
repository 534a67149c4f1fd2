#pragma once

#include <memory>
#include <vector>

#include "shell/overlays/hint_animation.h"
#include "spa/tools/spa_scene.h"

namespace mq::spa {

class FaceSpaView;

/// One step of the face spa. Its tools stand beside the girl, follow the finger, and go back when it is lifted.
class FaceStep {
public:
    FaceStep(const FaceStep&) = delete;
    FaceStep& operator=(const FaceStep&) = delete;
    virtual ~FaceStep() = default;

    /// Takes the tool under the finger, if there is one.
    virtual void press(const Touch& touch) = 0;
    void drag(const Touch& touch);
    void release();

protected:
    /// How far off a tool waits for its turn.
    static constexpr float kWings = 800;
    static constexpr float kReleaseLock = 0.33f;

    explicit FaceStep(FaceSpaView& scene);

    /// The held tool stands at the finger already.
    virtual void work(const Touch& touch, Point finger) = 0;
    /// The tool is on its way back.
    virtual void putDown(Sprite* tool) = 0;

    Sprite* addTool(const std::string& image, Point position, Point anchor = {0.5f, 0.5f});
    bool take(Sprite* tool, const Touch& touch);
    Sprite* held() const { return held_; }
    Point toolHome() const { return toolHome_; }
    /// The held tool has done its work and leaves the finger.
    void finishTool(Point sparkle, float sparkleDelay = 0.2f);
    static void slideIn(Sprite* tool, float delay = 0.5f);
    static void sendAway(Sprite* tool, Point offset = {0, -kWings});

    /// The hand that drags from the tools to the hair.
    void showDragHint(float delay);
    /// A hidden hand, which can be sent `alongPath`.
    Sprite* addPathHand();
    static Action alongPath(std::vector<Point> path, float seconds);
    /// After the tool is back.
    static void showAgain(Sprite* hand);

    /// From now on the girl looks after the finger.
    void followFingerWith(Sprite* eyeball);

    FaceSpaView& scene_;
    HintAnimation* hint_;

private:
    void DoEyeRotation(Point finger);
    void StopEyeRotation();

    Sprite* held_ = nullptr;
    Point toolHome_;
    Sprite* eyeball_ = nullptr;
    Point eyeRestPosition_;
};

/// The cotton pad wipes off lipstick and eye shadow.
std::unique_ptr<FaceStep> makeCleansingStep(FaceSpaView& scene);
/// Soap and shower.
std::unique_ptr<FaceStep> makeHairWashStep(FaceSpaView& scene);
/// Dryer and comb.
std::unique_ptr<FaceStep> makeBlowDryStep(FaceSpaView& scene);
/// Mascara, earrings and spray.
std::unique_ptr<FaceStep> makeFinishingStep(FaceSpaView& scene);

}  // namespace mq::spa
