#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "platform/actions/actions.h"
#include "platform/core/test_hooks.h"
#include "platform/drawing_fixture.h"
#include "platform/particles/particles.h"
#include "platform/render/clip.h"
#include "platform/render/progress_bar.h"
#include "platform/render/render_target.h"
#include "platform/render/texture_state.h"
#include "platform/skeleton/skeleton.h"

namespace mq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Color kRedTint{255, 0, 0}, kGreenTint{0, 255, 0}, kBlueTint{0, 0, 255};

/// The four quarters of a picture around `centre`, in reading order.
std::vector<Rgba> quarters(const Shot& shot, Point centre) {
    const int x = centre.x, y = centre.y;
    return {shot.at(x - 10, y + 10), shot.at(x + 10, y + 10), shot.at(x - 10, y - 10), shot.at(x + 10, y - 10)};
}

std::vector<float> sides(const Rect& box) { return {box.left(), box.bottom(), box.right(), box.top()}; }

/// A picture of one colour, drawn narrow rather than small at slot `i` of a row, so that each is drawn from its own
/// picture.
void addTile(Node& parent, int width, int height, Rgba color, int i) {
    std::vector<std::uint8_t> rgba;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        for (const int channel : {color.r, color.g, color.b, color.a}) rgba.push_back(channel);
    }
    parent.add<Sprite>(textures::fromPixels({width, height, std::move(rgba)}), Point{12 + 18.0f * i, 384})
        ->setScaleX(0.04f);
}

void addTile(Node& parent, int side, Rgba color, int i) { addTile(parent, side, side, color, i); }

TEST_F(Drawing, SpritesAreFlippedTurnedAndCutToAPart) {
    scene->add<Sprite>("flag.png", Point{100, 100});
    scene->add<Sprite>("flag.png", Point{200, 100})->setFlippedX(true);
    scene->add<Sprite>("flag.png", Point{300, 100})->setFlippedY(true);
    scene->add<Sprite>("flag.png", Point{400, 100})->setRotation(90);
    scene->add<Sprite>("flag.png", Point{500, 100})->setImagePart({{20, 0}, {20, 20}});
    scene->add<Sprite>("wedge.png", Point{600, 100})->setFlippedX(true);

    const Shot shot = shoot();
    EXPECT_THAT(quarters(shot, {100, 100}), ElementsAre(kRed, kGreen, kBlue, kLit));
    EXPECT_THAT(quarters(shot, {200, 100}), ElementsAre(kGreen, kRed, kLit, kBlue));
    EXPECT_THAT(quarters(shot, {300, 100}), ElementsAre(kBlue, kLit, kRed, kGreen));
    EXPECT_THAT(quarters(shot, {400, 100}), ElementsAre(kBlue, kRed, kLit, kGreen));
    EXPECT_THAT(sides(shot.boxOf(kGreen, {{450, 50}, {100, 100}})), ElementsAre(490, 90, 510, 110));
    EXPECT_THAT(sides(shot.boxOf(kLit, {{550, 50}, {100, 100}})), ElementsAre(580, 80, 600, 120));
}

TEST_F(Drawing, ANewImageBringsItsSizeAndKeepsAllElse) {
    paint("wide.png", 60, 20, [](int, int) { return kLit; });
    auto* sprite = scene->add<Sprite>("flag.png", Point{10, 20});
    sprite->setScale(2, 3);
    sprite->setRotation(30);
    sprite->setOpacity(254);
    sprite->setColor({1, 2, 3});
    sprite->setFlippedX(true);
    sprite->setTag(5);
    sprite->setImage("wide.png");
    EXPECT_EQ(sprite->size(), (Size{60, 20}));
    EXPECT_EQ(sprite->position(), Point(10, 20));
    EXPECT_EQ(sprite->scaleX(), 2);
    EXPECT_EQ(sprite->scaleY(), 3);
    EXPECT_EQ(sprite->rotation(), 30);
    EXPECT_EQ(sprite->opacity(), 254);
    EXPECT_EQ(sprite->color(), (Color{1, 2, 3}));
    EXPECT_TRUE(sprite->flippedX());
    EXPECT_EQ(sprite->tag(), 5);
}

TEST_F(Drawing, FramesTintsFadesFlipsTurnsAndProgressFollowTheirTimes) {
    auto* sprite = scene->add<Sprite>("white.png");
    sprite->run(animate({"flag.png", "wedge.png", "white.png"}, 0.5f));
    sprite->run(tintTo(1, {55, 155, 255}));
    sprite->run(sequence(fadeOut(0.5f), fadeIn(0.5f)));
    sprite->run(rotate3DTo(1, {0, -180, 0}));
    sprite->run(sequence(wait(0.5f), flipX(true)));
    auto* bar = scene->add<ProgressBar>("flag.png", Point{}, Point{0, 0.5f}, Point{1, 0});
    bar->run(progressTo(1, 80));
    const auto pass = [](double seconds) {
        for (long steps = std::lround(seconds / kStepSeconds); steps > 0; --steps) stage().step();
    };

    pass(0.25);
    EXPECT_EQ(sprite->image(), "flag.png");
    EXPECT_FALSE(sprite->flippedX());
    pass(0.5);
    EXPECT_EQ(sprite->image(), "wedge.png");
    EXPECT_NEAR(sprite->color().g, 255 - 100 * 0.75, 1);
    EXPECT_NEAR(sprite->opacity(), 255 * 0.5, 1);
    EXPECT_NEAR(sprite->rotation3D().y, -180 * 0.75, 0.01);
    EXPECT_NEAR(bar->percent(), 80 * 0.75, 0.01);
    EXPECT_TRUE(sprite->flippedX());
    pass(1);
    EXPECT_EQ(sprite->image(), "white.png");
    EXPECT_EQ(sprite->color(), (Color{55, 155, 255}));
    EXPECT_EQ(sprite->opacity(), 255);
    EXPECT_EQ(sprite->rotation3D().y, -180);
    EXPECT_EQ(bar->percent(), 80);
    EXPECT_FALSE(sprite->runsAction());
}

TEST_F(Drawing, TintOpacityAndAddedLightMixWithWhatLiesBeneath) {
    addSquare(*scene, kCentre, kBlueTint, 30);
    addSquare(*scene, {100, 100}, kRedTint)->setOpacity(128);
    addSquare(*scene, {200, 100}, kRedTint)->setBlend(Blend::Add);
    scene->add<Sprite>("wedge.png", Point{300, 100});
    addSquare(*scene, {800, 400}, kGreenTint, 8)->setOpacity(128);

    const Shot shot = shoot();
    EXPECT_EQ(shot.at(100, 100), (Rgba{128, 0, 127}));
    EXPECT_EQ(shot.at(200, 100), (Rgba{255, 0, 255}));
    EXPECT_EQ(shot.at(285, 100), kBlue);
    EXPECT_EQ(shot.at(295, 100), (Rgba{128, 128, 255}));
    EXPECT_EQ(shot.at(800, 400), (Rgba{0, 128, 127}));
}

TEST_F(Drawing, GlobalZOrderBeatsTheTreeAndSparesTheChildren) {
    Sprite* lifted = addSquare(*scene, {100, 100}, kRedTint);
    lifted->setGlobalZOrder(500);
    addSquare(*lifted, {120, 20}, kRedTint);
    addSquare(*scene, kCentre, kBlueTint, 30);
    addSquare(*scene, {300, 100}, kGreenTint);
    addSquare(*scene, {400, 100}, kGreenTint)->setZOrder(-1);

    const Shot shot = shoot();
    EXPECT_THAT((std::vector{shot.at(100, 100), shot.at(200, 100), shot.at(300, 100), shot.at(400, 100)}),
                ElementsAre(kRed, kBlue, kGreen, kBlue));
}

TEST_F(Drawing, BatchingKeepsTheOrderOfPicturesThatOverlap) {
    paint("large.png", 500, 500, [](int, int) { return kGreen; });
    addSquare(*scene, {100, 100}, kRedTint);
    scene->add<Sprite>("large.png", Point{350, 350});
    addSquare(*scene, {300, 300}, kBlueTint);

    const Shot shot = shoot();
    EXPECT_THAT(quarters(shot, {100, 100}), ElementsAre(kRed, kGreen, kRed, kRed));
    EXPECT_EQ(shot.at(300, 300), kBlue);
}

TEST_F(Drawing, AMostlyTransparentPictureLosesNoPixel) {
    const auto inRing = [](int x, int y) { return std::abs(std::hypot(x - 250, y - 250) - 200) < 6 || x + y == 0; };
    paint("ring.png", 500, 500, [&](int x, int y) { return inRing(x, y) ? Rgba{255, 0, 0, 128} : kClear; });
    scene->add<Sprite>("ring.png", Point{250, 250});

    const Shot shot = shoot();
    for (int i = 0; i < 500 * 500; ++i) {
        const int x = i % 500, y = i / 500;
        ASSERT_EQ(shot.at(x, 499 - y), (inRing(x, y) ? Rgba{128, 0, 0} : kDark)) << x << ", " << y;
    }
}

TEST_F(Drawing, ThinLinesSurviveInASmallPicture) {
    paint("stripes.png", 160, 160, [](int x, int) { return x % 4 == 0 ? kRed : Rgba{0, 255, 0, 0}; });
    scene->add<Sprite>("stripes.png", Point{100, 100})->setScale(0.25f);
    EXPECT_THAT(sides(shoot().boxOf({64, 0, 0}, {{}, {200, 200}})), ElementsAre(80, 80, 120, 120));
}

TEST_F(Drawing, ManyPicturesShareFewDrawCallsAndSurviveTheAtlasStartingAfresh) {
    paint("tile.png", 380, 380, [](int, int) { return kLit; });
    const std::string tile = *files::read("tile.png");
    scene->add<Sprite>("flag.png", Point{100, 100});
    for (int round = 0; round < 6; ++round) {
        Node* group = scene->add<Node>();
        for (int i = 0; i < 30; ++i)
            group->add<Sprite>(textures::decode(tile), Point{300 + 10 * i, 400})->setScale(0.1f, 0.5f);
        EXPECT_LE(screen::drawFrame(1024, 768).drawCalls, 4);
        const Shot shot = shoot();
        EXPECT_THAT(quarters(shot, {100, 100}), ElementsAre(kRed, kGreen, kBlue, kLit));
        EXPECT_THAT(sides(shot.boxOf(kLit, {{200, 300}, {500, 200}})), ElementsAre(281, 305, 609, 495));
        group->removeFromParent();
    }
}

// After calm frames the atlas has its next page ready; the pages after that one are each new again.
TEST_F(Drawing, PicturesOnAnAtlasPageMadeAheadKeepTheirOwnPixels) {
    constexpr int kSide = 380;  // 25 to a page
    const auto colorOf = [](int i) { return Rgba{4 * i, 255 - 4 * i, 100}; };
    const auto addTiles = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) addTile(*scene, kSide, colorOf(i), i);
    };
    addTiles(0, 15);
    for (int frame = 0; frame < 12; ++frame) shoot();
    // The rest of the first page, all of the one made ahead, and part of a third.
    addTiles(15, 40);
    const Shot shot = shoot();
    for (int i = 0; i < 55; ++i) EXPECT_EQ(shot.at(12 + 18 * i, 384), colorOf(i)) << i;
}

// While a scene fades out, the pictures of the next one are decoded on other threads, and placed a few at a time.
TEST_F(Drawing, PicturesDecodedOnOtherThreadsDuringAFadeAreWholeAndDamageIsReportedWhenDrawn) {
    constexpr int kShades = 20;
    auto coming = std::make_unique<Layer>();
    for (int i = 0; i < kShades; ++i) {
        const std::string name = "shade" + std::to_string(i) + ".png";
        paint(name, 30, 30, [i](int, int) { return Rgba{10 * i, 255 - 10 * i, 40}; });
        coming->add<Sprite>(name, Point{25 + 40.0f * i, 400});
    }
    paint("large.png", 120, 120, [](int, int) { return Rgba{200, 100, 50}; });
    coming->add<Sprite>("large.png", Point{700, 100})->setScale(0.25f);
    std::string scrambled = *files::read("flag.png");
    scrambled.replace(45, 20, 20, 'x');
    files::replace(folder + "/scrambled.png", scrambled);
    coming->add<Sprite>("scrambled.png", Point{100, 100});
    scene->add<Sprite>("white.png", Point{100, 100});
    shoot();
    log.clear();

    stage().replaceScene(std::move(coming), 1);
    const auto shootSteps = [](int steps) {
        for (int i = 0; i < steps; ++i) {
            stage().step();
            shoot();
        }
    };
    shootSteps(29);
    EXPECT_EQ(shoot().at(100, 100), (Rgba{8, 8, 8}));
    EXPECT_THAT(log, ElementsAre());
    shootSteps(31);
    ASSERT_FALSE(stage().changingScene());
    const Shot shot = shoot();
    for (int i = 0; i < kShades; ++i) EXPECT_EQ(shot.at(25 + 40 * i, 400), (Rgba{10 * i, 255 - 10 * i, 40})) << i;
    EXPECT_EQ(shot.at(700, 100), (Rgba{200, 100, 50}));
    EXPECT_EQ(shot.at(100, 100), kDark);
    EXPECT_THAT(log, ElementsAre(StartsWith("missing asset scrambled.png: ")));
}

// A picture of the next scene that the atlas cannot take once trimmed waits for a sheet of its own, which the end of a
// frame makes, one a frame and the largest first; one that is too large only by its header waits for none. A picture
// that misses its sheet and no longer shows lets its pixels go.
TEST_F(Drawing, APictureOfTheNextSceneWaitsForASheetOfItsOwnOnlyIfItNeedsOneOnceTrimmed) {
    const auto framed = [](int margin, int width, int height, Rgba left, Rgba right) {
        return [=](int x, int y) {
            const bool inside = x >= margin && x < width - margin && y >= margin && y < height - margin;
            return !inside ? kClear : x < width / 2 ? left : right;
        };
    };
    constexpr Rgba kOrange{200, 100, 50}, kSky{50, 100, 200}, kPlum{120, 60, 160};
    paint("wide.png", 1100, 300, framed(20, 1100, 300, kOrange, kSky));
    paint("band.png", 1050, 250, framed(10, 1050, 250, kPlum, kPlum));
    paint("gone.png", 1040, 220, framed(0, 1040, 220, kRed, kRed));
    auto coming = std::make_unique<Layer>();
    const TexturePtr wide = coming->add<Sprite>("wide.png", Point{512, 500})->texture();
    const TexturePtr band = coming->add<Sprite>("band.png", Point{512, 170})->texture();
    Sprite* gone = coming->add<Sprite>("gone.png", Point{512, 650});
    const TexturePtr unseen = gone->texture();
    std::vector<TexturePtr> pictures{wide, band, unseen};
    // As large as the others, but what shows of each is small enough for the atlas.
    std::vector<TexturePtr> specks;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "speck" + std::to_string(i) + ".png";
        paint(name, 1100, 200,
              [](int x, int y) { return x >= 530 && x < 570 && y >= 80 && y < 120 ? kGreen : kClear; });
        specks.push_back(coming->add<Sprite>(name, Point{300 + 200.0f * i, 720})->texture());
        pictures.push_back(specks.back());
    }
    // With the atlas's next page made, so that the atlas takes pictures at once.
    for (int i = 0; i < 3; ++i) shoot();
    readyForNextScene(pictures);

    stage().replaceScene(std::move(coming), 1);
    int frame = 0;
    const auto step = [&] {
        stage().step();
        shoot();
        ++frame;
        for (std::size_t i = 0; i < specks.size(); ++i)
            EXPECT_TRUE(specks[i]->sheetsAhead.empty()) << i << " in frame " << frame;
    };
    step();
    EXPECT_FALSE(wide->placement) << "it waits for its sheet";
    ASSERT_EQ(wide->sheetsAhead.size(), 1u);
    const std::shared_ptr<gpu::Sheet> sheet = wide->sheetsAhead.front();
    EXPECT_TRUE(band->sheetsAhead.empty());
    gone->removeFromParent();
    step();
    ASSERT_TRUE(wide->placement);
    EXPECT_EQ(wide->placement->sheet, sheet);
    EXPECT_EQ(sheet->width(), wide->placement->coverage.box.size.width + 2) << "as large as what shows of it";
    EXPECT_FALSE(band->placement);
    EXPECT_FALSE(band->sheetsAhead.empty());
    step();
    EXPECT_TRUE(band->placement);
    // The next step reaches the midpoint, where the scene shows.
    while (frame < 29) step();
    for (std::size_t i = 0; i < specks.size(); ++i) EXPECT_TRUE(specks[i]->placement) << i;
    while (stage().changingScene()) step();
    for (int i = 0; i < 60; ++i) step();

    const Shot shot = shoot();
    EXPECT_EQ(shot.at(300, 500), kOrange);
    EXPECT_EQ(shot.at(800, 500), kSky);
    EXPECT_EQ(shot.at(512, 170), kPlum);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shot.at(300 + 200 * i, 720), kGreen) << i;
        EXPECT_EQ(shot.at(400 + 200 * i, 720), kDark) << i;
        EXPECT_TRUE(specks[i]->placement->inAtlas) << i;
    }
    EXPECT_THAT(std::vector({!!unseen->placement, !!unseen->ahead, !unseen->sheetsAhead.empty()}),
                ElementsAre(false, false, false));
}

// A tall picture of the next scene lies on a sheet for each band of its rows, made one a frame during the fade, and
// each sheet has the rows on either side of its band, so that a smoothed row that straddles two bands mixes the two
// rows as on one sheet. Since each band costs a draw call, calm frames place it whole again. Drawn half a pixel off the
// grid, each row of the screen is the mean of two rows of stripes.
TEST_F(Drawing, ATallPictureOnSheetsInBandsShowsNoSeamAndIsLaterPlacedWhole) {
    static constexpr Rgba kWarm{200, 60, 20}, kCool{20, 60, 200}, kMean{110, 60, 110};
    paint("tall.png", 200, 1100, [&](int, int y) { return y % 2 ? kCool : kWarm; });
    const auto streaks = [] {
        const Shot shot = shoot();
        std::vector<int> rows;
        for (int y = 0; y < 768; ++y) {
            if (shot.at(700, y) != kMean) rows.push_back(y);
        }
        return rows;
    };
    auto coming = std::make_unique<Layer>();
    const TexturePtr tall = coming->add<Sprite>("tall.png", Point{700, 384.5})->texture();
    stage().replaceScene(std::move(coming), 1);
    while (stage().changingScene()) {
        stage().step();
        shoot();
    }
    EXPECT_THAT(streaks(), ElementsAre());
    ASSERT_GE(tall->placement->bands.size(), 2u);
    for (const Band& band : tall->placement->bands) EXPECT_LE(band.sheet->height(), 514);

    for (int frame = 0; frame < 600 && !tall->placement->bands.empty(); ++frame) shoot();
    EXPECT_EQ(tall->placement->bands.size(), 0u);
    EXPECT_EQ(tall->placement->sheet->height(), 1102);
    EXPECT_THAT(streaks(), ElementsAre());
}

// Pixels and sheets readied for a tall picture are let go once it no longer shows: when it stops showing in the scene
// that fades in after the sheet of its first band was made, and when it leaves the surface, here as the surface is
// lost, while the workers decode it afresh to place it whole.
TEST_F(Drawing, WhatIsReadiedForATallPictureThatNoLongerShowsIsLetGo) {
    paint("tall.png", 200, 1100, [](int, int) { return kLit; });
    const auto fadeIn = [](std::unique_ptr<Layer> coming, float seconds) {
        stage().replaceScene(std::move(coming), seconds);
        stage().step();
        shoot();
    };
    const auto showFor = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            stage().step();
            shoot();
        }
    };
    {
        auto coming = std::make_unique<Layer>();
        Sprite* sprite = coming->add<Sprite>("tall.png", Point{700, 384});
        const TexturePtr tall = sprite->texture();
        readyForNextScene({tall});
        fadeIn(std::move(coming), 2);
        ASSERT_EQ(tall->sheetsAhead.size(), 1u) << "the first of its three bands";
        const std::weak_ptr<gpu::Sheet> sheet = tall->sheetsAhead.front();
        sprite->removeFromParent();
        showFor(62);
        ASSERT_TRUE(stage().changingScene());
        EXPECT_THAT(std::vector({!!tall->placement, !!tall->ahead, !tall->sheetsAhead.empty(), !sheet.expired()}),
                    ElementsAre(false, false, false, false));
        while (stage().changingScene()) showFor(1);
    }
    {
        auto coming = std::make_unique<Layer>();
        Sprite* sprite = coming->add<Sprite>("tall.png", Point{700, 384});
        const TexturePtr tall = sprite->texture();
        fadeIn(std::move(coming), 1);
        while (stage().changingScene()) showFor(1);
        ASSERT_FALSE(tall->placement->bands.empty());
        for (int frame = 0; frame < 10 && !tall->ahead; ++frame) shoot();
        ASSERT_TRUE(tall->ahead) << "it is decoded afresh";
        screen::release();
        sprite->removeFromParent();
        showFor(62);
        EXPECT_THAT(std::vector({!!tall->placement, !!tall->ahead}), ElementsAre(false, false));
    }
}

// The workers ready the next scene while the one before it fades out, so that the frame where it first shows has none
// of its pictures to place.
TEST_F(Drawing, AtTheMidpointOfAFadeThePicturesOfTheNextSceneHaveTheirPlaces) {
    auto coming = std::make_unique<Layer>();
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "shade" + std::to_string(i) + ".png";
        paint(name, 30, 30, [i](int, int) { return Rgba{30 * i, 255 - 30 * i, 40}; });
        pictures.push_back(coming->add<Sprite>(name, Point{25 + 40.0f * i, 400})->texture());
    }
    // Too large for the atlas.
    paint("large.png", 600, 300, [](int, int) { return Rgba{200, 100, 50}; });
    pictures.push_back(coming->add<Sprite>("large.png", Point{600, 200})->texture());
    shoot();

    stage().replaceScene(std::move(coming), 2);
    for (int i = 0; i < 59; ++i) {
        stage().step();
        shoot();
    }
    // The next step reaches the midpoint.
    for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_TRUE(pictures[i]->placement) << i;
}

// The workers must not be waited for as the process ends, while they wait for more jobs. The test runs in a process
// started afresh, not in a copy of this one: a graphics driver that an earlier test loaded waits at the end for its
// own threads, which a copy lacks, and so would the workers' threads be missing there. That process removes the
// folder that it made, since it ends without tearing the test down.
TEST_F(Drawing, AProcessThatEndsWaitsForNoWorker) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto job = decoding::start(textures::load("flag.png")->source, {});
    while (decoding::progressOf(*job) == decoding::Progress::Waiting) std::this_thread::yield();
    EXPECT_EXIT((std::filesystem::remove_all(folder), alarm(20), std::exit(0)), testing::ExitedWithCode(0), "");
}

// The frames after the one shown are decoded meanwhile, but placed only when they show.
TEST_F(Drawing, AnAnimationReadiesTheFramesAfterTheOneShownAndLetsThemGoIfTheyNeverShow) {
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        frames.push_back("frame" + std::to_string(i) + ".png");
        paint(frames.back(), 30, 30, [i](int, int) { return Rgba{50 * i, 0, 100}; });
    }
    auto* sprite = scene->add<Sprite>(frames[0], Point{100, 100});
    sprite->run(animate(frames, 0.5f));
    stage().step();
    shoot();
    const auto readied = [](const std::string& name) { return textures::load(name)->ahead != nullptr; };
    EXPECT_THAT(std::vector({readied(frames[1]), readied(frames[2]), readied(frames[3])}),
                ElementsAre(true, true, false));
    EXPECT_FALSE(textures::load(frames[1])->placement);

    for (int i = 0; i < 30; ++i) stage().step();
    EXPECT_EQ(shoot().at(100, 100), (Rgba{50, 0, 100}));
    EXPECT_TRUE(readied(frames[3]));
    sprite->removeFromParent();
    for (int i = 0; i < 62; ++i) shoot();
    EXPECT_FALSE(readied(frames[3]));

    // A stopped animation that stays, unseen, lets its next frames go as well.
    auto* stopped = scene->add<Sprite>(frames[0], Point{100, 100});
    stopped->run(animate(frames, 0.5f));
    stage().step();
    shoot();
    EXPECT_TRUE(readied(frames[2]));
    stopped->stopActions();
    stopped->setOpacity(0);
    for (int i = 0; i < 62; ++i) {
        stage().step();
        shoot();
    }
    EXPECT_FALSE(readied(frames[2]));
}

/// Tiles of 398, 25 to a page, so that twelve cover more than two fifths of one and nine less.
class AtlasStartingAfresh : public Drawing {
protected:
    static constexpr int kSide = 398;

    static Rgba colorOf(int i) { return {3 * (i % 80), 255 - 3 * (i % 80), 100}; }

    /// Shows `count` tiles all along, while groups of ten others pass, each shown for two frames, until the atlas has
    /// needed a fourth page. What a group was given in its first frame it keeps in its second. Gives the pages that
    /// the staying tiles were placed on.
    std::vector<std::weak_ptr<gpu::Sheet>> startAfresh(int count) {
        staying = scene->add<Node>();
        for (int i = 0; i < count; ++i) addTile(*staying, kSide, colorOf(made++), i);
        shoot();
        std::vector<std::weak_ptr<gpu::Sheet>> pages;
        for (const TexturePtr& texture : texturesOf(*staying)) pages.push_back(sheetOf(*texture));
        for (int group = 0; group < 8; ++group) {
            Node* passing = scene->add<Node>();
            for (int i = 0; i < 10; ++i) addTile(*passing, kSide, colorOf(made++), 20 + i);
            shoot();
            std::vector<std::shared_ptr<gpu::Sheet>> given;
            for (const TexturePtr& texture : texturesOf(*passing)) given.push_back(sheetOf(*texture));
            passingPages.insert(passingPages.end(), given.begin(), given.end());
            shoot();
            for (std::size_t i = 0; i < given.size(); ++i) {
                EXPECT_EQ(sheetOf(*texturesOf(*passing)[i]).get(), given[i].get())
                    << "group " << group << ", tile " << i;
            }
            passing->removeFromParent();
            shoot();
        }
        return pages;
    }

    static std::vector<TexturePtr> texturesOf(Node& group) {
        std::vector<TexturePtr> textures;
        for (Node* tile : group.children()) textures.push_back(static_cast<Sprite*>(tile)->texture());
        return textures;
    }

    static std::shared_ptr<gpu::Sheet> sheetOf(const Texture& texture) {
        return texture.placement ? texture.placement->sheet : nullptr;
    }

    /// Whether the staying tiles draw right.
    void expectStayingTilesShow() {
        const Shot shot = shoot();
        for (int i = 0; i < static_cast<int>(staying->children().size()); ++i) {
            EXPECT_EQ(shot.at(12 + 18 * i, 384), colorOf(i)) << i;
        }
    }

    /// Whether the atlas did start afresh, which lets go of a page that only passing groups were on.
    bool letAPageGo() const {
        return std::ranges::any_of(passingPages, [](const std::weak_ptr<gpu::Sheet>& page) { return page.expired(); });
    }

    /// Tiles that show from the next frame on, whose pictures stay in memory once they are gone, as those of the pack
    /// stay in its cache. The slots of a row that all lie on the screen are taken in turn, and again from the first.
    Node* addGroup(int count, int width = kSide, int height = kSide) {
        constexpr int kSlots = 50;
        Node* group = scene->add<Node>();
        for (int i = 0; i < count; ++i) addTile(*group, width, height, colorOf(made++), i % kSlots);
        const auto textures = texturesOf(*group);
        held.insert(held.end(), textures.begin(), textures.end());
        return group;
    }

    static std::vector<const gpu::Sheet*> sheetsOf(const std::vector<TexturePtr>& textures) {
        std::vector<const gpu::Sheet*> sheets;
        for (const TexturePtr& texture : textures) sheets.push_back(sheetOf(*texture).get());
        return sheets;
    }

    Node* staying = nullptr;
    int made = 0;
    std::vector<std::weak_ptr<gpu::Sheet>> passingPages;
    std::vector<TexturePtr> held;
};

// Pictures that show keep their place as the atlas starts afresh, on a page that shows a good share of itself.
TEST_F(AtlasStartingAfresh, WhatShowsKeepsItsPlace) {
    const auto pages = startAfresh(12);
    EXPECT_TRUE(letAPageGo());
    const auto tiles = texturesOf(*staying);
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(sheetOf(*tiles[i]).get(), pages[i].lock().get()) << i;
    expectStayingTilesShow();
}

// A page that shows too little of itself is let go as the atlas starts afresh, and its pictures are placed anew.
TEST_F(AtlasStartingAfresh, APageThatShowsLittleGoesAndItsPicturesShowAsBefore) {
    const auto pages = startAfresh(9);
    EXPECT_TRUE(letAPageGo());
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_TRUE(pages[i].expired()) << i;
    expectStayingTilesShow();
}

// The page being filled keeps what shows on it as the atlas starts afresh, however little of it shows, and lets go of
// what no longer shows, so that what is gone holds no page.
TEST_F(AtlasStartingAfresh, ThePageBeingFilledKeepsOnlyWhatShows) {
    // Two pages and sixteen tiles of a third, gone two frames before the atlas needs a fourth.
    Node* gone = addGroup(66);
    shoot();
    const auto goneTiles = texturesOf(*gone);
    std::vector<std::weak_ptr<gpu::Sheet>> gonePages;
    for (const TexturePtr& tile : goneTiles) gonePages.push_back(sheetOf(*tile));
    gone->removeFromParent();
    // Three tiles that show all along, and seven others that fill the third page, which is then not two fifths shown.
    staying = addGroup(3);
    shoot();
    const auto stayingTiles = texturesOf(*staying);
    const auto stayingPages = sheetsOf(stayingTiles);
    addGroup(7);
    shoot();
    shoot();
    EXPECT_EQ(sheetsOf(stayingTiles), stayingPages);
    for (std::size_t i = 0; i < goneTiles.size(); ++i) {
        EXPECT_FALSE(goneTiles[i]->placement) << i;
        const auto page = gonePages[i].lock();
        EXPECT_TRUE(!page || page.get() == stayingPages[0]) << i;
    }
}

// What a frame places keeps its place in the next, even if the atlas starts afresh in the middle of the frame and the
// page that it was placed on shows little of itself.
TEST_F(AtlasStartingAfresh, WhatAFramePlacesKeepsItsPlaceInTheNext) {
    // A page and all but a strip of a second, gone two frames before.
    Node* gone = addGroup(49);
    shoot();
    gone->removeFromParent();
    shoot();
    // Small tiles end the second page. Then a third is filled by twenty of a size that leaves a quarter of it unused,
    // and the twenty-first needs a fourth page while less than a third of the three shows.
    const auto small = texturesOf(*addGroup(3, 40, 40));
    const auto large = texturesOf(*addGroup(21, 388, 399));
    shoot();
    const auto smallPages = sheetsOf(small);
    const auto largePages = sheetsOf(large);
    ASSERT_NE(smallPages[0], largePages[0]);
    ASSERT_NE(largePages[19], largePages[20]) << "the atlas needed a fourth page";
    shoot();
    EXPECT_EQ(sheetsOf(small), smallPages);
    EXPECT_EQ(sheetsOf(large), largePages);
}

TEST_F(Drawing, SpritesOutliveTheCacheAndTheSurface) {
    scene->add<Sprite>("flag.png", Point{100, 100});
    shoot();
    textures::emptyCache();
    screen::release();
    EXPECT_THAT(quarters(shoot(), {100, 100}), ElementsAre(kRed, kGreen, kBlue, kLit));
}

TEST_F(Drawing, ProgressBarsGrowOutOfTheirMidpoint) {
    struct Case {
        Point midpoint, changeRate;
        float percent;
        std::vector<Rgba> shown;
    };
    const std::vector<Case> cases{{{0, 0.5}, {1, 0}, 50, {kRed, kDark, kBlue, kDark}},
                                  {{1, 0}, {0, 1}, 50, {kDark, kDark, kBlue, kLit}},
                                  {{0, 1}, {0, 1}, 50, {kRed, kGreen, kDark, kDark}},
                                  {{0, 1}, {0, 1}, 0, {kDark, kDark, kDark, kDark}},
                                  {{0, 1}, {0, 1}, 140, {kRed, kGreen, kBlue, kLit}}};
    for (const Case& each : cases) {
        auto* bar = scene->add<ProgressBar>("flag.png", Point{100, 100}, each.midpoint, each.changeRate);
        bar->setPercent(each.percent);
        EXPECT_EQ(quarters(shoot(), {100, 100}), each.shown);
        bar->removeFromParent();
    }
}

TEST_F(Drawing, AClipShowsItsChildrenWhereTheStencilIsOpaqueEnough) {
    struct Case {
        float threshold;
        bool inverted;
        float left, right;
    };
    for (const Case& each :
         {Case{0.1f, false, 90, 120}, {0.8f, false, 100, 120}, {1, false, 80, 120}, {0.8f, true, 60, 100}}) {
        auto* clip = scene->add<Clip>(each.threshold);
        clip->setInverted(each.inverted);
        clip->makeStencil<Sprite>("wedge.png", Point{100, 100});
        addSquare(*clip, {90, 100}, kRedTint)->setScale(1.5f, 0.5f);
        EXPECT_THAT(sides(shoot().boxOf(kRed, {{}, {200, 200}})), ElementsAre(each.left, 90, each.right, 110));
        clip->removeFromParent();
    }
}

TEST_F(Drawing, ClipsNestOnTheScreenAndInARenderTarget) {
    Node* group = scene->add<Node>();
    auto* bar = group->add<ProgressBar>("white.png", Point{100, 100}, Point{1, 0}, Point{0, 1});
    bar->setPercent(50);
    auto* outer = group->add<Clip>();
    outer->setStencil(bar);
    auto* inner = outer->add<Clip>(0.8f);
    inner->makeStencil<Sprite>("wedge.png", Point{100, 110});
    addSquare(*inner, {100, 100}, kRedTint, 4)->setGlobalZOrder(1);
    addSquare(*outer, {70, 100}, kGreenTint);
    addSquare(*group, {160, 100}, kBlueTint);

    RenderTarget target(300, 200);
    target.capture(*group);
    for (const Shot& shot : {shoot(), Shot{target.pixels()}}) {
        const Rect all{{}, {200, 200}};
        EXPECT_THAT(sides(shot.boxOf(kRed, all)), ElementsAre(100, 90, 120, 100));
        EXPECT_THAT(sides(shot.boxOf(kGreen, all)), ElementsAre(80, 80, 90, 100));
        EXPECT_THAT(sides(shot.boxOf(kBlue, all)), ElementsAre(140, 80, 180, 120));
        EXPECT_EQ(shot.at(95, 90), kLit);
    }
}

TEST_F(Drawing, ARenderTargetKeepsWhatWasCapturedUntilItIsErased) {
    addSquare(*scene, {100, 100}, kWhite, 3)->setColor({9, 90, 9});
    auto* target = scene->add<RenderTarget>(1024, 768);
    target->setPosition(kCentre);
    Sprite flag("flag.png", {100, 100});
    target->capture(flag);
    flag.setPosition({200, 100});
    EXPECT_THAT(quarters(shoot(), {100, 100}), ElementsAre(kRed, kGreen, kBlue, kLit));

    RenderTarget copy(200, 200);
    copy.capture(*target);
    Sprite rubber("wedge.png", {100, 120});
    rubber.setBlend(Blend::Erase);
    target->capture(rubber);
    const Shot shot = shoot();
    EXPECT_EQ(shot.at(85, 110), kRed);
    EXPECT_EQ(shot.at(95, 110), (Rgba{132, 45, 4}));
    EXPECT_EQ(shot.at(110, 110), (Rgba{9, 90, 9}));
    EXPECT_EQ(shot.at(110, 90), kLit);
    EXPECT_THAT(quarters({copy.pixels()}, {100, 100}), ElementsAre(kRed, kGreen, kBlue, kLit));
}

TEST_F(Drawing, ASavedPictureIsUprightAndStraightAndIsReadAfresh) {
    const std::string path = folder + "/photo.png";
    RenderTarget target(60, 40);
    Sprite flag("flag.png", {20, 20});
    flag.setOpacity(128);
    target.capture(flag);
    ASSERT_TRUE(target.savePng(path, RenderTarget::Alpha::Keep));
    addSquare(*scene, kCentre, kBlueTint, 30);
    scene->add<Sprite>(path, Point{110, 100});
    ASSERT_TRUE(target.savePng(path, RenderTarget::Alpha::Drop));
    scene->add<Sprite>(path, Point{210, 100});

    const Shot shot = shoot();
    EXPECT_EQ(shot.at(90, 110), (Rgba{128, 0, 127}));
    EXPECT_EQ(shot.at(130, 100), kBlue);
    EXPECT_THAT(quarters(shot, {200, 100}), ElementsAre(kRed, kGreen, kBlue, kLit));
    EXPECT_EQ(shot.at(230, 100), kDark);

    EXPECT_FALSE(target.savePng(folder + "/no folder/photo.png", RenderTarget::Alpha::Keep));
    EXPECT_THAT(log, ElementsAre(HasSubstr("no folder/photo.png")));
}

TEST_F(Drawing, APageTurnsInPerspectiveAndShowsItsBack) {
    paint("page.png", 400, 200, [](int x, int) { return x < 200 ? kRed : kGreen; });
    auto* page = scene->add<Sprite>("page.png", kCentre);
    page->setAnchor({0, 0.5f});
    const Rect region{{100, 150}, {900, 450}};

    // A point s along the page lies s / 2 to the right and is magnified by 665.1 / (665.1 - 0.866 s).
    page->setRotation3D({0, -60, 0});
    const Shot lifted = shoot();
    EXPECT_NEAR(lifted.boxOf(kRed, region).right(), 512 + 135.2, 1.5);
    EXPECT_NEAR(lifted.boxOf(kGreen, region).right(), 512 + 417.4, 1.5);
    EXPECT_NEAR(lifted.boxOf(kGreen, region).top(), 384 + 208.7, 1.5);

    page->setRotation3D({0, -180, 0});
    EXPECT_THAT(sides(shoot().boxOf(kGreen, region)), ElementsAre(112, 284, 312, 484));
}

TEST_F(Drawing, AChangeOfSceneFadesThroughBlack) {
    addSquare(*scene, kCentre, kRedTint, 30);
    auto next = std::make_unique<Layer>();
    addSquare(*next, kCentre, kGreenTint, 30);
    stage().replaceScene(std::move(next), 1);
    for (const Rgba& expected : {Rgba{128, 0, 0}, kDark, Rgba{0, 128, 0}, kGreen}) {
        for (int i = 0; i < 15; ++i) stage().step();
        EXPECT_EQ(shoot().at(1023, 767), expected);
    }
}

/// What the process holds in memory, in megabytes.
double residentMegabytes() {
    std::ifstream status("/proc/self/statm");
    double pages = 0;
    status >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Polls until `done`, for a minute at most.
void awaitThat(const std::function<bool()>& done, const char* awaited) {
    const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), patience) << "the workers never " << awaited;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// Until the workers have given back the memory that they were asked to give back.
void awaitMemoryGivenBack() {
    awaitThat([] { return !decoding::givingBackFreeMemory(); }, "gave the memory back");
}

/// While it lives, counts what the workers decide each time that they find memory to give back.
struct GivingBackSeen {
    GivingBackSeen() {
        now = 0;
        later = 0;
        hooks::memoryToGiveBackSeen = [](bool givenBackNow) { ++(givenBackNow ? now : later); };
    }
    GivingBackSeen(const GivingBackSeen&) = delete;
    GivingBackSeen& operator=(const GivingBackSeen&) = delete;
    ~GivingBackSeen() { hooks::memoryToGiveBackSeen = nullptr; }

    static inline std::atomic<int> now = 0;
    static inline std::atomic<int> later = 0;
};

/// A change of scene under a fade, each step drawn, and the first calm frames after it.
void changeSceneUnderAFade() {
    stage().replaceScene(std::make_unique<Layer>(), 0.2f);
    while (stage().changingScene()) {
        stage().step();
        screen::snapshot(1024, 768);
    }
    for (int i = 0; i < 3; ++i) screen::snapshot(1024, 768);
}

// What a scene frees between blocks that stay was kept by the allocator, and without a mend more of it with each
// playthrough. By the end of the change it is back with the system: mapped on its own, or given back by a worker where
// the C library can do that.
TEST_F(Drawing, TheEndOfAChangeOfSceneGivesBackTheMemoryThatTheSceneBeforeItFreed) {
    const auto changeScene = [] {
        changeSceneUnderAFade();
        awaitMemoryGivenBack();
    };
    // The first makes what the surface keeps.
    changeScene();
    constexpr int kBlocks = 64;
    constexpr std::size_t kBlock = 512 << 10;
    // Every other block stays, so that those freed lie apart. What is held is read before they are freed, since some
    // allocators give back such blocks as they are freed, as the mend has the others do by the end of the change.
    std::vector<std::vector<char>> freed, kept;
    for (int i = 0; i < kBlocks; ++i) {
        freed.emplace_back(kBlock, 'x');
        kept.emplace_back(kBlock, 'x');
    }
    const double held = residentMegabytes();
    freed.clear();

    changeScene();
    EXPECT_LT(residentMegabytes(), held - 0.75 * kBlocks * kBlock / (1 << 20));
}

// Giving memory back can take milliseconds and hold the allocator's locks meanwhile, so that no frame does it: the
// workers do, once no picture is being readied.
TEST_F(Drawing, MemoryIsGivenBackOffTheFrameOnceNoPictureIsBeingReadied) {
    awaitMemoryGivenBack();
    const GivingBackSeen seen;
    std::promise<void> letGo;
    const auto busy = decoding::start(
        [held = letGo.get_future().share()](std::string&) {
            held.wait();
            return std::optional<Pixels>();
        },
        {});
    changeSceneUnderAFade();
    const bool asked = decoding::givingBackFreeMemory();
    const int givenBackEarly = seen.now;
    letGo.set_value();
    awaitMemoryGivenBack();
    EXPECT_TRUE(asked);
    EXPECT_EQ(givenBackEarly, 0) << "given back while a picture was being readied";
    EXPECT_EQ(seen.now, 1) << "not given back by a worker, once";
}

TEST_F(Drawing, MemoryIsNotGivenBackWhileTheGameReadiesAPictureItself) {
    std::promise<void> entered;
    std::promise<void> letGo;
    std::atomic<int> readyings = 0;
    const auto job = decoding::start(
        [&, held = letGo.get_future().share()](std::string&) {
            // The second readying is the game's own, taken again after the worker's.
            if (readyings++ == 1) {
                entered.set_value();
                held.wait();
            }
            return std::optional<Pixels>();
        },
        {});
    std::string failure;
    decoding::take(*job, failure);
    awaitMemoryGivenBack();
    const GivingBackSeen seen;
    std::thread game([&] {
        std::string again;
        decoding::take(*job, again);
    });
    entered.get_future().wait();
    decoding::giveBackFreeMemory();
    // A worker wakes to it and finds the game readying its picture.
    awaitThat([&] { return seen.now + seen.later > 0; }, "looked at the memory to give back");
    const int givenBackEarly = seen.now;
    letGo.set_value();
    game.join();
    awaitMemoryGivenBack();
    EXPECT_EQ(givenBackEarly, 0) << "given back while the game readied a picture";
    EXPECT_EQ(seen.now, 1);
}

TEST_F(Drawing, ASkeletonShowsItsPosedSlots) {
    std::ofstream(folder + "/Sign.atlas")
        << R"({"pages": [{"image": "flag.png", "regions": {"all": [0, 0, 40, 40], "green": [24, 4, 10, 10]}}]})";
    std::ofstream(folder + "/Sign.json") << R"({
        "bones": [{"name": "pole", "x": 100, "rotation": 90}],
        "slots": [
            {"name": "flag", "bone": "pole", "shows": "a", "attachments": {"a": {"region": "all", "box": [-20, -20, 40, 40]}}},
            {"name": "tip", "bone": "pole", "shows": "a", "attachments": {"a": {"region": "green", "box": [50, -10, 20, 20]}}}],
        "motions": {}, "animations": []})";
    auto* sign = scene->add<Skeleton>("Sign", Point{100, 100});
    sign->setSlotAlpha("tip", 0.5f);

    const Shot shot = shoot();
    EXPECT_THAT(quarters(shot, {200, 100}), ElementsAre(kGreen, kLit, kRed, kBlue));
    EXPECT_EQ(shot.at(200, 160), (Rgba{0, 128, 0}));

    // The figure's opacity covers every slot, and the slot's own alpha on top of it.
    sign->setOpacity(128);
    const Shot faded = shoot();
    EXPECT_EQ(faded.at(190, 110), (Rgba{0, 128, 0}));
    EXPECT_EQ(faded.at(200, 160), (Rgba{0, 64, 0}));
}

TEST_F(Drawing, ParticlesFlyFromTheirEmitterAndVanish) {
    // The picture is one white pixel.
    std::ofstream(folder + "/shot.plist") << R"(<plist><dict><key>emitters</key><array><dict>
        <key>picture</key>
        <data>iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGP4DwABAQEAsTj2FAAAAABJRU5ErkJggg==</data>
        <key>colours</key><array><string>#00ff00</string></array>
        <key>burst</key><integer>1</integer>
        <key>angle</key><real>90</real>
        <key>speed</key><real>200</real>
        <key>size</key><real>20</real>
    </dict></array></dict></plist>)";
    scene->add<Particles>("shot.plist", Point{100, 100});
    const Rect region{{}, {200, 400}};

    for (int i = 0; i < 30; ++i) stage().step();
    const Rect particle = shoot().boxOf(kGreen, region);
    EXPECT_EQ(particle.size, (Size{20, 20}));
    EXPECT_LT(distance(particle.centre(), {100, 200}), 5);
    for (int i = 0; i < 35; ++i) stage().step();
    EXPECT_TRUE(shoot().boxOf(kGreen, region).empty());
}

TEST_F(Drawing, AJpegGivesItsSizeAndItsPixels) {
    const auto* backdrop = scene->add<Sprite>("CharacterSelectionBG.jpg", kCentre);
    EXPECT_EQ(backdrop->size(), (Size{1280, 768}));
    EXPECT_NE(shoot().at(512, 384), kDark);
    // Only its scans lead to its end, so it is found cut short when it is first drawn.
    files::replace(folder + "/cut.jpg", files::read(backdrop->image())->substr(0, 5000));
    scene->add<Sprite>("cut.jpg", kCentre);
    shoot();
    EXPECT_THAT(log, ElementsAre("missing asset cut.jpg: it is cut short"));
}

}  // namespace
}  // namespace mq
