/*
 * Bakes a small two-armed doll from a drawing and a rig, plays the result, and checks where joints
 * end up and which pictures show. A test hands bakeDoll the lines that complete the skeleton's
 * table; the baked files are parsed into data, which poseAt plays up to a moment for joint and
 * width to measure. A test therefore has to bake before it measures. The last test turns this
 * round and wants bakes that fail with a message naming the fault.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "bake/baker_fixture.h"
#include "platform/skeleton/pose.h"

namespace mq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The drawing's y runs down, so both shapes stand on y = 0 and reach up to -100.
constexpr char kShapes[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -200 200 200">
  <rect id="thin" x="-5" y="-100" width="10" height="100"/>
  <rect id="wide" x="-25" y="-100" width="50" height="100"/>
</svg>)";

// Two arms of 40 + 40 hang from a trunk.
constexpr char kRig[] = R"(
[rig.doll]
with = { build = "thin" }
bones = [
  { name = "trunk" },
  { each = "sides", name = "arm-{side}", parent = "trunk", at = ["{10 * sign}", -100] },
  { each = "sides", name = "elbow-{side}", parent = "arm-{side}", at = ["{10 * sign}", -60] },
  { each = "sides", name = "hand-{side}", parent = "elbow-{side}", at = ["{10 * sign}", -20], bend = "{sign}" },
]
slots = [{ name = "trunk", bone = "trunk", draw = "#{build}" }, { name = "face", pictures = { awake = "#thin", asleep = "" } }]
[table]
sides = [["side", "sign"], ["l", -1], ["r", 1]]
[pose]
point = { arm-l = 90 }
[motion]
rock = { sway = [{ trunk = { x = 8 } }] }
doze = { keys = [{ at = 0, face = "asleep" }, { at = 0.25 }] }

[[skeleton]]
name = "Doll"
rig = "doll"
)";

// The bound is on the distance, not on each axis: 0.5 off in both x and y makes about 0.71 and
// fails.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return distance(arg, {x, y}) < 0.6f;
}

// Bakes a skeleton and plays it with the game's own code.
class Rigs : public BakerFixture {
protected:
    // The fields land right behind rig = "doll", so they belong to that skeleton until they open a
    // table of their own, as the echo case does. A failed bake returns before the parsing and
    // leaves data as it was.
    bool bakeDoll(const std::string& fields) {
        write("scene/shapes.svg", kShapes);
        if (!bake(kRig + fields)) return false;
        data = SkeletonData::parse(contentOf("Doll.json"), contentOf("Doll.atlas")).value();
        return true;
    }

    // Each call starts fresh tracks and gets to its time in one advance, so moments can be asked
    // for in any order.
    Pose poseAt(const std::string& animation, float time) const {
        Tracks tracks(data);
        tracks.set(0, animation, false);
        tracks.advance(time);
        Pose pose(data);
        pose.update(tracks);
        return pose;
    }

    // Results have y pointing up: a hand sent to y = -50 in the drawing is found at 50.
    Point joint(const std::string& bone, const std::string& animation, float time) const {
        return poseAt(animation, time).position(data.findBone(bone));
    }

    // Of the picture with its clear margin; 0 when the slot shows none.
    float width(const std::string& slot, const std::string& animation, float time) const {
        const auto part = poseAt(animation, time).part(data.findSlot(slot));
        return part ? part->toSkeleton.hull(part->picture->place).size.width : 0;
    }

    SkeletonData data;

private:
    std::string contentOf(const std::string& name) const {
        std::ostringstream content;
        content << std::ifstream(folder / "pack" / name).rdbuf();
        return content.str();
    }
};

TEST_F(Rigs, PosesTurnAsInTheDrawingAndThePlacementCarriesThem) {
    ASSERT_TRUE(bakeDoll(R"(
        scale = 2
        flip = true
        origin = [0, -100]
        at = [300, 50]
        animations = [{ name = "Left", pose = "point" }, { name = "Right", pose = "~point" }, { name = "Both", pose = { arm = 90 } }]
    )")) << output;
    // The quarter turn takes the hand from 80 below the arm's joint to 80 left of it, (-90, -100)
    // in the drawing. That is (-90, 0) from the origin; flipped and doubled it is (180, 0), and
    // the placement adds (300, 50).
    EXPECT_THAT(joint("hand-l", "Left", 0), IsNear(480, 50));
    EXPECT_THAT(joint("hand-r", "Left", 0), IsNear(280, -110));
    // "~point" mirrors the pose onto the other arm, so this hand lands as far to the other side of
    // x = 300.
    EXPECT_THAT(joint("hand-r", "Right", 0), IsNear(120, 50));
    EXPECT_THAT(joint("hand-r", "Both", 0), IsNear(120, 50));
}

TEST_F(Rigs, AReachHoldsWhileTheBodyMovesAndALaterTurnEndsIt) {
    ASSERT_TRUE(bakeDoll(R"(
        pose = { hand-l = { reach = [-30, -50] }, hand-r = { offset = [0, -30], bend = 0 } }
        animations = [{ name = "Rock", motion = "rock" }, { name = "Point", keys = [{ at = 1, pose = "point" }] }]
    )")) << output;
    for (const float time : {0.0f, 0.21f, 0.63f, 0.9f}) {
        EXPECT_THAT(joint("hand-l", "Rock", time), IsNear(-30, 50));
        EXPECT_THAT(joint("hand-r", "Rock", time), IsNear(10, 50));
        // The target is about 54 from the arm's joint and the arm is 80 long, so the elbow has to
        // bend. This also pins the side: outward, left of the hand.
        EXPECT_LT(joint("elbow-l", "Rock", time).x, -30);
    }
    EXPECT_THAT(joint("hand-l", "Point", 0), IsNear(-30, 50));
    // The turn has replaced the reach: the arm is straight again, 80 to the left of its joint at
    // (-10, 100).
    EXPECT_THAT(joint("hand-l", "Point", 1), IsNear(-90, 100));
}

TEST_F(Rigs, LoopsFillAnAnimationAndTimedMotionsKeepTheirSpeed) {
    ASSERT_TRUE(
        bakeDoll(R"(animations = [{ name = "Nap", length = 4, motion = ["rock", { motion = "doze", at = 2 }] }])"))
        << output;
    EXPECT_EQ(data.motions[0].duration, 4);
    // A quarter and three quarters into the last second the sway is at its two extremes, so it
    // still runs at the animation's end.
    EXPECT_THAT(joint("trunk", "Nap", 3.25f), IsNear(8, 0));
    EXPECT_THAT(joint("trunk", "Nap", 3.75f), IsNear(-8, 0));
    // The doze begins at 2 and its second key comes 0.25 later, so the face is gone from 2 to 2.25
    // only, however long the animation is.
    EXPECT_GT(width("face", "Nap", 1.9f), 0);
    EXPECT_EQ(width("face", "Nap", 2.1f), 0);
    EXPECT_GT(width("face", "Nap", 2.3f), 0);
}

TEST_F(Rigs, SlotsKeepTheirOrderAndSkinsShareAMotion) {
    ASSERT_TRUE(bakeDoll(R"(
        skins = [{ each = { build = ["thin", "wide"] }, name = "{build}", with = { build = "{build}" } }]
        slots = [
          { each = { n = "1..2" }, name = "Coat{n}", after = "trunk", draw = "#wide" },
          { name = "Eyes", renames = "face" },
          { name = "Twin", like = ["trunk", "face"], with = { build = "wide" } },
        ]
        animations = [{ each = { skin = ["thin", "wide"] }, name = "{skin}", skin = "{skin}", motion = "doze" }]
    )")) << output;
    std::vector<std::string> leaders;
    for (const auto& slot : data.slots) leaders.push_back(data.slots[slot.leader].name);
    // A leader is an index into the slots. Twin copies two slots, each placed behind its source
    // and whatever follows that source, and both copies name the first as leader.
    EXPECT_THAT(leaders, ElementsAre("trunk", "Coat1", "Coat2", "Twin", "Eyes", "Twin"));
    EXPECT_EQ(data.motions.size(), 1u);
    // 50 - 10 = 40; the clear margin is in both widths and cancels out.
    EXPECT_NEAR(width("trunk", "wide", 0) - width("trunk", "thin", 0), 40, 1);
    // Twin's own build outranks the skin's, so it stays wide in the thin skin.
    EXPECT_EQ(width("Twin", "thin", 0), width("trunk", "wide", 0));
    EXPECT_EQ(width("Eyes", "thin", 0), 0);
}

TEST_F(Rigs, FaultsAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"pose = { tail = 5 }", "no bone 'tail'"},
        {"pose = { face = 'cross' }", "no picture 'cross'"},
        {"pose = { trunk = { reach = [0, 0] } }", "ends no limb"},
        {"slots = [{ name = 'hat', after = 'head' }]", "unknown slot 'head'"},
        {"animations = [{ name = 'A', skin = 'blue' }]", "unknown skin 'blue'"},
        {"animations = [{ name = 'A' }, { name = 'A' }]", "given twice"},
        {"animations = [{ name = 'A', keys = [{ at = 1 }, { at = 0.5 }] }]", "order of time"},
        {"animations = [{ name = 'A', motion = 'echo' }]\n[motion.echo]\nmotion = 'echo'", "includes itself"},
    };
    // Each row bakes anew, and the message is looked for in what that bake put out.
    for (const auto& [fields, message] : cases) {
        EXPECT_FALSE(bakeDoll(fields)) << fields;
        EXPECT_THAT(output, HasSubstr(message));
    }
}

}  // namespace
}  // namespace mq
