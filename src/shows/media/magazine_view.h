#pragma once

#include "shows/media/page_maker.h"

namespace mq::shows {

/// The last level's first scene: the player designs a magazine's cover. It starts by itself, without opening lines.
class Magazine_View : public PageMaker, public LevelOpener {
public:
    Magazine_View();

    void startLevel() override { Start_Vocal(); }

private:
    void Start_Vocal();
    void picturePicked(int number) override;
    void posePicked(int number) override;

    MagazineCover cover_;
};

}  // namespace mq::shows
