/*
 * Watches the gym scene on a fixed timetable, taking a picture at each stage, then syncs on the
 * ending sound and leaves through the home button, since nothing here presses Next.
 */
#include "support/walkthroughs.h"

namespace mq::test {

void playGym(Player& player) {
    player.hearOpening();
    player.wait(2s);
    player.look("GymViewNew-cycling");
    player.wait(3.5s);
    player.look("GymViewNew-one-pane");
    player.wait(3s);
    player.look("GymViewNew-rowing");
    player.wait(4s);
    player.look("GymViewNew-two-panes");
    player.wait(4.3s);
    player.look("GymViewNew-band");
    player.waitForSound("ENDING PARTICLE.mp3", 5s);
    player.wait(0.5s);
    player.look("GymViewNew-end");
    player.pressHomeAndAnswer("Yes");
    player.waitForScene(SceneId::LevelScreen, 3s);
}

}  // namespace mq::test
