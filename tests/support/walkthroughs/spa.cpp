/*
 * Plays the back, face and underarm treatments by taking a tool, keeping the finger down and
 * moving it along a path. The scene's touch lock drives everything: a tool may be taken when
 * touches are accepted, and its work is over when they are refused. Paths are given in layer
 * coordinates, often read from the arrows or rings that hint at the spot, and shifted by a grip so
 * that the tool's working end meets it. The step functions take ranges, so a test can play part of
 * a treatment.
 */
#include <algorithm>
#include <array>

#include "support/spa_moves.h"
#include "support/walkthroughs.h"

namespace mq::test {
namespace spa {
namespace {

// The cast is to a reference, so a scene whose layer is not a Layer throws std::bad_cast.
bool takesTouches(const Player& player) { return dynamic_cast<Layer&>(player.game.layer()).touchEnabled(); }

void look(const Player& player, const std::string& moment) { player.look(player.game.sceneName() + "-" + moment); }

// Takes its own copy of the points, so the caller's path stays as it was.
std::vector<Point> shifted(std::vector<Point> points, Point offset) {
    for (Point& point : points) point = point + offset;
    return points;
}

/// To and fro over the box, from the top down.
std::vector<Point> zigzag(float left, float right, float top, float bottom) {
    constexpr float kRowHeight = 70;
    std::vector<Point> path;
    // From 470 down to 180 the rows lie at 470, 400, 330, 260 and 190; the next, at 120, is below
    // the box.
    for (float y = top; y >= bottom; y -= kRowHeight) {
        path.insert(path.end(), {{left, y}, {right, y}});
        // Swapping the ends makes the next row start where this one stopped, so there is no jump
        // back across the box.
        std::swap(left, right);
    }
    return path;
}

/// The same work, with a picture of the scene when it has gone on for a while.
void workAndLook(Player& player, const std::vector<Point>& path, const std::string& moment, Seconds after = 1.5s) {
    std::vector<Point> onCanvas;
    // Converted once here, so callers must pass layer points and not canvas points.
    for (const Point point : path) onCanvas.push_back(player.inLayer(point));
    const double due = player.game.now() + after.count();
    // An empty moment counts as already looked at, so no picture is taken.
    bool looked = moment.empty();
    player.rub(onCanvas, "the tool to finish", [&] {
        // A tool that finishes before the picture is due leaves none, which is why callers pass a
        // shorter delay for quick tools.
        if (!looked && player.game.now() >= due) {
            look(player, moment);
            looked = true;
        }
        // The scene locks touches when the tool has done its work, and that ends the rubbing.
        return !takesTouches(player);
    });
    // The finger was put down when the tool was taken, and is lifted here for the next one.
    player.release();
}

void pressAt(Player& player, Point point) {
    waitForTouch(player);
    player.press(player.inLayer(point));
}

void popPimples(Player& player) {
    takeFromPanel(player, "BBP_5Pimple_Removew.png");
    // The rings themselves are the path, moved by the grip so that the remover's tip passes over
    // the pimples.
    workAndLook(player, shifted(hinted(player, kRing), kRemoverGrip), "pimples", 1s);
}

// The back ----------------------------------------------------------------------------------------------------------

void rubBack(Player& player, const std::string& icon, Point grip, const std::string& moment,
             const std::vector<Point>& path = zigzag(520, 710, 470, 180)) {
    takeFromPanel(player, icon);
    // The path describes where the tool should work; the grip turns it into where the finger must
    // go.
    workAndLook(player, shifted(path, grip), moment, 1.1s);
}

void waxBack(Player& player) {
    for (int strip = 0; strip < 2; ++strip) {
        takeFromPanel(player, "BBP_4wax*");
        // The arrows are read anew for each strip, after it has been taken, as the second strip
        // has its own hint.
        workAlong(player, hinted(player, kArrow));
        player.wait(0.6s);
        look(player, "wax");
    }
}

void shineLight(Player& player) {
    takeFromPanel(player, "BBP_6light.png");
    workAlong(player, hinted(player, kArrow));
    player.wait(1s);
    look(player, "light");
}

void layStones(Player& player) {
    for (int stone = 0; stone < 5; ++stone) {
        takeFromPanel(player, "BBP_7Stone.png");
        // The finger goes 100 below the ring that marks the stone's place.
        workAlong(player, shifted(hinted(player, kRing), {0, -100}));
    }
    // Laying the last stone ends with touches locked, so this waits until the scene is ready
    // again.
    waitForTouch(player);
}

void clearStones(Player& player) {
    for (int stone = 0; stone < 5; ++stone) {
        waitForTouch(player);
        const auto stones = player.inSight("BBP_7StoneMove.png");
        // Stones left of 700 rank by height and the rest count as 0, so the topmost stone still on
        // her back is chosen and those already moved aside are passed over.
        const auto onBack = [](const Node* each) { return each->x() < 700 ? each->y() : 0; };
        player.press(player.pointOf(**std::ranges::max_element(stones, {}, onBack)));
        // The stone is let go when the finger is 90 below the dish's own point.
        player.moveTo(player.pointOf("BBP_Dish.png") - Point{0, 90});
        player.release();
        player.wait(0.3s);
        if (stone == 1) look(player, "stones");
    }
}

void rubInSunScreen(Player& player) {
    takeFromPanel(player, "BBP_8sun-screen.png");
    // Two stages: the bottle is held at the arrow until touches lock, and then a second press
    // begins spreading the cream along the path below.
    workAlong(player, shifted(hinted(player, kArrow), {190, 15}));
    pressAt(player, {610, 403});
    workAndLook(player, {{523, 458}, {567, 276}, {686, 313}, {679, 478}}, "cream", 3s);
}

void sprayTan(Player& player) {
    takeFromPanel(player, "BBP_9tan-spray.png");
    // To and fro with the mist over the spot that the arrow points at.
    const Point tip = hinted(player, kArrow).front() - Point{0, 45};
    // The mist sweeps 30 to either side of the spot, and the grip then moves both ends to where
    // the finger holds the can.
    workAndLook(player, shifted({tip - Point{30, 0}, tip + Point{30, 0}}, kSprayGrip), "tan", 2.5s);
}

// The underarms -----------------------------------------------------------------------------------------------------

/// Works at one arrow until its side is done, and then at the other.
void rubBothSides(Player& player, Point grip, bool rightSideFirst, const std::string& moment) {
    std::vector<Point> arrows = hinted(player, kArrow);
    // The order of the arrows decides which side is worked first, and the other follows in the
    // same stroke.
    if (rightSideFirst) std::ranges::reverse(arrows);
    std::vector<Point> path;
    for (const Point arrow : arrows) {
        // Eight laps of four corners make 32 points for a side, enough to go on rubbing before the
        // path moves to the other one.
        for (int lap = 0; lap < 8; ++lap) {
            for (const Point corner : {Point{-30, -60}, {50, -60}, {50, -170}, {-30, -170}}) {
                // Mirrored on the right, so that the loop leans towards her middle on both sides.
                path.push_back(arrow + grip + Point{arrow.x < 585 ? corner.x : -corner.x, corner.y});
            }
        }
    }
    workAndLook(player, path, moment, 2s);
}

/// For a tool that leaves the hand as soon as it reaches a side.
void touchBothSides(Player& player, const std::string& icon, bool rightSideFirst, const std::string& moment) {
    for (int side = 0; side < 2; ++side) {
        // The tool has left the hand after the first side, so it is taken again for the second.
        takeFromPanel(player, icon);
        const std::vector<Point> arrows = hinted(player, kArrow);
        // The hints are read again for each side. If one arrow is left, front and back are the
        // same.
        const Point arrow = rightSideFirst ? arrows.back() : arrows.front();
        // The tool is first brought straight below the arrow at height 60, so it does not brush
        // the other side on its way up.
        player.moveTo(player.inLayer({arrow.x, 60}), 0s);
        workAlong(player, {arrow});
        player.wait(0.7s);
        look(player, moment);
    }
}

}  // namespace

// Gives the lock six seconds to end, and fails the test if it holds longer.
void waitForTouch(Player& player) {
    player.waitUntil(
        "the touch lock to end", [&] { return takesTouches(player); }, 6s);
}

void takeFromPanel(Player& player, const std::string& icon) {
    const auto ready = [&] {
        // A tool is ready when it is white and at full height as well as in sight, and touches are
        // accepted. A greyed or shrunken icon would not be taken.
        return takesTouches(player) && player.sees(icon) && player.find(icon).color() == kWhite &&
               player.find(icon).scaleY() >= 1;
    };
    player.waitUntil(icon + " to be the next tool", ready, 10s);
    player.waitUntil(
        icon + " to slide in", [&] { return player.pointOf(icon).x > 30; }, 1s);
    player.wait(0.3s);
    // The finger stays down, so a caller must go on with a path that ends in a release, as
    // workAlong does.
    player.press(player.pointOf(icon));
}

std::vector<Point> hinted(Player& player, const char* hint) {
    // A hint may show a moment after the tool is taken. The points come back in the order of
    // inSight, and there is at least one.
    player.waitFor(hint, 1s);
    std::vector<Point> points;
    for (const Node* node : player.inSight(hint)) points.push_back(node->position());
    return points;
}

void takeByHandle(Player& player, const std::string& tool) {
    waitForTouch(player);
    player.waitFor(tool, 5s);
    // Pressed 5 above the tool's own point. The position is in layer coordinates, and pressAt
    // converts it.
    pressAt(player, player.find(tool).position() + Point{0, 5});
}

// The empty moment turns the picture off, so the same stroke serves where the caller takes its
// own.
void workAlong(Player& player, const std::vector<Point>& path) { workAndLook(player, path, ""); }

void playBackTools(Player& player, int first, int end) {
    // The order is the scene's own, as each tool waits until it is the next one. Laying the stones
    // must come before clearing them.
    const std::array<std::function<void(Player&)>, 10> tools{
        [](Player& p) {
            rubBack(p, "BBP_1Soap.png", {0, -90}, "soap");
        },
        [](Player& p) {
            // The head goes to and fro above her shoulders, and the water runs down her back.
            rubBack(p, "BBP_2Shower.png", kShowerGrip, "shower", zigzag(520, 710, 620, 540));
        },
        [](Player& p) {
            rubBack(p, "BBP_3Towel.png", {0, -80}, "towel");
        },
        waxBack,
        popPimples,
        shineLight,
        layStones,
        clearStones,
        rubInSunScreen,
        sprayTan,
    };
    // The end is not included: 0 to 10 plays the ten tools, and 3 to 5 plays the wax and the
    // pimples. An index beyond the list throws std::out_of_range.
    for (int tool = first; tool < end; ++tool) tools.at(tool)(player);
}

void playFaceStep(Player& player, int step) {
    const auto use = [&](const std::string& tool, const std::vector<Point>& path, const std::string& moment,
                         Seconds after) {
        // The tools here lie in the scene and not in a panel, so they are taken at their handle.
        takeByHandle(player, tool);
        workAndLook(player, path, moment, after);
    };
    waitForTouch(player);
    player.wait(0.5s);
    look(player, "step" + std::to_string(step));
    if (step == 1) {
        use("FS_cotton.png", {{636, 423}, {406, 423}, {455, 290}, {583, 288}}, "cotton", 0.5s);
    } else if (step == 2) {
        use("FSN_SoapTool.png", zigzag(440, 920, 740, 140), "soap", 4s);
        use("FSN_ShowerTool.png", zigzag(370, 860, 700, 280), "shower", 2s);
    } else if (step == 3) {
        use("FSN_HairDryerTool.png", zigzag(600, 880, 660, 150), "dryer", 1.2s);
        use("FSN_CombTool.png", {{586, 645}, {800, 400}}, "comb", 0.3s);
    } else {
        use("FSZ_UseEyeLashTool.png", {{770, 455}, {530, 455}}, "mascara", 0.35s);
        // The mascara ends with touches locked, so the earrings can be tapped only after the lock
        // has ended.
        waitForTouch(player);
        look(player, "earrings");
        player.tap("FS_LeftHand*");
        use("FSZ_UseSpry.png", {{700, 380}, {520, 300}}, "spray", 1s);
    }
}

void playUnderArmTools(Player& player, int first, int end, bool rightSideFirst) {
    // For tools from the panel; its twin below takes tools that already lie in the scene.
    const auto rub = [&](const char* icon, Point grip, const char* moment) {
        takeFromPanel(player, icon);
        rubBothSides(player, grip, rightSideFirst, moment);
    };
    const auto rubWithSecond = [&](const char* tool, Point grip, const char* moment) {
        takeByHandle(player, tool);
        rubBothSides(player, grip, rightSideFirst, moment);
    };
    // The entries refer to the local helpers and arguments, so the list must not outlive this
    // call.
    const std::array<std::function<void()>, 10> tools{
        [&] {
            rub("BBP_1Soap.png", {0, -20}, "soap");
        },
        [&] {
            rub("BBP_2Shower.png", {250, 200}, "shower");
        },
        [&] {
            rub("BBP_3Towel.png", {0, 0}, "towel");
        },
        [&] { touchBothSides(player, "UA_PanelTool_Shaver.png", rightSideFirst, "shaver"); },
        [&] { popPimples(player); },
        [&] {
            rub("UA_PanelTool_DustRemover.png", {0, 0}, "dust");
        },
        [&] { touchBothSides(player, "UA_PanelTool_ColorTool.png", rightSideFirst, "mask"); },
        [&] {
            rubWithSecond("BBP_2ShowerMove.png", {150, 100}, "second-shower");
        },
        [&] {
            rubWithSecond("BBP_3towleMove.png", {0, -50}, "second-towel");
        },
        [&] { touchBothSides(player, "UA_PanelTool_Spray.png", rightSideFirst, "spray"); },
    };
    // As with the back, the end is left out.
    for (int tool = first; tool < end; ++tool) tools.at(tool)();
}

}  // namespace spa

namespace {

void pressNext(Player& player, SceneId following) {
    player.waitFor("Setting_Next.png", 5s);
    // Next can be in sight while touches are still locked, and a tap would then be lost.
    spa::waitForTouch(player);
    player.wait(1s);
    spa::look(player, "end");
    player.tap("Setting_Next.png");
    player.waitForScene(following, 10s);
}

}  // namespace

void playBackSpa(Player& player) {
    player.wait(4.2s);
    spa::look(player, "start");
    spa::playBackTools(player, 0, 10);
    pressNext(player, SceneId::FaceSpaView);
}

void playFaceSpa(Player& player) {
    for (int step = 1; step <= 4; ++step) {
        spa::playFaceStep(player, step);
        // The last step leads to the Next button instead of another step, so there is no change of
        // layer to wait for.
        if (step == 4) break;
        // Steps stay in one scene but replace its layer, so the watch on the old layer going empty
        // tells that the next step has come.
        const Watched<Node> finished = &player.game.layer();
        player.waitUntil(
            "the next step", [&] { return !finished; }, 5s);
    }
    pressNext(player, SceneId::UnderArmsView);
}

void playUnderArms(Player& player) {
    player.wait(3s);
    spa::look(player, "start");
    spa::playUnderArmTools(player, 0, 10);
    player.hearClosingAndLeave();
}

}  // namespace mq::test
