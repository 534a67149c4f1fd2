/*
 * Declares a scene that holds the level map as one layer with a plate and a number sprite per
 * level, tracks a drag across the touch callbacks through touchDown_ and dragOffset_, and keeps
 * the pieces of a reset question beside it.
 */
#pragma once

#include <array>

#include "frontend/promoting_scene.h"
#include "shell/app/game_state.h"
#include "shell/overlays/question_board.h"

namespace mq {

/// The level map: two screens wide, dragged sideways, with a sign for each level.
class LevelScreen : public PromotingScene {
public:
    LevelScreen();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

private:
    struct Sign {
        Sprite* plate = nullptr;
        Sprite* number = nullptr;
    };

    void buildMap();
    void addSigns();
    void markNextLevel(int level);
    void enter();
    // The two ends lie one canvas width apart less twice the side offset: with an offset of 0 they
    // are 0 and minus one canvas width, and a larger offset brings them closer together.
    float leftEnd() const { return -sideOffset(); }
    float rightEnd() const { return sideOffset() - kCanvas.width; }

    void ShowAd();
    void beginLeaving();
    void startLevel(int level, Point tap);
    static void Redirect(int level);
    void CreateResetPopup();
    void askResetQuestion();
    void silenceResetQuestion();
    void confirmReset();
    void cancelReset();

    Layer* map_ = nullptr;
    Sprite* background_ = nullptr;  ///< While it runs an action the map ignores touches.
    std::array<Sign, kLevelCount> signs_{};
    Sprite* reset_ = nullptr;
    Sprite* home_ = nullptr;
    Point touchDown_;
    float dragOffset_ = 0;

    Watched<QuestionBoard> resetBoard_;
    Sprite* resetDim_ = nullptr;
    audio::SoundId resetVoice_ = 0;
};

}  // namespace mq
