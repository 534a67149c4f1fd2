#pragma once

#include "frontend/level_scene.h"
#include "shell/overlays/hint_animation.h"
#include "story/photos/album_book.h"
#include "story/photos/album_panel.h"

namespace mq::story {

/// The player drags the studio's photos into the frames of an album. Placing the last one ends level 2.
class AlbumView : public LevelScene {
public:
    AlbumView();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void StartVocal();
    void drop(const Touch& touch);
    void CompletePhase();

    AlbumPanel panel_{*this};
    AlbumBook* book_ = nullptr;
    HintAnimation* hint_ = nullptr;
    bool complete_ = false;
};

}  // namespace mq::story
