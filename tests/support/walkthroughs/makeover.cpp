/*
 * Dresses the chosen girl in the makeup and dress-up scenes by walking through the numbered
 * categories and trying one item in each. Both scenes bring a category's icon into sight if
 * needed, open it, take a picture and tap a thumbnail that is still white. The girl's number goes
 * into the picture names, so runs with different girls keep their pictures apart.
 */
#include "shell/app/game_state.h"
#include "shell/toolkit/text.h"
#include "support/walkthroughs.h"

namespace mq::test {
namespace {

/// Outlasts the makeup scene's busy lock.
constexpr Seconds kPause = 2.1s;

/// Taps the lowest thumbnail that is not greyed; false if there is none.
bool tryAnotherItem(Player& player, const std::string& thumbnails) {
    // Later matches overwrite earlier ones, so the last white thumbnail in the order of inSight
    // wins.
    const Node* choice = nullptr;
    for (const Node* thumbnail : player.inSight(thumbnails)) {
        if (thumbnail->color() == kWhite) choice = thumbnail;
    }
    if (choice) player.tapAt(player.pointOf(*choice));
    return choice != nullptr;
}

// The name joins scene, girl and moment, such as DressupView-2-start.
void look(Player& player, const std::string& moment) {
    player.look(getFormatedString("%s-%d-%s", player.game.sceneName(), state.WhichCharacter, moment));
}

}  // namespace

void playMakeup(Player& player) {
    constexpr int kCategories = 11;
    constexpr int kNecklaces = 10;
    player.hearOpening();
    player.wait(2.6s);
    look(player, "start");
    for (int category = 1; category <= kCategories; ++category) {
        const std::string icon = getFormatedString("Makeup_MainThumb_%d.png", category);
        // The icon bar does not show every category at once, so it is moved on when the wanted
        // icon is out of sight.
        if (!player.sees(icon)) {
            player.tap("Makeup_PanelButton.png");
            player.wait(1.1s);
        }
        player.tap(icon);
        player.wait(kPause);
        // This category's panel is paged once before the picture, so the item tried comes from the
        // page then showing.
        if (category == kNecklaces) {
            player.tap("LS_BP_Next.png");
            player.wait(1s);
        }
        look(player, getFormatedString("category-%d", category));
        // The result is dropped: a category with no white thumbnail is passed over here, while
        // playDressUp insists on a choice.
        tryAnotherItem(player, "*_MThumb_*");
        player.wait(kPause);
    }
    player.waitUntil("Next to pulse", [&] { return player.find("Setting_Next.png").runsAction(); });
    player.wait(4s);
    look(player, "end");
    player.tap("Setting_Next.png");
    player.waitForScene(SceneId::DressupView, 8s);
}

void playDressUp(Player& player) {
    constexpr int kCategories = 7;
    constexpr int kDresses = 3;
    // Several arrows share one picture name, and these indexes tell the bar's arrow from the
    // shelf's.
    constexpr int kLowerBarArrow = 0;
    constexpr int kLowerShelfArrow = 2;
    player.wait(4.4s);
    look(player, "start");
    for (int category = 1; category <= kCategories; ++category) {
        const std::string icon = getFormatedString("Indian_Main_Thumb_%d.png", category);
        if (!player.sees(icon)) {
            player.tap({"SubPanelPrevious.png", kLowerBarArrow});
            player.wait(1s);
        }
        player.tap(icon);
        player.wait(kPause);
        // Girl 1 stays at the first dress, and girl 3 moves the shelf on twice before the picture
        // is taken.
        const auto nextDress = [&] {
            player.tap({"SubPanelPrevious.png", kLowerShelfArrow});
            player.wait(0.7s);
        };
        // Each girl takes another dress.
        for (int dress = 1; category == kDresses && dress < state.WhichCharacter; ++dress) nextDress();
        look(player, getFormatedString("category-%d", category));
        const std::string thumbnails = getFormatedString("*_Thumb_%d_*", category);
        // The condition itself does the tapping: it succeeds at the moment it finds and taps a
        // white thumbnail. Otherwise the shelf moves on and the search starts again, for up to ten
        // seconds.
        player.repeatUntil(
            "a thumbnail of category " + std::to_string(category) + " to choose",
            [&] { return tryAnotherItem(player, thumbnails); }, nextDress, 10s);
        player.wait(2.5s);
    }
    look(player, "end");
    player.hearClosingAndLeave();
}

}  // namespace mq::test
