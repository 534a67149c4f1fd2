/*
 * Plays the photo album scene through a simulated player and checks what is then seen, heard or
 * counted. Each test first calls arrive(), which supplies the photo files while starting the
 * scene, then taps or drags at layer coordinates and waits for the motion to finish. Results are
 * read back from the nodes in sight: the border image on a photo's parent tells whether it lies in
 * the panel or in an album frame.
 */
#include "platform/render/image_file.h"
#include "platform/render/sprite.h"
#include "shell/toolkit/layout.h"
#include "story/photos/photo_files.h"
#include "support/game_test.h"
#include "support/photo_steps.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Album : public GameTest {
protected:
    // Photos exist here as files: the setup callback saves one grey image per number, four bytes a
    // pixel. A test therefore chooses which photos exist by passing their numbers, gaps included.
    void arrive(const std::vector<int>& photos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        game.start(SceneId::AlbumView, 1, [&] {
            const Pixels grey{462, 384, std::vector<std::uint8_t>(462 * 384 * 4, 128)};
            for (const int number : photos) image_file::savePng(grey, false, story::photoPath(number));
        });
        player.wait(3.7s);
    }

    /// The numbers of the photos in sight that have this border, in rising order.
    std::vector<int> photosIn(const std::string& border) {
        std::vector<int> numbers;
        // Looping over numbers gives the rising order, whatever order the nodes have. A photo
        // shown twice under this border is listed twice, so the ElementsAre checks catch
        // duplicates too.
        for (int number = 1; number <= story::kPhotoCount; ++number) {
            for (const Node* photo : player.inSight(story::photoPath(number))) {
                // The reference cast throws if the parent is not a Sprite, so a changed node tree
                // fails the test instead of giving an empty list.
                if (dynamic_cast<const Sprite&>(*photo->parent()).image() == border) numbers.push_back(number);
            }
        }
        return numbers;
    }
    std::vector<int> inPanel() { return photosIn("Album_panel_Bordel.png"); }
    std::vector<int> framed() { return photosIn(story::kPhotoFrame); }
    /// The cover counts.
    int pagesOnTheLeft() { return static_cast<int>(player.inSight("Album_L_page.png").size()); }

    void tapAndWait(Point point) {
        player.tapAt(player.inLayer(point));
        player.wait(1.2s);
    }
    // The path needs at least one point. Release follows the last move at once, so callers that
    // need the page at rest must wait afterwards.
    void dragThrough(const std::vector<Point>& path) {
        player.press(player.inLayer(path.front()));
        for (const Point point : path) player.moveTo(player.inLayer(point));
        player.release();
    }

    static constexpr Point kPanelNext{880, 190};
    static constexpr Point kPanelPrevious{156, 190};
};

TEST_F(Album, OnlyAnEmptyFrameThatLiesOpenTakesAPhoto) {
    arrive();
    dragPhotoTo(player, {512, 700});
    EXPECT_THAT(inPanel(), ElementsAre(1, 2, 3, 4));
    tapAndWait(kForwardArrow);
    // Index 1 is the second photo in the panel: 2 leaves, and 5 moves up to refill the four
    // places.
    dragPhotoTo(player, kLeftAlbumFrame, 1);
    EXPECT_THAT(inPanel(), ElementsAre(1, 3, 4, 5));
    // The cover's empty frame lies under this one.
    dragPhotoTo(player, kLeftAlbumFrame);
    EXPECT_THAT(inPanel(), ElementsAre(1, 3, 4, 5));
    EXPECT_THAT(framed(), ElementsAre(2));
    EXPECT_TRUE(player.sees("Setting_Level.png"));
}

TEST_F(Album, ThePanelPagesAndFallsBackWhenItsLastPageIsEmpty) {
    arrive();
    // Previous on the first page must do nothing, or the Next below would not arrive at 5 to 8.
    tapAndWait(kPanelPrevious);
    tapAndWait(kPanelNext);
    EXPECT_THAT(inPanel(), ElementsAre(5, 6, 7, 8));
    tapAndWait(kPanelNext);
    tapAndWait(kPanelNext);
    EXPECT_THAT(inPanel(), ElementsAre(9, 10));
    // Ten photos at four a page fill three pages. Framing 9 and 10 empties the third, so the panel
    // drops back to the second, now the last, and Next is disabled.
    dragPhotoTo(player, kLeftAlbumFrame);
    dragPhotoTo(player, kRightAlbumFrame);
    EXPECT_THAT(inPanel(), ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(player.find("AlbumPanelNext.png").opacity(), kDisabledOpacity);
    tapAndWait(kPanelPrevious);
    EXPECT_THAT(inPanel(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Album, ArrowsAndDragsTurnPagesBetweenTheFirstAndTheLastSpread) {
    arrive();
    // The fifth tap finds the last spread and stays silent. Four turned pages plus the cover make
    // the 5 expected below.
    for (int i = 0; i < 5; ++i) tapAndWait(kForwardArrow);
    EXPECT_EQ(game.played("arrow tap left side.mp3"), 4);
    dragThrough({{1000, 455}, {100, 455}});
    player.wait(1.2s);
    EXPECT_EQ(pagesOnTheLeft(), 5);

    dragThrough({{200, 455}, {600, 455}});
    player.wait(1.2s);
    EXPECT_EQ(pagesOnTheLeft(), 4);
    dragThrough({{900, 455}, {400, 455}});
    player.wait(1.2s);
    EXPECT_EQ(pagesOnTheLeft(), 4) << "short of upright, it falls back";

    // Going from 4 pages on the left to the cover alone takes three turns, so the fourth tap makes
    // no sound.
    for (int i = 0; i < 4; ++i) tapAndWait(kBackArrow);
    EXPECT_EQ(game.played("arrow tap right side.mp3"), 3);
    dragThrough({{100, 455}, {900, 455}});
    player.wait(1.2s);
    EXPECT_EQ(pagesOnTheLeft(), 1);
}

TEST_F(Album, APageSettlesWhenTheDragEndsWhereItBegan) {
    arrive();
    tapAndWait(kForwardArrow);
    dragThrough({{100, 455}, {400, 455}, {100, 455}});
    // Read straight after release, the page is still over 10 degrees from lying flat, although the
    // finger is back at its start. It needs time to reach exactly -180.
    EXPECT_GT(player.find({"Album_L_page.png", 1}).rotation3D().y, -170);
    player.wait(1s);
    EXPECT_EQ(player.find({"Album_L_page.png", 1}).rotation3D().y, -180);
}

TEST_F(Album, EndsWithTheLastOfThePhotosThatExist) {
    arrive({2, 5, 9});
    EXPECT_THAT(inPanel(), ElementsAre(2, 5, 9));
    EXPECT_EQ(player.find("AlbumPanelNext.png").opacity(), kDisabledOpacity);
    playAlbum(player);
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
}

TEST_F(Album, APageThatSettlesAfterTheEndBringsNoTouchesBack) {
    arrive({1});
    dragThrough({{1000, 455}, {470, 455}});
    player.press(player.pointOf("Album_panel_Bordel.png"));
    // Moving in 0s frames the sole photo while the page released just before is still settling,
    // which is the overlap under test.
    player.moveTo(player.inLayer(kLeftAlbumFrame), 0s);
    player.release();
    // An assertion, because zero arrow sounds would prove nothing if the album had not ended.
    ASSERT_THAT(framed(), ElementsAre(1));
    player.wait(0.8s);
    player.tapAt(player.inLayer(kForwardArrow));
    EXPECT_EQ(game.played("arrow tap*"), 0);
}

TEST_F(Album, APhotoThatTheExitPopupCaughtInHandGoesBack) {
    arrive();
    player.tap("Setting_Level.png");
    // The photo is picked up after the exit button is tapped but before the popup has come to
    // rest, so the release happens under the popup.
    player.press(player.pointOf("Album_panel_Bordel.png"));
    player.moveTo(player.inLayer(kRightAlbumFrame));
    player.waitUntilStill("Exit_Popup.png");
    player.release();
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitUntilGone("Exit_Popup.png");
    // A photo still in hand could land in this frame, so the tap shows that the drag really ended.
    tapAndWait(kLeftAlbumFrame);
    EXPECT_THAT(framed(), IsEmpty());
    EXPECT_EQ(player.find({"Album_panel_Bordel.png", 3}).position(), Point(275, 191));
}

}  // namespace
}  // namespace mq::test
