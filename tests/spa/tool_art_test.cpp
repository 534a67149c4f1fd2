#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>

#include "platform/files/files.h"
#include "platform/particles/particles.h"
#include "platform/render/image_file.h"
#include "platform/render/sprite.h"
#include "platform/stage/stage.h"
#include "support/game_test.h"
#include "support/pack_picture.h"
#include "support/spa_moves.h"

// A child works with what she sees of a tool: the foam, the tip, the spout. These tests hold each tool where the scene
// has it work on a target, see that it did, and look at the tool's own picture there.
namespace mq::test {
namespace {

using namespace spa;

/// From a point of the hair to the finger whose soap lathers it.
constexpr Point kShampooGrip{160, 15};
/// From the drop of sun screen to the finger whose tube squeezes it out.
constexpr Point kTubeGrip{190, 15};
/// A tool that is taken bounces, and the remover turns upright.
constexpr Seconds kSettling = 1s;

/// How a piece of foam is seen: the opacity at which it shows, and whether it wears the tint of foam still to do.
struct SeenFoam {
    int opacity = 0;
    bool unfinished = false;
};

SeenFoam seenFoam(const Node& bubble) {
    SeenFoam seen{bubble.opacity()};
    for (const Node* over : bubble.children()) {
        if (over->visible() && over->color() != kWhite) seen = {std::max(seen.opacity, over->opacity()), true};
    }
    return seen;
}

class SpaToolArt : public GameTest {
protected:
    static Pixels picture(const std::string& name) { return packPicture(name); }

    static int alphaAt(const Pixels& pixels, Point pixel) {
        return test::alphaAt(pixels, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// Where a point of the layer falls in the picture of the sprite, from its top-left corner.
    Point pixelOf(const Sprite& sprite, Point inLayer) const {
        const Point local = sprite.toLocal(player.inLayer(inLayer));
        return {local.x, sprite.size().height - local.y};
    }

    /// The share of the sprite's picture that is inked within `radius` of a point of the layer.
    double inkAround(const Picture& tool, Point inLayer, float radius) const {
        const auto& sprite = dynamic_cast<const Sprite&>(player.find(tool));
        const Pixels pixels = picture(sprite.image());
        const Point centre = pixelOf(sprite, inLayer);
        int inked = 0;
        int all = 0;
        for (float dy = -radius; dy <= radius; ++dy) {
            for (float dx = -radius; dx <= radius; ++dx) {
                if (dx * dx + dy * dy > radius * radius) continue;
                ++all;
                inked += alphaAt(pixels, centre + Point{dx, dy}) > 128;
            }
        }
        return static_cast<double>(inked) / all;
    }

    /// Where the bubbles that one move of the shower with its head there rinses stand, and where its water is over
    /// the moment after.
    std::pair<std::vector<Point>, std::vector<Point>> rinseOnce(Point head) {
        const auto bubbles = [&] {
            std::vector<const Node*> own;  // Not their copies.
            for (const Node* node : player.inSight("BBP_Bubble*")) {
                if (node->parent() == &game.layer()) own.push_back(node);
            }
            return own;
        };
        player.moveTo(player.inLayer(head + kShowerGrip), 0s);
        player.wait(1s);
        std::map<const Node*, int> before;
        for (const Node* bubble : bubbles()) before[bubble] = bubble->opacity();
        player.moveTo(player.inLayer(head + kShowerGrip + Point{1, 0}), 0s);
        std::vector<Point> rinsed;
        for (const Node* bubble : bubbles()) {
            if (bubble->opacity() < before[bubble]) rinsed.push_back(bubble->position());
        }
        std::vector<Point> water;
        for (int moment = 0; moment < 10; ++moment) {
            for (const Node* jet : player.inSight("shower_view1_particle.plist")) {
                for (const Point drop : dynamic_cast<const Particles&>(*jet).particlePositions()) {
                    water.push_back(game.layer().toLocal(drop));
                }
            }
            player.wait(0.05s);
        }
        return {rinsed, water};
    }

    /// Plays the back spa up to the tool with that index, takes it, and gives the first point that it hints at.
    Point takeBackTool(int tool, const std::string& icon, const char* hint) {
        game.start(SceneId::BodyBackPartView);
        playBackTools(player, 0, tool);
        takeFromPanel(player, icon);
        const Point target = hinted(player, hint).front();
        player.wait(kSettling);
        return target;
    }
};

TEST_F(SpaToolArt, TheRemoversTipIsOnThePimpleThatItPops) {
    const Point pimple = takeBackTool(4, "BBP_5Pimple_Removew.png", kRing);
    player.moveTo(player.inLayer(pimple + kRemoverGrip));
    EXPECT_EQ(game.played("pimple pop.mp3"), 1);
    EXPECT_GT(inkAround("BBP_5PimpleMove.png", pimple, 14), 0.5);
}

TEST_F(SpaToolArt, TheFoamOfTheFaceSpasSoapIsWhereItLathers) {
    constexpr Point kCrown{540, 640};
    game.start(SceneId::FaceSpaView, 1, [] { state.WhichLevelFaceSpa = 1; });
    takeByHandle(player, "FSN_SoapTool.png");
    player.wait(kSettling);
    player.moveTo(player.inLayer(kCrown + kShampooGrip));
    EXPECT_EQ(game.played("soap rub.mp3"), 1);
    EXPECT_GT(inkAround("FSN_SoapTool.png", kCrown, 50), 0.75);
}

TEST_F(SpaToolArt, TheTubesSpoutIsWhereTheDropComesOut) {
    const Point drop = takeBackTool(8, "BBP_8sun-screen.png", kArrow);
    // Short of the drop, which sends the tube home at once.
    const Point above = drop + Point{0, 150};
    player.moveTo(player.inLayer(above + kTubeGrip));
    EXPECT_GT(inkAround("BBP_8SunCreamMove.png", above, 10), 0.5);
    player.moveTo(player.inLayer(drop + kTubeGrip));
    player.waitFor("BBP_SunScreenDrop.png", 1s);
}

// Held with its head over her back, the shower's water leaves the head and runs down her back, where the shower
// rinses, on her left shoulder blade as in the middle and on the right, and from a head held higher at either side or
// above her: none of it falls through the air beside her, though from high up it falls through the air above her
// shoulders.
TEST_F(SpaToolArt, TheBackShowersWaterFallsFromItsHeadOnHerBack) {
    constexpr float kShoulders = 500;
    takeBackTool(1, "BBP_2Shower.png", kArrow);
    const auto& body = dynamic_cast<const Sprite&>(player.find("BBP_Char1_Body.png"));
    const Pixels pixels = picture(body.image());
    for (const Point head : {Point{550, 540}, {617, 540}, {690, 540}, {500, 640}, {740, 640}, {617, 730}}) {
        SCOPED_TRACE(testing::Message() << "the head at " << head.x << ", " << head.y);
        player.moveTo(player.inLayer(head + kShowerGrip), 0s);
        player.wait(1s);  // All that is out has left the head here.
        EXPECT_GT(inkAround("BBP_2ShowerMove.png", head, 12), 0.5) << "the water leaves no head";
        std::vector<Point> falling;  // What has left the head and come down past her shoulders.
        for (const Node* node : player.inSight("shower_view1_particle.plist")) {
            const auto& water = dynamic_cast<const Particles&>(*node);
            EXPECT_LT(distance(game.layer().toLocal(water.toWorld({})), head), 1);
            for (const Point drop : water.particlePositions()) {
                const Point inLayer = game.layer().toLocal(drop);
                if (inLayer.y < std::min(head.y - 40, kShoulders)) falling.push_back(inLayer);
            }
        }
        ASSERT_GT(falling.size(), 50u);
        const auto beside =
            std::ranges::count_if(falling, [&](Point drop) { return alphaAt(pixels, pixelOf(body, drop)) <= 128; });
        EXPECT_LE(beside, std::ssize(falling) / 50) << "of " << falling.size() << " drops";
    }
}

// The shower rinses a box far larger than its water, down to her waist from wherever its head is held over her back.
// Its water fans out over what it rinses: with the head over her left shoulder as over her right, high above her or
// low over her waist, the water runs within a moment over each bubble along the far end of what one move rinses, save
// what lies steeply to the side of the head, and over nearly all that it rinses well below the head. It ends there,
// on the hem of her towel, and does not go on falling in front of what stands below her. Water runs over a bubble when
// drops that left the head have gone as far, within the bubble's width as seen from the head. The edges of the fan are
// drawn at random, so nearly all is counted over several seeds, none of which decides alone.
TEST_F(SpaToolArt, TheBackShowersWaterReachesTheFarEndOfWhatItRinses) {
    constexpr float kFarRow = 20;  ///< How far above the lowest bubble that is rinsed the far end reaches.
    constexpr float kBelowTheHead = 150;
    constexpr float kOnBubble = 35;
    constexpr float kPastTheFarEnd = 90;
    int below = 0;
    int dry = 0;
    for (const std::uint32_t seed : {1, 2, 3, 4, 5, 6}) {
        game.seed = seed;
        takeBackTool(1, "BBP_2Shower.png", kArrow);
        for (const Point head : {Point{500, 640}, {740, 640}, {617, 730}, {617, 240}}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", the head at " << head.x << ", " << head.y);
            const auto [rinsed, water] = rinseOnce(head);
            ASSERT_GT(rinsed.size(), 20u);
            const auto wet = [&](Point bubble) {
                const Point way = bubble - head;
                const float far = std::hypot(way.x, way.y);
                const float halfWidth = std::asin(std::min(kOnBubble / far, 1.0f));
                return std::ranges::any_of(water, [&](Point drop) {
                    const Point out = drop - head;
                    const float aside = std::atan2(out.x * way.y - out.y * way.x, out.x * way.x + out.y * way.y);
                    return std::hypot(out.x, out.y) >= far - kOnBubble && std::abs(aside) <= halfWidth;
                });
            };
            const float lowest = std::ranges::min(rinsed, {}, &Point::y).y;
            for (const Point bubble : rinsed) {
                if (bubble.y < lowest + kFarRow && std::abs(bubble.x - head.x) <= head.y - bubble.y) {
                    EXPECT_TRUE(wet(bubble))
                        << "no water at the far end, on the bubble at " << bubble.x << ", " << bubble.y;
                }
                if (bubble.y < head.y - kBelowTheHead) {
                    ++below;
                    dry += !wet(bubble);
                }
            }
            EXPECT_GE(std::ranges::min(water, {}, &Point::y).y, lowest - kPastTheFarEnd)
                << "the water falls on past her";
        }
    }
    EXPECT_LE(dry * 8, below) << dry << " of the " << below << " bubbles rinsed well below the head get no water";
}

// Put down while it is aimed across her back, the shower takes its water home falling straight down from its head, as
// far as it falls in the open, and so it is when the shower is taken again, before it rinses anything. Its one
// system of water is all that there is.
TEST_F(SpaToolArt, TheBackShowersWaterIsUprightAgainOnceItIsPutDown) {
    constexpr float kWidestUpright = 16;  ///< In degrees either side of straight down.
    constexpr float kLongestFall = 440;
    constexpr float kHeadWidth = 32;
    takeBackTool(1, "BBP_2Shower.png", kArrow);
    player.moveTo(player.inLayer(Point{740, 640} + kShowerGrip), 0s);
    player.wait(1s);
    player.release();
    takeFromPanel(player, "BBP_2Shower.png");
    player.wait(1s);                        // Nothing that left the head before is still out.
    std::vector<const Particles*> systems;  // Its head is beside the panel, out of sight.
    stage().runningScene()->walk([&](Node& node) {
        const auto* water = dynamic_cast<const Particles*>(&node);
        if (water && water->file() == "shower_view1_particle.plist") systems.push_back(water);
    });
    ASSERT_EQ(systems.size(), 1u);
    std::size_t drops = 0;
    for (const Particles* water : systems) {
        const Point head = game.layer().toLocal(water->toWorld({}));
        for (const Point drop : water->particlePositions()) {
            const Point way = game.layer().toLocal(drop) - head;
            if (-way.y < 60) continue;  // Too near the head for a direction.
            ++drops;
            // Less the width of the head, from where they start.
            const float aside =
                std::atan2(std::max(std::abs(way.x) - kHeadWidth / 2, 0.0f), -way.y) * 180 / std::numbers::pi_v<float>;
            EXPECT_LE(aside, kWidestUpright) << "a drop at " << way.x << ", " << way.y << " from the head";
            EXPECT_LE(std::hypot(way.x, way.y), kLongestFall) << "a drop at " << way.x << ", " << way.y;
        }
    }
    EXPECT_GT(drops, 50u);
}

// The towel is wrapped round her hips on the back, and round her chest under her raised arms: no foam lies on it,
// whose colour the foot of her picture shows, nor on its white hem. The foot of each bubble is looked at, a little
// above the lower edge of its ink.
TEST_F(SpaToolArt, TheFoamLiesOnHerSkinAndNotOnTheTowel) {
    const struct {
        SceneId scene;
        const char* body;
        std::size_t bubbles;
        Point towel;  ///< In pixels of her picture, from the middle of its lower edge, with y up.
    } cases[] = {
        {SceneId::BodyBackPartView, "BBP_Char1_Body.png", 69, {60, 2}},
        {SceneId::UnderArmsView, "UA_Ch_Body_1_1.png", 18, {-60, 40}},
    };
    for (const auto& [scene, bodyImage, count, towelPixel] : cases) {
        SCOPED_TRACE(bodyImage);
        game.start(scene);
        if (scene == SceneId::BodyBackPartView) {
            playBackTools(player, 0, 1);
        } else {
            playUnderArmTools(player, 0, 1);
        }
        const auto& body = dynamic_cast<const Sprite&>(player.find(bodyImage));
        const Pixels pixels = picture(body.image());
        const auto colourAt = [&](Point pixel) {
            const std::size_t at =
                4 * (static_cast<std::size_t>(pixel.y) * pixels.width + static_cast<std::size_t>(pixel.x));
            return std::array{pixels.rgba.at(at), pixels.rgba.at(at + 1), pixels.rgba.at(at + 2)};
        };
        const auto towel = colourAt({pixels.width / 2.0f + towelPixel.x, pixels.height - towelPixel.y});
        const auto bubbles = player.inSight("BBP_Bubble*");
        ASSERT_EQ(bubbles.size(), count);
        for (const Node* bubble : bubbles) {
            const auto colour =
                colourAt(pixelOf(body, bubble->position() - Point{0, 0.35f * bubble->boundingBox().size.height}));
            int fromTowel = 0;
            int fromWhite = 0;
            for (int i = 0; i < 3; ++i) {
                fromTowel += std::abs(colour[i] - towel[i]);
                fromWhite += 255 - colour[i];
            }
            EXPECT_GT(fromTowel, 60) << "a bubble lies on the towel at " << bubble->x() << ", " << bubble->y();
            EXPECT_GT(fromWhite, 60) << "a bubble lies on the hem at " << bubble->x() << ", " << bubble->y();
        }
    }
}

// The dust lies on her underarm: along the line from the hair in her armpit through the dust, her arm goes on at least
// as far again, or out of the screen, before it bends at the elbow.
TEST_F(SpaToolArt, TheUnderarmsDustLiesNearerTheArmpitThanTheElbow) {
    game.start(SceneId::UnderArmsView);
    const auto& body = dynamic_cast<const Sprite&>(player.find("UA_Ch_Body_1_1.png"));
    const Pixels pixels = picture(body.image());
    for (const auto& [hair, dust] :
         {std::pair{"UA_ArmDurt_2.png", "UA_DirtL_1.png"}, {"UA_ArmDurt_1.png", "UA_DirtL_2.png"}}) {
        const Point armpit = player.find(hair).position();
        const Point towardsTheElbow = player.find(dust).position() - armpit;
        for (float share = 0; share <= 2; share += 0.1f) {
            const Point on = armpit + towardsTheElbow * share;
            if (on.y > kCanvas.height) break;  // Out of the screen.
            EXPECT_GT(alphaAt(pixels, pixelOf(body, on)), 128) << dust << ": her arm has ended at " << share;
        }
    }
}

// Laid on the dust, the mask brush paints by itself: up the underarm and back, its bristles over the mask that it
// leaves, never beside her arm.
TEST_F(SpaToolArt, TheMaskBrushsStrokesRunOverTheMaskThatItPaints) {
    /// The middle of the bristles, in pixels of the brush's picture from its top-left corner.
    constexpr Point kBristles{60, 35};
    game.start(SceneId::UnderArmsView);
    playUnderArmTools(player, 0, 6);
    takeFromPanel(player, "UA_PanelTool_ColorTool.png");
    const auto arrows = hinted(player, kArrow);
    const Point dust = *std::ranges::min_element(arrows, {}, &Point::x) - Point{0, 60};
    player.moveTo(player.inLayer(dust - Point{0, 200}), 0s);
    player.moveTo(player.inLayer(dust - Point{0, 86}));
    ASSERT_FALSE(dynamic_cast<Layer&>(game.layer()).touchEnabled()) << "the brush has not begun to paint";
    std::vector<Point> strokes;
    for (int moment = 0; moment < 24; ++moment) {
        const auto& brush = dynamic_cast<const Sprite&>(player.find("UA_UseTool_DrawMask.png"));
        strokes.push_back(game.layer().toLocal(brush.toWorld({kBristles.x, brush.size().height - kBristles.y})));
        player.wait(0.1s);
    }
    const auto& mask = dynamic_cast<const Sprite&>(player.find("UA_ColorDurt_1.png"));
    const Pixels pixels = picture(mask.image());
    for (const Point bristles : strokes) {
        EXPECT_GT(alphaAt(pixels, pixelOf(mask, bristles)), 128) << "at " << bristles.x << ", " << bristles.y;
    }
    player.release();
}

// Her armpit lies where the underside of her raised arm turns into her side, and it is a shaded hollow that holds all
// that the scene does under her arm: the hair, the pimples, the dust and the tips of the arrows that point at the dust
// for the mask. Her outline leaves the line of her arm between the heights of the hair and the dust, and each of them
// is darker on her picture than the rest of her upper arm, which is looked at beyond the dust and nearer her head.
TEST_F(SpaToolArt, HerHairPimplesDustAndTheMasksArrowsLieInHerArmpit) {
    constexpr int kShade = 12;      ///< How much darker the hollow is, in the sum of the three channels.
    constexpr float kTurn = 6;      ///< How far her outline has left the line of her arm where it turns.
    constexpr float kMiddle = 585;  ///< Her middle in the layer.
    const std::array<std::pair<const char*, const char*>, 2> sides{
        {{"UA_ArmDurt_2.png", "UA_DirtL_1.png"}, {"UA_ArmDurt_1.png", "UA_DirtL_2.png"}}};
    for (int girl = 1; girl <= 5; ++girl) {
        SCOPED_TRACE("girl " + std::to_string(girl));
        game.start(SceneId::UnderArmsView, girl);
        std::vector<Point> targets;
        for (const Node* pimple : player.inSight("BBP_PimpleInCharacter.png")) targets.push_back(pimple->position());
        std::vector<std::pair<Point, Point>> armpits;  // The hair and the dust of each side.
        for (const auto& [hair, dust] : sides) {
            armpits.emplace_back(player.find(hair).position(), player.find(dust).position());
            targets.insert(targets.end(), {armpits.back().first, armpits.back().second});
        }
        playUnderArmTools(player, 0, 6);
        takeFromPanel(player, "UA_PanelTool_ColorTool.png");
        player.waitFor(kArrow, 1s);
        for (int moment = 0; moment < 10; ++moment) {  // Once round the arrows' bob.
            for (const Node* arrow : player.inSight(kArrow)) {
                const Rect box = arrow->boundingBox();
                targets.push_back({box.centre().x, box.bottom()});
            }
            player.wait(0.1s);
        }
        player.release();

        const auto& body = dynamic_cast<const Sprite&>(player.find("UA_Ch_Body_" + std::to_string(girl) + "_1.png"));
        const Pixels pixels = picture(body.image());
        const auto brightness = [&](Point inLayer) {
            const Point pixel = pixelOf(body, inLayer);
            EXPECT_EQ(alphaAt(pixels, pixel), 255) << "off her picture at " << inLayer.x << ", " << inLayer.y;
            const std::size_t at =
                4 * (static_cast<std::size_t>(pixel.y) * pixels.width + static_cast<std::size_t>(pixel.x));
            return pixels.rgba.at(at) + pixels.rgba.at(at + 1) + pixels.rgba.at(at + 2);
        };
        for (const auto& [hair, dust] : armpits) {
            const bool left = hair.x < kMiddle;
            SCOPED_TRACE(left ? "left" : "right");
            // Her outer edge in a row of her picture.
            const auto edge = [&](int row) {
                for (int x = 0; x < pixels.width / 2; ++x) {
                    const int column = left ? x : pixels.width - 1 - x;
                    if (test::alphaAt(pixels, column, row) > 128) return static_cast<float>(column);
                }
                return left ? pixels.width / 2.0f : pixels.width / 2.0f - 1;
            };
            const int dustRow = static_cast<int>(pixelOf(body, dust).y);
            const int hairRow = static_cast<int>(pixelOf(body, hair).y);
            const float slope = (edge(dustRow - 40) - edge(dustRow - 100)) / 60;
            int turn = dustRow;
            while (turn < pixels.height &&
                   std::abs(edge(turn) - (edge(dustRow - 40) + slope * (turn - dustRow + 40))) <= kTurn) {
                ++turn;
            }
            EXPECT_GT(turn, dustRow) << "her arm turns into her side above the dust";
            EXPECT_LT(turn, hairRow) << "her arm turns into her side below the hair";

            const Point up = dust - hair;
            const Point towardsHerHead = Point{-up.y, up.x} * (20 / std::hypot(up.x, up.y)) * (left ? -1.0f : 1.0f);
            const int skin = brightness(hair + up * 1.5f + towardsHerHead);
            for (const Point target : targets) {
                if ((target.x < kMiddle) != left) continue;
                EXPECT_GE(skin - brightness(target), kShade)
                    << "outside her armpit at " << target.x << ", " << target.y;
            }
        }
    }
}

// The stink rises out of her armpits into the air beside her: none of it is drawn over her, nor over the mask that
// lies on her armpits until it is washed off.
TEST_F(SpaToolArt, TheStinkRisesBesideHerAndNeverOverTheMask) {
    for (int girl = 1; girl <= 5; ++girl) {
        SCOPED_TRACE("girl " + std::to_string(girl));
        game.start(SceneId::UnderArmsView, girl);
        playUnderArmTools(player, 0, 7);
        player.wait(3s);  // The second mask fades in.
        std::vector<std::pair<const Sprite*, Pixels>> under;
        for (const std::string& name : {"UA_Ch_Body_" + std::to_string(girl) + "_1.png",
                                        std::string("UA_ColorDurt_1.png"), std::string("UA_ColorDurt_2.png")}) {
            const auto& sprite = dynamic_cast<const Sprite&>(player.find(name));
            under.emplace_back(&sprite, picture(sprite.image()));
        }
        const auto smells = player.inSight("UA_DurtAnimation_*");
        ASSERT_EQ(smells.size(), 2u);
        for (const Node* node : smells) {
            const auto& smell = dynamic_cast<const Sprite&>(*node);
            for (int frame = 1; frame <= 11; ++frame) {
                const Pixels stink = picture("UA_DurtAnimation_" + std::to_string(frame) + ".png");
                int over = 0;
                for (int y = 0; y < stink.height; ++y) {
                    for (int x = 0; x < stink.width; ++x) {
                        if (test::alphaAt(stink, x, y) <= 8) continue;
                        const Point inSprite{x + 0.5f, smell.size().height - y - 0.5f};
                        const Point inLayer = game.layer().toLocal(smell.toWorld(inSprite));
                        for (const auto& [sprite, pixels] : under) {
                            over += alphaAt(pixels, pixelOf(*sprite, inLayer)) > 8;
                        }
                    }
                }
                EXPECT_EQ(over, 0) << "frame " << frame << " of the stink at " << smell.x() << ", " << smell.y();
            }
        }
    }
}

// The mask lies on her underarm as a strip of its own: all round it a rim of her skin and her outline stay in sight, so
// that nothing of it stands over the window behind her, and it runs up her arm out of the screen, towards the elbow,
// and down into the armpit, where the hair was, and ends there rather than across her side.
TEST_F(SpaToolArt, TheMasksLieWithinHerArmsFromAboveTheScreenIntoTheArmpits) {
    constexpr float kRim = 4;     ///< How much of her shows round the mask, outline and skin together.
    constexpr float kBelow = 36;  ///< How far below the hair the end of the mask may reach.
    const std::array<std::pair<const char*, const char*>, 2> sides{
        {{"UA_ColorDurt_1.png", "UA_ArmDurt_2.png"}, {"UA_ColorDurt_2.png", "UA_ArmDurt_1.png"}}};
    for (int girl = 1; girl <= 5; ++girl) {
        SCOPED_TRACE("girl " + std::to_string(girl));
        game.start(SceneId::UnderArmsView, girl);
        std::vector<Point> armpits;
        for (const auto& side : sides) armpits.push_back(player.find(side.second).position());
        const Point dusts[] = {player.find("UA_DirtL_1.png").position(), player.find("UA_DirtL_2.png").position()};
        playUnderArmTools(player, 0, 7);
        player.wait(3s);  // The second mask fades in.
        const auto& body = dynamic_cast<const Sprite&>(player.find("UA_Ch_Body_" + std::to_string(girl) + "_1.png"));
        const Pixels her = picture(body.image());
        for (std::size_t side = 0; side < sides.size(); ++side) {
            SCOPED_TRACE(sides[side].first);
            const auto& mask = dynamic_cast<const Sprite&>(player.find(sides[side].first));
            ASSERT_EQ(mask.opacity(), 255);
            const Pixels pixels = picture(mask.image());
            int astray = 0;
            int low = 0;
            Point first;
            for (int y = 0; y < pixels.height; ++y) {
                for (int x = 0; x < pixels.width; ++x) {
                    if (test::alphaAt(pixels, x, y) <= 128) continue;
                    const Point inLayer = game.layer().toLocal(mask.toWorld({x + 0.5f, mask.size().height - y - 0.5f}));
                    if (inLayer.y > kCanvas.height) continue;  // Out of the screen.
                    bool onHer = alphaAt(her, pixelOf(body, inLayer)) == 255;
                    for (int way = 0; way < 8 && onHer; ++way) {
                        const float angle = static_cast<float>(way) * std::numbers::pi_v<float> / 4;
                        const Point around = inLayer + Point{std::cos(angle), std::sin(angle)} * kRim;
                        onHer = alphaAt(her, pixelOf(body, around)) == 255;
                    }
                    if (!onHer && astray++ == 0) first = inLayer;
                    low += inLayer.y < armpits[side].y - kBelow;
                }
            }
            EXPECT_EQ(astray, 0) << "pixels of the mask on or beyond her outline, the first at " << first.x << ", "
                                 << first.y;
            EXPECT_EQ(low, 0) << "pixels of the mask on her side below the armpit";
            // Where the line from the hair through the dust leaves the screen, and the hair itself.
            const Point up = dusts[side] - armpits[side];
            const Point elbowward = armpits[side] + up * ((kCanvas.height - 8 - armpits[side].y) / up.y);
            for (const Point covered : {elbowward, armpits[side]}) {
                EXPECT_GT(alphaAt(pixels, pixelOf(mask, covered)), 128)
                    << "no mask at " << covered.x << ", " << covered.y;
            }
        }
    }
}

// Held as a child holds it, with its mist on the spot that the arrow points at, or a little beside it, the tan spray
// tans, and its mist leaves the gun's mouth and lies on her back round the spot where it tans: not on the window or
// the plant beside her, nor on the candles or the towel below, and it reaches across the box that tans. The gun's
// picture hangs no sheet of mist of its own.
TEST_F(SpaToolArt, TheTanSpraysMistLeavesItsMouthAndLiesOnHerBackWhereItTans) {
    constexpr Point kArrowTip{610, 341};
    constexpr Point kTanned{668, 415};
    /// Below this her towel is wrapped round her hips.
    constexpr float kWaist = 190;
    takeBackTool(9, "BBP_9tan-spray.png", kArrow);
    const auto& body = dynamic_cast<const Sprite&>(player.find("BBP_Char1_Body.png"));
    const Pixels skin = picture(body.image());
    for (const Point aim : {Point{}, {25, 0}, {-25, 0}, {0, 25}, {0, -25}}) {
        SCOPED_TRACE(testing::Message() << "aimed " << aim.x << ", " << aim.y);
        player.moveTo(player.inLayer(kArrowTip + aim + kSprayGrip));
        player.wait(0.8s);
        const auto& mist = dynamic_cast<const Particles&>(player.find("spray.plist"));
        const Point mouth = game.layer().toLocal(mist.toWorld({}));
        EXPECT_GT(inkAround("BBP_9TanSprayMove.png", mouth, 8), 0.3) << "the mist leaves no mouth";
        const auto inLayer = [&](std::optional<std::size_t> emitter) {
            std::vector<Point> points;
            for (const Point point : mist.particlePositions(emitter)) points.push_back(game.layer().toLocal(point));
            return points;
        };
        // Its file blows puffs of mist first and then dots that glint in them: where the mist lies is its puffs.
        const std::vector<Point> blown = inLayer({});
        const std::vector<Point> puffs = inLayer(0);
        ASSERT_GT(puffs.size(), 20u);
        const auto astray = std::ranges::count_if(
            blown, [&](Point speck) { return speck.y < kWaist || alphaAt(skin, pixelOf(body, speck)) <= 128; });
        EXPECT_LE(astray, std::ssize(blown) / 20) << "of " << blown.size() << " puffs and dots";
        EXPECT_TRUE(std::ranges::any_of(puffs, [&](Point puff) { return distance(puff, kTanned) < 30; }))
            << "no mist where it tans";
        // The spray tans where its box holds the spot.
        const Rect tanning = player.find("BBP_9TanSprayMove.png").boundingBox();
        EXPECT_GT(std::ranges::count_if(puffs, [&](Point puff) { return tanning.contains(puff); }),
                  std::ssize(puffs) / 2)
            << "the mist lies beside the box that tans";
        // It blows from the mouth, near the box's top left-hand corner, across the box and out of its far side.
        EXPECT_LE(std::ranges::min(puffs, {}, &Point::x).x, tanning.left())
            << "the mist stops short of the far end of the box that tans";
    }
    std::vector<Point> wiggle;
    for (const Point way : {Point{-10, 0}, {10, 0}}) wiggle.push_back(player.inLayer(kArrowTip + kSprayGrip + way));
    player.rub(wiggle, "her tan", [&] { return player.sees("BBP_Char1_Body1.png"); });
    player.release();

    const Pixels gun = picture("BBP_9TanSprayMove.png");
    int seeThrough = 0;
    int inked = 0;
    for (int y = 0; y < gun.height; ++y) {
        for (int x = 0; x < gun.width; ++x) {
            const int alpha = test::alphaAt(gun, x, y);
            inked += alpha > 0;
            seeThrough += alpha > 0 && alpha < 200;
        }
    }
    // Only the edges of its lines are neither clear nor solid.
    EXPECT_LT(seeThrough, inked / 4);
}

// What is left to do stays plain to see: a bubble that the soap has not made full, or that the shower has not rinsed
// away, shows as unfinished foam however faint it is, and the foam looks whole only when the soap is done.
TEST_F(SpaToolArt, TheBackSpasFoamShowsWhatIsLeftToLatherAndToRinse) {
    constexpr int kPlain = 150;
    const std::vector<Point> overTheBack{{520, 470}, {710, 470}, {710, 180}, {520, 180}};
    const auto bubbles = [&] {
        std::vector<const Node*> own;  // Not what is drawn over them.
        for (const Node* node : player.inSight("BBP_Bubble*")) {
            if (node->parent() == &game.layer()) own.push_back(node);
        }
        return own;
    };
    const auto anyBubble = [&](auto test) { return std::ranges::any_of(bubbles(), test); };
    const auto rubUntil = [&](const std::string& what, Point grip, const std::function<bool()>& done) {
        std::vector<Point> path;
        for (const Point point : overTheBack) path.push_back(player.inLayer(point + grip));
        player.rub(path, what, done);
        player.release();
    };
    game.start(SceneId::BodyBackPartView);

    takeFromPanel(player, "BBP_1Soap.png");
    rubUntil("foam that is nearly full", {0, -90}, [&] {
        return anyBubble([](const Node* bubble) { return bubble->opacity() >= 200 && bubble->opacity() < 255; });
    });
    for (const Node* bubble : bubbles()) {
        const SeenFoam seen = seenFoam(*bubble);
        EXPECT_EQ(seen.unfinished, bubble->opacity() < 255) << "at " << bubble->x() << ", " << bubble->y();
        if (seen.unfinished) {
            EXPECT_GE(seen.opacity, kPlain);
        }
    }
    playBackTools(player, 0, 1);
    ASSERT_EQ(bubbles().size(), 69u);
    EXPECT_FALSE(anyBubble([](const Node* bubble) { return seenFoam(*bubble).unfinished; }));

    takeFromPanel(player, "BBP_2Shower.png");
    rubUntil("a bubble that is nearly rinsed away", {250, 148},
             [&] { return anyBubble([](const Node* bubble) { return bubble->opacity() < 30; }); });
    for (const Node* bubble : bubbles()) {
        const SeenFoam seen = seenFoam(*bubble);
        EXPECT_TRUE(seen.unfinished) << "at " << bubble->x() << ", " << bubble->y();
        EXPECT_GE(seen.opacity, kPlain);
    }
}

}  // namespace
}  // namespace mq::test
