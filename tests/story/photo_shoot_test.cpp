/*
 * Plays the photo shoot level from the mall through the studio to the album, and checks the
 * model's clothes, the saved photos and the ways out. PhotoLevel runs the whole level for each
 * girl, while Mall and Studio start at their own scene to test single rules. What the model wears
 * is read from the visible slots of her skeleton, and what a photo shows from the colours of its
 * decoded file. Studio tests call arrive first in most cases, because the scene ignores touches
 * for its first six seconds.
 */
#include <algorithm>

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/render/image_file.h"
#include "platform/render/progress_bar.h"
#include "platform/skeleton/skeleton.h"
#include "shell/toolkit/layout.h"
#include "story/photos/photo_files.h"
#include "support/game_test.h"
#include "support/pack_picture.h"
#include "support/photo_steps.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Fails the test if the model is out of sight, because find throws. The reference holds only as
// long as the scene keeps the node, so callers fetch it anew.
const Skeleton& model(const Player& player) {
    return dynamic_cast<const Skeleton&>(player.find("photoshoot_view.json"));
}

std::vector<std::string> shownSlots(const Player& player, const std::string& pattern) {
    std::vector<std::string> slots = model(player).slotNames();
    // A slot stays in the skeleton when its piece is not worn. Only an alpha above zero tells that
    // it shows.
    std::erase_if(slots, [&](const auto& slot) { return !matches(pattern, slot) || !model(player).slotAlpha(slot); });
    return slots;
}

class PhotoLevel : public GirlTest {};

TEST_P(PhotoLevel, IsPlayedFromTheMapBackToTheMap) {
    game.seed = girl();
    game.start(SceneId::LevelScreen, girl());
    // Cleared first, so that the true value found at the end must have been set by playing level
    // 2.
    settings::setBool(levelKey(3), false);
    player.enterLevel(2);
    playMall(player);
    EXPECT_THAT(shownSlots(player, "Body/*head"), testing::SizeIs(1));
    EXPECT_THAT(shownSlots(player, "Hair/*/Hair_1"), testing::SizeIs(1));
    playPhotoShoot(player);
    playAlbum(player);
    EXPECT_EQ(game.played("camera click.mp3"), 10);
    EXPECT_EQ(game.played("common pick.mp3"), 10);
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
    EXPECT_TRUE(settings::getBool(levelKey(3)));
    EXPECT_THAT(game.warnings, IsEmpty());
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllGirls, PhotoLevel, kAllGirls);

class Mall : public GameTest {};

TEST_F(Mall, TheStudioOpensOnlyAfterTheStoryAndCutsTheGirlShort) {
    game.start(SceneId::ShoppingMallView);
    player.tap("SPM_Photoshoot.png");
    player.skipOpening();
    // The tap made before the story was over must have been ignored, not kept for later.
    EXPECT_FALSE(state.isSubLevelScreen);
    player.pressHomeAndAnswer("No");
    player.waitUntil("her request", [&] { return game.isPlaying("Take me to the studio.mp3"); });
    // The second tap comes while the first is already leading to the studio. The single sparkle
    // sound below shows that it starts nothing again.
    player.tap("SPM_Photoshoot.png");
    player.tap("SPM_Photoshoot.png");
    EXPECT_FALSE(game.isPlaying("Take me to the studio.mp3"));
    EXPECT_EQ(game.played("sparkle ?.mp3"), 1);
    player.waitForScene(SceneId::PhotoShootView, 2.1s);
}

// Only the studio takes a tap, so its hint over the mall may veil the rest but draw nothing solid beside it.
TEST_F(Mall, ItsHintDrawsNothingToTapBesideTheStudio) {
    game.start(SceneId::ShoppingMallView);
    player.hearOpening();
    player.waitFor("SPM_Backgroundtransparent.png");
    const Node& hint = player.find("SPM_Backgroundtransparent.png");
    const Node& studio = player.find("SPM_Photoshoot.png");
    const Rect live = studio.toWorldTransform().hull(studio.contentBox());
    // If the pack lacks the picture, no pixel is counted and the sum stays 0, but packPicture has
    // recorded a failure by then.
    const Pixels pixels = packPicture("SPM_Backgroundtransparent.png");
    int solid = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const int alpha = alphaAt(pixels, x, y);
            // Picture rows count from the top and node coordinates from the bottom, and the halves
            // aim at the pixel's centre. In a picture 100 high, pixel (0, 0) lies at (0.5, 99.5).
            const Point at = hint.toWorld({static_cast<float>(x) + 0.5f, static_cast<float>(pixels.height - y) - 0.5f});
            if (alpha > 128 && !live.contains(at)) ++solid;
        }
    }
    EXPECT_EQ(solid, 0);
}

TEST_F(Mall, ALevelWhosePhotosCannotBeSavedLeadsOutThroughTheMall) {
    // /dev/null is not a folder, so nothing can be created below it and each save fails. It is set
    // before the start, so that no photo goes to the usual folder.
    game.dataFolder = "/dev/null/nowhere";
    game.start(SceneId::ShoppingMallView);
    playMall(player);
    playPhotoShoot(player);
    EXPECT_THAT(game.warnings, testing::Contains(testing::HasSubstr("PhotoViewImages10.png")));

    player.wait(5s);
    player.tapAt(kCentre);
    player.wait(2s);
    EXPECT_EQ(state.HowManyLevelPlayed, 0);
    // Leaving takes two steps: the first "Yes" leads from the photos to the mall, the second from
    // the mall to the map.
    player.pressHomeAndAnswer("Yes");
    player.waitForScene(SceneId::ShoppingMallView, 2s);
    player.skipOpening();
    player.pressHomeAndAnswer("Yes");
    player.waitForScene(SceneId::LevelScreen, 2s);
}

class Studio : public GameTest {
protected:
    void arrive() {
        game.start(SceneId::PhotoShootView, 4);
        // Just past the six seconds in which the studio takes no touches. A shorter wait would
        // lose a test's first tap.
        player.wait(6.1s);
    }
    bool marked(const Picture& picture) { return player.find(picture).color() == kSelectedTint; }
    std::vector<std::string> clothes() {
        auto slots = shownSlots(player, "*Dress*_?");
        // Sorted by name, so that the tests need not know the order of the skeleton's slots.
        std::ranges::sort(slots);
        return slots;
    }
    float percent() { return dynamic_cast<const ProgressBar&>(player.find("PSProgressFill.png")).percent(); }

    /// The share of a saved photo whose colour passes the test.
    static double shareOf(int photo, bool (*passes)(int red, int green, int blue)) {
        const Pixels pixels = image_file::decode(files::read(story::photoPath(photo)).value()).value();
        double count = 0;
        // Four bytes make a pixel, and the test gets the first three, leaving out alpha. Each pass
        // adds 1: in a photo of 462 by 384, which has 177408 pixels, 17741 passes give a share of
        // 0.1.
        for (std::size_t at = 0; at < pixels.rgba.size(); at += 4)
            count += passes(pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2]);
        return count / (pixels.width * pixels.height);
    }
};

TEST_F(Studio, TakesNoTouchesForSixSecondsAndPosesInOrder) {
    game.start(SceneId::PhotoShootView, 2);
    player.wait(5.8s);
    player.tap("MainPanelThumb1.png");
    player.tap("Setting_Level.png");
    player.wait(2s);
    EXPECT_FALSE(player.sees("PSSubPanel.png"));
    EXPECT_FALSE(player.sees("Exit_Popup.png"));

    player.waitUntil("the first pose", [&] { return model(player).currentAnimation(0) == "C_Pose_1"; });
    std::string poses = "1";
    player.waitUntil("eight poses", [&] {
        // The condition runs once per step and adds a pose's last digit only when it differs from
        // the one noted before, so steps showing 1, 1, 3 give "13". This needs pose numbers of one
        // digit.
        if (const char pose = model(player).currentAnimation(0).back(); pose != poses.back()) poses += pose;
        return poses.size() == 8;
    });
    // The seven poses come once each before the first returns.
    EXPECT_EQ(poses, "13642751");
}

TEST_F(Studio, ALongDressAndSeparatesTakeEachOthersPlace) {
    arrive();
    openCategory(player, 3);
    player.tap("PanelDressBottom3.png");
    EXPECT_THAT(clothes(), ElementsAre("Dress/Bottom_3", "Dress/Top_1"));
    player.wait(3s);
    player.look("PhotoShootView-bottoms");

    openCategory(player, 1);
    player.tap("PanelLongDress1.png");
    player.tap("PanelLongDress2.png");
    EXPECT_THAT(clothes(), ElementsAre("long_dresses/Dress_2"));
    player.wait(3s);
    player.look("PhotoShootView-gowns");

    openCategory(player, 2);
    EXPECT_FALSE(marked("PanelDressTop1.png"));
    player.tap("PanelDressTop2.png");
    // The bottom falls back to number 1. Number 3, worn before the long dress, does not come back.
    EXPECT_THAT(clothes(), ElementsAre("Dress/Bottom_1", "Dress/Top_2"));

    openCategory(player, 1);
    player.tap("PanelLongDress2.png");
    openCategory(player, 3);
    player.tap("PanelDressBottom3.png");
    EXPECT_THAT(clothes(), ElementsAre("Dress/Bottom_3", "Dress/Top_1"));
    // Six pieces were picked from three categories, yet the sound came only three times.
    EXPECT_EQ(game.played("START PARTICLE.mp3"), 3);
}

TEST_F(Studio, PagingShowsOnePageEvenWhileTheLastStillBouncesIn) {
    arrive();
    openCategory(player, 4);
    pageItems(player, "Up");
    pageItems(player, "Down");
    pageItems(player, "Down");
    // The presses came without a pause, and together they may play this sound only once.
    EXPECT_EQ(game.played("Tool Entry & Exit 4.mp3"), 1);
    player.wait(1s);
    pageItems(player, "Down");
    player.wait(1.05s);
    pageItems(player, "Up");
    player.wait(3s);
    EXPECT_EQ(player.inSight("PanelSandleThumb*").size(), 5u);
    EXPECT_TRUE(player.sees("PanelSandleThumb6.png"));
    player.look("PhotoShootView-sandals");

    pageItems(player, "Down");
    player.wait(2.1s);
    player.tap("PanelSandleThumb15.png");
    EXPECT_THAT(shownSlots(player, "Sandle*"),
                UnorderedElementsAre("Sandle/Sandle_L_Back_15", "Sandle/Sandle_L_Front_15", "Sandle/Sandle_R_Back_15",
                                     "Sandle/Sandle_R_Front_15"));
    EXPECT_EQ(player.find("PSPanelDownBTN.png").opacity(), kDisabledOpacity);
}

TEST_F(Studio, APickDuringTheBounceInLeavesThePageAtFullSize) {
    arrive();
    player.tap("MainPanelThumb4.png");
    // Returns at the first step that shows the thumbnail, so the tap lands while the page is still
    // growing.
    player.waitFor("PanelSandleThumb2.png");
    player.tap("PanelSandleThumb2.png");
    player.wait(1s);
    ASSERT_TRUE(marked("PanelSandleThumb2.png"));
    const auto page = player.inSight("PanelSandleThumb*");
    EXPECT_EQ(page.size(), 5u);
    for (const Node* thumbnail : page) EXPECT_EQ(thumbnail->scaleX(), 1);
}

TEST_F(Studio, ClosingAPanelFreesItsCategoryExceptForTheSandals) {
    arrive();
    for (const int category : {2, 4}) {
        openCategory(player, category);
        player.tap("PSSubPanelClose.png");
        player.waitUntilGone("PSSubPanel.png", 1s);
        // Categories count from 1 and pictures from 0, so category 4 has button number 3. It alone
        // stays marked after its panel is closed.
        EXPECT_EQ(marked({"PSPanelThumbBTN.png", category - 1}), category == 4);
    }
}

TEST_F(Studio, APhotoIsSavedWithoutAlphaAndShowsTheOutfitTheWallAndTheCurtains) {
    arrive();
    takePhoto(player);
    openCategory(player, 5);
    player.tap("PanelWallThumb2.png");
    openCategory(player, 6);
    player.tap("PanelCurtainThumb2.png");
    player.wait(3s);
    takePhoto(player);
    openCategory(player, 1);
    pageItems(player, "Down");
    player.wait(1s);
    player.tap("PanelLongDress4.png");
    player.wait(3s);
    takePhoto(player);

    const std::string file = files::read(game.dataFolder + "/PhotoViewImages2.png").value();
    const Pixels pixels = image_file::decode(file).value();
    ASSERT_EQ(pixels.width, 462);
    ASSERT_EQ(pixels.height, 384);
    // A PNG file opens with 8 bytes of signature, then 8 of chunk length and type, 4 each of width
    // and height, and 1 of bit depth. That puts the colour type at offset 25, where 2 means colour
    // without alpha.
    constexpr int kColourTypeByte = 25;
    EXPECT_EQ(file[kColourTypeByte], 2) << "plain RGB";

    // Measured against the photo before, so that colours already in the scene cancel out and only
    // the new wall, curtains or dress count. The tests passed in must capture nothing, since
    // shareOf takes a plain function pointer.
    const auto gain = [](int photo, auto colour) { return shareOf(photo, colour) - shareOf(photo - 1, colour); };
    EXPECT_GT(gain(2, [](int r, int g, int b) { return b > g + 60 && b > r; }), 0.1) << "the violet night";
    EXPECT_GT(gain(2, [](int r, int g, int b) { return r > 200 && g > 150 && b < 100; }), 0.05) << "the gold curtains";
    EXPECT_GT(gain(3, [](int r, int g, int b) { return g > r + 40 && g > b; }), 0.01) << "the green dress";
}

TEST_F(Studio, TwoQuickPhotosFillTheBarByAFifthAndOtherButtonsByNothing) {
    arrive();
    player.tapAt(player.pointOf(waitForAirButton(player, "PSApprBtn[234].png")));
    player.waitFor("PSApprText1.png", 0.2s);
    player.tapAt(player.pointOf(waitForAirButton(player, "PSApprBtn1.png")));
    player.waitFor("PhotoVewHeartParticle.plist", 0.2s);

    player.waitUntil(
        "two cameras at once",
        [&] {
            return player.sees({"PSCameraBtn1.png", 1});
        },
        3600s);
    // All cameras are held before the first tap. Numbers count only what is in sight, so a caught
    // camera could shift those of the others.
    std::vector<Held<const Node>> cameras;
    for (int i = 0; i < std::ssize(player.inSight("PSCameraBtn1.png")); ++i)
        cameras.push_back(player.hold({"PSCameraBtn1.png", i}));
    for (const auto& camera : cameras) player.tapAt(player.pointOf(*camera));
    ASSERT_EQ(game.played("camera click.mp3"), 2);
    player.wait(4s);
    // Each photo adds 10, so the two make 20. The text and heart buttons caught earlier must have
    // added nothing.
    EXPECT_EQ(percent(), 20);
}

}  // namespace
}  // namespace mq::test
