#pragma once

#include <memory>

#include "spa/face/face_step.h"

namespace mq::spa {

/// The face spa. It is opened four times in a row, and each time plays the next of its steps.
class FaceSpaView : public SpaScene {
public:
    FaceSpaView();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    /// Ends one of the first three steps: no more touches, and the next step after `seconds`.
    void endStep(float seconds);
    /// Ends the last step.
    void offerNext();

    void Start_Vocal();
    void End_Vocal() { PlayVocal("Wow!! I am looking so pretty after face spa.mp3"); }
    void ToolSound(int) {}

private:
    void addTwinkles();
    void Create_PlayArea();
    void NextViewReplace();

    Sprite* next_ = nullptr;
    std::unique_ptr<FaceStep> step_;
};

}  // namespace mq::spa
