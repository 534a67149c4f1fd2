/*
 * Tries the shared helpers of the scenes one by one on an empty layer: timed sounds, typed text,
 * flying stars, praise, celebrations, hints, hit tests and sprites tied to a bone. Most tests call
 * a helper, let game time pass and compare what is then seen or heard, so their waits are chosen
 * to fall just before or after a helper's own delays.
 */
#include <set>

#include "platform/stage/stage.h"
#include "shell/overlays/hint_animation.h"
#include "shell/overlays/particle_setup.h"
#include "shell/toolkit/skeleton_sprite.h"
#include "shell/toolkit/toolkit.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toolkit : public GameTest {
protected:
    void SetUp() override { game.start(SceneId::None); }
    Node* layer() { return &game.layer(); }
};

TEST_F(Toolkit, ASoundStepEndsItsSoundAndIfCutShortOnlyALoopedOne) {
    const std::string clip = "Marquelle Runway Dreams.mp3";
    // The second argument is the length of the step in seconds and the last says whether the sound
    // loops. The sound must be playing at 0.4 seconds and cut off by 0.6.
    layer()->run(SoundAction::create(clip, 0.5f, 0));
    player.wait(0.4s);
    EXPECT_TRUE(game.isPlaying(clip));
    player.wait(0.2s);
    EXPECT_FALSE(game.isPlaying(clip));

    layer()->run(SoundAction::create(clip, 0.5f, 0));
    // Wrapped in a sequence, so that stopping the actions has to reach a sound step inside another
    // action.
    layer()->run(sequence(wait(0), SoundAction::create("object entry.mp3", 0.5f, 1)));
    // Runs on a child node, which stopping the layer's own actions does not touch. Its loop ends
    // only when the scene is replaced.
    layer()->add<Node>()->run(SoundAction::create("panel entry.mp3", 9, 1));
    player.wait(0.1s);
    layer()->stopActions();
    EXPECT_THAT(game.loopingEffects(), ElementsAre("panel entry.mp3"));
    stage().replaceScene(std::make_unique<Layer>());
    player.wait(0.1s);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
    // The unlooped clip was cut short as well, but it plays on, even past the change of scene.
    EXPECT_TRUE(game.isPlaying(clip));
}

TEST_F(Toolkit, TypingIsTimedByBytesButShowsWholeCharacters) {
    auto* label = layer()->add<Label>("old", TextStyle{.font = kStoryFont});
    // The text is five bytes long, as the ellipsis takes three in UTF-8, and five seconds make one
    // byte a second. After two and three seconds the ellipsis is incomplete, so "a" stays; the
    // fourth byte completes it.
    typeText(label, "a…b", 5, 0.5f);
    std::vector<std::string> shown;
    for (int second = 0; second < 6; ++second) {
        shown.push_back(label->text());
        player.wait(1s);
    }
    EXPECT_THAT(shown, ElementsAre("old", "a", "a", "a", "a…", "a…b"));
}

TEST_F(Toolkit, ATypedSubtitleNeverChangesItsFontSize) {
    // Five lines at size 35 need more than the 100 units of height, so the text has to shrink.
    // Were the size worked out for the words typed so far, it would drop as lines are added.
    const TextStyle style{.font = kStoryFont, .size = 35, .box = {340, 100}, .overflow = Overflow::Shrink};
    auto* label = layer()->add<Label>(" ", style);
    typeText(label, "I\nam\nbored\nat\nhome.", 1);
    player.waitUntil("the first word", [&] { return label->text() == "I"; });
    // From the first word on, it takes the room of all five lines in the size that fits them into the box.
    const Size first = label->textSize();
    EXPECT_LE(first.height, style.box.height);
    player.wait(1s);
    EXPECT_EQ(label->text(), "I\nam\nbored\nat\nhome.");
    EXPECT_EQ(label->textSize(), first);
}

TEST_F(Toolkit, TheStarShowsItsTickAfterTwoSecondsAndFliesOnce) {
    Sprite* tick = createSprite(layer(), "Setting_Done.png", kCentre);
    tick->setVisible(false);
    // Called twice in the same step, yet the sound below may be heard only once.
    for (int i = 0; i < 2; ++i) Star_Particle(layer(), 0.1f, {100, 100}, kCentre, tick, 10);
    player.wait(1.9s);
    EXPECT_FALSE(tick->visible());
    player.wait(0.2s);
    EXPECT_TRUE(tick->visible());
    EXPECT_EQ(game.played("START PARTICLE.mp3"), 1);
    EXPECT_FALSE(player.sees("ViewCmplt_StarParticle.png"));
}

TEST_F(Toolkit, PraiseCutsTheVoiceOffAndThenHoldsItsTongueForThreeSeconds) {
    PlayVocal("Marquelle Runway Dreams.mp3");
    // Forgets the voice that was just started, so the recorded sounds are those of the praise
    // alone.
    game.forget();
    // Five minutes of steps, with the two kinds of praise asked for in turn at every step. Both
    // must therefore respect the same pause.
    for (int step = 0; step < 60 * 300; ++step) {
        step % 2 ? Appreciation() : Appreciation_Dressup_Makup();
        stage().step();
        if (step == 60) {
            EXPECT_FALSE(game.isPlaying("Marquelle*"));
        }
    }
    std::set<std::string> clips;
    for (std::size_t i = 1; i < game.sounds.size(); ++i) {
        // Slightly under three seconds, to allow for rounding in the recorded times.
        EXPECT_GE(game.sounds[i].time - game.sounds[i - 1].time, 2.99);
        clips.insert(game.sounds[i].name);
    }
    // Three seconds apart, about a hundred clips fit into five minutes, which is plenty for more
    // than 20 different ones to turn up.
    EXPECT_GT(clips.size(), 20u);
}

TEST_F(Toolkit, APendingCelebrationKeepsItsTimeAndTakesTheLatestKind) {
    auto* particles = layer()->add<ParticleSetup>();
    particles->ResetParticle(false, {100, 200}, 1);
    player.wait(0.2s);
    // Asked for 0.2 seconds after the first, with a delay of 0.1. The celebration still comes
    // once, at about 1 second and not at 0.3, but in the second kind, which stands at (530, 100)
    // whatever point was passed.
    particles->ResetParticle(true, {100, 200}, 0.1f);
    player.wait(2s);
    EXPECT_THAT(game.timesPlayed("*"), ElementsAre(About(1)));
    EXPECT_EQ(player.find("ViewCmplt_StarParticle.plist").position(), Point(530, 100));
}

TEST_F(Toolkit, ADragHintShowsEvenIfTheLastOneWasHiddenBetweenStrokes) {
    auto* hints = layer()->add<HintAnimation>();
    hints->OneWayHintAnimation(0, 100, 300, 400, 300, -1, 1);
    player.wait(1.1s);
    // Hides the hint once its first stroke is over. This must not keep the next hint from showing.
    hints->HideHint();
    hints->OneWayHintAnimation(0.5f, 100, 300, 400, 300, 2, 1);
    // The new hint has a delay of half a second, so the hand is missing after 0.4 seconds and on
    // its way after 1.0.
    player.wait(0.4s);
    EXPECT_FALSE(player.sees("IndicationHand.png"));
    player.wait(0.6s);
    EXPECT_NEAR(player.find("IndicationHand.png").x(), 300, 1);
    player.wait(2s);
    EXPECT_FALSE(player.sees("IndicationHand.png"));
}

TEST_F(Toolkit, AnObjectUnderAnotherParentIsHitByItsUnscaledSize) {
    Sprite* object = createSprite(layer()->add<Node>(), "Setting_Done.png", kCentre);
    object->setScale(0.1f);
    // Nine tenths of the way from the middle to the corner of the full-sized picture. The object
    // is drawn at a tenth of that size, so the point lies well outside what is seen.
    const Point nearEdge = kCentre + object->middle() * 0.9f;
    EXPECT_TRUE(isObjectIntersect(nearEdge, object, layer()));
    // Measured against its own parent, the object counts with its scale, and the same point
    // misses.
    EXPECT_FALSE(isObjectIntersect(nearEdge, object, object->parent()));
}

TEST_F(Toolkit, ASkeletonSpriteFollowsItsBone) {
    auto* girl = layer()->add<Skeleton>("Girl_1");
    SkeletonSprite* sprite = SkeletonSprite::create("Rateus_Star.png", girl);
    sprite->AttachBone("head", 5, 7);
    layer()->run(SetAnimation::create(girl, "A_Happy", true));
    player.wait(0.4s);
    // Makes sure that the animation is on before the pose is compared.
    ASSERT_TRUE(CompareRunningAnimation(girl, "A_Happy"));
    const BonePose head = girl->bone("head").value();
    EXPECT_EQ(sprite->position(), head.worldPosition + Point(5, 7));
    // The sprite turns the opposite way to the bone's angle, hence the minus sign.
    EXPECT_EQ(sprite->rotation(), -head.localRotation);
}

}  // namespace
}  // namespace mq::test
