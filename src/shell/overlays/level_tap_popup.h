#pragma once

#include "shell/overlays/question_board.h"
#include "shell/toolkit/game_layer.h"

namespace mq {

/// An exit question in the look of the story panel. It freezes its parent by itself, a second after it is made.
class Levle_Tap_Poup : public GameLayer {
public:
    Levle_Tap_Poup();

    bool onTouchesBegan(const Touch& touch) override;
    void Start_Vocal() { Entry_Sound(); }
    void Appreciation();

private:
    void setParentFrozen(bool frozen);
    void leaveLevel();
    void close();

    QuestionBoard* board_ = nullptr;
};

}  // namespace mq
