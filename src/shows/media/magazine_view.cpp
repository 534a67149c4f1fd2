/*
 * Sets up the magazine cover's page and answers its picks. The base class gets the images,
 * positions and destination; the constructor then starts the music and schedules `Start_Vocal`,
 * which brings in the carousels and the spoken request. A pick is stored in the shared game state
 * and shown on the cover, and may bring up the next button.
 */
#include "shows/media/magazine_view.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

// The background's and the girl's places also serve as the burst positions, so moving one moves
// its burst.
constexpr MagazineCover::Places kCover{
    .background{606.85f, 401.97f},
    .girl{594.86f, 328.09f},
    .title{602.85f, 401.94f},
};

/// A background's pick asks for one pose more than a pose's pick does.
constexpr int kPosesBeforeBackground = 4;

}  // namespace

Magazine_View::Magazine_View()
    : PageMaker({
          .background = "Magazine_view_BG.jpg",
          .homeX = 330.34f,
          .nextZOrder = 10,
          .destination = Destination::Newspaper,
          .pictureThumbnails = "Img_MAgazine_Thumb_%d.png",
          .picturePaging{.eagerTopArrow = true},
          .pictureBurst = kCover.background,
          .poseBurst = kCover.girl,
      }),
      cover_(this, kCover, 1, 1) {
    play_BG_Music(Music::Magazine);
    nextButton()->setOpacity(0);
    addStoryPanel();
    scheduleOnce(&Magazine_View::Start_Vocal, 1);
}

void Magazine_View::Start_Vocal() {
    slideCarouselsIn(0.2f, 1.5f);
    run(sequence(wait(3), playSound(withGirlsName("Make a fantastic magazine with %s's beautiful photo.mp3"))));
}

void Magazine_View::picturePicked(int number) {
    state.choise_Magazine = number;
    // Checks the poses alone, unlike `posePicked`, which leaves the decision to `triedEnough`.
    if (posesTried() >= kPosesBeforeBackground) showNext();
    cover_.showBackground(number);
}

void Magazine_View::posePicked(int number) {
    state.choise_Ch_Pos_Magazine = number;
    if (triedEnough()) showNext();
    cover_.showPose(number);
}

}  // namespace mq::shows
