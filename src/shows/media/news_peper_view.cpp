/*
 * Sets up the newspaper's page and answers its picks. The constructor hides the next button,
 * starts the carousels' delays and schedules the spoken request. Both kinds of pick store the
 * choice in the shared game state, update the page and end in `finishPick`.
 */
#include "shows/media/news_peper_view.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr Point kSheet{650.77f, 410.96f};
constexpr NewspaperPage::Places kPage{.pose{866.42f, 386}, .photo{552.93f, 310.12f}};

}  // namespace

News_Peper_view::News_Peper_view()
    : PageMaker({
          .background = "News_Peper_bg.jpg",
          .homeX = 330,
          .nextZOrder = 20,
          .destination = Destination::Tv,
          .pictureThumbnails = girlsOwn("News_Peper_Photo_%d.png"),
          .picturePaging{.secondPageDelay = 0},
          .pictureBurst = kPage.photo,
          .poseBurst = kPage.pose,
      }),
      page_(addPage()) {
    nextButton()->setScale(0);
    slideCarouselsIn(3.5f, 5);
    scheduleOnce(&News_Peper_view::Start_Vocal, 1);
}

// Runs in the initialiser list: the base is ready to take children, but `page_` does not exist yet
// and must not be used here. The sheet is added before the page's own pieces.
NewspaperPage News_Peper_view::addPage() {
    createSprite(this, NewspaperPage::kImage, kSheet, 10);
    return {this, kPage, 1, 1};
}

void News_Peper_view::Start_Vocal() {
    audio::playEffect(withGirlsName("Customize the newspaper heading with %s's photo.mp3"));
}

void News_Peper_view::picturePicked(int number) {
    state.Choise_Photo_Shoot_view_pos = number;
    page_.showPhoto(number);
    finishPick();
}

void News_Peper_view::posePicked(int number) {
    state.Choise_Pos_News_Peper_Pos = number;
    page_.showPose(number);
    finishPick();
}

void News_Peper_view::finishPick() {
    if (triedEnough()) showNext();
    // Applies after every pick, including one that has just called `showNext`.
    lockTouchesFor(1.5f);
}

}  // namespace mq::shows
