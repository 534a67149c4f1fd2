#pragma once

#include "shell/toolkit/game_layer.h"

namespace mq {

/// Shows for four seconds, and then opens the scene that `WhichSubLevel` names.
class LoadingScreen : public GameLayer {
public:
    LoadingScreen();

    void RedirectSub();
    void RedirectLevel();
    void moreAppPageCloseCallback() { ResumeAllActivity(); }
};

}  // namespace mq
