#pragma once

#include "shows/media/page_maker.h"

namespace mq::shows {

/// The player lays out a newspaper's front page, to the music that the loading scene left playing.
class News_Peper_view : public PageMaker {
public:
    News_Peper_view();

private:
    NewspaperPage addPage();
    void Start_Vocal();
    void picturePicked(int number) override;
    void posePicked(int number) override;
    void finishPick();

    NewspaperPage page_;
};

}  // namespace mq::shows
