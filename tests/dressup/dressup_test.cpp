/*
 * Drives the dress-up scene as a player would: it taps thumbnails and arrows, lets time pass, then
 * reads the pictures on screen, the sounds played and the shared state. The fixture's arrive
 * starts the scene with a prepared look, open brings a category onto the shelf and choose taps a
 * picture and waits for it to settle. The look lives in state.MaintainDressupMakeup, where -1
 * stands for nothing chosen, so tests set it before arrival and read it back after a choice. One
 * test per girl also compares the drawn figure with reference pictures.
 */
#include "platform/files/files.h"
#include "platform/render/image_file.h"
#include "shell/toolkit/toolkit.h"
#include "support/game_test.h"
#include "support/pack_picture.h"
#include "support/reference_picture.h"

namespace mq::test {
namespace {

using testing::ElementsAre;

// The numbers go straight into game.start and into picture names, so their order matters. Both
// lists start at 1: the dress category is 3, as in Dress_Thumb_3_1.png.
enum { kKira = 1, kLin, kRuby, kZola, kTara };
enum { kHair = 1, kHeadTop, kDress, kEar, kNeck, kHand, kFootwear };

// All four arrows are the same image, so the index alone tells them apart. The first two page the
// bar of categories, the last two the shelf of thumbnails.
const Picture kLowerBarArrow{"SubPanelPrevious.png", 0};
const Picture kUpperBarArrow{"SubPanelPrevious.png", 1};
const Picture kLowerShelfArrow{"SubPanelPrevious.png", 2};
const Picture kUpperShelfArrow{"SubPanelPrevious.png", 3};
constexpr const char* kWellDone = "Wow!! You are looking stunning. Well done.mp3";

// Returns a reference, so that tests can prepare a slot and later read what the scene left in it.
int& look(Look::Slot slot) { return state.MaintainDressupMakeup[slot]; }

class DressUp : public GameTest {
protected:
    void arrive(
        int girl, const std::function<void()>& prepare = [] {}) {
        game.start(SceneId::DressupView, girl, prepare);
        player.wait(4.4s);
    }

    void choose(const Picture& picture) {
        player.tap(picture);
        player.wait(1.3s);
    }

    // The bar shows a part of the categories at a time, so an icon out of sight is paged to first.
    // One step is enough: from the first page, open(kFootwear) finds no icon 7, taps the lower
    // arrow because 7 >= kNeck, and then taps the icon. The icons carry the Indian prefix
    // whichever girl is shown.
    void open(int category) {
        const std::string icon = getFormatedString("Indian_Main_Thumb_%d.png", category);
        if (!player.sees(icon)) choose(category >= kNeck ? kLowerBarArrow : kUpperBarArrow);
        choose(icon);
    }

    std::vector<std::string> images(const std::string& pattern) const {
        std::vector<std::string> names;
        for (const Node* node : player.inSight(pattern)) names.push_back(static_cast<const Sprite*>(node)->image());
        return names;
    }

    // A sparkle that is not in use stays a child of the picture but sits at kParked, so counting
    // all children would give too many.
    long sparklesOn(const Picture& picture) const {
        return std::ranges::count_if(player.find(picture).children(),
                                     [](Node* each) { return each->position() != kParked; });
    }
};

TEST_F(DressUp, SheArrivesInHerMakeupUnderHerOwnNumbers) {
    struct Case {
        int girl;
        std::vector<const char*> pictures;
    };
    // The last number of a picture is not the stored choice: head top 1 shows Used_2_3 on Kira but
    // Used_2_1 on Zola, and hair 2 adds Used_1_22 on both. This is why the expected pictures are
    // written out for each girl.
    const Case cases[] = {
        {kKira, {"Used_2_3", "Used_4_3", "Used_5_1", "Maintain_4_2", "Maintain_8_1", "Maintain_11_3", "Used_1_22"}},
        {kLin, {"Used_2_3", "Used_4_2", "Used_5_3", "Maintain_4_1", "Maintain_8_3", "Maintain_11_1"}},
        {kRuby, {"Used_2_2", "Used_4_1", "Used_5_3", "Maintain_4_3", "Maintain_8_1", "Maintain_11_1"}},
        {kZola, {"Used_2_1", "Used_4_1", "Used_5_1", "Maintain_4_1", "Maintain_8_1", "Maintain_11_1", "Used_1_22"}},
        {kTara, {"Used_2_1", "Used_4_1", "Used_5_3", "Maintain_4_3", "Maintain_8_3", "Maintain_11_3"}},
    };
    for (const auto& [girl, pictures] : cases) {
        arrive(girl, [] {
            look(Look::HeadTop) = look(Look::Ear) = look(Look::Neck) = look(Look::Makeup5) = 1;
            look(Look::Hair) = 2;
            look(Look::Makeup6) = 0;
            // A value other than -1 is put in first, so that the -1 expected below proves that
            // arriving resets the first entry.
            state.Seleclt_Dress.fill(4);
        });
        // The pictures are looked for once the closed eyes are gone; the makeup of the closed lids
        // is awaited separately, further down.
        player.waitUntilGone("*_EyeClose.png");
        for (const char* picture : pictures) {
            EXPECT_TRUE(player.sees(getFormatedString("*_%s.png", picture))) << girl << ": " << picture;
        }
        EXPECT_FALSE(player.sees("*_Maintain_0_*"));
        EXPECT_EQ(state.Seleclt_Dress[0], -1);
        player.waitFor(girl == kLin || girl == kTara ? "*_EyeCloseTop_3.png" : "*_EyeCloseTop_1.png", 4.1s);
        player.look(getFormatedString("DressupView-%d-blink", girl));
    }
}

class DressUpOfEachGirl : public DressUp, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AllGirls, DressUpOfEachGirl, kAllGirls);

// Each of her pictures is cut from one figure around the point where it is put, so any point of her table that is
// wrong shows as a piece of the figure out of place.
TEST_P(DressUpOfEachGirl, SheWearsSomethingOfEveryCategoryAndHerMakeupWhereTheyBelong) {
    const int girl = GetParam();
    // Lin wears earrings only with her second hair style.
    arrive(girl, [girl] {
        // Gives girls 1 to 5 the choices 1, 2, 3, 1, 2. Lin, girl 2, thus gets hair 2, which her
        // earrings need.
        for (int slot = 0; slot <= Look::Footwear; ++slot) state.MaintainDressupMakeup[slot] = (girl - 1) % 3 + 1;
        look(Look::Dress) = -1;  // Her own outfit, which has a place of hers; the dresses hang alike on all.
    });
    const std::string name = getFormatedString("DressupView-%d", girl);
    player.look(name + "-everything");
    EXPECT_EQ(differenceFromReference(name, {{320, 100}, {280, 668}}), "");
    player.waitFor("*EyeClose.png", 5s);
    EXPECT_EQ(differenceFromReference(name + "-blink", {{380, 620}, {160, 130}}), "");

    // Some girls wear a hair style, shoes or the body under a dress in places of their own once they are chosen here.
    const int other = girl % 3 + 1;
    open(kHair);
    choose(getFormatedString("*_Thumb_1_%d.png", other));
    open(kDress);
    choose("Dress_Thumb_3_1.png");
    open(kFootwear);
    choose(getFormatedString("*_Thumb_7_%d.png", other));
    player.wait(2s);
    player.look(name + "-chosen");
    EXPECT_EQ(differenceFromReference(name + "-chosen", {{320, 100}, {280, 668}}), "");
}

TEST_F(DressUp, TheLevelClosesOnceAfterAVisitToEveryCategory) {
    // Hand piece 2 is worn from the start, so tapping thumbnail 2 in the loop takes it off. That
    // leaves -1 in the slot and still counts as a visit to the category.
    arrive(kRuby, [] { look(Look::Hand) = 2; });
    choose("Indian_Thumb_1_1.png");  // The worn hair counts for nothing.
    EXPECT_EQ(game.played("sub panel tap.mp3"), 0);
    for (const int category : {kHeadTop, kDress, kEar, kNeck, kHand, kFootwear}) {
        open(category);
        choose(getFormatedString("*_Thumb_%d_%d.png", category, category == kDress ? 1 : 2));
    }
    EXPECT_EQ(look(Look::Hand), -1);
    EXPECT_FALSE(player.sees("Indian_Used_6_*"));
    EXPECT_EQ(player.find("Indian_Used_7_2.png").position(), Point(560, 156));
    // Opening the last category does not end the level; a new choice in it does.
    open(kHair);
    EXPECT_EQ(game.played(kWellDone), 0);

    choose("Indian_Thumb_1_2.png");
    // A further choice after the level has closed is still put on, hair 3, but the praise must not
    // be spoken again.
    choose("Indian_Thumb_1_3.png");
    EXPECT_EQ(look(Look::Hair), 3);
    EXPECT_EQ(game.played(kWellDone), 1);
    player.hearClosingAndLeave();
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
}

TEST_F(DressUp, ADressThatComesOffBringsBackHerOutfitItsSparklesAndThePlainFrontBody) {
    for (const auto& [girl, prefix, sparkles] : {std::tuple{kKira, "African", 11}, std::tuple{kZola, "Russian", 17}}) {
        arrive(girl);
        const std::string plain = getFormatedString("%s_Character_2.png", prefix);
        // The plain front body disappears under a dress, so its place is noted now and compared
        // once it is back.
        const Point plainAt = player.find(plain).position();
        open(kDress);
        choose("Dress_Thumb_3_1.png");
        // A dress is two pictures, and the order in which they are found is part of the check.
        EXPECT_THAT(images("Dress_Used_*"), ElementsAre("Dress_Used_11.png", "Dress_Used_1.png"));
        EXPECT_EQ(sparklesOn("Dress_Used_1.png"), 9);
        EXPECT_FALSE(player.sees(plain));

        // A second tap on the same thumbnail takes the dress off. Her own outfit then returns with
        // its own number of sparkles, 11 for Kira and 17 for Zola, not the 9 of the dress.
        choose("Dress_Thumb_3_1.png");
        EXPECT_EQ(look(Look::Dress), -1);
        EXPECT_FALSE(player.sees("Dress_Used_*"));
        EXPECT_EQ(sparklesOn(getFormatedString("%s_Dress_1.png", prefix)), sparkles);
        EXPECT_EQ(player.find(plain).position(), plainAt);
    }
}

TEST_F(DressUp, DressesPageFromTheFirstToTheSixth) {
    arrive(kLin);
    open(kDress);
    player.tap(kUpperShelfArrow);
    // Eight taps are more than the five steps from the first dress to the sixth, so this also
    // shows that paging stops at the end and does not wrap round.
    for (int i = 0; i < 8; ++i) player.tap(kLowerShelfArrow);
    player.wait(1s);
    EXPECT_THAT(images("Dress_Thumb_*"), ElementsAre("Dress_Thumb_3_6.png"));
    player.tap(kUpperShelfArrow);
    // This tap must not count. From the sixth dress one step leads to the fifth, which is then in
    // sight to be chosen; two would lead to the fourth.
    choose(kUpperShelfArrow);  // Within the touch lock.
    choose("Dress_Thumb_3_5.png");
    EXPECT_EQ(look(Look::Dress), 5);
}

/// How far right the picture's ink reaches on the canvas, counting what is more than faintly drawn.
float inkRightEdge(const Node& shown, const std::string& image) {
    const Pixels pixels = packPicture(image);
    // Starts at -1 and lets each row search only to the right of the best column so far. The edge
    // is one past that column: ink up to column 99 gives 100, and a picture without ink gives 0,
    // its left border. The result is then mapped to the canvas by the node's transform.
    int right = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = right + 1; x < pixels.width; ++x) {
            if (alphaAt(pixels, x, y) > 64) right = x;
        }
    }
    return shown.toWorld({static_cast<float>(right + 1), 0}).x;
}

TEST_F(DressUp, EachDressHangsClearOfTheScreensRightEdge) {
    constexpr float kClearance = 8;  // Ten pixels of the default window.
    arrive(kTara);
    open(kDress);
    for (int dress = 1; dress <= 6; ++dress) {
        const std::string image = getFormatedString("Dress_Thumb_3_%d.png", dress);
        // The edge is measured at rest, as a thumbnail still sliding in would give a passing
        // value.
        player.waitUntilStill(image);
        EXPECT_LE(inkRightEdge(player.find(image), image), kCanvas.width - kClearance) << image;
        player.look(getFormatedString("DressupView-dress-%d", dress));
        player.tap(kLowerShelfArrow);
    }
}

TEST_F(DressUp, WithASingleDressTheArrowShowsAnEmptyPlace) {
    // The files have to be gone before the scene starts. With one dress left, the lower arrow
    // still moves a step, to an empty place, and is then dimmed; the upper one brings the dress
    // back.
    for (int dress = 2; dress <= 6; ++dress) game.removeAsset(getFormatedString("Dress_Thumb_3_%d.png", dress));
    arrive(kKira);
    open(kDress);
    choose(kLowerShelfArrow);
    EXPECT_FALSE(player.sees("Dress_Thumb_*"));
    EXPECT_EQ(player.find(kLowerShelfArrow).opacity(), kDisabledOpacity);
    choose(kUpperShelfArrow);
    EXPECT_TRUE(player.sees("Dress_Thumb_3_1.png"));
}

TEST_F(DressUp, APageChangeLeavesNoOldIconToGrowBack) {
    arrive(kKira);
    // A plain tap, without the wait in choose, makes the page change follow at once while the
    // tapped icon may still be moving. An animation that outlived the change would bring icon 2
    // back among 5, 6 and 7.
    player.tap("Indian_Main_Thumb_2.png");
    choose(kLowerBarArrow);
    EXPECT_THAT(images("Indian_Main_Thumb_*"),
                ElementsAre("Indian_Main_Thumb_5.png", "Indian_Main_Thumb_6.png", "Indian_Main_Thumb_7.png"));
}

TEST_F(DressUp, QuickChoicesLeaveNoThumbnailSquashed) {
    arrive(kZola);
    player.tap("Russian_Thumb_1_2.png");
    // Shorter than the 1.3 seconds of choose, so the second choice comes soon after the first. The
    // first thumbnail must return to full scale, and none of the pictures of hair 2 may stay
    // beside the two of hair 3.
    player.wait(0.2s);
    choose("Russian_Thumb_1_3.png");
    EXPECT_EQ(player.find("Russian_Thumb_1_2.png").scaleX(), 1);
    EXPECT_THAT(images("Russian_Used_1_*"), ElementsAre("Russian_Used_1_33.png", "Russian_Used_1_3.png"));
}

TEST_F(DressUp, LinsFirstEarringsTradePicturesAndTarasComeInTwo) {
    // A stored earring is not shown with the hair she has here. Choosing the first one stores 1
    // but draws picture 2.
    arrive(kLin, [] { look(Look::Ear) = 3; });
    EXPECT_FALSE(player.sees("China_Used_4_*"));
    open(kEar);
    choose("China_Thumb_4_1.png");
    EXPECT_EQ(look(Look::Ear), 1);
    EXPECT_TRUE(player.sees("China_Used_4_2.png"));

    arrive(kTara);
    open(kEar);
    choose("UK_Thumb_4_2.png");
    // The pair is one image used twice, so taking it off has to remove both sprites.
    EXPECT_THAT(images("UK_Used_4_*"), ElementsAre("UK_Used_4_2.png", "UK_Used_4_2.png"));
    choose("UK_Thumb_4_2.png");
    EXPECT_FALSE(player.sees("UK_Used_4_*"));
}

TEST_F(DressUp, PlayGoesOnWithAShelfThatFailedHalfWay) {
    // The shelf panel fails to load, so no thumbnails come up, yet taps must do no harm and the
    // shoes she wears must stay in sight.
    game.breakAsset("D_Panel_Shelf.png");
    arrive(kKira);
    open(kDress);
    choose(kLowerShelfArrow);
    open(kFootwear);
    EXPECT_FALSE(player.sees("African_Thumb_*"));
    EXPECT_TRUE(player.sees("African_Used_7_1.png"));
}

TEST_F(DressUp, ADressWithoutAPlaceFallsBackToTheMap) {
    // One number below and one above the dresses 1 to 6. The loading screen is asked for the
    // dress-up scene and must end on the map instead.
    for (const int dress : {0, 11}) {
        game.start(SceneId::LoadingScreen, kTara, [dress] {
            state.WhichSubLevel = Destination::DressUp;
            look(Look::Dress) = dress;
            look(Look::Ear) = 1;
        });
        player.waitForScene(SceneId::LevelScreen, 5s);
    }
    // Looking for a picture of dress 0 leaves this record, which is expected here and so is taken
    // off the list.
    std::erase(game.missingAssets, "missing asset Dress_Used_0.png");
}

}  // namespace
}  // namespace mq::test
