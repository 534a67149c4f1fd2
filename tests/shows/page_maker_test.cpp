/*
 * Plays the magazine and newspaper page makers through their carousels, tapping thumbnails and
 * arrows as a player would. The fixture turns a column and a number into an image name, pages to
 * that image when it is out of sight, and taps it. Tests begin with open(), which returns once
 * both carousels are still, unless the slide-in itself is what they are about. Results are read
 * from what is in sight, from the shared state and from the log of sounds with their times.
 */
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAre;

constexpr const char* kArrow = "Magazine_View_next.png";
constexpr const char* kNext = "Setting_Next.png";

/// The carousels, in drawing order.
enum Column { Pictures, Poses };

class PageMakers : public GameTest {
protected:
    void open(SceneId maker) {
        game.start(maker);
        player.waitUntilStill(thumbnail(Poses, 3));
        player.waitUntilStill(thumbnail(Pictures, 3));
    }
    // Both makers share the file names of the poses but not those of the pictures, so the running
    // scene decides. Call it after the scene has started, or the name belongs to the other maker.
    std::string thumbnail(Column column, int number) const {
        const bool magazine = game.scene() == SceneId::Magazine_View;
        const char* stem = column == Poses ? "*Girl_Pos_M_Thumb_" : magazine ? "*MAgazine_Thumb_" : "*Peper_Photo_";
        return stem + std::to_string(number) + ".png";
    }
    void turnTo(Column column, int number) {
        // The arrows share one image and are told apart by index: two to a column, back and then
        // forward. Pose 5 gives 2 * 1 + 1 = 3, and picture 2 gives 0. The wait lets the new page
        // settle before anything on it is tapped.
        player.tap({kArrow, 2 * column + (number > 3 ? 1 : 0)});
        player.wait(1.1s);
    }
    /// Letters pick pictures ("a" is the first) and digits poses.
    void pick(std::string_view picks) {
        for (const char each : picks) {
            const Column column = each >= 'a' ? Pictures : Poses;
            // Letters sort after digits, which is how the columns are told apart. 'e' gives 'e' -
            // 'a' + 1 = 5, and '3' gives '3' - '1' + 1 = 3.
            const int number = each - (column == Pictures ? 'a' : '1') + 1;
            if (!player.sees(thumbnail(column, number))) turnTo(column, number);
            player.tap(thumbnail(column, number));
            // The newspaper still ignores taps 1.3 s after a pick, so a shorter wait could lose
            // the next one.
            player.wait(1.6s);
        }
    }
    // The scale is compared exactly, since a thumbnail whose animation was cut short would stay
    // slightly off 1.
    void expectAtRest(Column column, std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            const Node& node = player.find(thumbnail(column, number));
            EXPECT_NEAR(node.x(), column == Pictures ? -43.28 : 100.48, 0.01) << thumbnail(column, number);
            EXPECT_EQ(node.scaleX(), 1) << thumbnail(column, number);
        }
    }
};

TEST_F(PageMakers, NextComesWithThePickThatMakesEnoughDifferentOnes) {
    const struct {
        SceneId maker;
        std::string_view notEnough;
        std::string_view last;
    } cases[] = {
        {SceneId::Magazine_View, "b2323", "1"},      // The first pose counts only when it is picked.
        {SceneId::Magazine_View, "2345", "b"},       // Poses alone never do.
        {SceneId::Magazine_View, "234bc", "2"},      // A background's pick wants four poses.
        {SceneId::News_Peper_view, "234a", "e"},     // The current photo cannot be picked.
        {SceneId::News_Peper_view, "bcde123", "4"},  // Nor can the current pose.
    };
    for (const auto& [maker, notEnough, last] : cases) {
        SCOPED_TRACE(notEnough);
        open(maker);
        pick(notEnough);
        EXPECT_FALSE(player.sees(kNext));
        // After "234bc" this taps pose 2 again. That adds nothing new, yet Next appears: a pose's
        // pick is content with three different poses, where a background's pick wanted four.
        pick(last);
        EXPECT_TRUE(player.sees(kNext));
    }
}

TEST_F(PageMakers, ThePreviewsFollowThePicksAndTheShowerFallsOnce) {
    open(SceneId::Magazine_View);
    pick("b234e5");
    for (const char* image : {"Img_Magazine_Back_Bg_5.png", "Img_Magazine_Text_5.png", "africa_Girl_Pos_M_5.png"}) {
        EXPECT_TRUE(player.sees(image)) << image;
    }
    EXPECT_EQ(state.choise_Magazine, 5);
    // "b234" has already earned Next, so the picks of e and 5 that follow must not set off the
    // shower again.
    EXPECT_EQ(game.played("ENDING PARTICLE.mp3"), 1);

    open(SceneId::News_Peper_view);
    pick("d3");
    EXPECT_TRUE(player.sees("africa_Img_used_News_Peper_4.png"));
    EXPECT_TRUE(player.sees("africa_girl_Pos_News_Peper_3.png"));
    // The pose in use is dimmed, and the first one, in use until now, has its full colour back.
    EXPECT_EQ(player.find(thumbnail(Poses, 3)).color(), (Color{150, 150, 150}));
    EXPECT_EQ(player.find(thumbnail(Poses, 1)).color(), kWhite);
}

TEST_F(PageMakers, TheCarouselsAndTheVoiceComeOnTime) {
    const struct {
        SceneId maker;
        double panel, thumbnail, voice;
    } cases[] = {{SceneId::Magazine_View, 1.2, 2.5, 4}, {SceneId::News_Peper_view, 3.5, 5, 1}};
    for (const auto& [maker, panel, first, voice] : cases) {
        game.start(maker, 3);
        game.forget();
        const double start = game.now();
        // Long enough for the latest sound expected, the newspaper's third thumbnail at 5 + 0.4 =
        // 5.4 s.
        player.wait(7s);
        EXPECT_THAT(game.timesPlayed("panel entry.mp3"), ElementsAre(About(start + panel)));
        EXPECT_THAT(game.timesPlayed("object entry.mp3"),
                    ElementsAre(About(start + first), About(start + first + 0.2), About(start + first + 0.4)));
        EXPECT_THAT(game.timesPlayed("* with ruby's *"), ElementsAre(About(start + voice)));
        EXPECT_THAT(game.loopingEffects(), testing::IsEmpty());
    }
}

TEST_F(PageMakers, PagingOrPickingWhileTheThumbnailsSlideInStrandsNone) {
    for (const SceneId maker : {SceneId::Magazine_View, SceneId::News_Peper_view}) {
        for (const Column column : {Pictures, Poses}) {
            game.start(maker);
            // Waits for the last arrow and not for the thumbnails, because the taps below have to
            // land while those are still sliding in.
            player.waitUntilStill({kArrow, 3});
            turnTo(column, 4);
            turnTo(column, 1);
            expectAtRest(column, {1, 2, 3});

            game.start(maker);
            player.waitFor(thumbnail(column, 2));
            player.tap(thumbnail(column, 2));
            player.wait(2s);
            expectAtRest(column, {1, 2, 3});
            EXPECT_THAT(game.loopingEffects(), testing::IsEmpty());
        }
    }
}

TEST_F(PageMakers, APickWhileThePagePopsInLeavesNoThumbnailShrunk) {
    open(SceneId::Magazine_View);
    // Taps the pictures' forward arrow directly, as turnTo() would wait 1.1 s and miss the moment
    // when the page pops in.
    player.tap({kArrow, 1});
    player.waitFor(thumbnail(Pictures, 4));
    player.tap(thumbnail(Pictures, 4));
    player.wait(1s);
    expectAtRest(Pictures, {4, 5});
    EXPECT_FALSE(player.sees(thumbnail(Pictures, 1)));
}

TEST_F(PageMakers, OnlyTheNewspaperLocksTouchesAfterAPick) {
    for (const SceneId maker : {SceneId::Magazine_View, SceneId::News_Peper_view}) {
        open(maker);
        game.forget();
        player.tap(thumbnail(Poses, 2));
        player.wait(1.3s);
        player.tap(thumbnail(Poses, 3));
        EXPECT_EQ(game.played("common tap.mp3"), maker == SceneId::Magazine_View ? 2 : 1);
    }
}

TEST_F(PageMakers, NextWorksOnlyOnceEarnedAndLeavesOnce) {
    open(SceneId::Magazine_View);
    player.tapAt(player.inLayer({1051, 680}));
    pick("b234");
    EXPECT_EQ(game.scene(), SceneId::Magazine_View);

    const double pressed = game.now();
    player.tap(kNext);
    player.wait(0.3s);
    player.tap(kNext);
    player.waitUntil("the newspaper", [&] { return game.scene() == SceneId::News_Peper_view; });
    // Timed from the first press, so the second, 0.3 s later, must not start the five seconds
    // anew.
    EXPECT_THAT(game.now() - pressed, About(5));
}

}  // namespace
}  // namespace mq::test
