/*
 * Checks that the pictures and skeletons of the asset pack fit what the show scenes rely on.
 * Pictures are decoded and read for their alpha at chosen canvas points, which tells where a layer
 * must let others show through and where it must cover them. Other tests limit the size of
 * pictures used as buttons, and look up the slots and walking times that the scenes ask of the
 * girls' skeletons.
 */
#include "platform/files/files.h"
#include "platform/render/image_file.h"
#include "platform/skeleton/skeleton.h"
#include "shell/toolkit/girls.h"
#include "shell/toolkit/text.h"
#include "support/game_test.h"
#include "support/pack_picture.h"

namespace mq::test {
namespace {

using testing::Contains;
using testing::Le;

class ShowsPack : public GameTest {
protected:
    void SetUp() override { game.start(SceneId::LevelScreen); }

    static Pixels picture(const std::string& name) { return packPicture(name); }
};

/// A point of the canvas, and the centre of a picture drawn on it.
struct Spot {
    Point at;
    Point centre;
};

/// The alpha of a picture whose centre is drawn at `spot.centre`, where it covers `spot.at`.
int alphaAt(const Pixels& pixels, Spot spot) {
    // Canvas y grows upwards while picture rows count downwards, so y is subtracted the other way
    // round. In a picture of 200 by 100 centred at (512, 384), the point (522, 394) is column 522
    // - 512 + 100 = 110 and row 384 - 394 + 50 = 40. The qualified name reaches the helper that
    // takes a column and a row, not this function.
    return test::alphaAt(pixels, static_cast<int>(spot.at.x - spot.centre.x + pixels.width / 2.0f),
                         static_cast<int>(spot.centre.y - spot.at.y + pixels.height / 2.0f));
}

TEST_F(ShowsPack, LetTheRampAndTheTvScreenBeSeenThroughWhatLiesOverThem) {
    constexpr Point kMiddle{512, 384};
    // A point on the ramp, where both audience pictures have to be clear.
    constexpr Point kRamp{512, 200};
    const struct {
        const char* picture;
        Point centre;
        Point clear;   // Something lies beneath.
        Point filled;  // Nothing does.
    } rows[] = {
        // Over the doors of each house.
        {"F_R_bg.png", kMiddle, {395.19, 570.69}, {512, 20}},
        {"F_R_bg.png", kMiddle, {622.82, 571.69}, {-100, 700}},
        {"Junior_Ramp_Walk_bg.png", kMiddle, {450, 540}, {-100, 700}},
        {"Junior_Ramp_Walk_bg.png", kMiddle, {560, 540}, {1100, 700}},
        {"Junior_R_W_Front_Part.png", kMiddle, {512, 540}, {-100, 700}},
        // The audiences sit beside the ramp.
        {"F_R_Publik.png", {512, 402.97}, kRamp, {0, 100}},
        {"Junior_R_W_ordinance.png", {513, 385}, kRamp, {0, 100}},
        // The picture plays behind the set's frame.
        {"TV_View_bg.png", kMiddle, {512, 600}, {80, 700}},
    };
    for (const auto& row : rows) {
        // Some filled points lie outside the canvas: x -100 in a picture centred at 512 reads 612
        // pixels to the left of its middle, so the wide backgrounds are checked beyond the visible
        // edge.
        const Pixels pixels = picture(row.picture);
        // The limits are exact: fully transparent where something lies beneath, fully opaque
        // elsewhere.
        EXPECT_EQ(alphaAt(pixels, {row.clear, row.centre}), 0) << row.picture;
        EXPECT_EQ(alphaAt(pixels, {row.filled, row.centre}), 255) << row.picture;
    }
}

TEST_F(ShowsPack, KeepsTheDoorsAndTheCoversSolidAndTheTitlesOpenOverTheGirl) {
    const struct {
        const char* door;
        // The first point of each pair is also a clear point of a house background in the test
        // above, so a door is solid just where the background has its opening. Change them
        // together. The junior doors are not read at their middle: (450, 540) is 82.76 to the
        // right of the left door's centre and 3.25 above it.
        Spot leaf;  // Where it closes the doorway.
    } doors[] = {
        {"F_R_W_L_Door.png", {{395.19, 570.69}, {395.19, 570.69}}},
        {"F_R_W_R_Door.png", {{622.82, 571.69}, {622.82, 571.69}}},
        {"J_R_W_L_Door.png", {{450, 540}, {367.24, 536.75}}},
        {"J_R_W_R_Door.png", {{560, 540}, {626.81, 553.72}}},
    };
    for (const auto& [door, leaf] : doors) EXPECT_EQ(alphaAt(picture(door), leaf), 255) << door;
    for (int cover = 1; cover <= 5; ++cover) {
        const Pixels background = picture(getFormatedString("Img_Magazine_Back_Bg_%d.png", cover));
        const Pixels title = picture(getFormatedString("Img_Magazine_Text_%d.png", cover));
        // The girl stands in the middle; the clip keeps only what is drawn over nearly opaque background.
        for (const Point at : {Point{0, 0}, Point{-150, -200}, Point{150, 150}}) {
            // The centre is the origin here, so the points are plain offsets from the middle of
            // the cover, with positive y upwards.
            EXPECT_GE(alphaAt(background, {at, {0, 0}}), 250) << cover;
        }
        // The title lies over the girl, so its middle must be fully clear.
        EXPECT_EQ(alphaAt(title, {{0, 0}, {0, 0}}), 0) << cover;
    }
}

TEST_F(ShowsPack, GivesTheMakersSmallButtonsAndAFullPage) {
    // Gives the longer side, so one limit holds for both width and height.
    const auto sizeOf = [](const std::string& name) {
        const Pixels pixels = picture(name);
        return std::max(pixels.width, pixels.height);
    };
    for (const char* girl : {"africa_", "china_", "india_", "russia_", "uk_"}) {
        for (int n = 1; n <= 5; ++n) {
            // Both patterns take the girl's prefix and then the number, such as
            // "china_Girl_Pos_M_Thumb_3.png". Five girls, five numbers and two patterns make 50
            // pictures.
            for (const char* format : {"%sGirl_Pos_M_Thumb_%d.png", "%sNews_Peper_Photo_%d.png"}) {
                const std::string name = getFormatedString(format, girl, n);
                EXPECT_THAT(sizeOf(name), Le(130)) << name;
            }
        }
    }
    for (int n = 1; n <= 5; ++n) EXPECT_THAT(sizeOf(getFormatedString("Img_MAgazine_Thumb_%d.png", n)), Le(130));
    EXPECT_THAT(sizeOf("Magazine_View_next.png"), Le(80));
    EXPECT_THAT(sizeOf("Setting_Level.png"), Le(100));
    const Pixels page = picture("Img_News_paper.png");
    // Some play is allowed: 690 to 750 wide and 640 to 700 high.
    EXPECT_NEAR(page.width, 720, 30);
    EXPECT_NEAR(page.height, 670, 30);
    EXPECT_TRUE(files::exists("Give some amazing poses"));
}

TEST_F(ShowsPack, DressesEveryGirlOfTheRampInBothViews) {
    const Skeleton front("Girl_1");
    const Skeleton back("Girl_1_Back");
    // Both views need the same names for dresses 1 to 11 and sandals 1 to 14, so that a choice
    // made in one can be shown in the other.
    for (const Skeleton* view : {&front, &back}) {
        for (int dress = 1; dress <= 11; ++dress) {
            EXPECT_THAT(view->slotNames(), Contains(getFormatedString("Dress/Dress_%d", dress)));
        }
        for (int sandals = 1; sandals <= 14; ++sandals) {
            for (const char* foot : {"L", "R"}) {
                EXPECT_THAT(view->slotNames(), Contains(getFormatedString("Sandle/Sandle_%s_%d", foot, sandals)));
            }
        }
    }
    // Sandals 15 are left out of the loop above because the views divide them differently: four
    // parts in front, with a front and a back for each foot, but one part for each foot in the
    // back view.
    for (const char* part : {"L_Front", "L_Back", "R_Back", "R_Front"}) {
        EXPECT_THAT(front.slotNames(), Contains(getFormatedString("Sandle/Sandle_%s_15", part)));
    }
    for (const char* foot : {"L", "R"}) {
        EXPECT_THAT(back.slotNames(), Contains(getFormatedString("Sandle/Sandle_%s_15", foot)));
    }
    // The closing's walks are timed by the ramp's stride.
    for (const Girl& girl : kGirls) {
        const float stride = front.animationDuration(girl.animation("Walk"));
        // The second walk may differ from the first by a quarter of its length: for a stride of 1
        // second, anything from 0.75 to 1.25 passes.
        EXPECT_NEAR(front.animationDuration(girl.animation("Walk_2")), stride, stride / 4) << girl.prefix;
    }
}

}  // namespace
}  // namespace mq::test
