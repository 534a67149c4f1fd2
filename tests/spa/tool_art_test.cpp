#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/files/files.h"
#include "platform/render/image_file.h"
#include "platform/render/sprite.h"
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

// The spray tans wherever its box lies over her back, far below and beside the gun: its mist is seen all over the box.
TEST_F(SpaToolArt, TheTanSpraysMistIsSeenWhereverItTans) {
    takeBackTool(9, "BBP_9tan-spray.png", kArrow);
    const Pixels pixels = picture(dynamic_cast<const Sprite&>(player.find("BBP_9TanSprayMove.png")).image());
    constexpr int kStride = 10;
    int seen = 0;
    int all = 0;
    for (int y = kStride / 2; y < pixels.height; y += kStride) {
        for (int x = kStride / 2; x < pixels.width; x += kStride) {
            ++all;
            seen += alphaAt(pixels, {static_cast<float>(x), static_cast<float>(y)}) >= 12;
        }
    }
    EXPECT_GT(static_cast<double>(seen) / all, 0.9);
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
