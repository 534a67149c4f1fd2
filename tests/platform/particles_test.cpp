/*
 * Drives particle systems through the shared stage in fixed steps and checks what they give out,
 * where it goes and when they are done. The fixture puts an empty layer on the stage, each test
 * adds systems to it, lets stage time pass and then reads the particle positions. Setters are
 * called between steps, so their effect shows in the next births or in the next read. Some tests
 * use effect files of the pack, others write small files of their own where exact numbers matter.
 */
#include "platform/particles/particles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>

#include "platform/core/random.h"
#include "platform/files/files.h"
#include "platform/stage/stage.h"
#include "support/scratch_folder.h"

namespace mq {
namespace {

class ParticleSystems : public testing::Test {
protected:
    // The fixed seed makes the random births repeat from run to run. The plain pointer is taken
    // before the move, which leaves `scene` empty.
    void SetUp() override {
        files::setSearchPaths({MARQUELLE_PACK});
        random::seed(1);
        auto scene = std::make_unique<Layer>();
        layer = scene.get();
        stage().replaceScene(std::move(scene));
        stage().step();
    }
    void TearDown() override { stage().reset(); }

    // Takes whole steps until at least `seconds` have passed, so the time is rounded up to a step.
    // It is stage time and doesn't depend on how fast the machine is.
    static void wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += kStepSeconds) stage().step();
    }

    // False also when no particle is out, so a negative check means something only while the
    // system is giving out particles.
    static bool reaches(const Particles& system, const Rect& box) {
        return std::ranges::any_of(system.particlePositions(), [&](Point point) { return box.contains(point); });
    }

    // Not owned: the stage holds the scene, and the pointer is good only until the reset in
    // `TearDown`.
    Layer* layer = nullptr;
};

TEST_F(ParticleSystems, EveryBurstOfThePackShowsAndThenRemovesItself) {
    // File names without their extension, as `stem()` gives them below.
    const std::set<std::string> endless{"DryerParticcle",        "FlowerParticle",   "JuicePuring",
                                        "SkyParticle",           "Stame_Partical_2", "StarFallParticle",
                                        "shower_view1_particle", "splash1",          "spray"};
    int systems = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MARQUELLE_PACK)) {
        if (entry.path().extension() != ".plist") continue;
        SCOPED_TRACE(entry.path());
        ++systems;
        const Watched system = layer->add<Particles>(entry.path().filename());
        system->setAutoRemove(true);
        wait(0.2);
        ASSERT_TRUE(system);
        EXPECT_FALSE(system->particlePositions().empty());

        wait(5);
        // Fails both ways: if a listed system is gone after about 5.2 seconds, and if any other is
        // still there.
        ASSERT_EQ(static_cast<bool>(system), endless.contains(entry.path().stem()));
        if (system) system->removeFromParent();
    }
    // With nine endless names, at least ten systems must have been seen, so one or more that end
    // were among them.
    EXPECT_GT(systems, endless.size());
}

TEST_F(ParticleSystems, StoppingSparesWhatIsOutAndRestartingBeginsAfresh) {
    auto* spray = layer->add<Particles>("spray.plist");
    spray->stop();
    wait(0.2);
    EXPECT_TRUE(spray->particlePositions().empty());

    spray->restart();
    wait(1);
    spray->stop();
    wait(0.1);
    EXPECT_FALSE(spray->particlePositions().empty());

    // The particles left after the stop would die within this second, as they do after `resume()`,
    // so equal positions show that their time stands still.
    spray->pause();
    const auto frozen = spray->particlePositions();
    wait(1);
    EXPECT_EQ(spray->particlePositions(), frozen);

    spray->resume();
    wait(1);
    EXPECT_TRUE(spray->particlePositions().empty());
    // Without `setAutoRemove(true)` a system that has run out stays in its parent.
    EXPECT_EQ(spray->parent(), layer);
}

TEST_F(ParticleSystems, OnlyGroupedParticlesFollowTheirNode) {
    for (const bool grouped : {false, true}) {
        auto* spray = layer->add<Particles>("spray.plist");
        spray->setGrouped(grouped);
        wait(0.2);
        const Point before = spray->particlePositions().at(0);
        // No step comes between the two reads, so the particle's own flight adds nothing, and the
        // difference is 300 or 0.
        spray->setX(300);
        EXPECT_NEAR(spray->particlePositions().at(0).x - before.x, grouped ? 300 : 0, 0.01);
    }
}

TEST_F(ParticleSystems, JetsReachWhereTheirToolsWork) {
    struct Jet {
        const char* file;
        float rotation;
        float scaleX;
        Point target;
    };
    // A negative rotation turns counter-clockwise: the direction (-170, -295) turned by 30 degrees
    // points straight down, to about (0, -340), hence the second target at x = 0. A `scaleX` of -1
    // throws the spray to the left.
    for (const Jet& jet :
         {Jet{"shower_view1_particle.plist", 0, 1, {-170, -295}}, Jet{"shower_view1_particle.plist", -30, 1, {0, -400}},
          Jet{"DryerParticcle.plist", 0, 1, {-280, 0}}, Jet{"spray.plist", 0, -1, {-180, 0}}}) {
        auto* system = layer->add<Particles>(jet.file);
        system->setRotation(jet.rotation);
        system->setScaleX(jet.scaleX);
        wait(1);
        EXPECT_TRUE(reaches(*system, Rect::around(jet.target, {100, 100}))) << jet.file;
    }
    // The back's water lands on her back: it ends a little past the middle of what it rinses, not far off to the left.
    auto* shower = layer->add<Particles>("shower_view1_particle.plist");
    wait(1);
    EXPECT_FALSE(reaches(*shower, Rect::around({-260, -450}, {100, 100})));

    auto* juice = layer->add<Particles>("JuicePuring.plist");
    // The shorter life limits how far the juice falls. The wait is longer than 0.6 seconds, so the
    // first particles have run their full course before the reach is measured.
    juice->setParticleLife(0.6f);
    wait(1);
    EXPECT_TRUE(reaches(*juice, Rect::around({0, -175}, {20, 20})));
    EXPECT_FALSE(reaches(*juice, Rect::around({0, -215}, {20, 20})));
}

TEST_F(ParticleSystems, ThePositionVarianceIsTheHalfSizeOfTheBoxOfBirth) {
    // Two hundred still particles of one white pixel.
    const ScratchFolder folder;
    const std::string still = folder / "still.plist";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // system reads it.
    std::ofstream(still) << R"(<plist><dict><key>emitters</key><array><dict>
        <key>picture</key>
        <data>iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGP4DwABAQEAsTj2FAAAAABJRU5ErkJggg==</data>
        <key>burst</key><integer>200</integer>
        <key>life</key><real>5</real>
    </dict></array></dict></plist>)";
    auto* system = layer->add<Particles>(still, Point{500, 300});
    // Set before the step in which the burst is born. About (500, 300) the box runs from 400 to
    // 600 across and from 290 to 310 up.
    system->setPositionVariance({100, 10});
    stage().step();
    const std::vector<Point> born = system->particlePositions();
    ASSERT_EQ(born.size(), 200u);
    EXPECT_TRUE(std::ranges::all_of(born, [](Point p) { return Rect{{400, 290}, {200, 20}}.contains(p); }));
    const auto [left, right] = std::ranges::minmax(born, {}, &Point::x);
    // The outer tenth on each side must be reached. With 200 births spread evenly, missing one has
    // a chance of about 0.9 to the power 200.
    EXPECT_LT(left.x, 420);
    EXPECT_GT(right.x, 580);
}

// Two emitters of one white pixel, one thrown straight up and one in a fan about the left: each widens about its own
// middle, and the file gives them back as they were.
TEST_F(ParticleSystems, TheAngleSpreadWidensEachEmittersRangeAboutItsMiddle) {
    const ScratchFolder folder;
    const std::string fans = folder / "fans.plist";
    const std::string pixel =
        "<key>picture</"
        "key><data>iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGP4DwABAQEAsTj2FAAAAABJRU5ErkJggg=="
        "</data><key>rate</key><integer>400</integer><key>speed</key><integer>100</integer><key>life</key><real>5</"
        "real>";
    std::ofstream(fans) << "<plist><dict><key>emitters</key><array>"
                        << "<dict>" << pixel << "<key>angle</key><array><real>90</real><real>90</real></array></dict>"
                        << "<dict>" << pixel << "<key>angle</key><array><real>170</real><real>190</real></array></dict>"
                        << "</array></dict></plist>";
    auto* system = layer->add<Particles>(fans, Point{500, 300});
    stage().step();
    // The angles, in degrees from the right, of what is born over the next moment.
    const auto anglesBorn = [&] {
        // Particles live for 5 seconds, so without a fresh start those thrown at the earlier
        // angles would be measured too.
        system->restart();
        wait(0.2);
        std::vector<float> angles;
        for (const Point p : system->particlePositions()) {
            if (distance(p, {500, 300}) < 1) continue;  // Born at the end of the step.
            angles.push_back(std::atan2(p.y - 300, p.x - 500) * 180 / std::numbers::pi_v<float>);
        }
        return angles;
    };
    // For a half width of 25 the fans run from 65 to 115 and from 145 to 215 degrees, so 135 parts
    // them. `atan2` gives 185 as -175, and adding 360 puts it back beside 180.
    const auto expectFans = [](const std::vector<float>& angles, float halfWidth) {
        const auto up = [](float angle) { return angle > 0 && angle < 135; };
        std::vector<float> upward;
        std::vector<float> leftward;  // From 90 round, past 180, to 270.
        for (const float angle : angles) (up(angle) ? upward : leftward).push_back(angle < 0 ? angle + 360 : angle);
        // At 400 a second, 0.2 seconds give about 80 from each emitter. These checks come first
        // because `minmax` needs a range that isn't empty.
        ASSERT_GT(upward.size(), 20u);
        ASSERT_GT(leftward.size(), 20u);
        const auto [upLow, upHigh] = std::ranges::minmax(upward);
        EXPECT_GE(upLow, 90 - halfWidth - 0.5f);
        EXPECT_LE(upHigh, 90 + halfWidth + 0.5f);
        EXPECT_LT(upHigh - upLow, 2 * halfWidth + 1);
        // The lower bounds show that the width is really used: for 25, more than 39 degrees upward
        // and more than 56 leftward.
        EXPECT_GT(upHigh - upLow, 1.6f * halfWidth - 1);
        const auto [leftLow, leftHigh] = std::ranges::minmax(leftward);
        EXPECT_GE(leftLow, 170 - halfWidth - 0.5f);
        EXPECT_LE(leftHigh, 190 + halfWidth + 0.5f);
        EXPECT_GT(leftHigh - leftLow, 0.8f * (20 + 2 * halfWidth));
    };
    {
        SCOPED_TRACE("as its file gives");
        expectFans(anglesBorn(), 0);
    }
    // If the two calls added up to 55, the upward fan would run from 35 to 145 and break the
    // bounds for 25.
    system->setAngleSpread(30);
    system->setAngleSpread(25);  // Not on top of the last.
    {
        SCOPED_TRACE("widened by 25");
        expectFans(anglesBorn(), 25);
    }
    system->restoreFromFile();
    {
        SCOPED_TRACE("given back");
        expectFans(anglesBorn(), 0);
    }
}

// A system that can't be loaded still becomes a node, but one that isn't emitting, so a caller
// that asked for removal is rid of it after one step.
TEST_F(ParticleSystems, AMissingOrDamagedFileHasAlreadyFinished) {
    const ScratchFolder folder;
    const std::string damaged = folder / "damaged.plist";
    std::ofstream(damaged) << "<plist><dict><key>emitters</key><array><dict><key>rate</key><real>9</real>"
                              "<key>picture</key><data>AAAA</data></dict></array></dict></plist>";
    for (const std::string& file : {std::string("nowhere.plist"), damaged}) {
        const Watched system = layer->add<Particles>(file);
        EXPECT_FALSE(system->emitting());
        system->setAutoRemove(true);
        stage().step();
        EXPECT_FALSE(system);
    }
}

}  // namespace
}  // namespace mq
