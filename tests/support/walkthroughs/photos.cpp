/*
 * Plays the mall, the photo shoot and the album. The shoot alternates between taking a photo with
 * the flying camera button and changing one thing in the panel, which gives ten photos. The album
 * then drags the cards into its frames, two to a spread, until no card is left in the panel. The
 * helpers for the camera, the panel and the cards can also be called on their own.
 */
#include <algorithm>

#include "shell/toolkit/layout.h"
#include "shell/toolkit/text.h"
#include "support/photo_steps.h"
#include "support/walkthroughs.h"

namespace mq::test {
namespace {

constexpr const char* kCard = "Album_panel_Bordel.png";

}  // namespace

const Node& waitForAirButton(Player& player, const std::string& pattern) {
    const Node* found = nullptr;
    const auto flies = [&] {
        for (const Node* button : player.inSight(pattern)) {
            // A button counts once it is at ready opacity and above height 200. If several match,
            // the last one found is used.
            if (button->opacity() == kReadyOpacity && button->y() > 200) found = button;
        }
        return found != nullptr;
    };
    // The limit is long because the button comes in its own time.
    player.waitUntil(pattern + " to fly up", flies, 300s);
    return *found;
}

void takePhoto(Player& player) { player.tapAt(player.pointOf(waitForAirButton(player, "PSCameraBtn1.png"))); }

void openCategory(Player& player, int category) {
    const std::string icon = getFormatedString("MainPanelThumb%d.png", category);
    if (!player.sees(icon)) {
        // Categories above 4 lie further down the panel and the others further up, so a hidden
        // category 6 pages down and a hidden category 2 pages up.
        player.tapAt(player.pointOf(*player.inSight(category > 4 ? "PSPanelDownBTN.png" : "PSPanelUpBTN.png").back()));
        player.wait(1.2s);
    }
    player.tap(icon);
    player.wait(3.1s);
}

// The way is spliced into the picture name, so it must be spelt as there: Up or Down.
void pageItems(Player& player, const std::string& way) { player.tap("PSPanel" + way + "BTN.png"); }

void dragPhotoTo(Player& player, Point point, int nth) {
    auto cards = player.inSight(kCard);
    // Checked before indexing. The signed size keeps the comparison with an int sound.
    if (nth >= std::ssize(cards)) player.fail("cannot see photo " + std::to_string(nth) + " in the panel");
    // Sorting by x makes nth count from the left, whatever order the cards were drawn in.
    std::ranges::sort(cards, {}, &Node::x);
    player.press(player.pointOf(*cards[nth]));
    player.moveTo(player.inLayer(point));
    player.release();
    player.wait(0.4s);
}

void playMall(Player& player) {
    player.hearOpening();
    player.look("ShoppingMallView-start");
    player.wait(4s);
    player.look("ShoppingMallView-waiting");
    player.tap("SPM_Photoshoot.png");
    player.waitForScene(SceneId::PhotoShootView, 3s);
}

void playPhotoShoot(Player& player) {
    struct Change {
        int category;
        const char* item;
    };
    // The order matters for the pictures: a later dress or curtain replaces an earlier one, and
    // the last look is the one photographed after the loop.
    constexpr Change kChanges[] = {
        {2, "PanelDressTop2.png"},    {3, "PanelDressBottom2.png"}, {6, "PanelCurtainThumb2.png"},
        {1, "PanelLongDress2.png"},   {5, "PanelWallThumb3.png"},   {6, "PanelCurtainThumb3.png"},
        {4, "PanelSandleThumb4.png"}, {1, "PanelLongDress1.png"},   {6, "PanelCurtainThumb4.png"}};
    player.wait(7.5s);
    player.look("PhotoShootView-start");
    // The photo comes before the change, so nine changes give nine photos, and the one after the
    // loop makes ten.
    for (const auto& [category, item] : kChanges) {
        takePhoto(player);
        openCategory(player, category);
        player.tap(item);
        player.wait(1s);
    }
    waitForAirButton(player, "PSCameraBtn1.png");
    player.look("PhotoShootView-restyled");
    takePhoto(player);
    player.wait(2.2s);
    player.look("PhotoShootView-photo");
    player.waitForScene(SceneId::AlbumView, 5s);
}

void playAlbum(Player& player) {
    player.wait(4s);
    player.look("AlbumView-start");
    for (int placed = 0; player.sees(kCard); ++placed) {
        // Reached only if a card is still in sight after ten have been placed.
        if (placed == 10) player.fail("photos are left over");
        // Both frames are full after every second photo, so the page turns before photos 2, 4, 6
        // and 8, counted from 0.
        if (placed > 0 && placed % 2 == 0) {
            player.tapAt(player.inLayer(kForwardArrow));
            player.wait(0.1s);
            // Taken 0.1 seconds after the tap, while the second turn is still under way.
            if (placed == 4) player.look("AlbumView-turning");
            player.wait(0.7s);
        }
        dragPhotoTo(player, placed % 2 == 0 ? kLeftAlbumFrame : kRightAlbumFrame);
    }
    player.look("AlbumView-end");
    player.hearClosingAndLeave();
}

}  // namespace mq::test
